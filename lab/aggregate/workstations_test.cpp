// Two workstations on one data folder, at the coarse acceptance report: this
// one is the screen, the other opens the table on its own (its locks exclude
// this one's as another machine's would). What the other commits is shown
// after a move and printed as it is on disk; a forced save after a conflict
// keeps the other's change of a field this one never touched; No reads the
// other's row again and the screen shows its results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "frame/buttonbar.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/test_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "shell/printer.h"
#include "shell/test_plant.h"

namespace {

using aggregate::testing::openShown;
using aggregate::testing::Values;

const QString kFirst = QStringLiteral("2026122701"), kSecond = QStringLiteral("2026122702");
const QString kSaveQuestion = QStringLiteral("저장 확인");

struct TwoStations : aggregate::testing::KindPlant {
  TwoStations() : KindPlant({{"0001", "25mm 부순골재", {0, 100, 100, 90, 60, 30, 10, 5, 0}, {0, 100, 95, 60, 25, 10, 0, 0, 0}}}) {
    const Values v{{"JULGUN1", 2.70}, {"JULGUN2", 2.60}, {"G_JGUN", 2.50}, {"HUBSU1", 1.20}, {"HUBSU2", 1.30},
                   {"G_HUB", 3.0},    {"J_CODE", "0001"}, {"AGG", "25mm 부순골재"}};
    addRow("GRADE25", kFirst, v);
    addRow("GRADE25", kSecond, v);
  }
  // The other workstation's own open of the table.
  std::unique_ptr<xb::DbfTable> other() { return xb::Container::open(kdbf()).openTable("GRADE25"); }
  // The other workstation commits fields of a row, under the row's lock.
  void otherCommits(int recno, const Values& values) {
    auto t = other();
    ASSERT_TRUE(t->lockRecord(recno, 1));
    xb::Row row = t->readFresh(recno);
    for (const auto& [name, value] : values) row.values[t->fieldIndex(name)] = value;
    t->write(recno, row);
    t->unlockRecord(recno);
  }
  void printRange(const QString& from, const QString& to) {
    g.set(QStringLiteral("인쇄양식"), 1);
    g.set("P_COPY", 1);
    g.set(QStringLiteral("빈양식인쇄매수"), 0);
    g.set("TOP_MARGIN", 0);
    g.set("HOR_MARGIN", 0);
    g.set("SS_DOCU", from);
    g.set("LL_DOCU", to);
  }
};

QString boxText(aggregate::AcceptanceForm& f, const QString& member) {
  frame::InputBox* b = f.panel()->box(member);
  return b ? b->shown().trimmed() : QStringLiteral("(no box %1)").arg(member);
}
QString label(aggregate::AcceptanceForm& f, const QString& name) { return f.panel()->label(name)->text().trimmed(); }

void type(aggregate::AcceptanceForm& f, const QString& member, const QString& text) {
  frame::InputBox* b = f.panel()->box(member);
  ASSERT_NE(b, nullptr) << member.toStdString();
  b->setFocus(Qt::TabFocusReason);
  b->selectAll();
  QTest::keyClicks(b, text);
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

TEST(TwoWorkstations, AnotherStationsCommitIsShownAfterAMoveAndPrintedAsOnDisk) {
  TwoStations p;
  auto f = openShown<aggregate::Grade25Form>(p);
  ui::ScriptedAnswers answers;
  auto* bar = f->findChild<frame::ButtonBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(p.g.text("ddocuno").trimmed(), kSecond);
  EXPECT_EQ(boxText(*f, "흡수1"), "1.20");

  p.otherCommits(2, {{"HUBSU1", 1.11}});
  bar->button(QStringLiteral("Command1"))->click();  // away to the first
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), kFirst);
  bar->button(QStringLiteral("Command3"))->click();  // and back
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), kSecond);
  EXPECT_EQ(boxText(*f, "흡수1"), "1.11");
  EXPECT_EQ(label(*f, "흡평"), "1.21");  // (1.11 + 1.30) / 2, half away from zero

  // Changed again while the screen stands on it: the print reads the disk.
  p.otherCommits(2, {{"HUBSU1", 1.07}});
  p.otherCommits(1, {{"HUBSU2", 1.44}});
  p.printRange(kFirst, kSecond);
  const QString pdf = p.dir.filePath("grade25.pdf");
  const shell::PrintOutcome out = shell::prt_docu(*p.rt, shell::PrintTarget::Pdf, pdf);
  EXPECT_EQ(out.documents, 2);
  const QString text = shell::testing::pdfText(pdf);
  EXPECT_TRUE(text.contains("1.07")) << text.toStdString();
  EXPECT_TRUE(text.contains("1.44")) << text.toStdString();
  EXPECT_FALSE(text.contains("1.11")) << text.toStdString();
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

