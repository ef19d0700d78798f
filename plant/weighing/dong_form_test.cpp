// The dynamic-load screen over a fresh data folder: the mix pick, a weighed
// mass typed and left, limits that wait for the next recalculation, the
// continuous entry, the volume of 0, a refused commit and the recalculation
// of every batch row before printing.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include "plant/weighing/dong_form.h"
#include "plant/weighing/test_fixture.h"
#include "plant/weighing/wcon_form.h"
#include "plant/workstation_testing.h"
#include <QApplication>
#include <QTest>
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "shell/application.h"
#include "shell/dataservices.h"
#include "shell/tool.h"

// The program's own application: a result too wide for its field that a
// leave step raises is told to the user, as it is in the program.
QApplication* makeTestApplication(int& argc, char** argv) { return new shell::Application(argc, argv); }

namespace {

using weighing::testing::openShown;
using weighing::testing::type;
using weighing::testing::WeighingPlant;

const QString kAway = QStringLiteral("서류날짜");

struct DongPlant : WeighingPlant {
  DongPlant() { addBatch("DONG", "2026030201", 1030); }
};

TEST(DongScreen, AMixPickedByCodeSetsTheBatchsValues) {
  WeighingPlant p;
  p.addRow("DONG", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"M3", 2.0}, {"GO1", 1000.0}});
  auto f = openShown<weighing::DongForm>(p);
  EXPECT_EQ(f->windowTitle(), "동하중");
  EXPECT_EQ(p.rt->g().number("PRT_JONG"), 2);
  type(*f, "순번", "7", kAway);
  EXPECT_EQ(p.stored("DONG", "SNO").toDouble(), 7);
  EXPECT_FALSE(p.text("DONG", "TYPE").trimmed().isEmpty());
  const struct {
    const char* field;
    const char* text;
  } set[] = {{"SU1", "1000"}, {"SU2", " 800"}, {"SU5", "1600"}, {"SU8", "  600"}, {"SU11", " 340.0"}, {"SU13", " 6.00"}};
  for (const auto& s : set) EXPECT_EQ(p.text("DONG", s.field), s.text) << s.field;
  EXPECT_EQ(p.text("DONG", "PA1").trimmed(), p.good2());
  EXPECT_EQ(p.text("DONG", "PA2").trimmed(), p.nogood2()) << "nothing weighed";
  EXPECT_TRUE(p.text("DONG", "PA3").trimmed().isEmpty()) << "not in the mix";
  EXPECT_EQ(p.text("DONG", "AD_CHK1").trimmed(), "1");
  EXPECT_EQ(p.rt->g().text("P_ADCHK1"), "AD1");
}

TEST(DongScreen, AWeighedMassIsJudgedAndTheLimitsWaitForTheNextRecalculation) {
  DongPlant p;
  auto f = openShown<weighing::DongForm>(p);
  type(*f, "상한1", "3", kAway);
  EXPECT_EQ(p.stored("DONG", "PA1").toString().trimmed(), p.nogood2()) << "the limit alone recalculates nothing";
  type(*f, "계량1", "1030", kAway);
  EXPECT_EQ(p.stored("DONG", "GO1").toDouble(), 1030);
  EXPECT_EQ(p.text("DONG", "PA1").trimmed(), p.good2());
  EXPECT_EQ(f->box("오차1")->text(), "  30");
  EXPECT_EQ(f->box("오차율1")->text(), "    3");
  type(*f, "상한1", "2", kAway);
  EXPECT_EQ(p.text("DONG", "PA1").trimmed(), p.good2());
  type(*f, "계량1", "1030", kAway);
  EXPECT_EQ(p.text("DONG", "PA1").trimmed(), p.nogood2());
  // The date is written and recalculates nothing.
  p.setLimit("ar1", 3);
  f->dateBox("Dpk1")->pick(QDate(2026, 3, 3));
  QApplication::processEvents();
  EXPECT_EQ(p.text("DONG", "PA1").trimmed(), p.nogood2());
}

