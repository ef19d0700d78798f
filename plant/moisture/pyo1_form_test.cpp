// The daily log screen over a fresh data folder: new documents, typed
// moistures, passing through boxes, the grading import and the panel rows.
#include "plant/moisture/pyo1_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>

#include "frame/buttonbar.h"
#include "frame/fits_testing.h"
#include "frame/boxes.h"
#include "frame/recordlist.h"
#include "platform/sql/connection.h"
#include "platform/sql/held_sqlite_testing.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "shell/connections.h"
#include "shell/test_plant.h"
#include "plant/workstation_testing.h"

namespace moisture {
namespace {

using Values = std::map<QString, QVariant>;

Draw fixed(QList<double> values) {
  auto at = std::make_shared<int>(0);
  return [values, at] { return values[std::min<int>((*at)++, values.size() - 1)]; };
}

const QString kToday = QDate::currentDate().toString("yyyyMMdd");

struct LogPlant : shell::testing::Plant {
  std::unique_ptr<Pyo1Form> form;
  QList<QString> pickerTitles;
  bool pickerChooses = false;

  // Installation settings given before the start.
  explicit LogPlant(const Values& settings = {}) {
    for (const auto& [k, v] : settings) Plant::set(k, v);
    start();
  }

  Pyo1Form& open() {
    form = std::make_unique<Pyo1Form>(*rt);
    ui::ScriptedAnswers opening;
    EXPECT_TRUE(form->openForm());
    for (const ui::Message& m : opening.seen()) ADD_FAILURE() << m.text.toStdString();
    form->picker = [this](xb::WorkArea& a, const QString& title, const QStringList&) {
      pickerTitles << title;
      if (!pickerChooses) return false;
      a.goTop();
      return true;
    };
    form->show();
    QApplication::setActiveWindow(form.get());
    return *form;
  }


  // "입력" of the button bar.
  void enter() {
    form->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
    QApplication::processEvents();
  }
  // Into a box and out again to the number box (which runs nothing).
  void type(const QString& box, const QString& text) {
    frame::InputBox* b = form->box(box);
    ASSERT_NE(b, nullptr) << box.toStdString();
    b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!text.isNull()) {
      b->selectAll();
      QTest::keyClicks(b, text);
    }
    form->box(QStringLiteral("서류번호"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  void set(const Values& values) {
    xb::WorkArea& wa = form->table();
    for (const auto& [f, v] : values) wa.replace(f, v);
    form->화면계산표시();
  }
  double field(const QString& f) { return form->table().get(f).toDouble(); }
};

TEST(Pyo1Screen, EnterTwiceADayNumbersTheLogsWithTheirCompanionRows) {
  LogPlant p;
  Pyo1Form& f = p.open();
  ASSERT_TRUE(f.table().eof());
  p.enter();
  p.set({{"time1", "08:00"}, {"bx1", 500.0}, {"cx1", 700.0}, {"dx1", 993.0}, {"bi1", 2.6}});
  p.enter();
  ASSERT_EQ(p.rows("PYO1"), 2);
  EXPECT_EQ(p.stored("PYO1", "docuno", 1).toString().trimmed(), kToday + "01");
  EXPECT_EQ(p.stored("PYO1", "docuno", 2).toString().trimmed(), kToday + "02");
  EXPECT_EQ(p.stored("PYO1", "time1", 2).toString(), "08:00");  // a copy of the log on screen
  ASSERT_EQ(p.rows("PYO11"), 2);
  EXPECT_EQ(p.stored("PYO11", "docuno", 1).toString().trimmed(), kToday + "01");
  EXPECT_EQ(p.stored("PYO11", "docuno", 2).toString().trimmed(), kToday + "02");
}

TEST(Pyo1Screen, TheRecalculationShowsStoresAndCopies) {
  LogPlant p;
  Pyo1Form& f = p.open();
  p.enter();
  p.set({{"hon", 1}, {"time1", "08:00"}, {"bx1", 500.0}, {"cx1", 700.0}, {"dx1", 993.0}, {"bi1", 2.6},
         {"jtime5", "09:00"}, {"jax5", 20.0}, {"jbx5", 480.0}, {"time2", "00:30"}, {"bx2", 410.0}});
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "p1").toDouble(), 5.0);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "jp5").toDouble(), 4.0);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "cho5").toDouble(), 500.0);
  EXPECT_EQ(p.stored("PYO1", "bx2").toDouble(), 0.0);
  EXPECT_EQ(p.stored("PYO1", "time2").toString(), "00:30");
  EXPECT_EQ(f.output("Text1")->text(), "207.0");
  EXPECT_EQ(f.output("Text33")->text(), "96.0");
  EXPECT_EQ(f.box("Text5")->text().trimmed(), "5.0");
  EXPECT_EQ(p.g.text("CEX1"), "192.31");
  // The workstation's copy holds the row.
  auto copy = xb::DbfTable::open(p.ws() + "/kdbf/pyo1.dbf");
  ASSERT_EQ(copy->recordCount(), 1);
  EXPECT_DOUBLE_EQ(copy->read(1).values[copy->fieldIndex("p1")].toDouble(), 5.0);
}