// The other workstation holds the table lock while this one saves (the edit
// stays buffered), commits its own change meanwhile, and lets go: the next
// save of this one keeps the other's fields beside its own, and asks where
// both changed one field.
TEST(TwoWorkstations, AForcedSaveKeepsTheOthersFieldsAndNoReadsTheOthersRowAgain) {
  TwoStations p;
  auto f = openShown<aggregate::Grade25Form>(p);
  ASSERT_EQ(p.g.text("ddocuno").trimmed(), kSecond);
  auto clash = [&](const Values& theirs, const QString& box, const QString& mine, ui::Answer answer, int questions) {
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.title == kSaveQuestion && m.buttons == ui::Buttons::YesNo) {
        asked << m;
        return answer;
      }
      return m.defaultAnswer;
    });
    {
      auto held = p.other();
      ASSERT_TRUE(held->lockTable(1));
      type(*f, box, mine);  // refused for now: kept in the buffer, and said so
      for (const auto& [name, value] : theirs) {
        xb::Row row = held->readFresh(2);
        row.values[held->fieldIndex(name)] = value;
        held->write(2, row);
      }
      held->unlockTable();
    }
    f->화면계산표시();  // the next save
    ASSERT_EQ(asked.size(), questions);
    QApplication::processEvents();  // the screen computes what it shows again
  };

  // Another field: no question, only what this station typed is written over the other's row.
  clash({{"JULGUN2", 2.55}}, "절건1", "2.80", ui::Answer::Yes, 0);
  EXPECT_DOUBLE_EQ(p.stored("GRADE25", "JULGUN1", 2), 2.80);
  EXPECT_DOUBLE_EQ(p.stored("GRADE25", "JULGUN2", 2), 2.55);
  EXPECT_EQ(boxText(*f, "절건2"), "2.55");
  EXPECT_EQ(label(*f, "절건평"), "2.68");  // (2.80 + 2.55) / 2
  // Both changed one field: this station's value wins, as the question says.
  clash({{"JULGUN1", 2.90}, {"HUBSU2", 1.50}}, "절건1", "2.75", ui::Answer::Yes, 1);
  EXPECT_DOUBLE_EQ(p.stored("GRADE25", "JULGUN1", 2), 2.75);
  EXPECT_DOUBLE_EQ(p.stored("GRADE25", "HUBSU2", 2), 1.50);

  // No: the other's value stays, and the results shown are those of the row
  // on disk.
  clash({{"JULGUN1", 2.70}, {"JULGUN2", 2.50}}, "절건1", "2.99", ui::Answer::No, 1);
  EXPECT_DOUBLE_EQ(p.stored("GRADE25", "JULGUN1", 2), 2.70);
  EXPECT_DOUBLE_EQ(p.stored("GRADE25", "JULGUN2", 2), 2.50);
  EXPECT_FALSE(f->table().modified());
  EXPECT_EQ(boxText(*f, "절건1"), "2.70");
  EXPECT_EQ(boxText(*f, "절건2"), "2.50");
  EXPECT_EQ(label(*f, "절건평"), "2.60");  // (2.70 + 2.50) / 2
}

}  // namespace