// The batch shown is deleted elsewhere: what is typed into it is told and
// taken by no row; the form stands on a live batch and the next value typed
// there is stored; with none left, what is typed is refused aloud.
TEST(DongScreen, ABatchDeletedElsewhereLeavesTheFormOnALiveOne) {
  WeighingPlant p;
  p.addBatch("DONG", "2026030201");
  p.addBatch("DONG", "2026030202");
  auto f = openShown<weighing::DongForm>(p);
  ASSERT_FALSE(f->table().eof());
  const int shown = f->table().recno(), other = shown == 1 ? 2 : 1;
  auto deleteElsewhere = [&](int recno) {
    auto t = xb::Container::open(p.kdbf()).openTable("DONG");
    xb::Row row = t->read(recno);
    row.deleted = true;
    t->write(recno, row);
  };
  deleteElsewhere(shown);
  ui::ScriptedAnswers answers;
  type(*f, "계량1", "1031", kAway);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, shell::deletedDocumentText());
  for (int r : {1, 2}) EXPECT_NE(p.stored("DONG", "GO1", r).toDouble(), 1031.0) << r;
  ASSERT_FALSE(f->table().eof());
  EXPECT_EQ(f->table().recno(), other);
  type(*f, "계량1", "1032", kAway);
  EXPECT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(p.stored("DONG", "GO1", other).toDouble(), 1032.0);

  deleteElsewhere(other);
  type(*f, "계량1", "1033", kAway);
  EXPECT_GE(answers.seen().size(), 2);  // told, never silent
  for (int r : {1, 2}) EXPECT_NE(p.stored("DONG", "GO1", r).toDouble(), 1033.0) << r;
}

TEST(DongScreen, RecalculatingTwiceGivesTheSameRecord) {
  DongPlant p;
  auto f = openShown<weighing::DongForm>(p);
  f->화면계산표시();
  auto t = xb::Container::open(p.kdbf()).openTable("DONG");
  const xb::Row first = t->read(1);
  f->화면계산표시();
  EXPECT_EQ(t->readFresh(1).values, first.values);
  EXPECT_FALSE(f->table().modified());
}

// Overlaps of S1 in G1 and of G1 in S1 that add up to 100 leave the
// correction nothing to solve: refused with the reason, as the field-mix
// screens do, nothing computed or committed, the typed overlaps kept.
TEST(DongScreen, OverlapsAddingUpTo100AreRefusedOnBothWeighingScreens) {
  for (const char* table : {"DONG", "WCON"}) {
    SCOPED_TRACE(table);
    WeighingPlant p;
    p.addBatch(table, "2026030201", 1000);
    std::unique_ptr<frame::BaseForm> f;
    if (QString::fromLatin1(table) == "DONG")
      f = openShown<weighing::DongForm>(p);
    else
      f = openShown<weighing::WconForm>(p);
    const QString setField = QString::fromLatin1(table) == "DONG" ? "SU1" : "SS1";
    const QString setBefore = p.text(table, setField);
    ASSERT_FALSE(setBefore.trimmed().isEmpty());
    f->table().replace("s1g1", 50);
    f->table().replace("g1s1", 50);
    ui::ScriptedAnswers answers;
    f->화면계산표시();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen().first().text.contains(QStringLiteral("중첩"))) << answers.seen().first().text.toStdString();
    EXPECT_EQ(p.stored(table, "S1G1").toDouble(), 0);
    EXPECT_EQ(p.stored(table, "G1S1").toDouble(), 0);
    EXPECT_EQ(f->table().get("s1g1").toDouble(), 50);
    EXPECT_EQ(p.text(table, setField), setBefore);
  }
}

// A stored document whose overlaps the correction cannot solve is told once
// as the screen opens on it, not once for every step of the opening.
TEST(DongScreen, AStoredRefusedDocumentIsToldOnceAtOpening) {
  for (const char* table : {"DONG", "WCON"}) {
    SCOPED_TRACE(table);
    WeighingPlant p;
    p.addRow(table, {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"S1G1", 50.0}, {"G1S1", 50.0}});
    std::unique_ptr<frame::BaseForm> f;
    if (QString::fromLatin1(table) == "DONG")
      f = std::make_unique<weighing::DongForm>(*p.rt);
    else
      f = std::make_unique<weighing::WconForm>(*p.rt);
    ui::ScriptedAnswers answers;
    ASSERT_TRUE(f->openForm());
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    int told = 0;
    for (const ui::Message& m : answers.seen()) told += m.text.contains(QStringLiteral("중첩"));
    EXPECT_EQ(told, 1);
  }
}

