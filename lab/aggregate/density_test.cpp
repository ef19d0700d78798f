#include "lab/aggregate/density.h"

#include <gtest/gtest.h>

#include "lab/aggregate/record_fixture.h"
#include "platform/vars/vars.h"

namespace aggregate {
namespace {

using testing::degrees;
using testing::Record;
const QList<WaterRow> kWater = degrees(4, 31);

// The coarse example: one trial at 20 degrees.
Record coarseExample() {
  return Record("AGG40", {{"GSWT1", 2950.0}, {"GCSW1", 3000.0}, {"DSWT1", 2410.0}, {"CWT1", 520.0}, {"WON1", 20}});
}

TEST(CoarseDensity, TheExampleAndItsReverseEntry) {
  Record r = coarseExample();
  const DensityResult res = recalcDensity(DensityTest::AGG40, r.doc, kWater);
  EXPECT_EQ(r["WMIL1"], 0.9982);
  EXPECT_EQ(r["BIJUNG11"], 2.65);
  EXPECT_EQ(r["BIJUNG1"], 2.70);
  EXPECT_EQ(r["BIJUNG21"], 2.78);
  EXPECT_EQ(r["HUBSU1"], 1.69);
  EXPECT_EQ(res.mOvenDry, "2.65");
  EXPECT_EQ(res.mAbsorption, "1.69");
  // The second trial is blank: its temperature becomes 20, its results 0.
  EXPECT_EQ(r["WON2"], 20);
  EXPECT_EQ(r["WMIL2"], 0.9982);
  EXPECT_EQ(res.dSsd, 0);

  // The SSD density typed back: only the basket reading of trial 1 moves.
  reverseDensity(DensityTest::AGG40, r.doc, kWater, TypedResult::Ssd1);
  EXPECT_EQ(r["DSWT1"], 2410.9);
  EXPECT_EQ(r["GSWT1"], 2950.0);
  EXPECT_EQ(r["DSWT2"], 0);
  EXPECT_EQ(r["GSWT2"], 0);
  recalcDensity(DensityTest::AGG40, r.doc, kWater);
  EXPECT_EQ(r["BIJUNG1"], 2.70);
  EXPECT_EQ(r["BIJUNG11"], 2.66);
  EXPECT_EQ(r["BIJUNG21"], 2.78);
  EXPECT_EQ(r["HUBSU1"], 1.69);

  // An absorption typed back gives the oven-dry mass of that trial alone.
  r.set({{"HUBSU1", 1.20}});
  reverseDensity(DensityTest::AGG40, r.doc, kWater, TypedResult::Absorption1);
  EXPECT_EQ(r["GSWT1"], 2964.4);  // 300000 / 101.2
  EXPECT_EQ(r["DSWT1"], 2410.9);
}

TEST(CoarseDensity, ReverseEntryOfTheSecondTrialWithoutItsResult) {
  Record r = coarseExample();
  r.set({{"DSWT2", 1234.5}, {"GSWT2", 999.0}, {"CWT2", 520.0}});
  reverseDensity(DensityTest::AGG40, r.doc, kWater, TypedResult::Ssd2);  // BIJUNG2 0
  EXPECT_EQ(r["DSWT2"], 0);
  EXPECT_EQ(r["GSWT2"], 999.0);
  reverseDensity(DensityTest::AGG40, r.doc, kWater, TypedResult::Absorption2);  // HUBSU2 0
  EXPECT_EQ(r["GSWT2"], 0);
  EXPECT_EQ(r["DSWT1"], 2410.0);  // trial 1 untouched
  // Trial 1 without an SSD mass: the basket alone, an absorption of 0 the SSD mass.
  Record blank("AGG40", {{"CWT1", 520.0}, {"BIJUNG1", 2.7}, {"WON1", 20}, {"WMIL1", 0.9982}});
  reverseDensity(DensityTest::AGG40, blank.doc, kWater, TypedResult::Ssd1);
  EXPECT_EQ(blank["DSWT1"], 520.0);
  // An absorption of -100 would divide by zero: 0.
  blank.set({{"GCSW1", 3000.0}, {"HUBSU1", -100}});
  reverseDensity(DensityTest::AGG40, blank.doc, kWater, TypedResult::Absorption1);
  EXPECT_EQ(blank["GSWT1"], 0);
}

TEST(CoarseDensity, VerdictsJudgeTheSecondTrialAgainstTheMinimumWhenItWasMade) {
  const DensityLimits limits{2.50, 0.02, 3.0, 0.5};
  struct Case {
    DensityTrial t1, t2;
    bool failOvenDry, failAbsorption;
  } cases[] = {
      // 2.49 under the minimum, but with a trial 2 only trial 2 is compared;
      // the difference equals the tolerance.
      {{2.49, 2.6, 2.7, 1.0}, {2.51, 2.6, 2.7, 1.0}, false, false},
      {{2.49, 2.6, 2.7, 1.0}, {0, 0, 0, 0}, true, false},         // alone, trial 1 decides
      {{2.60, 2.6, 2.7, 1.0}, {2.57, 2.6, 2.7, 1.2}, true, false},  // 0.03 > 0.02; absorption diff 0.2
      {{2.60, 2.6, 2.7, 3.1}, {2.60, 2.6, 2.7, 2.6}, false, true},  // trial 1 absorption over, trial 2 under
      {{2.60, 2.6, 2.7, 3.0}, {0, 0, 0, 0}, false, false},         // equal to the limit passes
      // Only trial 2 made: the difference is trial 2's value.
      {{0, 0, 0, 0}, {2.60, 2.6, 2.7, 1.0}, true, true},
  };
  for (const Case& c : cases) {
    const DensityResult r = judgeDensity(DensityTest::AGG40, c.t1, c.t2, limits);
    EXPECT_EQ(r.failOvenDry, c.failOvenDry) << c.t1.ovenDry << " " << c.t2.ovenDry;
    EXPECT_EQ(r.failAbsorption, c.failAbsorption) << c.t1.absorption << " " << c.t2.absorption;
  }
  const DensityResult only2 = judgeDensity(DensityTest::AGG40, {}, {2.60, 2.64, 2.7, 1.0}, {2.5, 3.0, 3.0, 3.0});
  EXPECT_EQ(only2.mOvenDry, "1.30");
  EXPECT_EQ(only2.dSsd, 2.64);
  EXPECT_FALSE(only2.failSsd);
}

TEST(CoarseDensity, TemperatureDefaultsAndZeroDivisors) {
  struct Case {
    QVariant typed;
    double stored;
  } cases[] = {{3.9, 20}, {30.1, 20}, {QVariant(), 20}, {4.0, 4}, {30.0, 30}, {25.0, 25}};
  for (const Case& c : cases) {
    Record r("AGG40", {{"WON1", c.typed}});
    recalcDensity(DensityTest::AGG40, r.doc, kWater);
    EXPECT_EQ(r["WON1"], c.stored) << c.typed.toString().toStdString();
  }
  // B - C = 0 with B typed, and A - C = 0: 0, never inf or NaN.
  Record r("AGG40", {{"GSWT1", 1000.0}, {"GCSW1", 1000.0}, {"DSWT1", 1000.0}, {"CWT1", 0.0}});
  const DensityResult res = recalcDensity(DensityTest::AGG40, r.doc, kWater);
  EXPECT_EQ(r["BIJUNG11"], 0);
  EXPECT_EQ(r["BIJUNG1"], 0);
  EXPECT_EQ(r["BIJUNG21"], 0);
  EXPECT_EQ(res.mSsd, "0.00");
  // An oven-dry mass without its SSD mass: no densities, absorption -100.
  Record dry("AGG40", {{"GSWT1", 2950.0}});
  recalcDensity(DensityTest::AGG40, dry.doc, kWater);
  EXPECT_EQ(dry["BIJUNG11"], 0);
  EXPECT_EQ(dry["HUBSU1"], -100);
  // A temperature with no band keeps the stored water density.
  Record lastRow("AGG40", {{"WON1", 30.0}, {"WMIL1", 0.99}});
  recalcDensity(DensityTest::AGG40, lastRow.doc, degrees(4, 30));
  EXPECT_EQ(lastRow["WMIL1"], 0.99);
}

Record fineExample() {
  return Record("SAND", {{"GSWT1", 495.3}, {"DSWT1", 500.0}, {"GCSW1", 663.2}, {"CWT1", 974.8},
                         {"GSWT2", 495.0}, {"DSWT2", 500.0}, {"GCSW2", 663.0}, {"CWT2", 975.8},
                         {"GIBIJU", 2.5},  {"HUBIJU", 0.02}, {"GIHUB", 3.0},  {"HUHUB", 0.05}});
}

TEST(FineDensity, TheFlaskExample) {
  Record r = fineExample();
  const DensityResult res = recalcDensity(DensityTest::SAND, r.doc, kWater);
  EXPECT_EQ(r["WON1"], 20);
  EXPECT_EQ(r["WMIL2"], 0.9982);
  const double expect[][2] = {{2.62, 2.64}, {2.65, 2.67}, {2.69, 2.71}, {0.95, 1.01}};
  const char* fields[][2] = {{"BIJUNG11", "BIJUNG12"}, {"BIJUNG1", "BIJUNG2"}, {"BIJUNG21", "BIJUNG22"},
                             {"HUBSU1", "HUBSU2"}};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 2; ++k) EXPECT_EQ(r[fields[i][k]], expect[i][k]) << fields[i][k];
  EXPECT_EQ(res.mOvenDry, "2.63");
  EXPECT_EQ(res.mSsd, "2.66");
  EXPECT_EQ(res.mApparent, "2.70");
  EXPECT_EQ(res.mAbsorption, "0.98");
  EXPECT_EQ(res.dOvenDry, 0.02);
  EXPECT_EQ(res.dSsd, 0.02);
  EXPECT_EQ(res.dApparent, 0.02);
  EXPECT_EQ(res.dAbsorption, 0.06);
  EXPECT_FALSE(res.failOvenDry);
  EXPECT_FALSE(res.failSsd);
  EXPECT_FALSE(res.failApparent);
  EXPECT_TRUE(res.failAbsorption);