TEST(Pyo1Screen, ATypedMoistureRegeneratesItsSlotAndPassingKeepsTheReadings) {
  LogPlant p;
  Pyo1Form& f = p.open();
  p.enter();
  p.set({{"hon", 1}, {"time1", "08:00"}, {"cx1", 650.9}, {"bi1", 2.6}, {"ax1", 4.4}, {"hy1", 3.3}});
  f.draw = fixed({0.5, 0.8});
  p.type("Text5", "5.0");
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "bx1").toDouble(), 413.0);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "cx1").toDouble(), 650.3);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "dx1").toDouble(), 892.3);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "p1").toDouble(), 5.0);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "ax1").toDouble(), 4.4);
  EXPECT_EQ(f.box("Text5")->text().trimmed(), "5.0");

  // Passing through the moisture box, or entering the slot's time field,
  // leaves the measured readings alone.
  f.draw = fixed({0.1, 0.9});
  for (const char* box : {"Text5", "Embossedfield8"}) {
    p.type(box, QString());
    EXPECT_DOUBLE_EQ(p.field("bx1"), 413.0) << box;
    EXPECT_DOUBLE_EQ(p.field("cx1"), 650.3) << box;
    EXPECT_DOUBLE_EQ(p.field("dx1"), 892.3) << box;
  }

  // A gravel and an overlap box.
  p.set({{"gtime2", "08:00"}, {"gdx2", 2.65}, {"jtime1", "08:00"}});
  f.draw = fixed({0.5});
  p.type("Text10", "2.0");
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "gbx2").toDouble(), 3020.0);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "gp2").toDouble(), 2.0);
  p.type("Text29", "8");
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "jbx1").toDouble(), 41.2);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "jax1").toDouble(), 473.8);
  EXPECT_EQ(f.output("Text17")->text(), "92.0");
}

// Another workstation stores a reading in one slot while this one types into
// another slot and leaves: nothing to ask, the other's reading stays beside
// the typed value.
TEST(Pyo1Screen, AReadingStoredElsewhereStaysBesideOneTypedHere) {
  struct Case {
    const char *box, *typed, *field;
    double want;
  };
  for (const Case c : {Case{"Embossedfield32", "500", "bx1", 500.0}, Case{"Text5", "5.0", "p1", 5.0}}) {
    SCOPED_TRACE(c.box);
    LogPlant p;
    Pyo1Form& f = p.open();
    p.enter();
    p.set({{"hon", 1}, {"time1", "08:00"}, {"cx1", 650.9}, {"bi1", 2.6}, {"ax1", 4.4}, {"hy1", 3.3},
           {"time5", "09:00"}});
    ASSERT_FALSE(f.table().modified());
    {
      auto t = xb::Container::open(p.kdbf()).openTable("PYO1");
      xb::Row r = t->read(1);
      r.values[t->fieldIndex("cx5")] = 7.0;
      t->write(1, r);
    }
    f.draw = fixed({0.5, 0.8});
    ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::No; });
    // A person's hands: a click into the box, the keys one by one, a click into the remark.
    for (const char* b : {c.box, "Embossedfield1"}) {
      frame::InputBox* box = f.box(QString::fromLatin1(b));
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      QApplication::processEvents();
      if (box == f.box("Embossedfield1")) break;
      ASSERT_EQ(QApplication::focusWidget(), box);
      box->selectAll();
      for (QChar k : QString::fromLatin1(c.typed)) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
    }
    f.box("서류번호")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    EXPECT_DOUBLE_EQ(p.stored("PYO1", "cx5").toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(p.stored("PYO1", c.field).toDouble(), c.want);
    EXPECT_DOUBLE_EQ(f.box("Embossedfield119")->number(), 7.0);
  }
}