TEST(DongScreen, AVolumeOfZeroIsToldAndSixIsStored) {
  WeighingPlant p;
  p.addRow("DONG", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 0.0}});
  weighing::DongForm f(*p.rt);
  ui::ScriptedAnswers answers;
  ASSERT_TRUE(f.openForm());  // the list's first row step recalculates
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen().first().text, "m3값이 0입니다!");
  EXPECT_EQ(p.stored("DONG", "M3").toDouble(), 6);
  EXPECT_EQ(p.text("DONG", "SU1"), "3000");
}

// The batching import lies in a family above this one: the button reaches it
// through its screen entry, made over the form and run modally.
TEST(DongScreen, TheBatchImportButtonOpensTheImportOverTheForm) {
  DongPlant p;
  auto f = openShown<weighing::DongForm>(p);
  QWidget* host = nullptr;
  bool ran = false;
  shell::registerScreen({QStringLiteral("생산관리"), QString::fromUtf8(shell::kBatchImportScreen), {}, nullptr,
                         [&](QWidget* parent) -> QDialog* {
                           host = parent;
                           auto* d = new QDialog(parent);
                           QTimer::singleShot(0, d, [d, &ran] {
                             ran = d->isModal() && d->isVisible();
                             d->accept();
                           });
                           return d;
                         }});
  auto* button = f->findChild<QPushButton*>("BatchImport");
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(host, f.get());
  EXPECT_TRUE(ran);
  EXPECT_TRUE(f->findChildren<QDialog*>().isEmpty());  // gone after it closed
}

TEST(DongScreen, ContinuousEntryAddsARowToTheDocument) {
  DongPlant p;
  auto f = openShown<weighing::DongForm>(p);
  auto* more = f->findChild<QPushButton*>("Command1");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->text(), "연속입력");
  more->click();
  QApplication::processEvents();
  ASSERT_EQ(p.rows("DONG"), 2);
  EXPECT_EQ(p.text("DONG", "DOCUNO", 2), "2026030201");
  EXPECT_EQ(p.stored("DONG", "GO1", 2).toDouble(), 1030);
  EXPECT_EQ(f->table().recno(), 2);
  EXPECT_FALSE(f->findChild<QPushButton*>("Command6")->isVisible());
}

TEST(DongScreen, ARefusedCommitIsToldAndTheMassStaysBuffered) {
  DongPlant p;
  auto f = openShown<weighing::DongForm>(p);
  auto other = xb::Container::open(p.kdbf()).openTable("DONG");
  ASSERT_TRUE(other->lockTable(1));
  {
    ui::ScriptedAnswers answers;
    type(*f, "계량1", "990", kAway);
    ASSERT_FALSE(answers.seen().isEmpty());
    EXPECT_TRUE(answers.seen().first().text.contains("저장하지 못했습니다"));
  }
  other->unlockTable();
  EXPECT_EQ(p.stored("DONG", "GO1").toDouble(), 1030);
  EXPECT_EQ(f->table().get("GO1").toDouble(), 990);
  f->화면계산표시();
  EXPECT_EQ(p.stored("DONG", "GO1").toDouble(), 990);
}

TEST(DongScreen, PrintingRecalculatesEveryRowOfTheDocument) {
  DongPlant p;
  p.addBatch("DONG", "2026030201", 1100);
  p.addBatch("DONG", "2026030202", 1000);
  p.addBatch("DONG", "2026030201", 1000);  // added later, apart from the others
  auto f = openShown<weighing::DongForm>(p);
  p.setLimit("ar1", 2);
  f->beforePrintRows("2026030201");
  EXPECT_EQ(p.text("DONG", "PA1", 1).trimmed(), p.nogood2());
  EXPECT_EQ(p.text("DONG", "PA1", 2).trimmed(), p.nogood2());
  EXPECT_EQ(p.text("DONG", "PA1", 4).trimmed(), p.good2());
  EXPECT_TRUE(p.text("DONG", "SU1", 3).trimmed().isEmpty()) << "another document";
  EXPECT_FALSE(f->table().modified());
}

