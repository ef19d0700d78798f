#include "plant/fieldmix/hjbhap_form.h"
#include "plant/fieldmix/nhjbhap_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>

#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/mixbrow.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"
#include "plant/fieldmix/test_fixture.h"
#include "plant/workstation_testing.h"
#include "shell/dataservices.h"

namespace fieldmix {
namespace {

Values doc(const char* no, double sno, Values more = {}) {
  Values v{{"docuno", no}, {"msx", "1"}, {"sno", sno}, {"hon", 1.0}, {"g1s1", 4.0}, {"s1g1", 6.0},
           {"hmult", 1.5}, {"t_hh", "14"}, {"t_mm", "30"}};
  for (auto& [k, x] : more) v[k] = x;
  return v;
}

QString text(HjbhapForm& f, int n) { return f.output(QStringLiteral("Text%1").arg(n))->text(); }

TEST(Hjbhap, OpeningCorrectsTheLastDocument) {
  FieldMixPlant p({doc("2026031501", 7)});
  ui::ScriptedAnswers answers;
  auto f = shell::testing::openShown<HjbhapForm>(p);
  EXPECT_EQ(text(*f, 1), " 1000");
  EXPECT_EQ(text(*f, 23), " 1031");
  EXPECT_EQ(text(*f, 27), "  769");
  EXPECT_EQ(text(*f, 30), "  320");
  EXPECT_EQ(text(*f, 13), " 3.20");
  EXPECT_EQ(text(*f, 35), " 4.80");
  EXPECT_DOUBLE_EQ(p.stored(1, "wc"), 50);
  EXPECT_DOUBLE_EQ(p.stored(1, "sa"), 44.4);
  EXPECT_DOUBLE_EQ(p.stored(1, "utw"), 2280);
  EXPECT_DOUBLE_EQ(p.stored(1, "hmult1"), 1);  // a zero multiplier is stored as 1
  EXPECT_EQ(p.g.text("P_AT1"), "AD1");
  EXPECT_DOUBLE_EQ(p.g.number("P_AD11"), 4.8);

  // 양식2: the pairwise form, whole kilograms.
  f->chooseLayout(1);
  EXPECT_DOUBLE_EQ(p.g.number("h_양식"), 2);
  EXPECT_DOUBLE_EQ(p.g.number("특별양식"), 1);
  EXPECT_DOUBLE_EQ(p.g.number("SUJUNG_G1"), 1031);
  f->chooseLayout(2);
  EXPECT_DOUBLE_EQ(p.g.number("h_양식"), 3);
  EXPECT_DOUBLE_EQ(p.g.number("SUJUNG_G1"), 1031.1);
}

TEST(Hjbhap, NoOverlapSwitchKeepsTheOverlaps) {
  FieldMixPlant p({doc("2026031501", 7, {{"ad", 1.0}, {"ps2", 3.0}})});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  EXPECT_EQ(text(*f, 23), " 1000");
  EXPECT_DOUBLE_EQ(p.stored(1, "g1s1"), 4);
  EXPECT_DOUBLE_EQ(p.stored(1, "ps2"), 3);  // absent S2: kept while the switch is on
}

TEST(Hjbhap, AMortarLeavesNoOtherDocumentsQuantities) {
  FieldMixPlant p({doc("2026031501", 8), doc("2026031502", 7)});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  EXPECT_EQ(text(*f, 23), " 1031");
  f->table().go(1);
  ui::ScriptedAnswers answers;
  f->화면계산표시();
  EXPECT_TRUE(text(*f, 23).isEmpty());
  EXPECT_TRUE(text(*f, 1).isEmpty());
  EXPECT_EQ(p.g.text("P_AT1"), "AD");
  ASSERT_EQ(answers.seen().size(), 0);  // G3 holds gravel: no message, still a mortar here
}

TEST(Hjbhap, AZeroPivotIsToldAndNothingWritten) {
  FieldMixPlant p({doc("2026031501", 7)});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  const QString before = text(*f, 23);
  f->table().replace("s1g1", 100);
  f->table().replace("sa", 1);
  ui::ScriptedAnswers answers;
  f->화면계산표시();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_DOUBLE_EQ(f->table().get("sa").toDouble(), 1);  // not the mix's 44.4
  EXPECT_EQ(text(*f, 23), before);
}

TEST(Hjbhap, Check2NeedsAMinuteOfTheDay) {
  FieldMixPlant p({doc("2026031501", 7, {{"t_hh", "00"}, {"t_mm", "00"}, {"ps1", 2.5}})});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  ui::ScriptedAnswers answers;
  qobject_cast<QCheckBox*>(f->member("Check2"))->setChecked(true);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, " 혼합시간을 XX:XX 형식으로 입력해주세요 ");
  EXPECT_DOUBLE_EQ(p.stored(1, "ps1"), 2.5);
  EXPECT_FALSE(qobject_cast<QCheckBox*>(f->member("Check2"))->isChecked());
}

TEST(Hjbhap, Check2TakesTheLogAtTheKeptMixingTime) {
  FieldMixPlant p({doc("2026031501", 7)});
  appendTo(p.kdbf(), "PYO1", {{"docuno", "2026031501"}, {"time1", "08:00"}, {"p1", 4.0}, {"time2", "15:00"}, {"p2", 9.0}});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  p.g.declare("ddocuno", "2026031501");
  qobject_cast<QCheckBox*>(f->member("Check2"))->setChecked(true);
  EXPECT_DOUBLE_EQ(p.stored(1, "ps1"), 4.0);  // 14:30 is before the second reading
  EXPECT_DOUBLE_EQ(p.stored(1, "g1s1"), 0);
  EXPECT_EQ(text(*f, 27), "  832");  // the log has no overlaps: 800 at 4 %
}

// A person's keys into the admixture's name box, and Tab out of it.
void typeAdmixtureName(HjbhapForm& f, const QString& name) {
  frame::InputBox* b = f.box(QStringLiteral("혼화제"));
  ASSERT_NE(b, nullptr);
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  QApplication::processEvents();
  b->selectAll();
  // Each syllable as its key's text: Hangul has no key code of its own.
  for (QChar c : name) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
    QApplication::processEvents();
  }
  plant::testing::keys(QStringLiteral("\t"));
}