// Another workstation changes a slot's masses; this one types into a box of
// another slot and leaves it, or only passes through one: "배제된 물의양"
// shows what the file's masses give at once, beside them.
TEST(Pyo1Screen, TheComputedCaptionsFollowAnothersMassesAtTheFirstBoxLeft) {
  for (const bool typing : {true, false}) {
    SCOPED_TRACE(typing ? "typed" : "passed");
    LogPlant p;
    Pyo1Form& f = p.open();
    p.enter();
    p.set({{"hon", 1}, {"time1", "08:00"}, {"bx1", 500.0}, {"cx1", 650.9}, {"dx1", 981.2}, {"time5", "09:00"}});
    ASSERT_EQ(f.output(QStringLiteral("Text1"))->text(), QStringLiteral("169.7"));
    auto boxOf = [&](const QString& field) -> frame::InputBox* {
      for (frame::InputBox* b : f.findChildren<frame::InputBox*>())
        if (b->binding().bound() && b->binding().field.compare(field, Qt::CaseInsensitive) == 0) return b;
      return nullptr;
    };
    const QString file = f.table().store().name();
    plant::testing::otherWrites(file, f.table().recno(), {{"cx1", 700.0}});
    ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::No; });
    frame::InputBox* box = boxOf(QStringLiteral("bx5"));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QApplication::processEvents();
    if (typing) {
      box->selectAll();
      plant::testing::keys(QStringLiteral("500"));
    }
    frame::InputBox* remark = f.box(QStringLiteral("Embossedfield1"));
    QTest::mouseClick(remark, Qt::LeftButton, {}, remark->rect().center());
    QApplication::processEvents();
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    EXPECT_DOUBLE_EQ(boxOf(QStringLiteral("cx1"))->number(), 700.0);
    EXPECT_EQ(f.output(QStringLiteral("Text1"))->text(), QStringLiteral("218.8"));
  }
}

// Another workstation stores what changes a slot's result (its masses, or
// its moisture with the masses worked back); this one, not moved, types into
// a box of another slot or passes through one. The result written at the
// leave is the file's row worked out again, never this one's older row: the
// other's masses stay and the stored moisture is the one they give.
TEST(Pyo1Screen, AResultWrittenAtALeaveIsWorkedOutFromTheOthersRow) {
  struct Case {
    const char* name;
    QList<QPair<QString, QVariant>> other;
    bool typing;
  };
  const QList<Case> cases{
      {"the other's mass, typed", {{"cx1", 700.0}}, true},
      {"the other's mass, passed", {{"cx1", 700.0}}, false},
      {"the other's masses, typed", {{"bx1", 480.0}, {"cx1", 690.0}, {"dx1", 975.0}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogPlant p;
    Pyo1Form& f = p.open();
    p.enter();
    p.set({{"hon", 1}, {"time1", "08:00"}, {"bx1", 500.0}, {"cx1", 650.9}, {"dx1", 981.2}, {"bi1", 2.6},
           {"time5", "09:00"}});
    const double shownP1 = p.stored("PYO1", "p1").toDouble();
    auto boxOf = [&](const QString& field) -> frame::InputBox* {
      for (frame::InputBox* b : f.findChildren<frame::InputBox*>())
        if (b->binding().bound() && b->binding().field.compare(field, Qt::CaseInsensitive) == 0) return b;
      return nullptr;
    };
    const QString file = f.table().store().name();
    plant::testing::otherWrites(file, f.table().recno(), c.other);
    ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::No; });
    frame::InputBox* box = boxOf(QStringLiteral("bx5"));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QApplication::processEvents();
    if (c.typing) {
      box->selectAll();
      plant::testing::keys(QStringLiteral("500"));
    }
    frame::InputBox* remark = f.box(QStringLiteral("Embossedfield1"));
    QTest::mouseClick(remark, Qt::LeftButton, {}, remark->rect().center());
    QApplication::processEvents();
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    for (const auto& [field, v] : c.other)
      EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, field).toDouble(), v.toDouble()) << field.toStdString();
    const auto at = [&](const char* fld) { return plant::testing::onFile(file, 1, QString::fromLatin1(fld)).toDouble(); };
    const double fresh = sandResult(at("bx1"), at("cx1"), at("dx1"), at("bi1"), 1).p;
    EXPECT_NE(fresh, shownP1);
    EXPECT_DOUBLE_EQ(at("p1"), fresh);
    if (c.typing) {
      EXPECT_DOUBLE_EQ(at("bx5"), 500.0);
    }
  }
}

