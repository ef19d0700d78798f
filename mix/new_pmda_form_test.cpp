/*
 * Drives the design form with real key presses and clicks, then reads the tables from disk to see
 * what was stored. The first test covers filtering and adding a row within one process. The second
 * needs two: the turn registered here runs in a second process on the same data folder, started
 * while this process has the form open on the same cell.
 */
#include "mix/new_pmda_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "mix/design_grid.h"
#include "mix/peer_testing.h"
#include "mix/plant_fixture.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"

namespace mix {
namespace {

using testing::MixPlant;

// Opens the container afresh instead of using the form's work area, so uncommitted edits are not
// counted. Records are numbered from 1, and deleted ones are skipped.
int storedRows(shell::testing::Plant& p, const char* table, const QString& series) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable(QString::fromLatin1(table));
  int n = 0;
  for (int r = 1; r <= t->recordCount(); ++r)
    if (!t->isDeleted(r) && sameSeries(t->read(r).values[t->fieldIndex("MSX")].toString(), series)) ++n;
  return n;
}

TEST(NewPmda, GridsShowTheSeriesAndInsertAddsARowOfIt) {
  MixPlant p;
  testing::seedSeries(p, "4", testing::workedExample());
  p.g.set("msx", QStringLiteral("4"));
  NewPmdaForm f(*p.rt);
  ASSERT_EQ(f.grids.size(), 8);
  for (DesignGrid* g : f.grids) EXPECT_EQ(g->gridModel()->rowCount(), 1) << g->objectName().toStdString();
  DesignGrid* dewcip = f.grids[0];
  EXPECT_EQ(dewcip->gridModel()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("K강도"));
  dewcip->setCurrentIndex(dewcip->gridModel()->index(0, 0));
  QTest::keyClick(dewcip, Qt::Key_Insert);
  EXPECT_EQ(dewcip->gridModel()->rowCount(), 2);
  // A series chosen afterwards commits the new row first.
  f.chooseSeries("1");
  EXPECT_EQ(storedRows(p, "DEWCIP", "4"), 2);
  // Series 1 still has just its seeded row: the inserted one took the series shown at the time, 4.
  EXPECT_EQ(storedRows(p, "DEWCIP", "1"), 1);
  EXPECT_EQ(f.grids[0]->gridModel()->rowCount(), 1);
}

// ---- another workstation, in its own process ----

MIX_PEER_TURN_TEST

constexpr int kSurcharge = 2;  // BDGS, "할증계수"

using testing::clickCell;

// The other workstation types series 4's surcharge factor and closes.
const bool surcharge = testing::peerTurn("new-pmda-surcharge", [](testing::OtherWorkstation& o) {
  // Set before the form is built, because its constructor reads msx to choose the first series.
  o.g.set("msx", QStringLiteral("4"));
  NewPmdaForm f(*o.rt);
  f.show();
  clickCell(f.grids[kSurcharge], 0, 3);
  testing::typeKeys("1.15");
  testing::press(Qt::Key_Return);
  f.close();
  QApplication::processEvents();
});

// Returns the factor in the first live row of the series as the file holds it, or -1 when there is
// none.
double storedSurcharge(shell::testing::Plant& p, const QString& series) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("BDGS");
  for (int r = 1; r <= t->recordCount(); ++r)
    if (!t->isDeleted(r) && sameSeries(t->read(r).values[t->fieldIndex("MSX")].toString(), series))
      return t->read(r).values[t->fieldIndex("HJGS")].toDouble();
  return -1;
}

// A band cell typed over another workstation's value is asked about once
// when it is left, naming the cell; the answer is what the file keeps and
// the grid shows, and closing tells and writes nothing more.
TEST(NewPmdaWorkstations, ABandCellTypedOverAnothersValueIsAskedOnceWhenLeft) {
  // Each answer gets a new plant, so the second pass does not start from the value the first one
  // left.
  for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    MixPlant p;
    testing::seedSeries(p, "4", testing::workedExample());
    p.g.set("msx", QStringLiteral("4"));
    NewPmdaForm f(*p.rt);
    f.show();
    DesignGrid* g = f.grids[kSurcharge];
    ASSERT_EQ(g->gridModel()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("할증계수"));
    const double before = storedSurcharge(p, "4");
    // The seeded factor must differ from 1.15, or the other workstation's entry would change
    // nothing and no conflict would arise.
    ASSERT_NE(before, 1.15);
    // The cell is entered before the other workstation writes, so the form has already loaded the
    // old factor when 1.15 reaches the file.
    clickCell(g, 0, 3);

    testing::otherTakes(p, "new-pmda-surcharge");
    ASSERT_DOUBLE_EQ(storedSurcharge(p, "4"), 1.15);

    QList<ui::Message> told;
    // Every message is recorded, not only the question, so an unexpected notice also breaks the
    // count of one below.
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      told << m;
      return m.buttons == ui::Buttons::YesNo ? answer : ui::Answer::Ok;
    });
    testing::typeKeys("1.25");
    testing::press(Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(told.size(), 1);
    // The question names the row by its first column, so the expected text is built from that
    // cell.
    const QString size = g->model()->index(0, 0).data().toString();
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("'골재 %1 할증계수'").arg(size))) << told[0].text.toStdString();
    // Yes writes the typed 1.25 over the other's 1.15; No leaves 1.15 in the file and brings it
    // into the grid.
    const double kept = answer == ui::Answer::Yes ? 1.25 : 1.15;
    EXPECT_DOUBLE_EQ(storedSurcharge(p, "4"), kept);
    EXPECT_DOUBLE_EQ(g->model()->index(0, 3).data().toDouble(), kept);
    f.close();
    QApplication::processEvents();
    // Closing commits again, so an edit still pending after the answer would show here as a second
    // message or a changed value.
    EXPECT_EQ(told.size(), 1);
    EXPECT_DOUBLE_EQ(storedSurcharge(p, "4"), kept);
  }
}

}  // namespace
}  // namespace mix
