/*
 * Checks the trial batch arithmetic on hand-worked numbers, from the single steps to whole runs.
 * One set of series values and one small set of design tables feed the tests, and a test that
 * needs another case changes its own copy. The step tests call the strength, trial, batch and base
 * functions directly; the run tests pass neutral trial cells through trialBatches, so that what
 * differs between rows comes from the base mixes alone. The last two tests put a zero in the ratio
 * formula and look at which rows stay blank.
 */
#include "mix/standard/trial30.h"

#include <gtest/gtest.h>

namespace standard {
namespace {

TrialBasics basics() {
  TrialBasics b;
  // In order KSU1, KSU2, AOD and KGD1. The ratio is 100 x 0.61 / (F / 32 + 0.34): a required
  // strength of 30.9 gives 46.7, and 24 gives 56.0.
  b.wc = {0.61, 0.34, 0, 32};
  b.sfm = 2.8;
  b.vv = 4.5;
  b.vv1 = 4.5;
  b.sm1 = 8;
  b.air1 = -0.5;
  b.air = 3;
  b.ss = 1.2;
  b.jan = 1.5;
  b.av = {4.5, 4.5, 4.5};
  b.adq1 = 0.8;
  b.cbij = 3.15;
  b.hsy = 2.2;
  b.sbij = 2.6;
  b.gbij = {2.65, 2.65, 2.65};
  return b;
}

// Sizes 20 and 25 at F 24 with s 3.5, 40 mm at F 24 with s 0 (c 46.7 against 56.0).
SeriesTables tables() {
  SeriesTables t;
  t.gsa = {{"20", 24, 8, 45}, {"25", 24, 8, 44}, {"40", 24, 8, 42}};
  t.gw = {{"20", 24, 8, 175}, {"25", 24, 8, 170}, {"40", 24, 8, 165}};
  t.hgesu = {{20, 0, 50, 1, 3.5}, {25, 0, 50, 1, 3.5}, {40, 0, 50, 1, 0}};
  t.fly = {{20, 0, 50, 10, 0}, {25, 0, 50, 10, 0}, {40, 0, 50, 20, 0}};
  return t;
}

// A trial measured exactly at the design air and slump, with no S/A correction, makes each
// correction term 0, so the carried values must come through all three trials unchanged.
TrialCells neutralCells(const TrialBasics& b) {
  TrialCells c;
  for (auto& trial : c)
    for (TrialCell& cell : trial) cell = {b.vv, b.sm1, 0};
  return c;
}

TEST(StandardTrial30, RequiredStrengthIsTheLargestTerm) {
  const auto t = requiredStrengthTerms(24, 3.5);
  // 0.85 x 24 + 10.5 = 30.9, 24 + 10.5 / 1.732 = 30.1, 24 + 4.69 = 28.7 and 20.5 + 8.155 = 28.7,
  // each rounded to one decimal.
  const std::array<double, 4> want = {30.9, 30.1, 28.7, 28.7};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(t[i], want[i]) << i;
  EXPECT_DOUBLE_EQ(requiredStrength(24, 3.5), 30.9);
}

TEST(StandardTrial30, WorkedTrialStep) {
  const TrialStep s = trialStep(basics(), 45, 175, {5.5, 10, 1});
  // 45 + 1 - 0.5 = 45.5, and the half rounds up to 46; the change of 1 is counted from the rounded
  // S/A.
  EXPECT_EQ(s.sa, 46);
  EXPECT_DOUBLE_EQ(s.change, 1);
  // One point of air too much at 3 % of 175 is 5.25, rounded to -5.3; 2 cm of slump too much at
  // 1.2 % each is -4.2. With 1 x 1.5 for the S/A change the water is 175 - 5.3 - 4.2 + 1.5 = 167.
  EXPECT_DOUBLE_EQ(s.airWater, -5.3);
  EXPECT_DOUBLE_EQ(s.slumpWater, -4.2);
  EXPECT_EQ(s.unitWater, 167);
}

TEST(StandardTrial30, TrialLeftAtZeroCorrectsAsMeasuredZero) {
  const TrialBasics b = basics();
  const TrialStep same = trialStep(b, 45, 175, {b.vv, b.sm1, 0});
  EXPECT_EQ(same.sa, 45);
  EXPECT_EQ(same.unitWater, 175);
  const TrialStep zero = trialStep(b, 45, 175, {});
  // S/A: R0(45 + R1(-4.5 x -0.5)) = R0(47.3); water: 175 + 23.6 + 16.8 + R1(2 x 1.5).
  EXPECT_EQ(zero.sa, 47);
  EXPECT_DOUBLE_EQ(zero.airWater, 23.6);
  EXPECT_DOUBLE_EQ(zero.slumpWater, 16.8);
  EXPECT_EQ(zero.unitWater, 218);
}

TEST(StandardTrial30, WorkedBatch) {
  Batch30 m;
  ASSERT_TRUE(batch30(basics(), 175, 45, 50, 20, 2, m));
  // 175 kg per cubic metre x 0.03 = 5.25; at a ratio of 50 % the binder is 10.5, of which 20 % is
  // mineral.
  EXPECT_DOUBLE_EQ(m.water, 5.25);
  EXPECT_DOUBLE_EQ(m.binder, 10.5);
  EXPECT_DOUBLE_EQ(m.mineral, 2.1);
  EXPECT_DOUBLE_EQ(m.cement, 8.4);
  EXPECT_DOUBLE_EQ(m.chemical, 0.084);
  // 30 litres less 1.35 of air, 5.25 of water and 8.4 / 3.15 + 2.1 / 2.2 = 3.621 of powder.
  EXPECT_DOUBLE_EQ(m.volume, 19.779);
  // The sand volume is rounded before the density is applied: 19.779 x 0.45 becomes 8.901, and x
  // 2.6 gives 23.143, where the unrounded product would give 23.141. The coarse part is the rest,
  // 10.878 x 2.65.
  EXPECT_DOUBLE_EQ(m.sand, 23.143);
  EXPECT_DOUBLE_EQ(m.coarse, 28.827);
}

TEST(StandardTrial30, NoMineralAdmixtureAndZeroDensities) {
  TrialBasics b = basics();
  b.hsy = 0;
  Batch30 m;
  ASSERT_TRUE(batch30(b, 175, 45, 50, 0, 0, m));
  EXPECT_EQ(m.mineral, 0);
  EXPECT_DOUBLE_EQ(m.cement, m.binder);
  // 30 - 1.35 - 5.25 - R3(10.5 / 3.15)
  EXPECT_DOUBLE_EQ(m.volume, 20.067);
  b.cbij = 0;
  ASSERT_TRUE(batch30(b, 175, 45, 50, 0, 0, m));
  // With the cement density at 0 as well, only air and water are taken off: 30 - 1.35 - 5.25.
  EXPECT_DOUBLE_EQ(m.volume, 23.4);
  EXPECT_FALSE(batch30(b, 175, 45, 0, 0, 0, m));
  // The same batch held masses from the call before, so this also shows that a refused call clears
  // them.
  EXPECT_EQ(m.binder, 0);
}

TEST(StandardTrial30, BaseSaWithFractionIsCarriedWhole) {
  TrialBasics b = basics();
  b.js[0] = 2;  // d = 2 with every other term 0 at c 55
  SeriesTables t = tables();
  t.gsa[0].chs = 45.5;
  const BaseMix m = baseMix(b, t, 0);
  EXPECT_DOUBLE_EQ(m.saCorrection, 2 + 0 + /* R1((46.7 - 55) / 5 x 0) */ 0);
  EXPECT_DOUBLE_EQ(m.sa, 47.5);
  // 45.5 + 2 = 47.5 stays as it is in the base mix, but the trials start from the whole number.
  EXPECT_EQ(m.carriedSa, 48);
  // U0 = R0(175 + 0 + R1(2 x 1.5)).
  EXPECT_EQ(m.carriedWater, 178);
}

TEST(StandardTrial30, TrialRowsUseTheFortyMillimetreRatioAndShare) {
  const TrialBasics b = basics();
  const TrialRun run = trialBatches(b, tables(), neutralCells(b));
  ASSERT_TRUE(run.ok());
  EXPECT_DOUBLE_EQ(run.rows[0].wc, 46.7);
  EXPECT_DOUBLE_EQ(run.rows[2].wc, 56.0);
  EXPECT_DOUBLE_EQ(run.c40, 56.0);
  EXPECT_DOUBLE_EQ(run.p40, 20);
  // The base row of 20 mm keeps its own share of 10 %. The tolerance leaves room for masses
  // rounded to three decimals.
  EXPECT_NEAR(run.rows[0].batch.mineral, run.rows[0].batch.binder * 0.1, 0.0011);
  for (int row = 3; row < kResultRows; ++row) {
    ASSERT_TRUE(run.rows[row].valid) << row;
    EXPECT_DOUBLE_EQ(run.rows[row].wc, 56.0) << row;
    EXPECT_NEAR(run.rows[row].batch.mineral, run.rows[row].batch.binder * 0.2, 0.0011) << row;
  }
  // Neutral trials keep each size's carried S/A and unit water.
  for (int i = 0; i < kSizeCount; ++i) {
    EXPECT_EQ(run.carriedSa[i], run.base[i].carriedSa);
    EXPECT_EQ(run.carriedWater[i], run.base[i].carriedWater);
    // Rows 9 to 11 are the third trial, so the carried S/A has gone through every step by then.
    EXPECT_DOUBLE_EQ(run.rows[9 + i].sa, run.base[i].carriedSa);
  }
}

TEST(StandardTrial30, NoteTexts) {
  TrialBasics b = basics();
  b.wc.aod = 0.4;  // 40 mm: Fcr 24 + 0.4 gives 55.3
  const TrialRun run = trialBatches(b, tables(), neutralCells(b));
  EXPECT_EQ(run.tgk[0], "2.80");
  EXPECT_EQ(run.tgk[1], "55.3");
  EXPECT_EQ(run.tgk[2], " 8.0");
  EXPECT_EQ(run.tgk[3], " 4.5");
  b.wc.ksu1 = 0.06;  // c40 5.4: two decimals fit
  // 6 / 1.1025 = 5.4. The text is four characters wide, so 5.4 gets a second decimal while 55.3
  // has room for one.
  EXPECT_EQ(trialBatches(b, tables(), neutralCells(b)).tgk[1], "5.40");
}

TEST(StandardTrial30, ZeroCementStrengthLeavesRowsBlank) {
  TrialBasics b = basics();
  b.wc.kgd1 = 0;
  const TrialRun run = trialBatches(b, tables(), neutralCells(b));
  EXPECT_EQ(run.fault, WcFault::CementStrength);
  for (const ResultRow& row : run.rows) EXPECT_FALSE(row.valid);
  EXPECT_TRUE(run.tgk[1].isEmpty());
  // The note on the sand does not depend on the ratio and is still filled in.
  EXPECT_EQ(run.tgk[0], "2.80");
  EXPECT_TRUE(faultMessage(" 3", run.fault).contains("3번"));
  // Named as the design data screen shows it, not by its field.
  EXPECT_EQ(faultMessage(" 3", run.fault), QString::fromUtf8("3번 배합: 시멘트 강도 값이 0이므로 계산할 수 없습니다."));
  EXPECT_TRUE(faultMessage("3", WcFault::None).isEmpty());
}

TEST(StandardTrial30, ZeroRatioOnlyAtFortyBlanksTheTrialRows) {
  TrialBasics b = basics();
  SeriesTables t = tables();
  // 40 mm strength so high the denominator vanishes: R1(F)/32 + KSU2 = 0.
  b.wc.ksu2 = -1;
  t.gsa = {{"20", 24, 8, 45}, {"25", 24, 8, 44}, {"40", 32, 8, 42}};
  const TrialRun run = trialBatches(b, t, neutralCells(b));
  EXPECT_EQ(run.fault, WcFault::Denominator);
  EXPECT_TRUE(run.rows[0].valid);
  EXPECT_FALSE(run.rows[2].valid);
  // The trial rows of all sizes use the 40 mm ratio, so they go blank even where the size's own
  // base row is valid.
  for (int row = 3; row < kResultRows; ++row) EXPECT_FALSE(run.rows[row].valid) << row;
  EXPECT_TRUE(run.tgk[1].isEmpty());
}

}  // namespace
}  // namespace standard
