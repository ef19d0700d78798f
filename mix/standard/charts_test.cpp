#include "mix/standard/charts.h"

#include <gtest/gtest.h>

#include "mix/standard/series_plant.h"
#include "mix/standard/series_mix.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"

namespace standard {
namespace {

TEST(StandardCharts, TrialsAndDatasheetIntoTheThreeTables) {
  testing::SpecPlant p;
  // Area 28 holds another screen's table: GWC2 goes elsewhere and is found by its alias.
  p.rt->session().use(schema::tablePath(p.data(), schema::table("GSA")), "OTHER", 28, false, true);
  SpecArrays a;
  const double wc[] = {65, 55, 45, 35}, f[] = {18.2, 24.5, 31.0, 38.7};
  for (int j = 1; j <= 4; ++j) {
    a.WCB.set(2, j, wc[j - 1]);
    a.YY.set(2, j, f[j - 1]);
  }
  그래프인쇄(*p.rt, a);
  EXPECT_EQ(p.rt->session().alias(27), "GWC1");
  EXPECT_EQ(p.rt->session().alias(28), "OTHER");
  xb::WorkArea* gwc2 = p.rt->session().area("GWC2");
  ASSERT_NE(gwc2, nullptr);
  EXPECT_EQ(gwc2->count(), 4);
  const chart::Chart c = chart::Chart::load(p.g.get("gen2").toByteArray());
  EXPECT_EQ(c.data, "\t1.538\t1.818\t2.222\t2.857\r\n\t 18.2\t 24.5\t 31.0\t 38.7\r\n");
  EXPECT_EQ(c.format.xTitle, "C/W");
  // On disk for the next start; the same four rows overwritten by the next run.
  그래프인쇄(*p.rt, SpecArrays());
  p.rt->session().close("GWC2");
  auto t = xb::DbfTable::open(installTrialChart(p.ws(), 1));
  ASSERT_EQ(t->recordCount(), 4);
  EXPECT_DOUBLE_EQ(t->read(4).values[t->fieldIndex("RR")].toDouble(), 0);
  EXPECT_FALSE(t->read(1).values[t->fieldIndex("GEN1")].toByteArray().isEmpty());
}

}  // namespace
}  // namespace standard