// A volume typed that makes a set value too wide for its text is refused:
// the batch keeps its volume and set values, and the message names the box
// typed into and the set value. Shown from a volume already stored (an
// import, a move), with nothing typed to refuse, the material fails.
TEST(DongScreen, AVolumeThatMakesASetValueTooWideIsRefusedAndAStoredOneFails) {
  WeighingPlant p;
  p.addMix("1", 8, {{"G25", 1010.0}, {"SAND", 800.0}, {"CEMENT", 300.0}, {"WATER", 170.0}, {"GMAX", "25"},
                    {"HCGD", 24.0}, {"SLMP", 150.0}});
  p.addRow("DONG", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 8.0}, {"M3", 2.0}, {"TDATE", QDate(2026, 3, 2)},
                    {"GO1", 2020.0}});
  auto f = openShown<weighing::DongForm>(p);
  ASSERT_EQ(p.text("DONG", "SU1"), "2020");
  const QString verdict = p.text("DONG", "PA1");
  {
    ui::ScriptedAnswers answers;
    type(*f, "용량", "9.99", kAway);
    ASSERT_EQ(answers.seen().size(), 1);
    const QString told = answers.seen()[0].text;
    EXPECT_TRUE(told.contains(QStringLiteral("\"용량\" 칸에 입력한 값으로 계산한 "))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("9999 까지 들어갑니다 (값: 10090)"))) << told.toStdString();
    EXPECT_DOUBLE_EQ(p.stored("DONG", "M3").toDouble(), 2.0);
    EXPECT_EQ(p.text("DONG", "SU1"), "2020");
    EXPECT_EQ(p.text("DONG", "PA1"), verdict);
    EXPECT_EQ(f->box("용량")->text(), "2.00");
    EXPECT_FALSE(f->box("오차율1")->text().contains(u'*'));
  }
  // A volume the row holds already: judged, the material failing.
  ui::ScriptedAnswers answers;
  f->table().replace("m3", 9.99);
  f->화면계산표시();
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_EQ(p.text("DONG", "SU1"), "****");
  EXPECT_EQ(p.text("DONG", "PA1"), p.nogood2());
}

}  // namespace

namespace {

// Another workstation deletes the batch shown; this one's user, typing a
// weighed mass, is told, and stands on a live batch with the focus in its
// first box: the keys typed next, with no click, are stored there.
TEST(WeighingScreens, AfterADeletionElsewhereTheNextKeysAreStoredInTheFirstBox) {
  for (const QString& table : {QStringLiteral("DONG"), QStringLiteral("WCON")}) {
    SCOPED_TRACE(table.toStdString());
    WeighingPlant p;
    p.addBatch(table, "2026030201");
    p.addBatch(table, "2026030202");
    std::unique_ptr<frame::BaseForm> f;
    if (table == u"DONG")
      f = openShown<weighing::DongForm>(p);
    else
      f = openShown<weighing::WconForm>(p);
    const int shown = f->table().recno(), live = shown == 1 ? 2 : 1;
    const QString file = f->table().store().name();
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      seen << m;
      return m.defaultAnswer;
    });
    plant::testing::otherDeletes(file, shown);
    frame::InputBox* weighed = f->box(QStringLiteral("계량1"));
    ASSERT_NE(weighed, nullptr);
    QTest::mouseClick(weighed, Qt::LeftButton, {}, weighed->rect().center());
    weighed->selectAll();
    plant::testing::keys(QStringLiteral("2540\t"));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].text, shell::deletedDocumentText());
    EXPECT_EQ(f->table().recno(), live);
    QWidget* first = f->firstBox();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), first) << first->objectName().toStdString();
    const plant::testing::Entry e = plant::testing::entryFor(first);
    ASSERT_FALSE(e.field.isEmpty());
    plant::testing::keys(e.keys + QStringLiteral("\t"));
    EXPECT_TRUE(e.stored(plant::testing::onFile(file, live, e.field)))
        << first->objectName().toStdString() << " " << e.field.toStdString() << " "
        << plant::testing::onFile(file, live, e.field).toString().toStdString();
    EXPECT_EQ(seen.size(), 1);
  }
}

}  // namespace