// Entering a slot's time field runs the slot's reverse entry with the
// moisture the document holds, where its readings do not give it (a
// moisture stored without readings); readings that give it stay.
TEST(Pyo1Screen, EnteringATimeFieldRegeneratesReadingsThatDoNotGiveTheMoisture) {
  LogPlant p;
  Pyo1Form& f = p.open();
  p.enter();
  p.set({{"hon", 1}, {"time2", "09:00"}, {"cx2", 650.9}, {"bi2", 2.6}, {"gtime1", "09:00"}, {"gdx1", 2.65},
         {"jtime3", "09:00"}});
  struct Case {
    const char *timeBox, *moisture, *mass;
    double held;
  };
  // time2 is Embossedfield2, gtime1 Embossedfield5, jtime3 Embossedfield94.
  for (const Case c : {Case{"Embossedfield2", "p2", "bx2", 5.0}, Case{"Embossedfield5", "gp1", "gbx1", 2.0},
                       Case{"Embossedfield94", "jp3", "jbx3", 8.0}}) {
    SCOPED_TRACE(c.timeBox);
    f.table().replace(c.moisture, c.held);  // as another program left it
    f.draw = fixed({0.5, 0.8});
    p.type(c.timeBox, QString());
    EXPECT_GT(p.field(c.mass), 0);
    EXPECT_DOUBLE_EQ(p.stored("PYO1", c.moisture).toDouble(), c.held);
    // Now the readings give it: entering again draws nothing.
    const double mass = p.field(c.mass);
    f.draw = fixed({0.1, 0.9});
    p.type(c.timeBox, QString());
    EXPECT_DOUBLE_EQ(p.field(c.mass), mass);
  }
}

