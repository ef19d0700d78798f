/*
 * Exercises finenessSheet and its helpers volumesAgree, r2 and r3 on one set of readings worked by
 * hand. Most tests start from example(), change the readings under study and compare the new sheet
 * with fixed numbers or with the sheet of the unchanged example. The expected values fix where
 * rounding happens, so moving a rounding step in the calculation shows up here.
 */
#include "lab/binder/fineness.h"

#include <gtest/gtest.h>

#include "platform/num/num.h"

namespace binder {
namespace {

// A calibration and a test worked through by hand.
FinenessReadings example() {
  FinenessReadings r;
  r.cell1 = 50.00, r.cell2 = 50.10, r.su1 = 130.00, r.su2 = 130.15;
  r.cime1 = 52.80, r.cime2 = 52.90, r.scime1 = 82.10, r.scime2 = 82.19;
  r.d = 13.53;
  r.rhoS = 3.15, r.rho = 3.15, r.epsS = 0.500, r.eps = 0.530, r.b = 0.9;
  r.tS = 45, r.t = 52, r.etaS = 0.0001808, r.eta = 0.0001820, r.sS = 3380;
  return r;
}

TEST(FinenessSheet, TheWorkedExample) {
  const FinenessSheet s = finenessSheet(example());
  // Masses are plain differences, 130.00 - 50.00 and 82.10 - 52.80, hence the tolerance.
  EXPECT_NEAR(s.wa1, 80.00, 1e-9);
  EXPECT_NEAR(s.wa2, 80.05, 1e-9);
  EXPECT_NEAR(s.wb1, 29.30, 1e-9);
  EXPECT_NEAR(s.wb2, 29.29, 1e-9);
  // (80.00 - 29.30) / 13.53 = 3.74723, kept as 3.7472.
  EXPECT_DOUBLE_EQ(s.v1, 3.7472);
  EXPECT_DOUBLE_EQ(s.v2, 3.7517);
  EXPECT_DOUBLE_EQ(s.error, 0.0045);
  EXPECT_EQ(s.verdict, kPass);
  EXPECT_DOUBLE_EQ(s.v, 3.7495);  // 3.74945 held in binary just below the half
  EXPECT_DOUBLE_EQ(s.ws, 5.9055);
  EXPECT_DOUBLE_EQ(s.s, 4281.3);  // the unrounded roots would give 4286.8
  // Only the times count in s1: 3380 x 7.21 / 6.71 = 3631.9.
  EXPECT_DOUBLE_EQ(s.s1, 3631.9);
  // s2 is s times √(0.0001808 / 0.0001820), about 0.9967.
  EXPECT_DOUBLE_EQ(s.s2, 4267.1);
}

TEST(FinenessSheet, AgreementOfTheBedVolumesDecimalExactly) {
  EXPECT_TRUE(volumesAgree(3.7030, 3.7080));  // binary difference 0.0050000000000003
  EXPECT_FALSE(volumesAgree(3.7030, 3.7081));
  EXPECT_TRUE(volumesAgree(3.7472, 3.7472));
  // The same through the readings: D 10.00, V 3.7030 and 3.7080.
  FinenessReadings r = example();
  r.d = 10.00;
  r.cell1 = 0, r.su1 = 37.030, r.cime1 = 0, r.scime1 = 0;
  r.cell2 = 0, r.su2 = 37.080, r.cime2 = 0, r.scime2 = 0;
  FinenessSheet s = finenessSheet(r);
  EXPECT_DOUBLE_EQ(s.v1, 3.7030);
  EXPECT_DOUBLE_EQ(s.v2, 3.7080);
  EXPECT_DOUBLE_EQ(s.error, 0.005);
  EXPECT_EQ(s.verdict, kPass);
  // One thousandth more mercury gives 3.7081, the first 4-decimal volume past the limit.
  r.su2 = 37.081;
  s = finenessSheet(r);
  EXPECT_DOUBLE_EQ(s.error, 0.0051);
  EXPECT_EQ(s.verdict, kFail);
}

TEST(FinenessSheet, SecondDeterminationMissing) {
  FinenessReadings r = example();
  r.cell2 = r.su2 = r.cime2 = r.scime2 = 0;
  const FinenessSheet s = finenessSheet(r), full = finenessSheet(example());
  EXPECT_EQ(s.v2, 0);
  EXPECT_EQ(s.verdict, kFail);
  // The missing volume still counts as 0 in the mean, giving 1.8736; the surfaces don't use the
  // volume and stay as they were.
  EXPECT_DOUBLE_EQ(s.v, num::round(3.7472 / 2, 4));
  EXPECT_DOUBLE_EQ(s.s, full.s);
  EXPECT_DOUBLE_EQ(s.s1, full.s1);
  EXPECT_DOUBLE_EQ(s.s2, full.s2);
}

TEST(FinenessSheet, ViscosityOnlyMovesS2) {
  FinenessReadings r = example();
  // Equal viscosities make the ratio 1, so s2 falls back to s.
  r.eta = r.etaS;
  EXPECT_DOUBLE_EQ(finenessSheet(r).s2, finenessSheet(r).s);
  r.etaS = 0.0002;
  EXPECT_NE(finenessSheet(r).s2, finenessSheet(example()).s2);
  EXPECT_DOUBLE_EQ(finenessSheet(r).s, finenessSheet(example()).s);
}

TEST(FinenessSheet, ZeroDivisorsAndNegativeRootsGiveZero) {
  const FinenessSheet blank = finenessSheet(FinenessReadings{});
  for (double v : {blank.v1, blank.v2, blank.v, blank.ws, blank.w, blank.s, blank.s1, blank.s2}) EXPECT_EQ(v, 0);
  // Two volumes of 0 differ by 0, which is within the limit.
  EXPECT_EQ(blank.verdict, kPass);
  FinenessReadings r = example();
  r.eta = 0;  // √η divides
  EXPECT_EQ(finenessSheet(r).s2, 0);
  r = example();
  r.eps = -0.5;  // √(ε³) of a negative
  EXPECT_EQ(r3(-0.5), 0);
  EXPECT_EQ(finenessSheet(r).s, 0);
  r = example();
  r.b = r.eps;  // b − ε
  EXPECT_EQ(finenessSheet(r).s, 0);
  EXPECT_EQ(r2(-4), 0);
  EXPECT_DOUBLE_EQ(r2(52), 7.21);
  EXPECT_DOUBLE_EQ(r3(0.53), 0.386);
}

}  // namespace
}  // namespace binder
