// The moisture history pages of the dynamic-load screen: the day's logs
// listed by number, the look-up of the first log at the mixing time, the
// older log's sand moisture taken only after a Yes, and a refused lock.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTableWidget>

#include "plant/weighing/dong_form.h"
#include "plant/weighing/test_fixture.h"
#include "plant/workstation_testing.h"
#include "platform/xbase/dbc.h"
#include "platform/ui/messages.h"

namespace {

using weighing::testing::no;
using weighing::testing::openShown;
using weighing::testing::yes;
using weighing::testing::WeighingPlant;

struct LogPlant : WeighingPlant {
  LogPlant() {
    addRow("DONG", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"AD", 1.0},
                    {"TI", "13:45"}, {"PS1", 9.9}, {"PS2", 8.8}});
    // Two logs of the day and one of the day before, stored out of order.
    addRow("PYO1", {{"DOCUNO", "2026030101"}, {"TIME1", "07:00"}, {"P1", 1.0}});
    addRow("PYO1", {{"DOCUNO", "2026030201"}, {"TIME1", "07:00"}, {"P1", 4.0}, {"TIME2", "14:00"}, {"P2", 5.0}});
    addRow("PYO1", {{"DOCUNO", "2026030202"}, {"TIME1", "07:00"}, {"P1", 7.0}});
    addRow("PYO", {{"DOCUNO", "2026030201"}, {"TIME1", "08:00"}, {"PPS1", 3.1}, {"PPS2", 3.2}});
    addRow("PYO", {{"DOCUNO", "2026030202"}, {"TIME1", "13:00"}, {"PPS1", 5.1}, {"PPS2", 5.2}});
  }
};


QStringList numbers(QTableWidget* list) {
  QStringList out;
  for (int r = 0; r < list->rowCount(); ++r) out << list->item(r, 0)->text();
  return out;
}

TEST(LogPages, TheDaysLogsAndTheLookUpOfTheFirst) {
  LogPlant p;
  auto f = openShown<weighing::DongForm>(p);
  EXPECT_EQ(f->pages()->tabText(0), "표면수/입도 불러오기");
  EXPECT_EQ(f->pages()->tabText(2), "판넬계량데이타");
  QTableWidget* list = f->logList(0);
  EXPECT_EQ(numbers(list), (QStringList{"2026030201", "2026030202"}));
  EXPECT_EQ(list->currentRow(), 1) << "the last row current";
  {
    ui::ScriptedAnswers answers(no);
    EXPECT_FALSE(f->importLog(0));
    EXPECT_EQ(answers.seen().first().text, "표면수값을 입력 합니까?");
  }
  EXPECT_DOUBLE_EQ(p.stored("DONG", "PS1").toDouble(), 9.9);
  {
    ui::ScriptedAnswers answers(yes);
    EXPECT_TRUE(f->importLog(0));
  }
  // 13:45 is minute 825: the day's first log (its first reading), not the
  // current row of the list.
  EXPECT_DOUBLE_EQ(p.stored("DONG", "PS1").toDouble(), 4.0);
  f->table().replace("ti", QStringLiteral("830"));
  {
    ui::ScriptedAnswers answers(yes);
    EXPECT_FALSE(f->importLog(0));
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen().first().text, " 혼합시간을 XX:XX 형식으로 입력해주세요 ");
  }
}

TEST(LogPages, TheOlderLogsSandMoistureOnlyAfterAYes) {
  LogPlant p;
  auto f = openShown<weighing::DongForm>(p);
  QTableWidget* list = f->logList(1);
  ASSERT_EQ(numbers(list), (QStringList{"2026030201", "2026030202"}));
  list->setCurrentCell(0, 0);
  list->setCurrentCell(1, 0);
  EXPECT_DOUBLE_EQ(f->table().get("PS1").toDouble(), 9.9) << "moving through the rows changes nothing";
  {
    ui::ScriptedAnswers answers(no);
    EXPECT_FALSE(f->importLog(1));
  }
  EXPECT_DOUBLE_EQ(f->table().get("PS2").toDouble(), 8.8);
  auto other = xb::Container::open(p.kdbf()).openTable("DONG");
  ASSERT_TRUE(other->lockTable(1));
  {
    ui::ScriptedAnswers answers(yes);
    EXPECT_FALSE(f->importLog(1));
    EXPECT_GE(answers.seen().size(), 2) << "the refusal is told";
  }
  other->unlockTable();
  EXPECT_DOUBLE_EQ(f->table().get("PS1").toDouble(), 9.9);
  EXPECT_DOUBLE_EQ(p.stored("DONG", "PS1").toDouble(), 9.9);
  {
    ui::ScriptedAnswers answers(yes);
    EXPECT_TRUE(f->importLog(1));
  }
  EXPECT_DOUBLE_EQ(p.stored("DONG", "PS1").toDouble(), 5.1);
  EXPECT_DOUBLE_EQ(p.stored("DONG", "PS2").toDouble(), 5.2);
}

}  // namespace

namespace {

// Another workstation stored S1's moisture after this one showed the
// document: the older log's two values are one entry, asked about once
// where the other changed one, and the answer holds for both.
TEST(LogPages, TheOlderLogOverAnothersMoistureIsOneEntryAskedOnce) {
  struct Case {
    const char* name;
    bool yes;
    double ps1, ps2;  // on file afterwards
  };
  // No keeps the whole entry out: the other's S1 and the shown S2 stay.
  const Case cases[] = {{"yes: the log's", true, 5.1, 5.2}, {"no: the other's", false, 6.0, 8.8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogPlant p;
    auto f = openShown<weighing::DongForm>(p);
    QTableWidget* list = f->logList(1);
    list->setCurrentCell(1, 0);
    const QString file = xb::Container::open(p.kdbf()).openTable("DONG")->path();
    plant::testing::otherWrites(file, 1, {{"PS1", 6.0}});
    int questions = 0;
    const bool answer = c.yes;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.text.contains(QStringLiteral("다른 작업자"))) {
        ++questions;
        return answer ? ui::Answer::Yes : ui::Answer::No;
      }
      return ui::Answer::Yes;  // "표면수값을 입력 합니까?"
    });
    f->importLog(1);
    EXPECT_EQ(questions, 1);
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, "PS1").toDouble(), c.ps1);
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, "PS2").toDouble(), c.ps2);
  }
}

}  // namespace
