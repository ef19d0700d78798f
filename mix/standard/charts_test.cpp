#include "mix/standard/charts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "mix/standard/specified.h"
#include "platform/xbase/dbf.h"

namespace standard {
namespace {

TEST(StandardCharts, TrialsAndDatasheetIntoTheThreeTables) {
  QTemporaryDir ws;
  SpecArrays a;
  const double wc[] = {65, 55, 45, 35}, f[] = {18.2, 24.5, 31.0, 38.7};
  for (int j = 1; j <= 4; ++j) {
    a.WCB.set(2, j, wc[j - 1]);
    a.YY.set(2, j, f[j - 1]);
  }
  그래프인쇄(ws.path(), a);
  auto t = xb::DbfTable::open(installTrialChart(ws.path(), 1));
  ASSERT_EQ(t->recordCount(), 4);
  EXPECT_DOUBLE_EQ(t->read(4).values[t->fieldIndex("RR")].toDouble(), 38.7);
  EXPECT_DOUBLE_EQ(t->read(1).values[t->fieldIndex("WC")].toDouble(), 65);
  const chart::Chart c = chart::Chart::load(t->read(1).values[t->fieldIndex("GEN1")].toByteArray());
  EXPECT_EQ(c.data, "\t1.538\t1.818\t2.222\t2.857\r\n\t 18.2\t 24.5\t 31.0\t 38.7\r\n");
  EXPECT_EQ(c.format.xTitle, "C/W");
  t.reset();
  // Again: the same four rows, overwritten.
  그래프인쇄(ws.path(), SpecArrays());
  auto again = xb::DbfTable::open(installTrialChart(ws.path(), 1));
  EXPECT_EQ(again->recordCount(), 4);
  EXPECT_DOUBLE_EQ(again->read(4).values[again->fieldIndex("RR")].toDouble(), 0);
}

}  // namespace
}  // namespace standard