TEST(Hjbhap, AdmixtureNameRenamesOnlyTheDocumentsProduct) {
  FieldMixPlant p({doc("2026031501", 7)});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  const QString sdbf = schema::containerPath(p.data(), schema::kMasterContainer);
  f->chooseAdmixture("0002");
  EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 1, "adjong"), "고성능B");
  EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 1, "hw_code"), "0002");
  typeAdmixtureName(*f, "고성능C");
  EXPECT_EQ(p.storedText(sdbf, "HONHWA", 2, "name"), "고성능C");
  EXPECT_EQ(p.storedText(sdbf, "HONHWA", 1, "name"), "감수제A");
  EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 1, "adjong"), "고성능C");

  // Without a product code only the document's name is stored.
  f->table().replace("hw_code", "");
  typeAdmixtureName(*f, "무명");
  EXPECT_EQ(p.storedText(sdbf, "HONHWA", 1, "name"), "감수제A");
  EXPECT_EQ(p.storedText(sdbf, "HONHWA", 2, "name"), "고성능C");
  EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 1, "adjong"), "무명");
}

// Another workstation renames the document's product in the list while this
// one, not moved, types another name into 혼화제종류: the list's entry takes
// the name through the same entry and question as the document's field
// (one question, naming the box); 아니오 keeps the other's name in the list.
TEST(Hjbhap, ANameTypedBesideThePickRenamesTheListOnlyThroughTheQuestion) {
  for (const bool mine : {true, false}) {
    SCOPED_TRACE(mine ? "예" : "아니오");
    FieldMixPlant p({doc("2026031501", 7, {{"hw_code", "0002"}, {"adjong", "고성능B"}})});
    auto f = shell::testing::openShown<HjbhapForm>(p);
    const QString sdbf = schema::containerPath(p.data(), schema::kMasterContainer);
    xb::WorkArea* list = p.rt->session().area(kAdmixtureArea);
    ASSERT_NE(list, nullptr);
    plant::testing::otherWrites(list->store().name(), 2, {{"name", "고성능X"}});
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      seen << m;
      return mine ? ui::Answer::Yes : ui::Answer::No;
    });
    typeAdmixtureName(*f, "고성능C");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].text.contains(QStringLiteral("'혼화제종류'"))) << seen[0].text.toStdString();
    EXPECT_EQ(p.storedText(sdbf, "HONHWA", 2, "name"), mine ? "고성능C" : "고성능X");
    EXPECT_EQ(p.storedText(sdbf, "HONHWA", 1, "name"), "감수제A");
    EXPECT_EQ(p.storedText(p.kdbf(), "HJBHAP", 1, "adjong"), "고성능C");
  }
}