TEST(Pyo1Screen, ARefusedMoistureIsToldAndNothingIsWritten) {
  LogPlant p;
  p.open();
  p.enter();
  p.set({{"hon", 1}, {"time1", "08:00"}, {"bx1", 500.0}, {"cx1", 700.0}, {"dx1", 993.0}, {"bi1", 2.6},
         {"jtime1", "08:00"}, {"jax1", 20.0}, {"jbx1", 480.0}});
  struct Case {
    const char* box;
    const char* typed;
  };
  for (const Case c : {Case{"Text5", "-100"}, Case{"Text29", "100.5"}, Case{"Text29", "-1"}}) {
    ui::ScriptedAnswers answers;
    p.type(c.box, c.typed);
    ASSERT_EQ(answers.seen().size(), 1) << c.box << " " << c.typed;
    EXPECT_DOUBLE_EQ(p.stored("PYO1", "bx1").toDouble(), 500.0);
    EXPECT_DOUBLE_EQ(p.stored("PYO1", "p1").toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(p.stored("PYO1", "jbx1").toDouble(), 480.0);
    EXPECT_DOUBLE_EQ(p.stored("PYO1", "jp1").toDouble(), 96.0);
    EXPECT_DOUBLE_EQ(p.field("p1"), 5.0);
    EXPECT_DOUBLE_EQ(p.field("jp1"), 96.0);
  }
}

// S1 comes from the fine test numbered as the log itself, S2 and S3 from the
// day's 02 and 03, G1 from the day's first coarse test.
TEST(Pyo1Screen, GradingImportFillsTheOverlapSlotsOfTheDay) {
  struct Case {
    const char* serial;
    double s1q, s1r, jp1;
  };
  for (const Case c : {Case{"01", 460.0, 40.0, 8.0}, Case{"02", 480.0, 20.0, 4.0}}) {
    SCOPED_TRACE(c.serial);
    LogPlant p;
    const QString day = "20260315";
    p.addRow("NEWGR25", day + "01", {{"jr1", 100.0}, {"jr7", 4700.0}, {"jr8", 150.0}, {"jr10", 50.0}});
    p.addRow("NEWGR5", day + "01", {{"jr1", 10.0}, {"jr2", 30.0}, {"jr3", 200.0}, {"jr8", 260.0}});
    p.addRow("NEWGR5", day + "02", {{"jr2", 20.0}, {"jr5", 480.0}});
    p.addRow("NEWGR5", day + "03", {{"jr2", 25.0}, {"jr4", 475.0}});
    Values times;
    for (int s = 1; s <= 10; ++s) times["jtime" + QString::number(s)] = QString("09:00");
    p.addRow("PYO1", day + c.serial, times);
    Pyo1Form& f = p.open();
    f.table().goTop();
    p.g.set("ddocuno", day + c.serial);
    f.gradingCheck()->click();
    EXPECT_TRUE(p.pickerTitles.isEmpty());
    struct Slot {
      int slot;
      double q, r;
    };
    for (const Slot s : {Slot{1, c.s1q, c.s1r}, Slot{3, 480.0, 20.0}, Slot{5, 200.0, 4800.0}, Slot{9, 475.0, 25.0},
                         Slot{2, 0, 0}}) {
      EXPECT_DOUBLE_EQ(p.stored("PYO1", "jax" + QString::number(s.slot)).toDouble(), s.q) << s.slot;
      EXPECT_DOUBLE_EQ(p.stored("PYO1", "jbx" + QString::number(s.slot)).toDouble(), s.r) << s.slot;
    }
    EXPECT_DOUBLE_EQ(p.stored("PYO1", "jp1").toDouble(), c.jp1);
    EXPECT_EQ(p.rt->session().area(28), nullptr);
    EXPECT_EQ(p.rt->session().area(29), nullptr);
  }
}

TEST(Pyo1Screen, GradingImportWithoutTheDaysTestsAsksAndAClosedPickerWritesNothing) {
  LogPlant p;
  const QString day = "20260316";
  p.addRow("NEWGR25", "2026031401", {{"jr1", 100.0}, {"jr8", 50.0}});
  p.addRow("PYO1", day + "01", {{"jtime1", "09:00"}, {"jax1", 11.0}, {"jbx1", 99.0}, {"jtime5", "09:00"},
                                {"jax5", 12.0}, {"jbx5", 88.0}});
  Pyo1Form& f = p.open();
  p.g.set("ddocuno", day + "01");
  f.table().goTop();
  f.gradingCheck()->click();
  EXPECT_EQ(p.pickerTitles.size(), 2);  // coarse, then S1
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "jax1").toDouble(), 11.0);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "jax5").toDouble(), 12.0);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "jbx5").toDouble(), 88.0);

  p.pickerChooses = true;
  p.pickerTitles.clear();
  f.gradingCheck()->click();
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "jax5").toDouble(), 50.0);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "jbx5").toDouble(), 100.0);
}

// Batch rows of the quality database's embedded default.
void addBatch(LogPlant& p, const QDate& date, int bp, const char* time, double smg1, double s3g3 = 0) {
  sql::Connection* c = shell::connection(int(p.g.number("nhnd3")));
  ASSERT_NE(c, nullptr);
  c->exec("INSERT INTO ds1000000 (법인코드, 공장코드, [date], gubun, bp, chk, bno, [time], sms1, smg1, s3g3) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {p.g.text("v_법인코드"), p.g.text("v_공장코드"), date, 1, bp, 0, 1, QString::fromLatin1(time), 4.0, smg1,
           s3g3});
}

