// The laboratory's specimen register over a fresh data folder: the test
// dates follow the making date, a typed test date is put back, continuous
// entry, and every row of a document brought up to date for printing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "frame/buttonbar.h"
#include "frame/globals.h"
#include "frame/lookups.h"
#include "frame/recordlist.h"
#include "lab/concrete/gcre2_form.h"
#include "lab/concrete/test_fixture.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"
#include "platform/xbase/workarea.h"

namespace {

using concrete::testing::ConcretePlant;
using concrete::testing::openShown;
using concrete::testing::Values;

// The box that takes the focus away, since a value is only processed when its own box is left.
const QString kAway = QStringLiteral("서류날짜");

Values specimen(const QString& docuno, const QDate& made) {
  // The test dates are not set here, so whatever a test finds in them was put there by the form.
  return {{"DOCUNO", docuno}, {"CDATE", made}, {"GONGNO", "A-1"}, {"NAP", "가현장"}, {"NUMBER", 3}};
}

void confirm(frame::BaseForm& f, const QString& box, const QDate& d) {
  frame::DateBox* b = f.dateBox(box);
  ASSERT_NE(b, nullptr) << box.toStdString();
  // Focus in, value, focus out, with the events processed between: this is the order a person's
  // entry takes, and the leave handler runs on the last step.
  b->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  b->setValue(d);
  f.member(kAway)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

TEST(LocalSpecimenRegister, TestDatesFollowTheMakingDate) {
  struct Case {
    QDate made, day7, day28;
  } cases[] = {
      {{2005, 4, 18}, {2005, 4, 25}, {2005, 5, 16}},
      {{2008, 2, 22}, {2008, 2, 29}, {2008, 3, 21}},
      {{2005, 12, 28}, {2006, 1, 4}, {2006, 1, 25}},
      {{}, {}, {}},
  };
  ConcretePlant p;
  // Starts from a making date that none of the cases uses, so the first case already has to change
  // the stored dates.
  p.addRow("GCRE2", specimen("2005041801", QDate(2001, 1, 1)));
  auto f = openShown<concrete::Gcre2Form>(p);
  EXPECT_EQ(p.rt->g().number("PRT_JONG"), 2);
  EXPECT_EQ(p.rt->g().number("검사종류"), 2);
  xb::WorkArea* rows = p.rt->session().area(7);
  ASSERT_NE(rows, nullptr);
  EXPECT_GT(rows->fieldPos("day28"), 0);
  // Opening recalculates the row it stands on.
  EXPECT_EQ(p.stored("GCRE2", "DAY7").toDate(), QDate(2001, 1, 8));
  // The cases run one after another on the same row, so the empty one also proves that the dates
  // of the case before it are cleared.
  for (const Case& c : cases) {
    confirm(*f, "제작일1", c.made);
    EXPECT_EQ(f->table().get("day7").toDate(), c.day7) << c.made.toString().toStdString();
    EXPECT_EQ(p.stored("GCRE2", "DAY7").toDate(), c.day7);
    EXPECT_EQ(p.stored("GCRE2", "DAY28").toDate(), c.day28);
    EXPECT_EQ(f->dateBox("Text2")->value(), c.day28);
  }
}

TEST(LocalSpecimenRegister, ATypedTestDateIsPutBack) {
  ConcretePlant p;
  p.addRow("GCRE2", specimen("2005041801", QDate(2005, 4, 18)));
  auto f = openShown<concrete::Gcre2Form>(p);
  // The making date is 18 April, so the typed 20 April gives way to 25 April both in the box and
  // in the table.
  confirm(*f, "Text1", QDate(2005, 4, 20));
  EXPECT_EQ(f->dateBox("Text1")->value(), QDate(2005, 4, 25));
  EXPECT_EQ(p.stored("GCRE2", "DAY7").toDate(), QDate(2005, 4, 25));
  confirm(*f, "Text2", QDate(2005, 5, 1));
  EXPECT_EQ(p.stored("GCRE2", "DAY28").toDate(), QDate(2005, 5, 16));
}

TEST(LocalSpecimenRegister, ContinuousEntryAddsARowOfTheSameDocument) {
  ConcretePlant p;
  p.addRow("GCRE2", specimen("2005041801", QDate(2005, 4, 18)));
  auto f = openShown<concrete::Gcre2Form>(p);
  auto* more = qobject_cast<QPushButton*>(f->findChild<QPushButton*>(QStringLiteral("Command2")));
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->toolTip(), QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
  more->click();
  QApplication::processEvents();
  // The second row repeats the document number and the specimen number of the first, and the form
  // moves on to it.
  EXPECT_EQ(f->table().count(), 2);
  EXPECT_EQ(p.stored("GCRE2", "DOCUNO", 2).toString().trimmed(), QStringLiteral("2005041801"));
  EXPECT_EQ(p.stored("GCRE2", "GONGNO", 2).toString().trimmed(), QStringLiteral("A-1"));
  EXPECT_EQ(f->table().recno(), 2);
}

TEST(LocalSpecimenRegister, EveryRowOfADocumentGetsItsOwnDatesBeforePrinting) {
  ConcretePlant p;
  // Two rows of one document with different making dates, and a third row of another document on
  // which the form opens.
  p.addRow("GCRE2", specimen("2005041801", QDate(2005, 4, 18)));
  p.addRow("GCRE2", specimen("2005041801", QDate(2005, 12, 28)));
  p.addRow("GCRE2", specimen("2005041802", QDate(2008, 2, 22)));
  auto f = openShown<concrete::Gcre2Form>(p);
  f->beforePrintRows(QStringLiteral("2005041801"));
  EXPECT_EQ(p.stored("GCRE2", "DAY7", 1).toDate(), QDate(2005, 4, 25));
  // 28 December plus 28 days: row 2 is dated from its own making date, not from that of row 1.
  EXPECT_EQ(p.stored("GCRE2", "DAY28", 2).toDate(), QDate(2006, 1, 25));
  // The other document is not touched (the opening stood on it, though).
  EXPECT_EQ(p.stored("GCRE2", "DAY7", 3).toDate(), QDate(2008, 2, 29));
  // Going through the rows for printing must bring the form back to the one it stood on.
  EXPECT_EQ(f->table().recno(), 3);
}

TEST(LocalSpecimenRegister, ALotLinkCopiesTheLotButNotItsStrengths) {
  ConcretePlant p;
  p.addRow("GCRE2", specimen("2005041801", QDate(2005, 4, 1)));
  {
    // The container and the table are confined to this block, so they are closed before the
    // program starts on the same folder.
    auto t = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("L_CONTROL");
    xb::Row r = t->blankRow();
    // The lot carries strengths of 18.5 and 25.5 under the names DAY7 and DAY28, which are dates
    // in the register, and a document number of its own. Neither may reach the register row.
    const Values lot{{"RNO", 1},          {"TNO", "L-0418"},       {"GONGNO", "G-7"},     {"CDATE", QDate(2005, 4, 18)},
                     {"NAP_CODE", "0003"}, {"NAP", "가현장"},       {"LOT", "150"},        {"NUMBER", 6},
                     {"DAY7", 18.5},      {"DAY28", 25.5},         {"DOCUNO", "1999010101"}, {"CMAN", "김채취"}};
    // Field names are matched in upper case; a field the lot does not name keeps its blank value.
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = lot.find(t->fields()[i].name.toUpper()); it != lot.end()) r.values[i] = it->second;
    t->append(r);
  }
  p.start();
  auto f = openShown<concrete::Gcre2Form>(p);
  // Takes the place of the list dialog and chooses the first lot by moving area 6 to its top.
  frame::registerDialog(QStringLiteral("로트리스트_검사"), [&](const QString&) { p.rt->session().area(6)->goTop(); });
  auto* lot = f->findChild<frame::LotNumberBox*>(QStringLiteral("로트번호"));
  ASSERT_NE(lot, nullptr);
  lot->doubleClick();
  // The registration must go before the test ends, because the function refers to this test's
  // local plant.
  frame::registerDialog(QStringLiteral("로트리스트_검사"), nullptr);
  xb::WorkArea& wa = f->table();
  EXPECT_EQ(wa.get("tno").toString().trimmed(), "L-0418");
  EXPECT_EQ(wa.get("gongno").toString().trimmed(), "G-7");
  EXPECT_EQ(wa.get("cdate").toDate(), QDate(2005, 4, 18));
  EXPECT_EQ(wa.get("number").toDouble(), 6);
  EXPECT_EQ(wa.get("docuno").toString().trimmed(), "2005041801");
  // The lot's strengths do not become test dates: these follow at the next recalculation.
  EXPECT_EQ(wa.get("day7").toDate(), QDate(2005, 4, 8));
  // Accepting the lot triggers the recalculation, which dates the row from the lot's 18 April.
  lot->accepted();
  EXPECT_EQ(p.stored("GCRE2", "DAY7").toDate(), QDate(2005, 4, 25));
  EXPECT_EQ(p.stored("GCRE2", "DAY28").toDate(), QDate(2005, 5, 16));
}

TEST(LocalSpecimenRegister, Screenshot) {
  // Runs only when the environment names an output path; the picture's file name is that path with
  // a suffix.
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  ConcretePlant p;
  p.addRow("GCRE2", specimen("2005041801", QDate(2005, 4, 18)));
  auto f = openShown<concrete::Gcre2Form>(p);
  QApplication::processEvents();
  EXPECT_TRUE(f->grab().save(out + "-gcre2.png"));
}

}  // namespace
