// The material weighing screen over a fresh data folder: the mix pick, a
// weighed mass typed and left, a lower limit applied at once, the mixing
// time, a mortar mix clearing the results, the continuous entry and a
// refused update.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableView>

#include "frame/buttonbar.h"
#include "plant/weighing/dong_form.h"
#include "plant/weighing/test_fixture.h"
#include "plant/weighing/wcon_form.h"
#include "platform/paths/paths.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"

namespace {

using weighing::testing::openShown;
using weighing::testing::type;
using weighing::testing::WeighingPlant;

// A value takes effect when its box is left, so every typed value ends by moving to this box,
// which no test here types into.
const QString kAway = QStringLiteral("서류날짜");

// The weighed G1 of 1000 equals its set value, 500 per m3 times 2 m3, so the tests start from an
// error of 0. The upper limit is 2, and no lower limit is typed yet.
struct WconPlant : WeighingPlant {
  WconPlant() {
    addRow("WCON", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"G1", 1000.0},
                    {"GI1", 2.0}, {"SLUG", 10.0}});
  }
};

TEST(WconScreen, AMixPickedByCodeSetsTheBatchsValuesAndTotals) {
  WeighingPlant p;
  p.addRow("WCON", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"M3", 2.0}, {"SLUG", 10.0}});
  auto f = openShown<weighing::WconForm>(p);
  EXPECT_EQ(f->windowTitle(), "재료계량");
  type(*f, "순번", "7", kAway);
  // Each value is the mix amount times 2 m3: 500 gives 1000 and 3 gives 6.00. Water is the
  // exception: 374 is 34 more than 2 times 170, in a row with SLUG 10. Leading blanks count,
  // because text() strips only the trailing ones, and a material the mix lacks stays blank.
  const struct {
    const char* field;
    const char* text;
  } set[] = {{"SS1", "  1000"}, {"SS5", "  1600"}, {"SS8", "   600"}, {"SS11", "   374"}, {"SS13", "  6.00"},
             {"SS3", ""}};
  for (const auto& s : set) EXPECT_EQ(p.text("WCON", s.field), s.text) << s.field;
  // The total is 4380; its 800 is G2, 400 times 2, which the list above does not check.
  EXPECT_DOUBLE_EQ(p.stored("WCON", "DWI").toDouble(), 1000 + 800 + 1600 + 600 + 374 + 6);
  EXPECT_EQ(p.text("WCON", "PAN1"), p.good2()) << "nothing weighed: error 0";
  EXPECT_EQ(p.text("WCON", "TPA"), p.rt->g().text("good"));
  EXPECT_FALSE(f->member("차번호")->isVisible());
}

TEST(WconScreen, WeighedMassesAndLimitsAreJudgedAtOnce) {
  WconPlant p;
  auto f = openShown<weighing::WconForm>(p);
  // 1030 against a set value of 1000 is an error of 3 percent, above the upper limit of 2.
  type(*f, "계량1", "1030", kAway);
  EXPECT_DOUBLE_EQ(p.stored("WCON", "G1").toDouble(), 1030);
  EXPECT_DOUBLE_EQ(p.stored("WCON", "EE1").toDouble(), 3);
  EXPECT_EQ(p.text("WCON", "PAN1"), p.nogood2());
  EXPECT_EQ(p.text("WCON", "TPA"), p.rt->g().text("nogood"));
  // An error of 3 against a limit of 3 passes, so the limit itself still counts as good.
  type(*f, "기준1", "3", kAway);
  EXPECT_EQ(p.text("WCON", "PAN1"), p.good2());
  type(*f, "계량1", "970", kAway);
  EXPECT_EQ(p.text("WCON", "PAN1"), p.nogood2()) << "a lower limit of 0";
  // This limit belongs to the tolerance row in area 8, not to the record, yet the record's verdict
  // has to follow it.
  type(*f, "하한1", "3", kAway);
  EXPECT_EQ(p.text("WCON", "PAN1"), p.good2()) << "the lower limit applies when it is left";
  // The mixing time.
  type(*f, "혼합기준1", "30", kAway);
  type(*f, "혼합기준2", "90", kAway);
  EXPECT_EQ(p.text("WCON", "JOPA"), "");
  // Until now the time was empty and got no verdict, although 0 lies below the 30; 95 is above the
  // 90 and fails.
  type(*f, "혼합시간", "95", kAway);
  EXPECT_EQ(p.text("WCON", "JOPA"), p.nogood2());
}

TEST(WconScreen, AMortarClearsTheResultsOfTheRecordAndTheGrid) {
  WconPlant p;
  p.addMix("1", 9, {{"SAND", 1400.0}, {"CEMENT", 400.0}, {"WATER", 250.0}});
  auto f = openShown<weighing::WconForm>(p);
  // The row was added without results, so this value shows that opening the form calculates and
  // commits it. Without it the blanks expected below would prove nothing.
  ASSERT_EQ(p.text("WCON", "SS1"), "  1000");
  {
    // The correction tells a mix without gravel, in its own words, and goes on.
    ui::ScriptedAnswers answers;
    type(*f, "순번", "9", kAway);
    ASSERT_FALSE(answers.seen().isEmpty());
    EXPECT_EQ(answers.seen().first().text, QStringLiteral("골재량이 없읍니다"));
  }
  EXPECT_EQ(p.stored("WCON", "SNO").toDouble(), 9);
  EXPECT_EQ(p.text("WCON", "SS5"), "");
  EXPECT_EQ(p.text("WCON", "PAN1"), "");
  EXPECT_EQ(p.text("WCON", "TPA"), "");
  EXPECT_EQ(p.text("WCON", "AD_CHK1"), "");
  EXPECT_DOUBLE_EQ(p.stored("WCON", "DWI").toDouble(), 0);
  EXPECT_TRUE(f->box("설정5")->text().trimmed().isEmpty());
  // The cleared results were committed too: a mix without gravel is told but not refused.
  EXPECT_FALSE(f->table().modified());
}

