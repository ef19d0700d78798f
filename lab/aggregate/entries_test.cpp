// Two workstations at the aggregate screens' entries that are not a box of
// the document: the kind's limits, a typed sample mass, the imports, the
// boxes beside the one typed into, the form after a deletion. The other
// workstation is another process that writes the table file; this one is
// the screen, its keys sent one at a time to the widget that has the focus.
// What the file holds is read back from the file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frame/buttonbar.h"
#include "frame/shared_dialogs.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/agg40_form.h"
#include "lab/aggregate/gunit_form.h"
#include "lab/aggregate/hapsung_form.h"
#include "lab/aggregate/newgr25_form.h"
#include "lab/aggregate/newgr5_form.h"
#include "lab/aggregate/test_fixture.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"
#include "schema/schema.h"
#include "shell/shareddialogs.h"

namespace {

using aggregate::testing::openShown;
using aggregate::testing::Values;
namespace fp = frame::panels;

const QString kAsk = QStringLiteral("저장 확인");
const QString kNumber = QStringLiteral("2026122701");

struct Stations : aggregate::testing::KindPlant {
  Stations()
      : KindPlant({{"0001", "25mm 부순골재", {0, 100, 100, 0, 60, 0, 10, 5, 0}, {0, 100, 95, 0, 25, 0, 0, 0, 0}},
                   {"0002", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2}}}) {
    frame::registerSharedDialogs(*rt);
  }
  QString file(const QString& table) { return xb::Container::open(kdbf()).tablePath(table); }
  QString jong() {
    return xb::Container::open(schema::containerPath(data(), schema::kMasterContainer)).tablePath("JONG");
  }
  // Another workstation: another process stores the values into a row of
  // the file, under the row's lock.
  void otherStores(const QString& path, int recno, const Values& values) {
    const pid_t pid = xb::testing::spawn([&] {
      auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
      if (!t->lockRecord(recno, 50)) return 3;
      xb::Row row = t->readFresh(recno);
      for (const auto& [name, value] : values) {
        const int i = t->fieldIndex(name);
        if (i < 0) return 4;
        row.values[i] = xb::fitValue(t->fields()[i], value);
      }
      t->write(recno, row);
      t->unlockRecord(recno);
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
  }
  static QVariant onFile(const QString& path, int recno, const QString& field) {
    auto t = xb::DbfTable::open(path);
    return t->read(recno).values[t->fieldIndex(field)];
  }
  double number(const QString& table, const QString& field, int recno = 1) {
    return onFile(file(table), recno, field).toDouble();
  }
  int kindRecord(const QString& code) {
    auto t = xb::DbfTable::open(jong());
    for (int r = 1; r <= t->recordCount(); ++r)
      if (t->read(r).values[t->fieldIndex("CODE")].toString().trimmed() == code) return r;
    return 0;
  }
};

// The messages that came up, in order; the save question answered `answer`,
// a deletion's question 예, any other with its default.
struct Seen {
  QList<ui::Message> all;
  int questions() const {
    int n = 0;
    for (const ui::Message& m : all) n += m.title == kAsk && m.buttons == ui::Buttons::YesNo;
    return n;
  }
  QString said() const {
    QStringList out;
    for (const ui::Message& m : all) out << m.text;
    return out.join(" | ");
  }
};
ui::ScriptedAnswers answering(Seen& seen, ui::Answer answer) {
  return ui::ScriptedAnswers([&seen, answer](const ui::Message& m) {
    seen.all << m;
    if (m.title == kAsk && m.buttons == ui::Buttons::YesNo) return answer;
    if (m.text.contains(QStringLiteral("삭제하시겠습니까"))) return ui::Answer::Yes;
    return m.defaultAnswer;
  });
}

QWidget* focused() { return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(); }

// The keys one by one to whatever has the focus, then Tab.
void keys(const QString& text) {
  for (QChar c : text) {
    ASSERT_NE(focused(), nullptr);
    QTest::keyClick(focused(), c.toLatin1());
  }
  ASSERT_NE(focused(), nullptr);
  QTest::keyClick(focused(), Qt::Key_Tab);
  QApplication::processEvents();
}
// A press in the middle of the box and Ctrl+A over what it shows.
void press(QWidget* box) {
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QApplication::processEvents();
  ASSERT_NE(focused(), nullptr);
  QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
}
void pressAndType(QWidget* box, const QString& text) {
  press(box);
  keys(text);
}
void click(QAbstractButton* b) {
  ASSERT_NE(b, nullptr);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  QApplication::processEvents();
}

Values fineMasses() {
  return {{"J_CODE", "0002"}, {"AGG", "잔골재"}, {"JR1", 0},   {"JR2", 10}, {"JR3", 60},
          {"JR4", 90},        {"JR5", 130},     {"JR6", 120}, {"JR7", 60}, {"JR8", 30}};
}

// A limit typed into a grading screen is the kind's own: in JONG's file as
// soon as its box is left, and where another workstation stored that limit
// since the screen showed it, asked about then, once, naming the box; the
// answer is what the file and the box hold. Closing asks nothing more.
TEST(TwoWorkstationEntries, AKindsLimitIsInTheFileWhenItsBoxIsLeft) {
  struct Case {
    const char* form;
    ui::Answer answer;
    double stays;
  };
  for (const Case c : {Case{"NEWGR5", ui::Answer::Yes, 62}, Case{"NEWGR5", ui::Answer::No, 65},
                       Case{"HAPSUNG", ui::Answer::Yes, 62}, Case{"HAPSUNG", ui::Answer::No, 65}}) {
    SCOPED_TRACE(c.form + std::string(c.answer == ui::Answer::Yes ? " 예" : " 아니오"));
    Stations p;
    const bool blend = QString::fromLatin1(c.form) == "HAPSUNG";
    Values v = fineMasses();
    for (int k = 1; k <= 8; ++k) v["JAN" + QString::number(k)] = v["JR" + QString::number(k)];
    p.addRow(c.form, kNumber, v);
    Seen seen;
    auto answers = answering(seen, c.answer);
    std::unique_ptr<frame::BaseForm> f;
    if (blend)
      f = openShown<aggregate::HapsungForm>(p);
    else
      f = openShown<aggregate::Newgr5Form>(p);
    auto limit = [&](const QString& stem, int k) -> frame::InputBox* {
      if (blend) return f->box(stem, k);
      return static_cast<aggregate::GradingTestForm*>(f.get())->panel()->box(stem, k);
    };
    const int kind = p.kindRecord("0002");
    ASSERT_GT(kind, 0);

    pressAndType(limit(fp::kLower, 6), "12");
    EXPECT_EQ(Stations::onFile(p.jong(), kind, "HA6").toDouble(), 12);
    EXPECT_EQ(seen.questions(), 0);

    // The other stores the limit while this one is in its box, showing 60.
    press(limit(fp::kUpper, 5));
    p.otherStores(p.jong(), kind, {{"SA5", 65}});
    keys("62");
    ASSERT_EQ(seen.questions(), 1) << seen.said().toStdString();
    EXPECT_TRUE(seen.all.back().text.contains(QStringLiteral("'0.60mm 상한")) &&
                seen.all.back().text.contains(QStringLiteral("65")))
        << seen.all.back().text.toStdString();
    EXPECT_EQ(Stations::onFile(p.jong(), kind, "SA5").toDouble(), c.stays);
    EXPECT_EQ(num::val(limit(fp::kUpper, 5)->text()), c.stays);
    EXPECT_EQ(Stations::onFile(p.jong(), kind, "HA6").toDouble(), 12);

    click(f->findChild<frame::ButtonBar*>()->button(QStringLiteral("종료")));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(seen.questions(), 1) << seen.said().toStdString();
    EXPECT_EQ(Stations::onFile(p.jong(), kind, "SA5").toDouble(), c.stays);
  }
}

// A sample mass typed into the unbound 시료량 box stays there and is the
// mass the percentages typed next are worked back from; what the other
// workstation stored in the document meanwhile stays.
TEST(TwoWorkstationEntries, ATypedSampleMassIsTheOneTheGradingIsWorkedBackFrom) {
  struct Case {
    const char* form;
    const char* sample;
    QStringList passing;
    QList<double> masses;  // and the pan
    QStringList shown;     // the percentages of the stored masses
  };
  const Case cases[] = {
      {"NEWGR5", "480", {"100.0", "95.3", "82.1", "61.0", "37.4", "16.2", "4.4"}, {0, 23, 63, 101, 113, 102, 57, 21},
       {"100.0", "95.2", "82.1", "61.0", "37.5", "16.3", "4.4"}},
      {"HAPSUNG", "333", {"100", "96.5", "83", "61", "33.3", "12.2", "4.4"}, {0, 12, 45, 73, 92, 70, 26, 15},
       {"100.0", "96.4", "82.9", "61.0", "33.3", "12.3", "4.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    Stations p;
    Values v = fineMasses();
    for (int k = 1; k <= 8; ++k) v["JAN" + QString::number(k)] = v["JR" + QString::number(k)];
    p.addRow(c.form, kNumber, v);
    Seen seen;
    auto answers = answering(seen, ui::Answer::No);
    std::unique_ptr<frame::BaseForm> f;
    fp::GradingPanel* panel = nullptr;
    if (QString::fromLatin1(c.form) == "HAPSUNG") {
      auto h = openShown<aggregate::HapsungForm>(p);
      panel = h->s1Panel();
      f = std::move(h);
    } else {
      auto g = openShown<aggregate::Newgr5Form>(p);
      panel = g->panel();
      f = std::move(g);
    }
    pressAndType(panel->box(fp::kSample), QString::fromLatin1(c.sample));
    EXPECT_EQ(num::val(panel->box(fp::kSample)->text()), num::val(QString::fromLatin1(c.sample)));
    p.otherStores(p.file(c.form), 1, {{"TNO", "B-77"}});
    for (int k = 1; k <= 7; ++k) pressAndType(panel->box(fp::kPassing, k), c.passing[k - 1]);
    for (int k = 1; k <= 8; ++k)
      EXPECT_EQ(p.number(c.form, "JR" + QString::number(k)), c.masses[k - 1]) << "JR" << k;
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(panel->box(fp::kPassing, k)->text().trimmed(), c.shown[k - 1]) << k;
    EXPECT_EQ(num::val(panel->box(fp::kSample)->text()), num::val(QString::fromLatin1(c.sample)));
    EXPECT_EQ(Stations::onFile(p.file(c.form), 1, "TNO").toString().trimmed(), "B-77");
    EXPECT_EQ(seen.all.size(), 0) << seen.said().toStdString();
  }
}

// The acceptance report's import reads the other tests as their files hold
// them at the press and writes every value it brings as one entry over what
// the screen showed: a mass the other workstation stored in the report since
// is asked about once, naming its box, and the answer holds for all of them.
TEST(TwoWorkstationEntries, TheImportOverwritesEveryValueAsOneEntry) {
  struct Case {
    const char* name;
    bool theyStore;
    ui::Answer answer;
    double jr5, jr7;
  };
  const Case cases[] = {
      {"nobody else", false, ui::Answer::No, 1500, 950},
      {"the other's mass, 예", true, ui::Answer::Yes, 1500, 950},
      {"the other's mass, 아니오", true, ui::Answer::No, 2400, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stations p;
    const Values masses{{"J_CODE", "0001"}, {"AGG", "25mm 부순골재"}, {"JR3", 250}, {"JR4", 1500}, {"JR5", 1500},
                        {"JR6", 1200}, {"JR7", 800}, {"JR8", 100}, {"JR9", 30}, {"JR10", 20}};
    p.addRow("GRADE25", kNumber, masses);
    Values source = masses;
    source["JR7"] = 900;
    p.addRow("NEWGR25", kNumber, source);
    Seen seen;
    auto answers = answering(seen, c.answer);
    auto f = openShown<aggregate::Grade25Form>(p);
    // The grading test weighed again after the report was opened.
    p.otherStores(p.file("NEWGR25"), 1, {{"JR7", 950}});
    if (c.theyStore) p.otherStores(p.file("GRADE25"), 1, {{"JR5", 2400}});
    click(f->importBox());
    EXPECT_EQ(seen.questions(), c.theyStore ? 1 : 0) << seen.said().toStdString();
    if (c.theyStore && seen.questions() == 1) {
      EXPECT_TRUE(seen.all.back().text.contains(QStringLiteral("'15mm 잔류량"))) << seen.said().toStdString();
    }
    EXPECT_EQ(p.number("GRADE25", "JR5"), c.jr5);
    EXPECT_EQ(p.number("GRADE25", "JR7"), c.jr7);
    EXPECT_EQ(num::val(f->panel()->box(fp::kMass, 5)->text()), c.jr5);
    EXPECT_EQ(num::val(f->panel()->box(fp::kMass, 7)->text()), c.jr7);
    EXPECT_FALSE(f->importBox()->isChecked());
  }
}

// The density load of the unit mass test is one entry of the four values it
// brings: one question where the other workstation changed one of them, then
// "데이타 입력 완료!" once they are stored; the unit mass the form computes
// follows the stored row and is never asked about. A second load stores
// again what it loads.
TEST(TwoWorkstationEntries, TheDensityLoadIsOneEntryAndTheUnitMassFollowsTheStoredRow) {
  for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    Stations p;
    p.addRow("AGG40", kNumber, {{"BIJUNG1", 2.70}, {"BIJUNG2", 2.71}, {"HUBSU1", 1.69}, {"HUBSU2", 1.70}});
    p.addRow("GUNIT", kNumber,
             {{"AGG", "25mm 굵은골재"}, {"CWWT1", 10.0}, {"CWT1", 2.0}, {"WAT_ON1", 20.0}, {"GCSW1", 15.0},
              {"HUBSU1", 0.5}, {"BIJU1", 2.6}});
    Seen seen;
    auto answers = answering(seen, answer);
    auto f = openShown<aggregate::GunitForm>(p);
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      seen = {};
      // The other's absorption, and the unit mass its screen computed from it.
      const double theirs = round == 1 ? 1.30 : 1.31;
      p.otherStores(p.file("GUNIT"), 1, {{"HUBSU1", theirs}, {"GUNIT1", 1.643}});
      click(f->loadBox());
      const bool yes = answer == ui::Answer::Yes;
      ASSERT_EQ(seen.questions(), 1) << seen.said().toStdString();
      // Named as the tick that made the entry, not a box of the values.
      EXPECT_TRUE(seen.all[0].text.contains(QStringLiteral("밀도 및 흡수율 불러오기"))) << seen.said().toStdString();
      EXPECT_FALSE(seen.all[0].text.contains(QStringLiteral("1 회"))) << seen.said().toStdString();
      EXPECT_EQ(seen.all.size(), yes ? 2 : 1) << seen.said().toStdString();
      if (yes) {
        EXPECT_EQ(seen.all.last().text, QStringLiteral("데이타 입력 완료!"));
      }
      const double absorption = yes ? 1.69 : theirs;
      EXPECT_EQ(p.number("GUNIT", "HUBSU1"), absorption);
      EXPECT_EQ(p.number("GUNIT", "BIJU1"), yes ? 2.70 : 2.60);
      // M = (15 - 2) x 0.9982 / 8, rounded to the factor's four places.
      const double unit = num::round(13 * num::round(0.9982 / 8, 4), 3);
      EXPECT_EQ(p.number("GUNIT", "GUNIT1"), num::round(unit * (1 + absorption / 100), 3));
      EXPECT_EQ(num::val(f->box("TEXT3")->text()), p.number("GUNIT", "GUNIT1"));
      EXPECT_EQ(num::val(f->box("흡수율1")->text()), absorption);
    }
  }
}

// After an entry every mass box of the grading test shows the file: the
// mass the other workstation stored beside the one typed here is shown, as
// the sums already use it.
TEST(TwoWorkstationEntries, EveryMassBoxShowsTheFileAfterAnEntry) {
  Stations p;
  p.addRow("NEWGR25", kNumber,
           {{"J_CODE", "0001"}, {"AGG", "25mm 부순골재"}, {"JR3", 250}, {"JR4", 1500}, {"JR5", 2500}, {"JR6", 1200},
            {"JR7", 900}, {"JR8", 100}, {"JR9", 30}, {"JR10", 20}});
  Seen seen;
  auto answers = answering(seen, ui::Answer::No);
  auto f = openShown<aggregate::Newgr25Form>(p);
  press(f->panel()->box(fp::kMass, 4));
  p.otherStores(p.file("NEWGR25"), 1, {{"JR3", 260}});
  keys("1600");
  double sum = 0;
  for (int k = 1; k <= 10; ++k) {
    const double stored = p.number("NEWGR25", "JR" + QString::number(k));
    sum += stored;
    EXPECT_EQ(num::val(f->panel()->box(fp::kMass, k)->text()), stored) << "JR" << k;
  }
  EXPECT_EQ(p.number("NEWGR25", "JR3"), 260);
  EXPECT_EQ(p.number("NEWGR25", "JR4"), 1600);
  EXPECT_EQ(num::val(f->panel()->box(fp::kSample)->text()), sum);
  EXPECT_EQ(seen.all.size(), 0) << seen.said().toStdString();
}

// This workstation deletes the document shown, the last one: the form stands
// on the one before it and takes the keys, and what is typed next into one
// of its boxes is stored, beside what the other workstation stored there.
TEST(TwoWorkstationEntries, AfterTheOwnDeletionTheNextEditIsStored) {
  Stations p;
  for (const QString& n : {QStringLiteral("2026122701"), QStringLiteral("2026122702"), QStringLiteral("2026122703")})
    p.addRow("AGG40", n, {{"GSWT1", 2950.0}, {"GCSW1", 3000.0}, {"DSWT1", 2410.0}, {"CWT1", 520.0}, {"WON1", 20.0}});
  Seen seen;
  auto answers = answering(seen, ui::Answer::No);
  auto f = openShown<aggregate::Agg40Form>(p);
  ASSERT_EQ(f->table().recno(), 3);
  frame::InputBox* dry = f->box(QStringLiteral("건조시료중량1"));
  // The person has been in the box on the document that goes.
  press(dry);
  QTest::keyClick(focused(), Qt::Key_Tab);
  QTimer dialog;
  dialog.setInterval(20);
  QObject::connect(&dialog, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<shell::DeleteDialog*>(QApplication::activeModalWidget())) d->Command2->click();
  });
  dialog.start();
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("정리"))->click();
  dialog.stop();
  QApplication::processEvents();
  EXPECT_TRUE(Stations::onFile(p.file("AGG40"), 3, "DOCUNO").isValid());
  EXPECT_FALSE(f->table().eof());
  EXPECT_EQ(f->table().recno(), 2);
  EXPECT_EQ(QApplication::activeWindow(), f.get());
  p.otherStores(p.file("AGG40"), 2, {{"GCSW1", 3010.0}});
  QTest::mouseClick(dry, Qt::LeftButton, {}, dry->rect().center());
  // Where no window manager handed the window the focus, the click does.
  if (!QApplication::activeWindow()) QApplication::setActiveWindow(f.get());
  QApplication::processEvents();
  ASSERT_EQ(focused(), dry);
  QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
  keys("2961");
  EXPECT_EQ(p.number("AGG40", "GSWT1", 2), 2961);
  EXPECT_EQ(p.number("AGG40", "GCSW1", 2), 3010);
  EXPECT_EQ(p.number("AGG40", "GSWT1", 3), 2950);
  EXPECT_EQ(num::val(dry->text()), 2961);
  EXPECT_EQ(seen.questions(), 0) << seen.said().toStdString();
}

}  // namespace
