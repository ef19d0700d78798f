/*
 * Checks the designation cut, the chart text and the whole sheet derivation with plain structs,
 * without a plant or tables. SheetCase holds one worked case whose inputs are chosen so that each
 * step can be followed by hand. A test calls sheetValues on it, changing single members first
 * where it wants another branch.
 */
#include "mix/standard/sheet.h"

#include <gtest/gtest.h>

#include "platform/vars/vars.h"

namespace standard {
namespace {

TEST(StandardSheet, DesignationCutByBytes) {
  const DesignationParts a = cutDesignation("25- 24-15", false);
  EXPECT_EQ(a.size, "25");
  EXPECT_EQ(a.strength, " 24");
  EXPECT_EQ(a.slump, "15");
  const DesignationParts b = cutDesignation("20-4.50-15.0", true);
  EXPECT_EQ(b.strength, "4.50");
  EXPECT_EQ(b.slump, "15.0");
}

TEST(StandardSheet, ChartDatasheet) {
  EXPECT_EQ(chartDatasheet({65, 55, 45, 35}, {18.2, 24.5, 31.0, 38.7}),
            "\t1.538\t1.818\t2.222\t2.857\r\n\t 18.2\t 24.5\t 31.0\t 38.7\r\n");
  // The text begins with a tab, so section 0 is empty and section 2 is the second value, the one
  // with W/C 0.
  EXPECT_EQ(chartDatasheet({65, 0, 45, 35}, {}).section('\t', 2, 2), "     ");
}

// The series result of the designation rows' worked case: centre S/A 40, W
// 175 at W/C 50 = Wb; the line F = 0 + 12 C/W; F 24 with s 0.
struct SheetCase : ::testing::Test {
  SpecBasics b;
  SeriesTables t;
  SeriesResult r;
  BasisValues v;
  SheetIn in;
  SheetCase() {
    // With no strength bands in `t` the deviation is 0, so the required strength is simply 24.
    b.trial.wc = {0.61, 0.34, 0, 32};
    b.trial.mul = 1, b.trial.sm1 = 8, b.trial.ss = 1.2, b.trial.jan = 1.5;
    b.trial.gbij = {2.6, 2.65, 2.7};
    r.trials.fault = WcFault::None;
    for (int i = 1; i <= 3; ++i) {
      r.arrays.SAB.set(i, 2, 40.0);
      r.arrays.BWR.set(i, 2, 175.0);
      r.arrays.WCB.set(i, 2, 50.0);
      r.lines[i - 1] = {0, 12, 2};
      // The three sizes get different W/C and S/A (56.5, 57.5, 58.5 and 41, 42, 43), so a wrong
      // size index shows up in the results.
      v.sizes[i - 1].wc = 55.5 + i;
      v.sizes[i - 1].trials[2].sa = 40 + i;
    }
    in.type = "25- 24-15";
    in.code = 2105;
    in.mixWc = 50;
    in.entries.wb = 50, in.entries.rUp = 1.5, in.entries.rDown = 1, in.entries.ssj = 0.5;
    // Admixtures 1, 3 and 7 are used.
    b.multiplier = {1, 0, 1, 0, 0, 0, 2};
    // Admixture 2 has a dosage but multiplier 0. It takes no place on the sheet, yet code 2105
    // still finds its 0.6.
    b.dosage = {0.8, 0.6, 0.5, 0, 0, 0, 0.1, 0, 0, 1.2};
  }
};

TEST_F(SheetCase, DerivationOfOneDesignation) {
  const SheetValues s = sheetValues(b, t, r, v, false, in);
  ASSERT_TRUE(s.refused.isEmpty());
  EXPECT_EQ(s.ggm, "25");
  EXPECT_EQ(s.bk, " 24.0");
  EXPECT_DOUBLE_EQ(s.ww, 57.5);
  EXPECT_DOUBLE_EQ(s.sa, 42);
  EXPECT_DOUBLE_EQ(s.gbiju, 2.65);
  EXPECT_DOUBLE_EQ(s.s1, 44);   // as the designation row: 40 + R1(3.5)
  // Slump 15 against 8 gives 7: 175 * 7 * 1.2 / 100 = 14.7 and 4 * 1.5 = 6.0. The sum 195.7 rounds
  // to 196.
  EXPECT_DOUBLE_EQ(s.c1, 196);  // 175 + 14.7 + 6.0
  // 196 / 50 * 100, the W/C being the line's 12 / 24.
  EXPECT_DOUBLE_EQ(s.ss1, 392);
  EXPECT_EQ(s.kkk1, " 24.0 =   0.00 +  12.00 C/W    W/C= 50.0");
  EXPECT_EQ(s.kkk2, "40.0+(  0.0+  3.5 )=  44");
  EXPECT_EQ(s.kkk3, "175+( 0.0+14.7+ 6.0+0.0 ) =196");
  EXPECT_TRUE(s.kkk.endsWith(" ] } 에서 W/C = 56.0 %를 취함.")) << s.kkk.toStdString();
  const std::array<QString, 4> labels{"AD1", "AD3", "AD7", "AD"};
  const std::array<double, 4> amounts{3.14, 1.96, 0.78, 0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s.labels[k], labels[k]);
    EXPECT_DOUBLE_EQ(s.amounts[k], amounts[k]) << k;
  }
  EXPECT_DOUBLE_EQ(s.aadq, 0.6);  // 2105: admixture 2
  in.code = 105;
  EXPECT_DOUBLE_EQ(sheetValues(b, t, r, v, false, in).aadq, 1.2);  // below 1000: admixture 10
  vars::Registry g;
  // `s` was computed before the code changed to 105, so the case for 2105 is what gets published.
  publishSheet(g, s);
  EXPECT_EQ(g.text("P_AT3"), "AD7");
  EXPECT_DOUBLE_EQ(g.number("W1"), 50);
  EXPECT_DOUBLE_EQ(g.number("W2"), 56);
}

TEST_F(SheetCase, OtherSizesTakeThe20mmLineAndNoLineIsRefused) {
  in.type = "13- 24-15";
  EXPECT_DOUBLE_EQ(sheetValues(b, t, r, v, false, in).gbiju, 2.6);
  // A slope of 0 leaves no line to solve. The message names 20mm, the size whose line was looked
  // up, and not the 13 of the designation.
  r.lines[0] = {0, 0, 1};
  const SheetValues s = sheetValues(b, t, r, v, false, in);
  EXPECT_TRUE(s.refused.startsWith("20mm")) << s.refused.toStdString();
}

}  // namespace
}  // namespace standard