TEST(WconScreen, ContinuousEntryAndTheCustomerListOfTwoColumns) {
  WconPlant p;
  p.addRowTo(schema::kMasterContainer, "GORAE", {{"CODE", "0001"}, {"GONAME", "대한건설"}, {"HYNAME", "본사현장"}});
  // The customer was added through another handle, so the open area has to read its table again.
  p.rt->session().area(2)->refresh();
  auto f = openShown<weighing::WconForm>(p);
  f->findChild<QPushButton*>("Command1")->click();
  QApplication::processEvents();
  ASSERT_EQ(p.rows("WCON"), 2);
  EXPECT_EQ(p.text("WCON", "DOCUNO", 2), "2026030201");
  EXPECT_DOUBLE_EQ(p.stored("WCON", "GI1", 2).toDouble(), 2) << "the upper limit goes with the copy";
  auto* code = qobject_cast<QComboBox*>(f->member("납품처번호"));
  ASSERT_NE(code, nullptr);
  ASSERT_EQ(code->model()->columnCount(), 3);
  code->showPopup();
  QApplication::processEvents();
  auto* view = qobject_cast<QTableView*>(code->view());
  ASSERT_NE(view, nullptr);
  // The third column, index 2, is in the model but hidden, which leaves the two columns of the
  // list.
  EXPECT_TRUE(view->isColumnHidden(2));
  code->hidePopup();
}

TEST(WconScreen, ARefusedUpdateIsTold) {
  WconPlant p;
  auto f = openShown<weighing::WconForm>(p);
  auto other = xb::Container::open(p.kdbf()).openTable("WCON");
  // A second handle locks the form's record, so the form's update has to fail.
  ASSERT_TRUE(other->lockRecord(1));
  {
    ui::ScriptedAnswers answers;
    type(*f, "계량1", "990", kAway);
    EXPECT_FALSE(answers.seen().isEmpty());
  }
  other->unlockRecord(1);
  // The file keeps the old mass while the form's buffer still holds the typed one, so the entry is
  // not lost.
  EXPECT_DOUBLE_EQ(p.stored("WCON", "G1").toDouble(), 1000);
  EXPECT_DOUBLE_EQ(f->table().get("G1").toDouble(), 990);
}

// The print rows, the batching copy and the tolerances are this
// workstation's own files, held while a weighing form is open; once "종료"
// closes it another program on the workstation (a window-less print) opens
// them exclusively.
TEST(WeighingScreens, TheirWorkstationTablesAreHeldOnlyWhileTheyAreOpen) {
  const struct {
    const char* form;
    std::function<std::unique_ptr<frame::BaseForm>(WeighingPlant&)> open;
    QList<QStringList> tables;
  } cases[] = {
      {"WCON", [](WeighingPlant& p) { return std::unique_ptr<frame::BaseForm>(openShown<weighing::WconForm>(p)); },
       {{"PDBF", "WCON.DBF"}, {"KDBF", "DONG.DBF"}}},
      {"DONG", [](WeighingPlant& p) { return std::unique_ptr<frame::BaseForm>(openShown<weighing::DongForm>(p)); },
       {{"PDBF", "DONG.DBF"}, {"PDATA", "DONG.DBF"}, {"KDBF", "DONG.DBF"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    WeighingPlant p;
    p.addBatch(QString::fromLatin1(c.form), "2026030201", 1000);
    // Declared after the plant, so the form is destroyed before the session it works on.
    std::unique_ptr<frame::BaseForm> f = c.open(p);
    QStringList held;
    // The paths are looked up while the form is open and kept, so that the same files can be tried
    // again after it closes.
    for (const QStringList& t : c.tables) held << paths::lookup(p.ws(), t);
    for (const QString& path : held) {
      ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
      EXPECT_THROW(xb::DbfTable::open(path, xb::OpenMode::Exclusive), std::exception) << path.toStdString();
    }
    ui::ScriptedAnswers quiet;
    f->findChild<frame::ButtonBar*>()->button(QStringLiteral("종료"))->click();
    QApplication::processEvents();
    // The form object still exists here, so the tables tried below must have been released by
    // closing it, not by its destructor.
    EXPECT_FALSE(f->isVisible());
    for (const QString& path : held)
      EXPECT_NO_THROW(xb::DbfTable::open(path, xb::OpenMode::Exclusive)) << path.toStdString();
    // Closing has to be silent: a message told on the way out fails the test with its text.
    for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << m.text.toStdString();
  }
}

}  // namespace