// Another workstation picks 0001 (감수제A) while this one, not moved, picks
// 0002 (고성능B): the pick is one entry of the code and its name, one
// question naming the name box as the screen shows it; the answer holds
// for both, and passing through 혼화제종류 afterwards writes nothing.
TEST(Hjbhap, AnAdmixturePickOverAnothersKeepsCodeAndNameAPair) {
  for (const bool mine : {false, true}) {
    SCOPED_TRACE(mine ? "예" : "아니오");
    FieldMixPlant p({doc("2026031501", 7)});
    auto f = shell::testing::openShown<HjbhapForm>(p);
    const QString file = f->table().store().name();
    const int recno = f->table().recno();
    plant::testing::otherWrites(file, recno, {{"hw_code", "0001"}, {"adjong", "감수제A"}});
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      seen << m;
      return mine ? ui::Answer::Yes : ui::Answer::No;
    });
    auto* list = qobject_cast<QComboBox*>(f->member("혼화번호"));
    ASSERT_TRUE(list);
    const int pick = list->findData("0002");
    ASSERT_GE(pick, 0);
    list->setCurrentIndex(pick);
    emit list->activated(pick);
    QApplication::processEvents();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].text.contains(QStringLiteral("'혼화제종류'"))) << seen[0].text.toStdString();
    const QString code = mine ? "0002" : "0001", name = mine ? "고성능B" : "감수제A";
    EXPECT_EQ(plant::testing::onFile(file, recno, "hw_code").toString().trimmed(), code);
    EXPECT_EQ(plant::testing::onFile(file, recno, "adjong").toString().trimmed(), name);
    EXPECT_EQ(list->currentData().toString(), code);
    EXPECT_EQ(f->box(QStringLiteral("혼화제"))->text().trimmed(), name);

    // Through the name box with Tab, as a person passes it.
    frame::InputBox* nameBox = f->box(QStringLiteral("혼화제"));
    QTest::mouseClick(nameBox, Qt::LeftButton, {}, nameBox->rect().center());
    QApplication::processEvents();
    plant::testing::keys(QStringLiteral("\t"));
    EXPECT_EQ(seen.size(), 1);
    EXPECT_EQ(plant::testing::onFile(file, recno, "hw_code").toString().trimmed(), code);
    EXPECT_EQ(plant::testing::onFile(file, recno, "adjong").toString().trimmed(), name);
  }
}

