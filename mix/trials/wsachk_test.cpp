// The production analysis worked through by hand: surface-dry masses, the
// overlap case, the stops, the rows without a specified amount, dilution
// water, and the period statistics with their data sheet.
#include "mix/trials/wsachk.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trials {
namespace {

// m3 2.00, G1 2020 at 1.0 %, S1 1680 at 5.0 %, g1s1 2.0, s1g1 3.0, W1 300;
// mix G1 1000, S1 800, cement 300, water 170; densities 2.60 / 2.58.
struct FullCase {
  WsaInput in;
  WsaMix mix;
  WsaDensity d;
  FullCase() {
    in.m3 = 2.00;
    in.hon = 1;
    in.su[1] = 2020;
    in.pg[0] = 1.0;
    in.su[5] = 1680;
    in.ps[0] = 5.0;
    in.gs[0][0] = 2.0;
    in.sg[0][0] = 3.0;
    in.su[10] = 300;
    mix.wc = 56.7;
    mix.sa = 44.0;
    mix.sibang[0] = 1000;
    mix.sibang[4] = 800;
    mix.sibang[6] = 300;
    mix.sibang[9] = 170;
    d.gbiju[0] = 2.60;
    d.sbiju[0] = 2.58;
  }
};

TEST(WsaRecalc, SurfaceDryMassOnBothBases) {
  struct Case {
    double weighed, moisture, hon, expected;
  } cases[] = {
      {1050, 5.0, 1, 1000.0},  // surface-dry basis divides
      {1000, 5.0, 2, 950.0},   // wet basis multiplies
      {1000, 5.0, 0, 950.0},   // any value but 1 is wet
      {2020, 1.0, 1, 2000.0},
      {1000, 3.0, 1, 970.9},   // rounded to one decimal before use
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(surfaceDry(c.weighed, c.moisture, c.hon), c.expected) << c.weighed << " " << c.hon;
}

TEST(WsaRecalc, FullCaseMovesOverlapsAndComparesWithTheMix) {
  const FullCase f;
  const WsaResult r = wsaRecalc(f.in, f.mix, f.d);
  ASSERT_EQ(r.stop, WsaResult::None);
  EXPECT_DOUBLE_EQ(r.gravelSsd[0], 2000.0);
  EXPECT_DOUBLE_EQ(r.sandSsd[0], 1600.0);
  EXPECT_DOUBLE_EQ(r.freeWater, 100.0);
  EXPECT_DOUBLE_EQ(r.row(1).actual, 1972.0);
  EXPECT_DOUBLE_EQ(r.row(5).actual, 1628.0);
  // The overlaps leave one fraction and join another: the sum stays.
  EXPECT_DOUBLE_EQ(r.row(1).actual + r.row(5).actual, r.gravelSsd[0] + r.sandSsd[0]);
  EXPECT_DOUBLE_EQ(r.row(10).actual, 400.0);
  EXPECT_DOUBLE_EQ(r.volume[0], 758.5);
  EXPECT_DOUBLE_EQ(r.volume[4], 631.0);
  EXPECT_DOUBLE_EQ(r.sa1, 45.4);
  EXPECT_DOUBLE_EQ(r.wc1, 66.7);
  EXPECT_DOUBLE_EQ(r.wc2, 56.7);
  EXPECT_DOUBLE_EQ(r.sa2, 44.0);

  struct Row {
    int row;
    double specified, error, rate;
  } rows[] = {{1, 2000, 28, 1.40}, {5, 1600, -28, -1.75}, {10, 340, -60, -17.65}};
  for (const Row& e : rows) {
    EXPECT_DOUBLE_EQ(r.row(e.row).specified, e.specified) << e.row;
    EXPECT_DOUBLE_EQ(r.row(e.row).error, e.error) << e.row;
    EXPECT_DOUBLE_EQ(r.row(e.row).rate, e.rate) << e.row;
    EXPECT_TRUE(r.row(e.row).hasRate);
  }
  EXPECT_EQ(wsaRateText(r.row(5)), "-1.75");
  EXPECT_EQ(wsaAmountText(1, r.row(1).actual), "1972");
}

TEST(WsaRecalc, RowsTheMixDoesNotUseHaveNoRateAndTheRestGoesOn) {
  FullCase f;
  f.in.su[3] = 15;  // G3 weighed although the mix has none
  const WsaResult r = wsaRecalc(f.in, f.mix, f.d);
  ASSERT_EQ(r.stop, WsaResult::None);
  for (int row : {2, 3, 4, 6, 11, 12, 13, 14, 15}) {
    EXPECT_FALSE(r.row(row).hasRate) << row;
    EXPECT_EQ(r.row(row).rate, 0) << row;
    EXPECT_TRUE(std::isfinite(r.row(row).rate));
    EXPECT_EQ(wsaRateText(r.row(row)), "") << row;
  }
  EXPECT_DOUBLE_EQ(r.row(3).error, -15);
  EXPECT_DOUBLE_EQ(r.wc1, 66.7);
}

TEST(WsaRecalc, StopsStoreNothing) {
  FullCase f;
  f.in.m3 = 0;
  EXPECT_EQ(wsaRecalc(f.in, f.mix, f.d).stop, WsaResult::NoVolume);
  EXPECT_EQ(wsaStopText(WsaResult::NoVolume), "루베량이 없습니다!");
  FullCase g;
  g.mix.sibang[6] = 0;
  EXPECT_EQ(wsaRecalc(g.in, g.mix, g.d).stop, WsaResult::NoCement);
  EXPECT_EQ(wsaRecalc(g.in, std::nullopt, g.d).stop, WsaResult::NoCement);  // a series without rows
  EXPECT_EQ(wsaStopText(WsaResult::NoCement), "시방배합에 시멘트량이 없습니다!");
  // The volume is looked at first.
  g.in.m3 = 0;
  EXPECT_EQ(wsaRecalc(g.in, std::nullopt, g.d).stop, WsaResult::NoVolume);
}

TEST(WsaRecalc, DilutionWaterPerCubicMetreTimesTheLoad) {
  struct Case {
    int k;          // admixture 0..3
    double factor;  // its dilution factor
    double water;   // taken off W1 for the load of 2 m3
  } cases[] = {
      {0, 3, 2 * 2 * 2.0}, {0, 1, 0}, {0, 0, 0}, {0, 0.5, 0},  // AD1: adm 2.0 per m3
      {1, 2, 2 * 1 * 1.5}, {1, 1, 0}, {1, 0.5, 0}, {1, 0, 0},  // AD2: adm1 1.5 per m3, none below 1
      {3, 5, 2 * 4 * 0.5},                                      // AD4: adm3 0.5
  };
  for (const Case& c : cases) {
    FullCase f;
    f.mix.sibang[11] = 2.0;
    f.mix.sibang[12] = 1.5;
    f.mix.sibang[14] = 0.5;
    f.in.su[12 + c.k] = 20;
    f.in.hmult[c.k] = c.factor;
    const WsaResult r = wsaRecalc(f.in, f.mix, f.d);
    EXPECT_DOUBLE_EQ(r.row(10).actual, 400 - c.water) << c.k << " " << c.factor;
    EXPECT_DOUBLE_EQ(r.row(12 + c.k).actual, 20 - c.water) << c.k << " " << c.factor;
  }
}

TEST(WsaRecalc, ZeroDensityLeavesTheFractionOutOfTheVolume) {
  FullCase f;
  f.d.gbiju[0] = 0;
  const WsaResult r = wsaRecalc(f.in, f.mix, f.d);
  EXPECT_EQ(r.volume[0], 0);
  EXPECT_DOUBLE_EQ(r.sa1, 100.0);
  f.d.sbiju[0] = 0;
  EXPECT_EQ(wsaRecalc(f.in, f.mix, f.d).sa1, 0);  // no aggregate volume at all
}

TEST(WsaStrength, MeanAlwaysDividesByThree) {
  EXPECT_DOUBLE_EQ(strengthMean(24.0, 25.0, 0), 16.3);
  EXPECT_DOUBLE_EQ(strengthMean(30.0, 0, 0), 10.0);
  EXPECT_DOUBLE_EQ(strengthMean(24.0, 27.0, 30.0), 27.0);
}

TEST(WsaStats, MeanDeviationAndFactors) {
  const WsaStats s = wsaStats({{50, 24.0}, {55, 27.0}, {60, 30.0}});
  EXPECT_EQ(s.count, 3);
  EXPECT_DOUBLE_EQ(s.avr, 27.0);
  EXPECT_NEAR(s.stDev, 2.449, 5e-4);
  ASSERT_TRUE(s.v && s.hal2 && s.first && s.hal1);
  EXPECT_NEAR(*s.v, 9.072, 5e-4);
  EXPECT_NEAR(*s.hal2, 1.1864, 5e-5);
  EXPECT_NEAR(*s.first, 1.1678, 5e-5);
  EXPECT_NEAR(*s.hal1, 1.1864, 5e-5);
}

TEST(WsaStats, GuardsOfTheFactors) {
  // No document, or only documents without strength: the mean is 0, V has no value.
  for (const QList<WsaPoint>& pts : {QList<WsaPoint>{}, QList<WsaPoint>{{50, 0}, {0, 0}}}) {
    const WsaStats s = wsaStats(pts);
    EXPECT_EQ(s.avr, 0);
    EXPECT_EQ(s.stDev, 0);
    EXPECT_FALSE(s.v || s.hal2 || s.first || s.hal1);
  }
  // V of 40 %: the second factor still has one, the first and the governing one not.
  const WsaStats wide = wsaStats({{50, 6}, {50, 14}});
  ASSERT_TRUE(wide.v);
  EXPECT_NEAR(*wide.v, 40, 1e-9);
  ASSERT_TRUE(wide.hal2);
  EXPECT_NEAR(*wide.hal2, 1 / (1 - 1.732 * 0.4), 1e-9);
  EXPECT_FALSE(wide.first || wide.hal1);
  // A document never recalculated (wc1 0) is counted.
  EXPECT_DOUBLE_EQ(wsaStats({{0, 20}, {50, 30}}).avr, 25);
}

TEST(WsaStats, DatasheetBytes) {
  EXPECT_EQ(wsaDatasheet({{50.0, 24.0}, {55.6, 21.5}}), "\t  2.0\t  1.8\r\n\t 24.0\t 21.5\r\n");
  EXPECT_EQ(wsaDatasheet({}), "\r\n\r\n");
  // Without W/C the document has no point; the others keep theirs.
  EXPECT_EQ(wsaDatasheet({{0, 30.0}, {50.0, 24.0}}), "\t  2.0\r\n\t 24.0\r\n");
}

TEST(WsaImport, TimeTextsAndDesignations) {
  struct T {
    const char* text;
    std::optional<int> minutes;
  } times[] = {{"9:35", 575}, {"935", 575}, {"0935", 575}, {" 09:35 ", 575}, {"10:00", 600},
               {"0005", 5},   {"", std::nullopt}, {"  ", std::nullopt}};
  for (const T& t : times) EXPECT_EQ(timeMinutes(QString::fromLatin1(t.text)), t.minutes) << t.text;

  struct D {
    const char *a, *b;
    bool match;
  } types[] = {{"25-24-150", "25-24-150", true}, {"25-24-150  ", "25-24-150", true}, {"", "25-24-150", true},
               {"25-24", "25-24-150", true},     {"25-24-150", "25-27-150", false}, {"25-24-150", "", true}};
  for (const D& d : types)
    EXPECT_EQ(typeMatches(QString::fromLatin1(d.a), QString::fromLatin1(d.b)), d.match) << d.a << " / " << d.b;
}

TEST(WsaImport, MonthRangeKeepsTheYear) {
  EXPECT_EQ(monthRange(QDate(2005, 5, 17)), std::make_pair(QDate(2005, 5, 1), QDate(2005, 6, 1)));
  EXPECT_EQ(monthRange(QDate(2005, 12, 31)), std::make_pair(QDate(2005, 12, 1), QDate(2006, 1, 1)));
}

}  // namespace
}  // namespace trials