TEST(Pyo1Screen, PanelRowsOnePerBatchTimeAndTheCopyIntoASlot) {
  LogPlant p;
  const QDate day(2026, 3, 17);
  addBatch(p, day, 1, "08:10", 3.2, 6.5);
  addBatch(p, day, 1, "08:10", 9.9);
  addBatch(p, day, 1, "09:30", 2.8);
  addBatch(p, day, 2, "10:00:00", 1.0);
  addBatch(p, day.addDays(-1), 1, "11:00:00", 1.0);
  p.addRow("PYO1", "2026031701", {{"tdate", day}, {"gtime3", "07:00"}, {"gdx3", 2.65}});
  Pyo1Form& f = p.open();
  p.g.set("ddocuno", "2026031701");
  f.table().goTop();
  f.queryPanel(0);
  QTableWidget* list = f.panelList(0);
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(list->item(0, 3)->text(), "08:10");
  EXPECT_EQ(list->item(1, 3)->text(), "09:30");
  auto work = xb::DbfTable::open(p.ws() + "/kdbf/tbp1_data.dbf");
  EXPECT_EQ(work->recordCount(), 2);

  // G1, test 3, from the 08:10 row.
  f.panelCombo(0, 0)->setCurrentIndex(0);
  f.panelCombo(0, 1)->setCurrentIndex(2);
  list->setCurrentCell(0, 0);
  f.draw = fixed({0.5});
  f.copyPanel(0);
  EXPECT_EQ(p.stored("PYO1", "gtime3").toString(), "08:10");
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "gp3").toDouble(), 3.2);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "ghy3").toDouble(), 3.2);
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "gbx3").toDouble(), 3020.0);

  // The overlap page: S3 test 1.
  f.queryPanel(1);
  f.panelCombo(1, 0)->setCurrentIndex(2);
  f.panelList(1)->setCurrentCell(0, 0);
  f.copyPanel(1);
  EXPECT_EQ(p.stored("PYO1", "jtime9").toString(), "08:10");
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "jp9").toDouble(), 6.5);

  // Unit 2 lists its own rows only.
  f.unitCombo()->setCurrentIndex(1);
  f.queryPanel(0);
  EXPECT_EQ(list->rowCount(), 1);
}

// The user picks a panel row by its date and time: every column of both
// pages shows its heading and values whole, the empty list its headings; the
// import box shows its caption whole, clear of the document list.
TEST(Pyo1Screen, ThePanelListsAndTheImportBoxShowTheirWholeTexts) {
  LogPlant p;
  const QDate day(2099, 3, 8);
  addBatch(p, day, 1, "08:10:00", 12.35, 16.5);
  addBatch(p, day, 1, "19:30:00", 2.8, 6.1);
  p.addRow("PYO1", "2099030801", {{"tdate", day}});
  Pyo1Form& f = p.open();
  p.g.set("ddocuno", "2099030801");
  f.table().goTop();
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    QTableWidget* list = f.panelList(page);
    list->setRowCount(0);
    for (int c = 0; c < list->columnCount(); ++c) EXPECT_EQ(frame::testing::columnCut(list, c), "") << "empty";
    f.queryPanel(page);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 1)->text(), "2099.03.08");
    // 선택: a tick box, not the mark's raw value.
    EXPECT_EQ(list->item(0, 0)->text(), "");
    EXPECT_EQ(list->item(0, 0)->data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_FALSE(list->item(0, 0)->flags().testFlag(Qt::ItemIsUserCheckable));
    for (int c = 0; c < list->columnCount(); ++c) EXPECT_EQ(frame::testing::columnCut(list, c), "");
  }
  auto* check = f.findChild<QCheckBox*>(QStringLiteral("Check1"));
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(frame::testing::buttonCut(check), "");
  const QWidget* documents = f.findChild<frame::RecordList*>();
  ASSERT_NE(documents, nullptr);
  EXPECT_LT(check->geometry().right(), documents->geometry().left());
  const QWidget* frequency = f.findChild<QWidget*>(QStringLiteral("관리빈도1"));
  ASSERT_NE(frequency, nullptr);
  EXPECT_LT(frequency->geometry().right(), check->geometry().left());
  EXPECT_EQ(frame::testing::boxCut(frequency->findChild<QLineEdit*>(), "WWWWWWWW"), "");
}

TEST(Pyo1Screen, AnEmptyPanelListCopiesNothing) {
  LogPlant p;
  p.addRow("PYO1", "2026031801", {{"tdate", QDate(2026, 3, 18)}, {"time1", "07:00"}, {"p1", 4.0}, {"bx1", 410.0}});
  Pyo1Form& f = p.open();
  f.table().goTop();
  f.queryPanel(0);
  ASSERT_EQ(f.panelList(0)->rowCount(), 0);
  f.copyPanel(0);  // S1, test 1
  EXPECT_EQ(p.stored("PYO1", "time1").toString(), "07:00");
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "bx1").toDouble(), 410.0);
}