TEST(Hjbhap, PlantUnitIsStoredButDoesNotFollowTheDocument) {
  FieldMixPlant p({doc("2026031501", 7, {{"bp", 1.0}}), doc("2026031502", 7, {{"bp", 0.0}})});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  auto* combo = qobject_cast<QComboBox*>(f->member("Combo4"));
  EXPECT_EQ(combo->currentIndex(), 1);  // bp 0 at opening shows 2호기
  EXPECT_DOUBLE_EQ(p.stored(2, "bp"), 0);
  f->choosePlant(0);
  EXPECT_DOUBLE_EQ(p.stored(2, "bp"), 1);
  EXPECT_DOUBLE_EQ(p.g.number("v_bp"), 1);
}

TEST(Hjbhap, MixPickerFindsTheSeriesMix) {
  FieldMixPlant p({doc("2026031501", 7, {{"msx", " 1"}})});
  p.addMix("1", 7, {{"G25", 900}, {"SAND", 800}, {"WC", 99}});  // the second row of code 7
  auto f = shell::testing::openShown<HjbhapForm>(p);
  auto* mix = f->findChild<frame::MixPicker*>();
  ASSERT_NE(mix, nullptr);
  QString title;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dlg = qobject_cast<QDialog*>(w); dlg && dlg != f.get() && dlg->isVisible()) {
        if (title.isEmpty()) title = dlg->windowTitle();
        dlg->close();
      }
  });
  closer.start(20);
  // A person's keys into 순번, and Tab out of it.
  auto typeCode = [&](const char* code) {
    frame::InputBox* b = mix->code();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QApplication::processEvents();
    b->selectAll();
    plant::testing::keys(QString::fromLatin1(code) + QStringLiteral("\t"));
  };
  EXPECT_DOUBLE_EQ(p.stored(1, "wc"), 50);  // " 1" is series 1, the first row of code 7
  // A typed designation is replaced when the code is accepted again.
  f->table().replace("type", QStringLiteral("손으로 쓴 규격"));
  typeCode("7");
  EXPECT_NE(f->table().get("type").toString().trimmed(), QStringLiteral("손으로 쓴 규격"));
  EXPECT_DOUBLE_EQ(f->table().get("sno").toDouble(), 7);
  EXPECT_DOUBLE_EQ(p.stored(1, "wc"), 50);

  // Series "01" finds the same mixes; an unknown code opens the browser on them.
  f->table().replace("msx", QStringLiteral("01"));
  title.clear();
  ui::ScriptedAnswers answers;  // the browser's blank new row has no gravel
  typeCode("42");
  EXPECT_TRUE(title.contains(QStringLiteral("번 배합재료량 조회"))) << title.toStdString();
  EXPECT_TRUE(title.startsWith(QStringLiteral(" >   1 번"))) << title.toStdString();
}

}  // namespace
}  // namespace fieldmix

