/*
 * Pins the design-basis calculations to worked numbers, so a changed formula, rounding step or
 * text width shows up as a changed value. The cases run in the order of the calculation, from the
 * designation and W/C through corrections, batches and the specified mix to the strength fit,
 * chart and scatter. Many expected values depend on an earlier result having been rounded first.
 * Functions that draw at random take a Uniform: seeded generators check limits over many seeds,
 * and a scripted list checks one exact value. Zero inputs must end as 0, finite numbers or
 * asterisks.
 */
#include "mix/basis/calc.h"

#include <gtest/gtest.h>

#include <random>

namespace basis {
namespace {

TEST(BasisDesignation, ParsesSizeStrengthAndSlump) {
  struct Case {
    const char* type;
    double size, fck, slump;
  } cases[] = {
      {"25-  24-150", 25, 24, 150},
      {"25- 4.5-150", 25, 4.5, 150},
      {"25-24-150", 25, 24, 15},  // 6th character '-': the slump is read one place short
      {"40-  18-080", 40, 18, 80},
  };
  for (const auto& c : cases) {
    const Designation d = parseDesignation(QString::fromUtf8(c.type));
    EXPECT_EQ(d.size, c.size) << c.type;
    EXPECT_DOUBLE_EQ(d.fck, c.fck) << c.type;
    EXPECT_DOUBLE_EQ(d.slump, c.slump) << c.type;
  }
}

// The old unit is recognised by size alone: 240 becomes 24 while 100 stays 100, so the limit lies
// somewhere between them. Strength is padded to four characters and slump to three, which keeps
// the fixed positions the parser reads.
TEST(BasisDesignation, BuildsFromTheStandardMixRow) {
  EXPECT_EQ(buildDesignation("25", 24, 150), "25-  24-150");
  EXPECT_EQ(buildDesignation("25", 240, 150), "25-  24-150");  // old unit
  EXPECT_EQ(buildDesignation("25", 100, 150), "25- 100-150");
  EXPECT_EQ(buildDesignation("25", 4.5, 80), "25- 4.5- 80");
  EXPECT_EQ(walkDesignation("20", 4.5, 120), "20- 4.5-120");
  EXPECT_EQ(leadingSize("25-  24-150"), 25);
  EXPECT_EQ(leadingSize("A5-  24-150"), -1);
}

// With s = 3 the formulas give 24 + 1.34 x 3 = 28.02 and 24 - 3.5 + 2.33 x 3 = 27.49, and the
// larger governs. With s = 0 it is 24 x 1.17 + 1.5 = 29.58, rounded to 29.6.
TEST(BasisStrength, RequiredStrengthWithAndWithoutDeviation) {
  const RequiredStrength s = requiredStrength(24, 3.0, 0, 0);
  EXPECT_DOUBLE_EQ(s.s1, 28.02);
  EXPECT_DOUBLE_EQ(s.s2, 27.49);
  EXPECT_DOUBLE_EQ(s.fcr, 28.02);
  // s = 0: surcharge factor and temperature correction
  EXPECT_DOUBLE_EQ(requiredStrength(24, 0, 1.17, 1.5).fcr, 29.6);
  // s != 0: the temperature correction is not added
  EXPECT_DOUBLE_EQ(requiredStrength(24, 3.0, 1.17, 9).fcr, 28.02);
}

TEST(BasisStrength, FormulaWcAndZeroDivisors) {
  EXPECT_DOUBLE_EQ(civilWc(-20, 25, 30), 50.0);
  EXPECT_DOUBLE_EQ(buildingWc(0.61, 0.28, 32, 30), 50.1);
  // A zero k must zero the whole result. Taking just fcr / k as 0 would leave 0.61 / 0.28 x 100,
  // about 218.
  EXPECT_EQ(buildingWc(0.61, 0.28, 0, 30), 0);
  EXPECT_EQ(civilWc(30, 25, 30), 0);
  EXPECT_EQ(buildingWc(0, 0, 32, 0), 0);
}

TEST(BasisStrength, ConstantsAreReSolved) {
  Constants civil{0, 0, -20, 0};
  EXPECT_DOUBLE_EQ(solveConstant(Constant::A, civil, 50, 30, 32).b, 25.0);
  Constants civilB{0, 0, 0, 25};
  EXPECT_DOUBLE_EQ(solveConstant(Constant::B, civilB, 50, 30, 32).a, -20.0);
  Constants building{0.61, 0, 0, 0};
  // 0.61 / 0.50 - 30 / 32 = 0.2825 is kept as 0.28. That rounding is why the solved pair gives
  // back 50.1 below and not the 50 it was solved for.
  const Constants solved = solveConstant(Constant::Bunja, building, 50, 30, 32);
  EXPECT_DOUBLE_EQ(solved.bunmo, 0.28);
  EXPECT_DOUBLE_EQ(buildingWc(solved.bunja, solved.bunmo, 32, 30), 50.1);
  // No base W/C: nothing divides by zero.
  EXPECT_EQ(solveConstant(Constant::Bunmo, building, 0, 30, 32).bunja, 0);
}

// A W/C below 10 counts as not given and is replaced by 50; 10.0 itself is still used. The outer
// trials lie 5 either side of the base.
TEST(BasisStrength, TrialWc) {
  struct Case {
    double wcp, giwc, wc1, wc3;
  } cases[] = {{9.9, 50, 45, 55}, {10.0, 10, 5, 15}, {47.3, 47.3, 42.3, 52.3}};
  for (const auto& c : cases) {
    const TrialWc t = trialWc(c.wcp);
    EXPECT_DOUBLE_EQ(t.giwc, c.giwc);
    EXPECT_DOUBLE_EQ(t.wc1, c.wc1);
    EXPECT_DOUBLE_EQ(t.wc2, c.giwc);
    EXPECT_DOUBLE_EQ(t.wc3, c.wc3);
  }
  const TrialWc t = trialWc(9.9);
  EXPECT_EQ(t.lower, " 45.0");
  // The upper box is not the third trial W/C: for a base of 50 it shows 60, while wc3 is 55.
  EXPECT_EQ(t.upper, " 60.0");
}

// Sizes other than 25 and 40 fall back to the aair19 value, even 32, which lies between the two.
TEST(BasisCorrections, AirCorrectionBySize) {
  CorrectionInput in;
  in.aair19 = 1, in.aair25 = 2, in.aair40 = 3, in.aair1 = 0.5, in.aair = 3;
  in.psa = 45, in.pwa = 180;
  struct Case {
    double size, air;
  } cases[] = {{25, 2}, {40, 3}, {20, 1}, {19, 1}, {32, 1}};
  for (const auto& c : cases) {
    in.size = c.size;
    EXPECT_DOUBLE_EQ(corrections(in).prsair, c.air) << c.size;
  }
}

TEST(BasisCorrections, TermsAreRoundedOneByOne) {
  CorrectionInput in;
  in.size = 25, in.slump = 150, in.sso = 10, in.ppsl = 80;
  in.ssfm = 2.9, in.ppfm = 2.8, in.mmfm = 0.5, in.sssj = 1.0;
  in.wcp = 50, in.ppwc = 55, in.mmul = 1.0, in.aair1 = 1.0, in.aair = 3.0, in.aair25 = 0.5;
  in.sss = 1.2, in.jjan = 1.5, in.psa = 45, in.pwa = 180, in.nnc1 = 1, in.nnc = 2;
  const Corrections c = corrections(in);
  EXPECT_DOUBLE_EQ(c.safm, 0.5);
  EXPECT_DOUBLE_EQ(c.sasl, 8.0);
  EXPECT_DOUBLE_EQ(c.sawc, -1.0);
  EXPECT_DOUBLE_EQ(c.saar, -0.5);
  EXPECT_DOUBLE_EQ(c.pysa, 53.0);
  EXPECT_DOUBLE_EQ(c.wasl, 17.28);
  EXPECT_DOUBLE_EQ(c.waar, -2.7);
  EXPECT_DOUBLE_EQ(c.wasa, 12.0);
  EXPECT_DOUBLE_EQ(c.pywa, 209);
  EXPECT_DOUBLE_EQ(c.prsa, 53.0);
  EXPECT_NEAR(c.prwa, 208.58, 1e-9);
}

// Binder is 180 / 0.45 = 400. The aggregate volume is 955 - 400 / 3.15 - 180 = 648.0 litres, of
// which 45 % at density 2.6 is 758 of sand. Surface moisture adds 23 to the sand and 9 to the
// gravel, and the same 32 comes off the water: 180 - 32 = 148. The 30 litre amounts are scaled
// from these rounded wet masses, such as 781 x 0.03 = 23.4.
TEST(BasisBatch, PerCubicMetreAndBatchAmounts) {
  BatchInput in{180, 45, 955, 45, 3.15, 2.6, 2.65, 0.8, 3, 1, 30};
  const Batch b = trialBatch(in);
  EXPECT_EQ(b.c, 400);
  EXPECT_EQ(b.s, 758);
  EXPECT_EQ(b.g, 944);
  EXPECT_DOUBLE_EQ(b.a, 3.20);
  EXPECT_EQ(b.sWet, 781);
  EXPECT_EQ(b.gWet, 953);
  EXPECT_EQ(b.wWet, 148);
  EXPECT_DOUBLE_EQ(b.bWater, 4.4);
  EXPECT_DOUBLE_EQ(b.bCement, 12.0);
  EXPECT_DOUBLE_EQ(b.bSand, 23.4);
  EXPECT_DOUBLE_EQ(b.bGravel, 28.6);
  EXPECT_DOUBLE_EQ(b.bAdmixGrams, 96.0);
  // A batch W/C of 0 gives no binder rather than a division by zero.
  in.wc = 0;
  EXPECT_EQ(trialBatch(in).c, 0);
}

SpecifiedInput specified() {
  SpecifiedInput in;
  in.wa3 = 175, in.chwc = 50, in.pyosa = 45, in.pyowa = 175, in.vvv = 4.5;
  in.hhsy = {20, 10, 0};
  in.ccbij = {3.15, 2.2, 2.9, 0};
  in.ssbiju = 2.6, in.ssbijuN = {2.6, 2.55, 0}, in.ssNpro = {70, 30, 0};
  in.gbiju = 2.65, in.ccsy = {0.6, 0.4, 0, 0};
  in.aadq = {0.8, 0, 0, 0}, in.mmult = {1, 1, 1, 1};
  in.ww2 = 30;
  return in;
}

// The second water is rounded first, 30 % of 175 = 52.5 to 53, and the first takes the remainder,
// 122, so the two still add up to 175. C1 is likewise what C2 to C4 leave of the binder: 350 - 70
// - 35 - 0 = 245.
TEST(BasisSpecified, WatersFollowTheTargetWater) {
  const SpecifiedMix m = specifiedMix(specified());
  EXPECT_EQ(m.inw2, 53);
  EXPECT_EQ(m.inw1, 122);
  EXPECT_DOUBLE_EQ(m.b, 350);
  EXPECT_EQ(m.c[1], 70);
  EXPECT_EQ(m.c[2], 35);
  EXPECT_EQ(m.c[0], 245);
  EXPECT_DOUBLE_EQ(m.cv[0], 77.78);
  EXPECT_EQ(m.cv[3], 0);  // no density: no volume
  EXPECT_DOUBLE_EQ(m.airVolume, 45);
  EXPECT_DOUBLE_EQ(m.ina[0], 2.8);
  // the unit mass holds every binder and no admixture
  double expect = m.inw1 + m.inw2 + m.fcem + m.fly1 + m.fly2 + m.fly3;
  for (double s : m.ins) expect += s;
  for (double g : m.ing) expect += g;
  EXPECT_DOUBLE_EQ(m.utw, expect);
  // a zero target W/C gives no binder
  SpecifiedInput zero = specified();
  zero.chwc = 0;
  EXPECT_EQ(specifiedMix(zero).b, 0);
}

TEST(BasisSpecified, PageFiveLines) {
  const SpecifiedMix m = specifiedMix(specified());
  // Stops the test on a wrong line count, because the fixed indexes below would otherwise run past
  // the list.
  ASSERT_EQ(m.page5.size(), 23);
  EXPECT_EQ(m.page5[0], QStringLiteral("  10. 시방배합의 결정"));
  EXPECT_EQ(m.page5[2], QStringLiteral("       W/C =  50.0% , S/A=45.0% , W=175.0Kg/m3"));
  EXPECT_EQ(m.page5[3], QStringLiteral("       C1 질량= 175/0.500-  70- 35-   0= 245 Kg"));
  EXPECT_EQ(m.page5[7], QStringLiteral("       C1 절대용적=  245/3.15=77.8 L"));
  EXPECT_EQ(m.page5[11], QStringLiteral("       갇힌공기량( 4.5%)= 1000 x 4.5/100=45.0 L"));
  EXPECT_TRUE(m.page5[15].startsWith(QStringLiteral("       모래1의 질량=")));
  EXPECT_EQ(m.page5[19], QStringLiteral("       A1 질량=350x0.0080=  2.80 Kg"));

  // one sand at 100 %: one combined line and two blank ones
  SpecifiedInput one = specified();
  one.ssNpro = {100, 0, 0};
  const SpecifiedMix o = specifiedMix(one);
  EXPECT_TRUE(o.page5[15].startsWith(QStringLiteral("       모래의 질량=")));
  EXPECT_EQ(o.page5[16], QString(7, ' '));
  EXPECT_EQ(o.page5[17], QString(7, ' '));
  SpecifiedInput most = specified();
  // A share of 99.9 % must still print three separate sand lines, even though the third sand has
  // no share.
  most.ssNpro = {99.9, 0.1, 0};
  EXPECT_TRUE(specifiedMix(most).page5[17].startsWith(QStringLiteral("       모래3의 질량=")));
}

// The generator is held by shared pointer so that copies of the returned function continue one
// sequence. A copied generator would replay the same draws.
Uniform seeded(unsigned seed) {
  auto gen = std::make_shared<std::mt19937>(seed);
  return [gen] { return std::uniform_real_distribution<double>(0, 1)(*gen); };
}

TEST(BasisGeneration, InvariantsOverSeeds) {
  GenerationInput in{150, 20, 15, 4.5, 46, 185, 45, 175, 4.5, 1.5, 1.2, 3.0};
  for (unsigned seed = 1; seed <= 200; ++seed) {
    const Generated g = generateBatches(in, seeded(seed));
    for (double s : g.sl) EXPECT_EQ(std::fmod(s, 5.0), 0) << seed;
    EXPECT_LE(std::abs(g.sl[0] - 150), 25) << seed;
    EXPECT_GE(g.sl[2], 150);
    EXPECT_LE(g.sl[2], 165);
    EXPECT_GT(g.ar[0], 4.0 - 1e-9);
    EXPECT_LE(g.ar[0], 4.5);
    EXPECT_EQ(g.ar[2], 4.5);
    EXPECT_EQ(g.sa[0], 46);
    EXPECT_EQ(g.sa[1], 45.5);
    EXPECT_EQ(g.sa[2], 45);
    EXPECT_EQ(g.wa[0], 185);
    EXPECT_EQ(g.wa[2], 175);
    EXPECT_EQ(std::round(g.wa[1]), g.wa[1]);
    // Stays 955 although the drawn air varies, because the volume comes from the specified air:
    // 1000 - 4.5 x 10.
    for (double su : g.su) EXPECT_EQ(su, 955);
  }
}

TEST(BasisGeneration, NoAirWaterLeavesBatchTwoAir) {
  GenerationInput in{150, 20, 15, 4.5, 46, 185, 45, 175, 4.5, 1.5, 1.2, 0};
  // Scripted draws make the result exact; the index wraps, so the function may draw more than five
  // times.
  double draws[] = {0.9, 0.5, 0.2, 0.5, 0.4};
  int i = 0;
  const Generated g = generateBatches(in, [&] { return draws[i++ % 5]; });
  EXPECT_DOUBLE_EQ(g.ar[1], 4.5 + 0.3 * 0.5);
  // W' of 0 (no water at all): no division by zero
  GenerationInput dry{150, 20, 15, 4.5, 0, 0, 0, 0, 4.5, 0, 0, 0};
  const Generated d = generateBatches(dry, seeded(3));
  for (double s : d.sl) EXPECT_TRUE(std::isfinite(s));
  EXPECT_EQ(downTo5(152.7), 150);
  EXPECT_EQ(downTo5(155), 155);
}

// C/W is rounded to one decimal before the sums, giving 2.2, 2.0 and 1.8. Least squares then gives
// B = (3 x 182 - 6 x 90) / (3 x 12.08 - 36) = 6 / 0.24 = 25 and A = (90 - 25 x 6) / 3 = -20.
// Unrounded C/W would change both.
TEST(BasisFit, WorkedExample) {
  const Fit f = fitStrengthLine({45, 50, 55}, {35, 30, 25}, 30, 50);
  EXPECT_DOUBLE_EQ(f.cw[0], 2.2);
  EXPECT_DOUBLE_EQ(f.cw[2], 1.8);
  EXPECT_EQ(f.aa, "12.0800");
  EXPECT_EQ(f.a, " 6.00");
  EXPECT_EQ(f.aM, " 182.00");
  EXPECT_EQ(f.M, "  90.0");
  EXPECT_EQ(f.A, "  -20.0000");
  EXPECT_EQ(f.B, "   25.0000");
  EXPECT_EQ(f.cwt, " 2.000");
  EXPECT_EQ(f.wcBox, " 50.0");
  const QStringList nn = f.nn.split('\r');
  ASSERT_EQ(nn.size(), 10);
  EXPECT_EQ(nn[0], " [aa] = 2.20x2.20 + 2.00x2.00 + 1.80x1.80= 12.0800");
  EXPECT_EQ(nn[1], " [a]  = 2.20+2.00+1.80 =  6.00");
  EXPECT_EQ(nn[3], " [M]  = 35.0 + 30.0 + 25.0 =   90.0");
  EXPECT_EQ(nn[6], " 30.0 =   -20.0000 +    25.0000 x C/W");
  EXPECT_EQ(nn[8], QString(10, ' '));
  // The closing 50.0 is the adjusted W/C passed in, not the solved one, as the call with 0 further
  // down shows.
  EXPECT_EQ(nn[9], " W/C = 1 /  2.000 x 100 = 50.0");
  EXPECT_FALSE(f.nn.contains('\n'));
  EXPECT_EQ(fitStrengthLine({60, 65, 70}, {1, 1, 1}, 1, 0).cw, (std::array<double, 3>{1.7, 1.5, 1.4}));
  // empty adjusted W/C
  EXPECT_TRUE(fitStrengthLine({45, 50, 55}, {35, 30, 25}, 30, 0).nn.endsWith(" 0.0"));
}

// Equal W/C leave a zero denominator for the slope, and equal strengths give slope 0, so C/W
// cannot be solved. Both show as asterisks filling the field width, not as a 0 that could pass for
// a result.
TEST(BasisFit, DegenerateFitsShowAsterisks) {
  const Fit equal = fitStrengthLine({50, 50, 50}, {30, 30, 30}, 30, 0);
  EXPECT_EQ(equal.A, "**********");
  EXPECT_EQ(equal.B, "**********");
  const Fit flat = fitStrengthLine({45, 50, 55}, {30, 30, 30}, 30, 0);
  EXPECT_EQ(flat.cwt, "******");
  EXPECT_EQ(flat.wcBox, "*****");
  const Fit none = fitStrengthLine({0, 0, 0}, {0, 0, 0}, 0, 0);
  EXPECT_FALSE(none.nn.contains("nan"));
  const QString ex = basisExplanation();
  EXPECT_EQ(ex.count('\r'), 12);
  EXPECT_FALSE(ex.contains('\n'));
  EXPECT_EQ(ex.split('\r')[4], QString(30, ' '));
}

TEST(BasisChart, AxesAndDatasheet) {
  const ChartAxes a = chartAxes({45, 50, 55}, {35, 30, 25}, 30);
  EXPECT_EQ(a.minX, 40);
  EXPECT_EQ(a.maxX, 60);
  EXPECT_EQ(a.minY, 20);
  EXPECT_EQ(a.maxY, 45);
  EXPECT_EQ(chartAxes({45, 50, 55}, {38.2, 30, 25}, 33.7).minY, 26);
  EXPECT_EQ(chartAxes({45, 50, 55}, {38.2, 30, 25}, 33.7).maxY, 45);
  // The last four columns trace the target's guide line: from (50, 30) down to the axis minimum
  // 20, back up, then across to the left edge at 40.
  EXPECT_EQ(chartDatasheet({45, 50, 55}, {35, 30, 25}, 50, 30),
            "\t45.00\t50.00\t55.00\t 50.0\t 50.0\t 50.0\t 40.0\r\n"
            "\t 35.0\t 30.0\t 25.0\t     \t     \t     \t     \r\n"
            "\t     \t     \t     \t30.0\t20.0\t30.0\t30.0\r\n");
}

TEST(BasisChart, FrameDragAndPick) {
  const ChartFrame f = chartFrame({45, 50, 55}, {35, 30, 25}, 30, 50);
  EXPECT_NEAR(f.x[0], 814.76, 1e-9);
  EXPECT_NEAR(f.y[2], 494, 1e-9);
  // a release 17 px higher lifts batch 3 by 20
  EXPECT_DOUBLE_EQ(f.strengthAt(477), 45.0);
  // The 3 px limit applies to each axis separately, so a corner offset of 3 and 3 still hits
  // although it is over 4 px away.
  EXPECT_EQ(f.pick(f.x[0] + 3, f.y[0] - 3), 1);
  EXPECT_EQ(f.pick(f.x[0] + 4, f.y[0]), 0);
  EXPECT_EQ(f.pick(f.x[2], f.y[2] + 4), 0);
  EXPECT_EQ(f.pick(f.x[3], f.y[3]), 2);  // target sits on batch 2: the lower number wins
  EXPECT_EQ(f.pick(10, 10), 0);
  // no target W/C: the target cannot be picked, nothing is infinite
  const ChartFrame z = chartFrame({0, 0, 0}, {0, 0, 0}, 30, 0);
  for (double x : z.x) EXPECT_TRUE(std::isfinite(x));
}

TEST(BasisScatter, MeansAreKept) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    for (int d : {0, 1, 2}) {
      const auto up = scatterUp(30, d, seeded(seed));
      // The mean is compared after rounding to d decimals, so the three strengths need not sum to
      // exactly 90.
      EXPECT_NEAR(batchMean(up[0], up[1], up[2], d), 30, 1e-9);
      EXPECT_GE(up[0], 30);
      EXPECT_LE(up[1], 30);
      const auto dn = scatterDown(30, d, seeded(seed));
      EXPECT_LE(dn[0], 30);
      EXPECT_NEAR(batchMean(dn[0], dn[1], dn[2], d), 30, 1e-9);
      if (d == 0) {
        for (double s : up) EXPECT_EQ(s, std::round(s));
      }
    }
    const auto drag = scatterDrag(45, seeded(seed));
    EXPECT_NEAR(batchMean(drag[0], drag[1], drag[2], 1), 45, 1e-9);
    // The band covers just the first two strengths. The third has to restore the mean and may fall
    // outside: 44.3 twice needs 46.4, above the upper limit of about 45.8.
    for (int i = 0; i < 2; ++i) {
      EXPECT_GE(drag[i], 45 * (1 - 0.0162));
      EXPECT_LE(drag[i], 45 * (1 + 0.0182));
    }
  }
}

}  // namespace
}  // namespace basis