namespace {

// A dilution multiplier typed over another workstation's: one question
// naming the box by its group and head, the answer holding; the set value
// of AD1 is computed from the multiplier the file holds after it.
TEST(WeighingScreens, AMultiplierTypedOverAnothersIsAskedOnceByItsName) {
  const struct {
    const char *table, *box, *field, *name;
    bool yes;
  } cases[] = {
      {"DONG", "표준제", "HMULT", "< 혼화제 희석율 > AD1", true},
      {"DONG", "혼화제1", "HMULT1", "< 혼화제 희석율 > 2", false},
      {"WCON", "표준제", "HMULT", "< 혼화제 희석율 > AD1", false},
      {"WCON", "혼화제1", "HMULT1", "< 혼화제 희석율 > 2", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + c.field + (c.yes ? " 예" : " 아니오"));
    WeighingPlant p;
    const QString table = QString::fromLatin1(c.table);
    p.addBatch(table, "2026030201");
    std::unique_ptr<frame::BaseForm> f;
    if (table == u"DONG")
      f = openShown<weighing::DongForm>(p);
    else
      f = openShown<weighing::WconForm>(p);
    const QString file = f->table().store().name();
    const int recno = f->table().recno();
    QStringList asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.buttons != ui::Buttons::YesNo) return m.defaultAnswer;
      asked << m.text;
      return c.yes ? ui::Answer::Yes : ui::Answer::No;
    });
    plant::testing::otherWrites(file, recno, {{QString::fromLatin1(c.field), 8.0}});
    frame::InputBox* box = f->box(QString::fromUtf8(c.box));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    ASSERT_EQ(box->number(), 1);
    box->selectAll();
    plant::testing::keys(QStringLiteral("4.5\t"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("'%1'").arg(QString::fromUtf8(c.name)))) << asked[0].toStdString();
    const double kept = c.yes ? 4.5 : 8;
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, recno, QString::fromLatin1(c.field)).toDouble(), kept);
    EXPECT_DOUBLE_EQ(box->number(), kept);
    // AD1: 3 per m3, 2 m3.
    const double ad1 = QString::fromLatin1(c.field) == u"HMULT" ? 6 * kept : 6;
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, recno, table == u"DONG" ? "SU13" : "SS13").toString().toDouble(), ad1);
  }
}

}  // namespace

namespace {

// A batch whose mix has no gravel: the word comes once for the document as
// it opens, not at every box left, so the keys typed after a click reach
// the box clicked.
template <class F>
void toldOnceAndTheKeysReachTheBoxClicked(const QString& table) {
  SCOPED_TRACE(table.toStdString());
  WeighingPlant p;
  p.addMix("1", 9, {{"SAND", 1400.0}, {"CEMENT", 400.0}, {"WATER", 250.0}});
  p.addRow(table, {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 9.0}, {"M3", 2.0}});
  ui::ScriptedAnswers answers;
  auto told = [&answers] {
    int n = 0;
    for (const ui::Message& m : answers.seen()) n += m.text == QStringLiteral("골재량이 없읍니다");
    return n;
  };
  F f(*p.rt);
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();
  EXPECT_EQ(told(), 1);
  for (const char* name : {"혼화제2", "용량", "혼화제1"}) {
    frame::InputBox* b = f.box(QString::fromUtf8(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }
  f.box(QStringLiteral("혼화제1"))->selectAll();
  plant::testing::keys(QStringLiteral("2.5\t"));
  EXPECT_EQ(told(), 1);
  EXPECT_DOUBLE_EQ(plant::testing::onFile(f.table().store().name(), f.table().recno(), "HMULT1").toDouble(), 2.5);
}

TEST(WeighingScreens, AMixWithoutGravelIsToldOnceAndTheKeysReachTheBoxClicked) {
  toldOnceAndTheKeysReachTheBoxClicked<weighing::DongForm>(QStringLiteral("DONG"));
  toldOnceAndTheKeysReachTheBoxClicked<weighing::WconForm>(QStringLiteral("WCON"));
}

}  // namespace