namespace fieldmix {
namespace {

// The product list and the site box show the document on screen: a document
// naming no product and no site shows none, whatever the one before showed.
TEST(Hjbhap, ProductListAndSiteBoxFollowTheDocument) {
  FieldMixPlant p({doc("2026031501", 7, {{"hw_code", "0001"}, {"adjong", "감수제A"}, {"hjang", "한빛현장"}}),
                   doc("2026031502", 7)});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  auto* product = qobject_cast<QComboBox*>(f->member("혼화번호"));
  ASSERT_NE(product, nullptr);
  auto* site = f->findChild<frame::InputBox*>("현장명");
  ASSERT_NE(site, nullptr);
  struct Case {
    int recno;
    const char *code, *shown, *site;
  };
  for (const Case c : {Case{1, "0001", "0001  감수제A", "한빛현장"}, Case{2, "", "", ""}, Case{1, "0001", "0001  감수제A", "한빛현장"}}) {
    SCOPED_TRACE(c.recno);
    f->table().go(c.recno);
    p.g.set("ddocuno", c.recno == 1 ? "2026031501" : "2026031502");
    f->화면계산표시();
    f->refreshForm();  // as a row change in the list does
    EXPECT_EQ(product->currentText(), QString::fromUtf8(c.shown));
    EXPECT_EQ(product->currentData().toString(), QString::fromUtf8(c.code));
    EXPECT_EQ(site->text().trimmed(), QString::fromUtf8(c.site));
  }
}

// The field row of the material table as the screen shows it.
QStringList fieldRow(HjbhapForm& f) {
  QStringList out;
  for (int n = 23; n <= 48; ++n)
    if (QLabel* l = f.output(QStringLiteral("Text%1").arg(n))) out << l->text();
  return out;
}

void clickInto(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  QApplication::processEvents();
}

// Another workstation stores a moisture while this one shows the document;
// this one only passes through the boxes, the recalculation running at each.
// The other's value stays, and the screen, the file and the results are
// those of the file's row.
TEST(Hjbhap, PassingThroughBoxesKeepsAMoistureStoredElsewhere) {
  struct Case {
    const char *field, *box;
    double mine, theirs;
  };
  for (const Case c : {Case{"pg1", "표면", 1.0, 2.5}, Case{"ps1", "표면4", 7.5, 9.0}}) {
    SCOPED_TRACE(c.field);
    QStringList want;
    double wantUtw = 0;
    {
      FieldMixPlant fresh({doc("2026031501", 7, {{c.field, c.theirs}})});
      auto f = shell::testing::openShown<HjbhapForm>(fresh);
      want = fieldRow(*f);
      wantUtw = fresh.stored(1, "utw");
    }
    FieldMixPlant p({doc("2026031501", 7, {{c.field, c.mine}})});
    auto f = shell::testing::openShown<HjbhapForm>(p);
    ASSERT_NE(fieldRow(*f), want);
    {
      auto t = xb::Container::open(p.kdbf()).openTable("HJBHAP");
      xb::Row r = t->read(1);
      r.values[t->fieldIndex(c.field)] = c.theirs;
      t->write(1, r);
    }
    ui::ScriptedAnswers answers;
    for (const char* b : {"표면4", "비고", "시방"}) clickInto(f->box(QString::fromUtf8(b)));
    EXPECT_TRUE(answers.seen().isEmpty());
    EXPECT_DOUBLE_EQ(p.stored(1, c.field), c.theirs);
    EXPECT_DOUBLE_EQ(f->box(QString::fromUtf8(c.box))->number(), c.theirs);
    EXPECT_EQ(fieldRow(*f), want);
    EXPECT_DOUBLE_EQ(p.stored(1, "utw"), wantUtw);
  }
}


// A document whose mix has no gravel at all: the screen tells so once as it
// opens, though it recalculates the document several times then, and not
// again on the way out; the first 종료 closes the form (a word at the press
// would take the button's release).
template <class F>
void toldOnceAndClosedAtTheFirstPress(const QString& table, const Values& d, const char* boxName) {
  FieldMixPlant p({d}, table);
  p.addMix("1", 9, {{"SAND", 800}, {"WATER", 160}});
  ui::ScriptedAnswers answers;
  auto count = [&answers] {
    int n = 0;
    for (const ui::Message& m : answers.seen()) n += m.text == QStringLiteral("골재량이 없읍니다");
    return n;
  };
  F f(*p.rt);
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();
  EXPECT_EQ(count(), 1);
  frame::InputBox* box = f.box(QString::fromUtf8(boxName));
  ASSERT_TRUE(box);
  clickInto(box);
  auto* bar = f.template findChild<frame::ButtonBar*>();
  ASSERT_TRUE(bar);
  clickInto(bar->button(QStringLiteral("종료")));
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(count(), 1);
}

TEST(FieldMixScreens, AMixWithoutGravelIsToldOnceAndTheFirstCloseCloses) {
  {
    SCOPED_TRACE("HJBHAP");
    toldOnceAndClosedAtTheFirstPress<HjbhapForm>("HJBHAP", doc("2026031501", 9), "표면4");
  }
  {
    SCOPED_TRACE("NHJBHAP");
    toldOnceAndClosedAtTheFirstPress<NhjbhapForm>(
        "NHJBHAP", {{"docuno", "2026031501"}, {"msx", "1"}, {"sno", 9.0}, {"hon", 1.0}, {"m3", 2.0}, {"time", "08:30"}},
        "S1표면수");
  }
}

}  // namespace
}  // namespace fieldmix

