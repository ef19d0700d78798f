/*
 * Runs the report's sections on small fixed inputs and compares the printed lines, and the numbers
 * behind them, with expected figures. Each section writes into a Lines map, where the tests look
 * lines up by key. Reading with [] inserts a missing key as an empty string, so isEmpty() also
 * holds for a line never written; only contains() tells the two apart. Randomness enters through
 * the Uniform argument, so a fixed seed gives the same run each time.
 */
#include "mix/basis/report.h"

#include <gtest/gtest.h>

#include <random>

namespace basis {
namespace {

// The generator sits behind a shared_ptr because the lambda is not mutable and could not advance a
// generator held by value. Copies of the returned source therefore draw from one sequence, in [0,
// 1).
Uniform seeded(unsigned seed) {
  auto gen = std::make_shared<std::mt19937>(seed);
  return [gen] { return std::uniform_real_distribution<double>(0, 1)(*gen); };
}

ReportInput report() {
  ReportInput in;
  in.gmax = "25";
  in.hc = 24;
  in.sslmp = 150;
  in.vv = 4.5;
  in.wcp = 50.1;
  in.bbja = 0.61, in.bbmo = 0.28, in.kkgd1 = 32;
  in.ssbijuN = {2.6, 2.55, 0}, in.ssNpro = {70, 30, 0};
  in.ccbij = {3.15, 0, 2.9, 0};
  in.hhsy = {0, 20, 0};
  return in;
}

// With a deviation of 3.0, 24 + 1.34 x 3 = 28.02, kept as 28.0, and the factor is 28.0 / 24 =
// 1.1667, printed 1.17. The 28-day line must end in the kept strength: the printed product 24 x
// 1.17 would be 28.08.
TEST(BasisReport, RequiredStrengthLines) {
  ReportInput in = report();
  in.pjpc = 3.0;
  Lines l;
  const ReportStrength s = sections1to5(in, l);
  EXPECT_DOUBLE_EQ(s.bgado, 28.0);
  EXPECT_NEAR(s.hjs, 28.0 / 24, 1e-12);
  EXPECT_EQ(l["PRT103"], QStringLiteral("        1) 배합강도 Fcr=Fck1.34s :  24+1.34x3.00= 28.0N/㎟ "));
  EXPECT_TRUE(l["PRT104"].endsWith(QStringLiteral("= 27.5N/㎟ ")));
  EXPECT_TRUE(l["PRT105"].endsWith(QStringLiteral("Fcr = 28.0N/㎟ ")));
  EXPECT_TRUE(l["PRT121"].contains(QStringLiteral("할증계수는 1.17 으로")));
  EXPECT_EQ(l["PRT122"], QStringLiteral("       28일강도=  24 x 1.17= 28.0N/㎟"));

  // A deviation of 0 selects the factor instead: the given strength comes back unchanged, and 24 x
  // 1.17 + 1.5 = 29.58 prints as 29.6.
  in.pjpc = 0;
  in.hjs = 1.17, in.aaod = 1.5, in.bgado = 29.6;
  Lines z;
  const ReportStrength s0 = sections1to5(in, z);
  EXPECT_DOUBLE_EQ(s0.bgado, 29.6);
  EXPECT_EQ(z["PRT103"], QStringLiteral("        1) 배합강도 Fcr=Fck x 1.17=  29.6N/㎟ "));
  EXPECT_TRUE(z["PRT104"].isEmpty());
  EXPECT_TRUE(z["PRT105"].isEmpty());
  EXPECT_EQ(z["PRT122"], QStringLiteral("       28일강도=  24 x 1.17+ 1.5= 29.6N/㎟"));
}

TEST(BasisReport, ConclusionAdmixtureAndBlanking) {
  ReportInput in = report();
  Lines a;
  // 55.0 and 54.9 pin both sides of the limit: 55.0 itself still gives the economy wording. The
  // same map is reused, so a later run has to overwrite the earlier text.
  in.wcp = 55.0;
  sections1to5(in, a);
  EXPECT_TRUE(a["LWC2"].contains(QStringLiteral("경제성")));
  in.wcp = 54.9;
  sections1to5(in, a);
  EXPECT_TRUE(a["LWC2"].contains(QStringLiteral("구조물")));
  EXPECT_EQ(a["APR"], QString(50, ' '));
  EXPECT_TRUE(a["PRT109"].endsWith(QString(50, ' ')));
  // An amount of 0 prints as spaces of the same width, so the unit stays in its column.
  EXPECT_TRUE(a["PRT113"].endsWith(QStringLiteral(",  S3사용량:    %")));
  EXPECT_TRUE(a["PRT1161"].endsWith(QStringLiteral("     ,  C2사용량:     %")));
  EXPECT_TRUE(a["PRT1162"].endsWith(QStringLiteral("2.90,  C3사용량:20.0%")));
  EXPECT_EQ(a["TITLE"], QStringLiteral("  콘크리트 배합 산출자료"));
  in.adm = 1;
  in.aadq = {0.8, 0, 0};
  sections1to5(in, a);
  EXPECT_EQ(a["APR"], QStringLiteral("AE 감수제 표준형(시멘트질량 x 0.80 %)"));
  // an unknown mix code: blank size, strength 0, no division by zero
  in.gmax.clear();
  in.hc = 0;
  in.pjpc = 3;
  const ReportStrength s = sections1to5(in, a);
  EXPECT_EQ(s.hjs, 0);
}

TEST(BasisReport, CivilFormulaAndSlumpTerm) {
  ReportInput in = report();
  in.building = false;
  // The negative constant is subtracted: 25 / (30 - -20) = 0.5, printed as 50.0%.
  in.bunja = -20, in.bunmo = 25, in.bgado = 30, in.wcp = 50;
  in.sso = 10, in.ppsl = 80, in.sssj = 1, in.sasl = 8;
  Lines l;
  sections1to5(in, l);
  EXPECT_EQ(l["TWCPR2"], QStringLiteral("  W/C = 25.0/(30.00- -20) = 50.0%         "));
  EXPECT_EQ(l["PRT121"], QString(41, ' ') + l["TWCPR2"]);
  EXPECT_TRUE(l["PRT127"].isEmpty());
  EXPECT_EQ(l["PRT204"], QStringLiteral("     2) SLUMP에 대한 보정 = (150+ 10- 80)/10 x1.00= 8.00 %"));
}

// The second value acts as an air percentage: 4.5 gives 1.35 L in a batch of 30 L.
Densities dens() { return Densities{3.15, 4.5, 2.6, 2.65, 0.8}; }

TEST(BasisReport, SpecimenBatches) {
  TrialBatches t;
  t.sa = {46, 45.5, 45};
  t.wa = {185, 182, 180};
  t.sl = {140, 145, 150};
  t.ar = {4.2, 4.7, 4.5};
  t.mi = {30, 30, 30};
  t.wc = {40, 45, 50};
  t.pyar = 4.5;
  BatchFactors f{45, 150, 1.2, 3, 0.5, 1.5};
  // Only the air depends on the draws here, so many seeds are tried. Its upper limit widens by 0.3
  // per batch: 4.8, 5.1, then 5.4.
  for (unsigned seed = 1; seed <= 50; ++seed) {
    Lines l;
    const auto s = section7(t, f, dens(), 2, {0, 0, 0}, true, seeded(seed), l);
    EXPECT_EQ(s[0].sa, 44);
    EXPECT_EQ(s[1].sa, 45);
    EXPECT_EQ(s[2].sa, 46);
    EXPECT_EQ(s[0].wa, 179);
    EXPECT_EQ(s[1].wa, 180);
    EXPECT_EQ(s[2].wa, 182);
    EXPECT_EQ(s[0].slump, 145);
    EXPECT_EQ(s[1].slump, 150);
    EXPECT_EQ(s[2].slump, 150);
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(s[k].air, 4.5);
      EXPECT_LE(s[k].air, 4.5 + 0.3 * (k + 1));
    }
  }
  // A third trial slump of 152 instead of 150 moves the first specimen from 145 to 150.
  t.sl[2] = 152;
  Lines l;
  const auto s = section7(t, f, dens(), 2, {0, 0, 0}, true, seeded(7), l);
  for (const auto& x : s) EXPECT_EQ(x.slump, 150);
  // without generation the stored slumps stay
  const auto kept = section7(t, f, dens(), 2, {140, 145, 155}, false, seeded(7), l);
  EXPECT_EQ(kept[2].slump, 155);
  EXPECT_EQ(l["PRT4183"], QStringLiteral("    슬  럼 프  :  155"));
  // a source that never lands in (0.5, 1) does not hang
  section7(t, f, dens(), 2, {0, 0, 0}, true, [] { return 0.1; }, l);
}

TEST(BasisReport, BatchQuantities) {
  // Water is 180 x 30 / 1000 = 5.40, and cement is 180 / 0.45 = 400 per cubic metre, so 12.00 for
  // 30 L.
  const BatchQty q = specimenQuantities(30, 180, 45, 45, dens());
  EXPECT_DOUBLE_EQ(q.ww, 5.40);
  EXPECT_DOUBLE_EQ(q.cw, 12.00);
  const BatchQty tq = trialQuantities(30, 180, 45, 45, dens());
  EXPECT_DOUBLE_EQ(tq.ww, 5.40);
  EXPECT_DOUBLE_EQ(tq.cw, 12.00);
  // 12.00 / 3.15 rounds to 3.81, and the aggregate volume is what remains: 30 - 5.40 - 3.81 - 1.35
  // = 19.44.
  EXPECT_DOUBLE_EQ(tq.cv, 3.81);
  EXPECT_DOUBLE_EQ(tq.av, 1.35);
  EXPECT_DOUBLE_EQ(tq.gv, 19.44);
  // 120 L keeps its third digit in the aggregate volume
  const BatchQty big = trialQuantities(120, 180, 45, 45, dens());
  EXPECT_GT(big.gv, 70);
  const BatchQty bigS = specimenQuantities(120, 180, 45, 45, dens());
  EXPECT_DOUBLE_EQ(bigS.av, 5.4);
  // a W/C of 0: no division by zero
  EXPECT_EQ(trialQuantities(30, 180, 0, 45, dens()).cw, 0);

  // The W/C values are left at 0 here, so section6 also has to get through its lines with a zero
  // ratio.
  TrialBatches t;
  t.sa = {46, 45.5, 45};
  t.wa = {185, 182, 180};
  t.sl = {140, 145, 150};
  t.ar = {4.2, 4.7, 4.5};
  t.mi = {30, 30, 120};
  t.bi = {QStringLiteral("불량"), QStringLiteral("불량"), QStringLiteral("양호")};
  t.pyar = 4.5;
  Lines l;
  section6(t, BatchFactors{45, 150, 1.2, 3, 0.5, 1.5}, dens(), l);
  EXPECT_EQ(l["PRT3051"], QStringLiteral("        1) 물 의    질       량 :185x 30/1000 =5.55   Kg/m3 "));
  EXPECT_TRUE(l["PRT3093"].contains(QStringLiteral(":120-")));
  EXPECT_TRUE(l["PRT3163"].endsWith(QStringLiteral("양호")));
  EXPECT_TRUE(l.contains("PRT3271"));
  EXPECT_TRUE(l.contains("PRT3272"));
  EXPECT_FALSE(l.contains("PRT3183"));
  // -0.3 x 0.5 = -0.15 rounds away from zero, though binary holds it just above.
  EXPECT_EQ(l["PRT3231"], QStringLiteral("         ① 공 기 량  보정  :  -( 4.2-( 4.5))/1 x 0.5=-0.2 % "));
  EXPECT_EQ(l["PRT3271"], QStringLiteral("         (2) 단위수량:182 Kg "));
}

}  // namespace
}  // namespace basis
