/*
 * Pins the exact numbers that the band, water, W/C and composite helpers return, since the
 * designations and trial batches are computed from them. Each test feeds small hand-made rows
 * whose stored order matters, because the lookups answer with the first match. Misses and unusable
 * inputs are checked for a defined answer: an index of -1, zero values or a fault code.
 */
#include "mix/standard/factors.h"

#include <gtest/gtest.h>

namespace standard {
namespace {

TEST(StandardSeries, NumericValueNamesTheSeries) {
  EXPECT_EQ(seriesNumber("01"), 1);
  EXPECT_EQ(seriesNumber(" 1"), 1);
  EXPECT_EQ(seriesNumber("1"), 1);
  // A blank series code counts as 0 rather than as an error.
  EXPECT_EQ(seriesNumber(""), 0);
}

TEST(StandardBands, LowerBoundInsideUpperBoundInTheNextBand) {
  // The row fields are size, lower bound, upper bound and the two band values.
  const QList<BandRow> rows = {{25, 0, 50, 1.1, 3.0}, {25, 50, 80, 1.2, 4.0}};
  struct Case {
    double v;
    int row;
  };
  for (const Case& c : {Case{0, 0}, Case{49.9, 0}, Case{50, 1}, Case{79.9, 1}, Case{80, -1}, Case{-1, -1}})
    EXPECT_EQ(findBand(rows, c.v, "25"), c.row) << c.v;
}

TEST(StandardBands, FirstMatchInStoredOrderAndOtherSizeFallback) {
  const QList<BandRow> rows = {{25, 0, 50, 1.1, 3.0}, {20, 0, 50, 1.3, 5.0}, {20, 0, 50, 1.4, 6.0}};
  // Rows 1 and 2 both hold 24 for 20 mm; the earlier one wins, so the stored order decides.
  EXPECT_EQ(findBand(rows, 24, "20"), 1);
  EXPECT_EQ(findBand(rows, 24, "25"), 0);
  // No 40 mm band: the first band of any size holding the strength serves.
  EXPECT_EQ(findBand(rows, 24, "40"), 0);
  const BandValues none = bandLookup(rows, 60, "20");
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.first, 0);
  EXPECT_EQ(none.second, 0);
}

TEST(StandardBands, RepeatedFailedLookupsAppendNothing) {
  const QList<BandRow> rows = {{25, 0, 50, 1.1, 3.0}};
  QList<BandRow> copy = rows;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(bandLookup(copy, 55, "20").found);
  EXPECT_EQ(copy.size(), rows.size());
}

TEST(StandardWater, ThreeLevels) {
  const QList<WaterRow> rows = {
      {"25", 24, 12, 170}, {"20", 21, 8, 180}, {"20", 24, 8, 178}, {"20", 24, 12, 185}};
  EXPECT_EQ(unitWater(rows, 24, "20", 12), 185);  // size, strength and slump
  // No row has slump 15, so the first row of 20 mm and 24 MPa answers with 178, not the later 185.
  EXPECT_EQ(unitWater(rows, 24, "20", 15), 178);  // size and strength
  EXPECT_EQ(unitWater(rows, 27, "20", 12), 180);  // the size alone
  EXPECT_EQ(unitWater(rows, 24, "40", 12), 0);    // no row of the size
  EXPECT_EQ(findWater(rows, 24, "40", 12), -1);
}

const WcConstants kWc{0.61, 0.34, 0, 32};

TEST(StandardWaterCement, FormulaAndSurchargeFactor) {
  EXPECT_DOUBLE_EQ(waterCementRatio(kWc, 30.9).wc, 46.7);
  const QList<BandRow> hgesu = {{20, 0, 50, 1.2, 3.5}};
  const CwResult c = cw_sub(kWc, hgesu, 21, "20");
  EXPECT_DOUBLE_EQ(c.factor, 1.2);
  // 21 times the band's 1.2 is 25.2, and 0.61 / (25.2 / 32 + 0.34) gives 54.1 %.
  EXPECT_DOUBLE_EQ(c.ratio.wc, 54.1);
}

TEST(StandardWaterCement, SubProColumnsLargestFirst) {
  const QList<BandRow> hgesu = {{20, 0, 50, 1.2, 3.5}};
  const TrialRatios t = sub_pro(kWc, hgesu, "20");
  ASSERT_TRUE(t.ok());
  EXPECT_DOUBLE_EQ(t.base, 54.1);
  // The columns are the base W/C +10, 0, -10 and -20, and each C/W is 100 / W/C to three decimals:
  // 100 / 54.1 = 1.848.
  const std::array<double, 4> wc = {64.1, 54.1, 44.1, 34.1}, cw = {1.560, 1.848, 2.268, 2.933};
  for (int j = 0; j < 4; ++j) {
    EXPECT_DOUBLE_EQ(t.wc[j], wc[j]) << j;
    EXPECT_DOUBLE_EQ(t.cw[j], cw[j]) << j;
  }
}

TEST(StandardWaterCement, ZeroValuesGiveNoNumber) {
  EXPECT_EQ(waterCementRatio({0.61, 0.34, 0, 0}, 30).fault, WcFault::CementStrength);
  // 30 / 30 - 1 makes the denominator exactly 0.
  EXPECT_EQ(waterCementRatio({0.61, -1, 0, 30}, 30).fault, WcFault::Denominator);
  EXPECT_EQ(waterCementRatio({0, 0.34, 0, 32}, 30).fault, WcFault::ZeroRatio);
  for (double base : {20.0, 15.0, 0.0}) {
    const TrialRatios t = trialRatios(base);
    EXPECT_FALSE(t.ok()) << base;
    for (double x : t.cw) EXPECT_EQ(x, 0);
  }
  // The last column is the base less 20, so 20.1 is just enough to keep it above 0.
  EXPECT_TRUE(trialRatios(20.1).ok());
}

TEST(StandardComposite, SharesScaleTheSums) {
  Composite sand = composite({{"2.60", "2.90", "60"}, {"2.55", "2.50", "40"}, {"", "", ""}, {"", "", ""}});
  EXPECT_NEAR(sand.density, 2.58, 1e-9);
  EXPECT_NEAR(sand.fm, 2.74, 1e-9);
  Composite gravel = composite({{"2.63", "", "70"}, {"2.61", "", "30"}});
  EXPECT_NEAR(gravel.density, 2.624, 1e-9);
  Composite short90 = composite({{"2.60", "", "50"}, {"2.55", "", "40"}});
  // Shares are not scaled up to 100: 2.60 x 0.5 + 2.55 x 0.4 = 2.32.
  EXPECT_NEAR(short90.density, 2.32, 1e-9);
  // Density without share adds nothing; a non-numeric share counts 0; a share without density lowers it.
  Composite odd = composite({{"2.60", "", "100"}, {"2.70", "", ""}, {"2.70", "", "abc"}, {"", "", "0"}});
  EXPECT_NEAR(odd.density, 2.60, 1e-9);
  Composite lowered = composite({{"2.60", "", "50"}, {"", "", "50"}});
  EXPECT_NEAR(lowered.density, 1.30, 1e-9);
}

}  // namespace
}  // namespace standard