namespace fieldmix {
namespace {

// On a mortar the recalculation of a layout chosen leaves what the
// correction wrote in the buffer. The person then types again the value a box
// or a lookup's name shows over another's change of it: asked once, and the
// answer holds.
TEST(Hjbhap, TheValueShownTypedAgainOverAnothersIsAskedAboutAlsoWithTheCorrectionBuffered) {
  struct Case {
    const char *box, *field;
    bool yes;
  };
  const Case cases[] = {
      {"로트번호", "tno", true}, {"로트번호", "tno", false},  // a box of its own
      {"규격명", "type", true},  {"규격명", "type", false},
      {"시험자", "man", true},   {"시험자", "man", false},  // a name beside its lookup
      {"현장명", "hjang", true}, {"현장명", "hjang", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + (c.yes ? " 예" : " 아니오"));
    FieldMixPlant p({doc("2026031501", 8, {{c.field, "QB"}})});
    int asked = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.buttons != ui::Buttons::YesNo) return ui::Answer::Ok;
      ++asked;
      return c.yes ? ui::Answer::Yes : ui::Answer::No;
    });
    auto f = shell::testing::openShown<HjbhapForm>(p);
    const QString file = f->table().store().name();
    const int recno = f->table().recno();
    f->chooseLayout(0);
    ASSERT_TRUE(f->table().modified());
    plant::testing::otherWrites(file, recno, {{QString::fromLatin1(c.field), "WY"}});
    frame::InputBox* box = f->box(QString::fromUtf8(c.box));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    ASSERT_EQ(box->text().trimmed(), "QB");
    box->selectAll();
    plant::testing::keys(QStringLiteral("QB\t"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(plant::testing::onFile(file, recno, QString::fromLatin1(c.field)).toString().trimmed(), c.yes ? "QB" : "WY");
    EXPECT_EQ(box->text().trimmed(), c.yes ? "QB" : "WY");
  }
}

// Another workstation deletes the field mix shown while this one's user
// types a sludge rate: told, and on the live document the focus is in its
// first box, where the keys typed next, with no click, are stored.
TEST(Hjbhap, AfterADeletionElsewhereTheNextKeysAreStoredInTheFirstBox) {
  FieldMixPlant p({doc("2026031501", 7), doc("2026031502", 7)});
  auto f = shell::testing::openShown<HjbhapForm>(p);
  const int shown = f->table().recno(), live = shown == 1 ? 2 : 1;
  const QString file = f->table().store().name();
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    seen << m;
    return m.defaultAnswer;
  });
  plant::testing::otherDeletes(file, shown);
  frame::InputBox* sludge = f->box(QStringLiteral("Embossedfield2"));
  ASSERT_NE(sludge, nullptr);
  QTest::mouseClick(sludge, Qt::LeftButton, {}, sludge->rect().center());
  sludge->selectAll();
  plant::testing::keys(QStringLiteral("1.2\t"));
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0].text, shell::deletedDocumentText());
  EXPECT_EQ(f->table().recno(), live);
  QWidget* first = f->firstBox();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), first) << first->objectName().toStdString();
  const plant::testing::Entry e = plant::testing::entryFor(first);
  ASSERT_FALSE(e.field.isEmpty());
  plant::testing::keys(e.keys + QStringLiteral("\t"));
  EXPECT_TRUE(e.stored(plant::testing::onFile(file, live, e.field))) << first->objectName().toStdString();
  EXPECT_EQ(seen.size(), 1);
}

}  // namespace
}  // namespace fieldmix