TEST(Pyo1Screen, APanelCopyUnderAnotherWorkstationsLockIsToldAndWritesNothing) {
  LogPlant p;
  const QDate day(2026, 3, 19);
  addBatch(p, day, 1, "08:10", 3.2);
  p.addRow("PYO1", "2026031901", {{"tdate", day}, {"time1", "07:00"}, {"p1", 4.0}, {"bx1", 410.0}, {"cx1", 650.2},
                                  {"dx1", 890.0}, {"bi1", 2.6}, {"hy1", 1.0}});
  Pyo1Form& f = p.open();
  f.table().goTop();
  f.queryPanel(0);
  ASSERT_EQ(f.panelList(0)->rowCount(), 1);
  f.panelList(0)->setCurrentCell(0, 0);  // S1, test 1
  const double bx = p.field("bx1");
  auto other = xb::Container::open(p.kdbf()).openTable("PYO1");
  ASSERT_TRUE(other->lockTable(1));
  ui::ScriptedAnswers answers;
  f.copyPanel(0);
  other->unlockTable();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(p.stored("PYO1", "time1").toString(), "07:00");
  EXPECT_DOUBLE_EQ(p.stored("PYO1", "hy1").toDouble(), 1.0);
  EXPECT_EQ(f.table().get("time1").toString(), "07:00");
  EXPECT_DOUBLE_EQ(p.field("bx1"), bx);
  EXPECT_FALSE(f.table().modified());
}

TEST(Pyo1Screen, AFailedPanelQueryIsToldAndLeavesTheListEmpty) {
  LogPlant p;
  const QDate day(2026, 3, 20);
  addBatch(p, day, 1, "08:10", 3.2);
  p.addRow("PYO1", "2026032001", {{"tdate", day}});
  Pyo1Form& f = p.open();
  f.table().goTop();
  f.queryPanel(0);
  ASSERT_EQ(f.panelList(0)->rowCount(), 1);
  const QVariant handle = p.g.get("nhnd3");
  p.g.set("nhnd3", 0);
  ui::ScriptedAnswers answers;
  f.queryPanel(0);
  p.g.set("nhnd3", handle);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("vexa품질 서버에 연결할 수 없습니다."));
  EXPECT_EQ(f.panelList(0)->rowCount(), 0);
  f.copyPanel(0);
  EXPECT_EQ(p.stored("PYO1", "time1").toString().trimmed(), "");
}

// Another program holds the quality database: the query gives up after the
// settings' timeout (not before it, nor so long after that the user gave up
// waiting) with the same message and an empty list, and the next query after
// the lock is gone lists the rows again.
TEST(Pyo1Screen, AHeldQualityDatabaseIsLeftAfterTheTimeoutAndTold) {
  LogPlant p({{"sql/quality/QueryTimeout", 1}});
  const QDate day(2026, 3, 20);
  addBatch(p, day, 1, "08:10", 3.2);
  p.addRow("PYO1", "2026032001", {{"tdate", day}});
  Pyo1Form& f = p.open();
  f.table().goTop();
  {
    sql::testing::HeldSqlite other(QDir(p.data()).filePath("quality.sqlite3"));
    if (!other.held()) GTEST_SKIP() << "python3 with sqlite3 is needed to hold the file";
    ui::ScriptedAnswers answers;
    QElapsedTimer t;
    t.start();
    f.queryPanel(0);
    EXPECT_GE(t.elapsed(), 800);
    EXPECT_LT(t.elapsed(), 1000 + sql::testing::kLateMessageMs);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("vexa품질 서버에 연결할 수 없습니다."));
    EXPECT_EQ(f.panelList(0)->rowCount(), 0);
  }
  ui::ScriptedAnswers none;
  f.queryPanel(0);
  EXPECT_TRUE(none.seen().isEmpty());
  EXPECT_EQ(f.panelList(0)->rowCount(), 1);
}

// Counts the paints of a window that a timer asks to paint every 50 ms.
struct PaintWatch : QObject {
  QWidget* window;
  QElapsedTimer clock;
  QList<qint64> paints;
  QTimer tick;
  explicit PaintWatch(QWidget* w) : window(w) {
    clock.start();
    w->installEventFilter(this);
    QObject::connect(&tick, &QTimer::timeout, this, [this] { window->update(); });
    tick.start(50);
  }
  ~PaintWatch() override { window->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == window && e->type() == QEvent::Paint) paints << clock.elapsed();
    return false;
  }
  // Paints between the two times, and the longest stretch without one.
  std::pair<int, qint64> between(qint64 from, qint64 to) const {
    return sql::testing::paintsBetween(paints, from, to);
  }
};

