/*
 * Drives the copy and move dialogs on a temporary plant and checks what reached the tables.
 * ScriptedAnswers stands in for the user at the message boxes and must be alive while a button is
 * clicked. Results are mostly read through freshly opened tables and not the dialogs' work areas,
 * so a change left in a buffer does not pass as stored.
 */
#include "mix/bcopy_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <memory>

#include "mix/design_grid.h"
#include "mix/maintenance.h"
#include "mix/peer_testing.h"
#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace mix {
namespace {

using testing::addMixes;
using testing::MixPlant;

// The stored rows of the series in a table, msx left out, in table order.
QList<QVariantList> rowsOf(shell::testing::Plant& p, const QString& table, const QString& series) {
  // Opens the table anew, apart from the plant's own work area.
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable(table);
  const int m = t->fieldIndex("MSX");
  QList<QVariantList> out;
  for (int r = 1; r <= t->recordCount(); ++r) {
    if (t->isDeleted(r)) continue;
    QVariantList v = t->read(r).values;
    if (!sameSeries(v[m].toString(), series)) continue;
    // Without the series number, rows of two series compare equal when the rest of their fields
    // match.
    v.removeAt(m);
    out << v;
  }
  return out;
}

// Field and value are optional, and a field the table lacks is skipped, so one helper serves
// tables of different layout. The update at the end commits the row, which rowsOf needs to see it.
void addSeriesRow(shell::testing::Plant& p, int area, const QString& series, const char* field = nullptr, double v = 0) {
  xb::WorkArea& wa = p.area(area);
  wa.appendBlank();
  wa.replace("MSX", series);
  if (field && wa.fieldPos(QString::fromLatin1(field))) wa.replace(QString::fromLatin1(field), v);
  (void)wa.tableUpdate(false);
}

// Series 1 is the source with two mixes. Series 2, 3 and 4 hold one mix each, with values unlike
// the source, so that both replaced and untouched targets show up in a comparison. Series 5 stays
// empty.
struct CopyPlant : MixPlant {
  CopyPlant() {
    for (int a = 62; a <= 69; ++a) {
      addSeriesRow(*this, a, "1");
      addSeriesRow(*this, a, "1");
    }
    addMixes(*this, "1", {{1, "25", 24, 150}, {2, "25", 27, 150}});
    addMixes(*this, "2", {{5, "20", 21, 120}});
    addMixes(*this, "3", {{99, "40", 30, 180}});
    // Gives DEWCIP a row of series 3 that a replacing copy must remove and a refused one must
    // keep.
    addSeriesRow(*this, 51, "3", "CC", 77);
    addMixes(*this, "4", {{44, "25", 18, 80}});
  }
};

void click(QPushButton* b) { b->click(); }

TEST(SeriesCopy, AllTwentyTablesOfSeriesOneBecomeSeriesThree) {
  CopyPlant p;
  QMap<QString, QList<QVariantList>> before;
  // Taken before the copy, so the source can be checked for damage as well as the target for its
  // new rows.
  for (const CopyTable& t : copyTables()) before[t.table] = rowsOf(p, t.table, "1");
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
  BCopyDialog d(*p.rt);
  d.Combo1->setCurrentText("3");
  click(d.Command1);
  for (const CopyTable& t : copyTables()) {
    SCOPED_TRACE(t.table);
    EXPECT_EQ(rowsOf(p, t.table, "1"), before[t.table]);
    EXPECT_EQ(rowsOf(p, t.table, "3"), before[t.table]);
    // Two empty lists would also be equal; this makes sure each table really had rows to copy.
    EXPECT_FALSE(before[t.table].isEmpty());
  }
  // The grid shows the target, and closing clears MDESIGN's order.
  EXPECT_EQ(d.Grid1->gridModel()->rowCount(), 2);
  // Sets an order first, so that there is something for close() to clear.
  p.area(50).setOrder("코드순");
  d.close();
  EXPECT_TRUE(p.area(50).order().isEmpty());
}

TEST(SeriesCopy, DesignOnlyAndQuantitiesOnlyLeaveTheOtherHalf) {
  CopyPlant p;
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
  const auto mix4 = rowsOf(p, "MDESIGN", "4");
  BCopyDialog d(*p.rt);
  d.Combo3->setCurrentText("1");
  d.Combo1->setCurrentText("4");
  click(d.Command2);
  EXPECT_EQ(rowsOf(p, "MDESIGN", "4"), mix4);
  EXPECT_EQ(rowsOf(p, "MIXDATA", "4"), rowsOf(p, "MIXDATA", "1"));
  // Quantities only: the design tables of series 3 stay as they were.
  const auto design3 = rowsOf(p, "DEWCIP", "3");
  d.Combo1->setCurrentText("5");
  click(d.Command3);
  EXPECT_EQ(rowsOf(p, "MDESIGN", "5"), rowsOf(p, "MDESIGN", "1"));
  // Series 5 had no design rows, so any row here would come from a copy that should have been left
  // out.
  EXPECT_EQ(rowsOf(p, "DEWCIP", "5").size(), 0);
  EXPECT_EQ(rowsOf(p, "DEWCIP", "3"), design3);
  EXPECT_EQ(d.Grid1->gridModel()->rowCount(), 2);  // the rows of series 5
}

TEST(SeriesCopy, NoAnswerCopiesNothing) {
  CopyPlant p;
  ui::ScriptedAnswers no([](const ui::Message&) { return ui::Answer::No; });
  BCopyDialog d(*p.rt);
  d.Combo1->setCurrentText("3");
  click(d.Command1);
  // The one row is the fixture's own; a copy would have left the two of series 1.
  EXPECT_EQ(rowsOf(p, "MDESIGN", "3").size(), 1);
}

TEST(SeriesCopy, ARefusedCommitLeavesTheTargetAsItWas) {
  CopyPlant p;
  QStringList told;
  ui::ScriptedAnswers yes([&](const ui::Message& m) {
    told << m.text;
    return ui::Answer::Yes;
  });
  const auto dewcip3 = rowsOf(p, "DEWCIP", "3");
  // A second handle on the same file plays the other user, and its table lock makes the commit
  // fail. copySeries is called directly because the dialog does not pass its result on.
  auto other = xb::DbfTable::open(p.area(51).store().name());
  ASSERT_TRUE(other->lockTable(1));
  const CopyResult r = copySeries(*p.rt, copyTables().first(), "1", "3", true);
  other->unlockTable();
  EXPECT_FALSE(r.written);
  EXPECT_EQ(rowsOf(p, "DEWCIP", "3"), dewcip3);
  EXPECT_TRUE(told.contains(QStringLiteral("다른 작업자가 DEWCIP 테이블을 사용하고 있어 3번 배합으로 복사하지 못했습니다.")));
  // Nothing stays buffered to go out with a later commit.
  EXPECT_FALSE(p.area(51).modified());
}

TEST(SeriesMove, TwiceAddsTwoCopiesAndKeepsTheSource) {
  CopyPlant p;
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
  const auto source = rowsOf(p, "MDESIGN", "1");
  const auto target = rowsOf(p, "MDESIGN", "2");
  BMoveDialog d(*p.rt);
  EXPECT_EQ(d.Grid1->gridModel()->rowCount(), 2);
  d.Combo1->setCurrentText("2");
  click(d.Command1);
  click(d.Command1);
  EXPECT_EQ(rowsOf(p, "MDESIGN", "1"), source);
  // The list order matters too: the copies follow the rows already in the target. One row plus two
  // copies of two gives the 5 rows in the grid.
  EXPECT_EQ(rowsOf(p, "MDESIGN", "2"), target + source + source);
  EXPECT_EQ(d.Grid1->gridModel()->rowCount(), 5);
  // The work table holds the last copy.
  auto t = xb::DbfTable::open(QDir(p.ws()).filePath("MDBF/T_MDESIGN.dbf"));
  EXPECT_EQ(t->recordCount(), 2);
}

// A cell of either dialog's grid typed into and ended with Esc: the cell is
// left and written, then the dialog closes, and the file holds the number.
TEST(SeriesCopyAndMove, EscInAGridCellStoresWhatWasTyped) {
  // Each pass builds its own plant, so the value typed in the first can't satisfy the second.
  for (const bool move : {false, true}) {
    SCOPED_TRACE(move ? "배합이동" : "배합복사");
    CopyPlant p;
    // MDESIGN buffered, as the screen the dialogs are opened from leaves it.
    p.area(kMixArea).setBuffering(xb::Buffering::Table);
    ui::ScriptedAnswers answers;
    // Declared after the plant, so the dialog is destroyed first: the copy dialog's destructor
    // still reaches the session through the runtime. Holding it here also keeps it alive for the
    // visibility check after Esc.
    std::unique_ptr<QDialog> d;
    if (move)
      d = std::make_unique<BMoveDialog>(*p.rt);
    else
      d = std::make_unique<BCopyDialog>(*p.rt);
    auto* g = d->findChild<DesignGrid*>(QStringLiteral("Grid1"));
    ASSERT_NE(g, nullptr);
    constexpr int kSlump = 4;
    ASSERT_EQ(g->gridModel()->fieldAt(kSlump).name, QStringLiteral("SLMP"));
    // The record number is noted while the grid is bound, to find the same row in the file after
    // the dialog has closed.
    const int recno = g->gridModel()->recnoAt(0);
    d->show();
    testing::clickCell(g, 0, kSlump);
    testing::typeKeys("185");
    testing::press(Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDESIGN");
    EXPECT_DOUBLE_EQ(t->read(recno).values[t->fieldIndex("SLMP")].toDouble(), 185);
    // Leaving the cell and closing must not raise any message.
    EXPECT_TRUE(answers.seen().isEmpty());
  }
}

}  // namespace
}  // namespace mix