  vars::Registry g;
  for (const QString& p : densityPublics(DensityTest::SAND)) g.declare(p, 0);
  publishDensity(g, DensityTest::SAND, res, "합격", "불합격");
  EXPECT_EQ(g.number("jong_pan1"), 1);
  EXPECT_EQ(g.text("pan1"), "불합격");
  EXPECT_EQ(g.text("pan11"), "합격");
  EXPECT_EQ(g.text("p3"), "2.70");
}

TEST(FineDensity, ReverseEntryRewritesOnlyTheTypedTrialsReading) {
  Record r = fineExample();
  recalcDensity(DensityTest::SAND, r.doc, kWater);
  r.set({{"BIJUNG1", 2.66}});
  reverseDensity(DensityTest::SAND, r.doc, kWater, TypedResult::Ssd1);
  EXPECT_EQ(r["CWT1"], 975.6);
  EXPECT_EQ(r["CWT2"], 975.8);  // not rebuilt from the rounded 2.67
  EXPECT_EQ(r["GSWT1"], 495.3);
  EXPECT_EQ(r["GSWT2"], 495.0);
  recalcDensity(DensityTest::SAND, r.doc, kWater);
  EXPECT_EQ(r["BIJUNG1"], 2.66);
  EXPECT_EQ(r["BIJUNG22"], 2.71);

  r.set({{"HUBSU1", 1.20}});
  reverseDensity(DensityTest::SAND, r.doc, kWater, TypedResult::Absorption1);
  EXPECT_EQ(r["GSWT1"], 494.1);
  EXPECT_EQ(r["CWT1"], 975.6);
  recalcDensity(DensityTest::SAND, r.doc, kWater);
  EXPECT_EQ(r["HUBSU1"], 1.19);

  // 0 typed: the flask reading of that trial becomes 0; trial 1 with no
  // absorption keeps its SSD mass as oven-dry mass.
  r.set({{"BIJUNG2", 0.0}, {"HUBSU1", 0.0}});
  reverseDensity(DensityTest::SAND, r.doc, kWater, TypedResult::Ssd2);
  reverseDensity(DensityTest::SAND, r.doc, kWater, TypedResult::Absorption1);
  EXPECT_EQ(r["CWT2"], 0);
  EXPECT_EQ(r["GSWT1"], 500.0);
}

TEST(FineDensity, TemperaturesAndMissingReadings) {
  // 35 is kept and has no band: the stored density stays; 0 becomes 20.
  Record r("SAND", {{"WON1", 35.0}, {"WMIL1", 0.994}, {"WON2", 0.0}});
  const DensityResult res = recalcDensity(DensityTest::SAND, r.doc, kWater);
  EXPECT_EQ(r["WON1"], 35);
  EXPECT_EQ(r["WMIL1"], 0.994);
  EXPECT_EQ(r["WON2"], 20);
  EXPECT_EQ(r["WMIL2"], 0.9982);
  // Kept 3.9 and 30.1 are looked up as typed.
  Record cold("SAND", {{"WON1", 3.9}, {"WON2", 30.1}});
  recalcDensity(DensityTest::SAND, cold.doc, kWater);
  EXPECT_EQ(cold["WON1"], 3.9);
  EXPECT_EQ(cold["WON2"], 30.1);
  EXPECT_EQ(cold["WMIL2"], 1 - 30 / 10000.0);
  // No readings: with a density minimum the densities fail, the absorption passes.
  Record blank("SAND", {{"GIBIJU", 2.5}});
  const DensityResult none = recalcDensity(DensityTest::SAND, blank.doc, kWater);
  EXPECT_TRUE(none.failOvenDry);
  EXPECT_TRUE(none.failSsd);
  EXPECT_FALSE(none.failAbsorption);
  EXPECT_FALSE(res.failAbsorption);
  // A flask mass that cancels m + B - C gives 0, not inf.
  Record cancel("SAND", {{"GSWT1", 490.0}, {"DSWT1", 500.0}, {"GCSW1", 600.0}, {"CWT1", 1100.0}});
  recalcDensity(DensityTest::SAND, cancel.doc, kWater);
  EXPECT_EQ(cancel["BIJUNG1"], 0);
  EXPECT_EQ(cancel["BIJUNG11"], 0);
}

}  // namespace
}  // namespace aggregate