// Another program holds the quality database (a 2 s timeout): a press on the
// 표면수 tab, and the opening of the form with both pages' queries, are each
// told once, not before the timeout and not so late that the user gave up
// waiting, and the window never stops painting for a second (it would look
// hung) all the while.
TEST(Pyo1Screen, AHeldQualityDatabaseIsToldInTimeWhileTheWindowPaints) {
  LogPlant p({{"sql/quality/QueryTimeout", 2}});
  const QDate day(2026, 3, 20);
  addBatch(p, day, 1, "08:10", 3.2);
  p.addRow("PYO1", "2026032001", {{"tdate", day}});
  Pyo1Form& f = p.open();
  f.table().goTop();
  QWidget main;
  main.resize(300, 200);
  main.show();
  struct Case {
    const char* what;
    QWidget* window;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"the tab pressed", &f,
       [&] {
         QTabBar* bar = f.findChild<QTabWidget*>("pf1")->tabBar();
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
       }},
      {"the form opened", &main,
       [&] {
         Pyo1Form again(*p.rt);
         again.openForm();
       }},
  };
  sql::testing::HeldSqlite other(QDir(p.data()).filePath("quality.sqlite3"));
  if (!other.held()) GTEST_SKIP() << "python3 with sqlite3 is needed to hold the file";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaintWatch watch(c.window);
    QApplication::processEvents();
    QList<qint64> told;
    ui::ScriptedAnswers answers([&](const ui::Message&) {
      told << watch.clock.elapsed();
      return ui::Answer::Ok;
    });
    const qint64 from = watch.clock.elapsed();
    c.act();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("vexa품질 서버에 연결할 수 없습니다."));
    EXPECT_GE(told[0] - from, 1500);
    EXPECT_LT(told[0] - from, 2000 + sql::testing::kLateMessageMs);
    const auto [paints, gap] = watch.between(from, told[0]);
    EXPECT_GE(paints, 2);
    EXPECT_LT(gap, sql::testing::kHungWindowMs);
  }
  EXPECT_EQ(f.panelList(0)->rowCount(), 0);
}

// Every entry field of the page, each bound to its own field; the time
// fields carry the mask.
TEST(Pyo1Screen, TheEntryFieldsOfThePage) {
  LogPlant p;
  Pyo1Form& f = p.open();
  QSet<QString> fields;
  for (int n = 1; n <= 163; ++n) {
    frame::InputBox* b = f.box(QStringLiteral("Embossedfield%1").arg(n));
    ASSERT_NE(b, nullptr) << n;
    const QString field = b->binding().field.toLower();
    EXPECT_FALSE(fields.contains(field)) << field.toStdString();
    fields.insert(field);
    EXPECT_EQ(b->mask() == "XX:XX", field.contains("time")) << field.toStdString();
  }
  EXPECT_EQ(f.box("Embossedfield8")->binding().field, "time1");
  EXPECT_EQ(f.box("Embossedfield133")->binding().field, "jtime10");
  EXPECT_EQ(f.box("Embossedfield1")->binding().field, "bigo");
  EXPECT_EQ(f.box("Text21")->binding().field, "jp5");
  EXPECT_EQ(f.box("Text43")->binding().field, "jp10");
  EXPECT_EQ(f.box("Text52")->binding().field, "p12");
  for (const char* shown : {"Text1", "Text28", "Text48", "Text17", "Text36", "Text41", "Text44"})
    EXPECT_NE(f.output(shown), nullptr) << shown;
}

TEST(Pyo1Screen, Screenshot) {
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  LogPlant p;
  const QDate day = QDate::currentDate();
  addBatch(p, day, 1, "08:10", 3.2, 6.5);
  addBatch(p, day, 1, "09:30", 2.8, 6.1);
  Pyo1Form& f = p.open();
  p.enter();
  p.set({{"hon", 1}, {"tdate", day}, {"time1", "08:00"}, {"bx1", 500.0}, {"cx1", 700.0}, {"dx1", 993.0},
         {"bi1", 2.6}, {"gtime1", "08:00"}, {"gbx1", 990.0}, {"gcx1", 600.0}, {"gdx1", 2.6}, {"jtime1", "08:00"},
         {"jax1", 20.0}, {"jbx1", 480.0}, {"jtime5", "08:00"}, {"jax5", 150.0}, {"jbx5", 4850.0}});
  f.queryPanel(0);
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().save(out));
}

}  // namespace
}  // namespace moisture
