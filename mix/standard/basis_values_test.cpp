#include "mix/standard/basis_values.h"

#include <gtest/gtest.h>

#include "platform/vars/vars.h"

namespace standard {
namespace {

SpecBasics basics() {
  SpecBasics b;
  TrialBasics& t = b.trial;
  t.wc = {0.61, 0.34, 0, 32};
  t.sfm = 2.8, t.mul = 1, t.vv = 4.5, t.vv1 = 4.5, t.sm1 = 8, t.air1 = -0.5, t.air = 3, t.ss = 1.5, t.jan = 1.5;
  t.av = {4.5, 4.5, 4.5};
  b.tge1 = 10, b.tge2 = 20;
  return b;
}

SeriesTables tables() {
  SeriesTables t;
  t.gsa = {{"20", 24, 8, 45}, {"25", 24, 8, 44}, {"40", 24, 8, 42}};
  t.gw = {{"20", 24, 8, 175}, {"25", 24, 8, 170}, {"40", 24, 8, 165}};
  // Size 20: s 3 below 25 MPa, 4 from 25 on; factor 1.1.
  t.hgesu = {{20, 0, 25, 1.1, 3}, {20, 25, 60, 1.1, 4}, {25, 0, 60, 1, 0}, {40, 0, 60, 1, 0}};
  return t;
}

TEST(StandardBasis, StrengthTableAtSize20With16Last) {
  const SeriesResult r = computeSeries(basics(), tables(), TrialCells{}, Entries{}, SpecArrays());
  const BasisValues v = basisValues(basics(), tables(), TrialCells{}, r, {});
  EXPECT_EQ(v.stitle, "Ⅰ. 원재료의 품질   ");
  EXPECT_EQ(basisStrengths().back(), 16);
  // 24 MPa, s 3: Fcr max(29.4, 25.7, 28.0, 27.5) = 29.4; W/C 0.61 / (29.4 / 32 + 0.34) x 100.
  EXPECT_EQ(v.strengths[3].bd, " 3.00");
  EXPECT_EQ(v.strengths[3].hj, " 1.10");
  EXPECT_EQ(v.strengths[3].bk, " 29.4");
  EXPECT_EQ(v.strengths[3].wc, "48.5");
  EXPECT_EQ(v.strengths[3].wa, "50.8");  // 20 / (29.4 + 10)
  EXPECT_EQ(v.strengths[8].bk, " 22.6");  // 16 MPa: 0.85 x 16 + 3 x 3
}

TEST(StandardBasis, TrialsTakeTheFixedSlumpRate) {
  const SeriesResult r = computeSeries(basics(), tables(), TrialCells{}, Entries{}, SpecArrays());
  const BasisValues v = basisValues(basics(), tables(), TrialCells{}, r, {});
  const BasisSize& z = v.sizes[1];  // 25 mm, s 0: W/C 56.0, S/A 44, W 170
  EXPECT_DOUBLE_EQ(z.wc, 56);
  EXPECT_DOUBLE_EQ(z.ks, 44);
  EXPECT_DOUBLE_EQ(z.kc, 170);
  EXPECT_DOUBLE_EQ(z.wa, 5.1);
  EXPECT_DOUBLE_EQ(z.cm, 9.107);
  // Nothing entered: air 0 and slump 0 still correct, the slump at 1.2 % per cm (not SS 1.5).
  const BasisTrial& t = z.trials[0];
  EXPECT_EQ(t.airSa, " 2.3");
  EXPECT_EQ(t.airWater, "23.0");   // 170 x 4.5 x 3 %
  EXPECT_EQ(t.slumpWater, " 16.3");  // 170 x 8 x 1.2 %
  EXPECT_DOUBLE_EQ(t.sa, 46);
  EXPECT_DOUBLE_EQ(t.water, 212);  // R0(170 + 16.3 + 23.0 + 3.0)
  EXPECT_DOUBLE_EQ(z.trials[1].startWater, 212);
  EXPECT_DOUBLE_EQ(z.trials[1].batchWater, 6.36);
}

TEST(StandardBasis, WcTableTextsCorrelationAndWaterTables) {
  SeriesResult r = computeSeries(basics(), tables(), TrialCells{}, Entries{}, SpecArrays());
  r.arrays.BAI.set(1, 1, 0.0);
  r.arrays.BAI.set(2, 1, 0.0);
  r.arrays.BAI.set(3, 1, 0.0);
  r.arrays.BAI.set(4, 2, QStringLiteral("12  "));
  for (int j = 1; j <= 4; ++j) r.arrays.YY.set(1, j, j == 4 ? 0.0 : 20.0 + 5 * j);
  const QList<DesignationRow> rows{{"25", 24, 150, 170, 10, 45}, {"25", 27, 155, 160, 0, 44}, {"20", 16, 80, 181, 0, 46}};
  const BasisValues v = basisValues(basics(), tables(), TrialCells{}, r, rows);
  EXPECT_EQ(v.bwp[0][0], "    ");
  EXPECT_EQ(v.bwp[2][0], "    ");
  EXPECT_EQ(v.bwp[0][1], "46.0");
  EXPECT_EQ(v.bwp[3][1], "12  ");
  // A series without its 25 mm W/C spans -15 to 10: the row keeps one
  // decimal throughout, as wide as its widest figure.
  for (int k = 1; k <= 6; ++k) r.arrays.BAI.set(1, k, -15.0 + 5 * (k - 1));
  r.arrays.BAI.set(3, 2, 1250.0);
  r.arrays.BAI.set(3, 3, 10250.0);
  const BasisValues wide = basisValues(basics(), tables(), TrialCells{}, r, rows);
  const std::array<QString, 6> wcRow{"-15.0", "-10.0", " -5.0", "     ", "  5.0", " 10.0"};
  EXPECT_EQ(wide.bwp[0], wcRow);
  EXPECT_EQ(wide.bwp[2][1], " 1250");
  EXPECT_EQ(wide.bwp[2][2], "10250");
  EXPECT_EQ(wide.bwp[2][0], "     ");
  EXPECT_EQ(v.bwp[2][1].size(), 4);  // the usual figures keep four characters
  ASSERT_TRUE(v.correlation[0]);  // the zero strength counts
  EXPECT_LT(*v.correlation[0], 0.99);
  EXPECT_FALSE(v.correlation[1]);  // all four 0
  // STT: 150 fills the 15 cm row, 155 none; 16 MPa is the last column.
  EXPECT_EQ(v.stt[1][4][3], " 180: 45");
  for (const auto& row : v.stt[1]) EXPECT_EQ(row[5], "        ");
  EXPECT_EQ(v.stt[0][1][8], " 181: 46");
  vars::Registry g;
  publishBasis(g, v);
  EXPECT_EQ(g.text("STT1"), QString());  // an array
  EXPECT_EQ(g.get("STT1").toList()[4 * 9 + 3].toString(), " 180: 45");
  EXPECT_EQ(g.get("BWP").toList()[3 * 6 + 1].toString(), "12  ");
  EXPECT_EQ(g.text("RXRR1"), "      ");
  EXPECT_DOUBLE_EQ(g.number("KS262"), v.sizes[1].trials[2].sa);
  EXPECT_EQ(g.text("S_261"), v.sizes[1].trials[1].slumpWater);
  EXPECT_DOUBLE_EQ(g.number("CM402"), v.sizes[2].trials[2].batchCement);
  EXPECT_DOUBLE_EQ(g.number("W4"), 56);
}

}  // namespace
}  // namespace standard
