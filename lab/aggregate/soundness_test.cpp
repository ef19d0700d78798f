// The soundness computations on the worked examples: shares, pile losses as
// their texts, the total judged at one decimal, and the back-calculations.
#include "lab/aggregate/soundness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using aggregate::Soundness;
using aggregate::SoundnessReadings;
using aggregate::SoundnessResult;

QStringList texts(std::initializer_list<const char*> values) {
  QStringList out;
  for (const char* v : values) out << QString::fromLatin1(v);
  return out;
}

// The coarse worked example: five piles tested in full.
SoundnessReadings coarseExample() {
  SoundnessReadings in;
  in.mass = {600, 400, 300, 200, 120};
  in.before = {600.0, 400.0, 300.0, 200.0, 120.0};
  in.after = {580.8, 384.8, 286.5, 188.8, 112.2};
  in.hapbu = 12.0;
  return in;
}

TEST(CoarseSoundness, TheWorkedExample) {
  const SoundnessResult r = aggregate::soundness(Soundness::Coarse, coarseExample());
  EXPECT_EQ(r.total, 1620);
  // Pile 5 by remainder: its own share would round to 7.4.
  EXPECT_EQ(r.shares, (QList<double>{37.0, 24.7, 18.5, 12.3, 7.5}));
  EXPECT_EQ(r.shareSum, 100.0);
  EXPECT_EQ(r.loss, texts({"   3.2", "   3.8", "   4.5", "   5.6", "   6.5"}));
  EXPECT_EQ(r.weighted, texts({"   1.2", "   0.9", "   0.8", "   0.7", "   0.5"}));
  EXPECT_EQ(r.totalLoss, 4.1);
  EXPECT_TRUE(r.pass);
}

TEST(CoarseSoundness, TheTotalIsJudgedExactlyAtOneDecimal) {
  SoundnessReadings in = coarseExample();
  struct Case {
    double hapbu;
    bool pass;
  };
  for (const Case c : {Case{12.0, true}, Case{4.1, true}, Case{4.0, false}, Case{0, false}}) {
    in.hapbu = c.hapbu;
    EXPECT_EQ(aggregate::soundness(Soundness::Coarse, in).pass, c.pass) << c.hapbu;
  }
  // No pile tested: 0.0 passes even a limit of 0.
  SoundnessReadings none;
  none.mass = {600, 400, 300, 200, 120};
  const SoundnessResult r = aggregate::soundness(Soundness::Coarse, none);
  EXPECT_EQ(r.totalLoss, 0);
  EXPECT_TRUE(r.pass);
  EXPECT_EQ(r.loss, texts({"      ", "      ", "      ", "      ", "      "}));
  EXPECT_EQ(r.weighted, r.loss);
}

TEST(CoarseSoundness, SharesAlwaysAddUpAndNoPileMassesGiveNoShares) {
  SoundnessReadings in;
  in.mass = {1, 1, 1, 0, 0};
  EXPECT_EQ(aggregate::soundness(Soundness::Coarse, in).shares, (QList<double>{33.3, 33.3, 33.3, 0.0, 0.1}));
  in.mass = {0, 0, 0, 0, 0};
  in.before = {100, 100, 0, 0, 0};
  in.after = {90, 95, 0, 0, 0};
  const SoundnessResult r = aggregate::soundness(Soundness::Coarse, in);
  EXPECT_EQ(r.shares, (QList<double>{0, 0, 0, 0, 0}));
  EXPECT_EQ(r.shareSum, 0);
  EXPECT_EQ(r.loss[0], "  10.0");
  EXPECT_EQ(r.weighted[0], "   0.0");
  EXPECT_EQ(r.totalLoss, 0);
}

TEST(CoarseSoundness, PilesInProgressAndHeavierAfterTheTest) {
  SoundnessReadings in = coarseExample();
  // Weighed before, not yet after: the whole share is lost.
  in.after[4] = 0;
  SoundnessResult r = aggregate::soundness(Soundness::Coarse, in);
  EXPECT_EQ(r.loss[4], " 100.0");
  EXPECT_EQ(r.weighted[4], "   7.5");
  EXPECT_EQ(r.totalLoss, 11.1);
  // Heavier after the test: a negative loss lowers the total.
  in = coarseExample();
  in.after[0] = 606;
  r = aggregate::soundness(Soundness::Coarse, in);
  EXPECT_EQ(r.loss[0], "  -1.0");
  EXPECT_EQ(r.weighted[0], "  -0.4");
  EXPECT_EQ(r.totalLoss, 2.5);
}

TEST(CoarseSoundness, CountsAndSplitParticles) {
  SoundnessReadings in = coarseExample();
  in.counts = {3, 2, 1, 0, 4};
  in.siro = 200.0;
  in.naro = 9.4;
  const SoundnessResult r = aggregate::soundness(Soundness::Coarse, in);
  EXPECT_EQ(r.abnormal, 10);
  EXPECT_EQ(r.split, 4.7);
  EXPECT_EQ(aggregate::countText(r.abnormal), "10");
  EXPECT_EQ(aggregate::countText(7), " 7");
  EXPECT_EQ(aggregate::countText(100), "**");
  EXPECT_EQ(aggregate::splitPercent(0, 9.4), 0);
  // ctrla2.
  EXPECT_EQ(aggregate::splitMass(500.0, 5.0), 25.00);
  EXPECT_EQ(aggregate::splitPercent(500.0, 25.00), 5.0);
  EXPECT_EQ(aggregate::splitMass(0, 5.0), 0);
}

TEST(CoarseSoundness, CtrlaRebuildsFromTheShownRoundedValues) {
  // The shown values of the worked example, left as they are.
  const aggregate::PileMasses m = aggregate::rebuildPiles(Soundness::Coarse, 1620, {37.0, 24.7, 18.5, 12.3, 7.5},
                                                          {3.2, 3.8, 4.5, 5.6, 6.5}, {600, 400, 300, 200, 120});
  EXPECT_EQ(m.mass, (QList<double>{599, 400, 300, 199, 121.5}));
  EXPECT_EQ(m.after, (QList<double>{581, 385, 287, 189, 112}));
  // Pile 5's share box is not read; a pile not tested gets 0 after.
  const aggregate::PileMasses n =
      aggregate::rebuildPiles(Soundness::Coarse, 1000, {40, 30, 20, 5, 99}, {10, 0, 0, 0, 0}, {500, 0, 0, 0, 0});
  EXPECT_EQ(n.mass, (QList<double>{400, 300, 200, 50, 50.0}));
  EXPECT_EQ(n.after, (QList<double>{450, 0, 0, 0, 0}));
}

TEST(CoarseSoundness, Ctrla1SpreadsATypedTotalOverTheWeights) {
  const SoundnessReadings ex = coarseExample();
  const auto after = aggregate::afterFromTotalLoss(Soundness::Coarse, ex.mass, ex.before, ex.after,
                                                   {1.2, 0.9, 0.8, 0.7, 0.5}, 8.2);
  ASSERT_TRUE(after);
  EXPECT_EQ(*after, (QList<double>{561, 371, 274, 177, 104}));
  // The next recalculation.
  SoundnessReadings next = ex;
  next.after = *after;
  const SoundnessResult r = aggregate::soundness(Soundness::Coarse, next);
  EXPECT_EQ(r.loss, texts({"   6.5", "   7.3", "   8.7", "  11.5", "  13.3"}));
  EXPECT_EQ(r.weighted, texts({"   2.4", "   1.8", "   1.6", "   1.4", "   1.0"}));
  EXPECT_EQ(r.totalLoss, 8.2);
}

TEST(CoarseSoundness, Ctrla1WithNothingToSpreadOverChangesNothing) {
  const SoundnessReadings ex = coarseExample();
  EXPECT_FALSE(aggregate::afterFromTotalLoss(Soundness::Coarse, ex.mass, ex.before, ex.after, {0, 0, 0, 0, 0}, 8.2));
  // A pile without a share keeps its after-test mass; the others share the total.
  const auto after = aggregate::afterFromTotalLoss(Soundness::Coarse, {600, 400, 0, 0, 0}, {600, 400, 300, 0, 0},
                                                   {580, 380, 250, 0, 0}, {1, 1, 1, 0, 0}, 9);
  ASSERT_TRUE(after);
  EXPECT_EQ((*after)[2], 250);
  EXPECT_EQ((*after)[0], 570);
  // No pile masses at all: every share is 0.
  const auto none = aggregate::afterFromTotalLoss(Soundness::Coarse, {0, 0, 0, 0, 0}, ex.before, ex.after,
                                                  {1.2, 0.9, 0.8, 0.7, 0.5}, 8.2);
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, ex.after);
}

// The fine worked example: piles 1 and 2 never tested, pile 7 small.
SoundnessReadings fineExample() {
  SoundnessReadings in;
  in.mass = {20, 80, 150, 300, 250, 180, 20};
  in.before = {0, 0, 100, 100, 100, 100, 100};
  in.after = {0, 0, 95, 90, 92, 96, 50};
  in.hapbu = 10.0;
  return in;
}

TEST(FineSoundness, TheWorkedExample) {
  SoundnessReadings in = fineExample();
  SoundnessResult r = aggregate::soundness(Soundness::Fine, in);
  EXPECT_EQ(r.shares, (QList<double>{2, 8, 15, 30, 25, 18, 2}));
  EXPECT_EQ(r.shareSum, 100);
  // Pile 7 copies pile 6's loss; its own masses would give 50.0.
  EXPECT_EQ(r.loss, texts({"      ", "      ", "   5.0", "  10.0", "   8.0", "   4.0", "   4.0"}));
  // 15.0 x 5.0 / 100 = 0.75, away from zero.
  EXPECT_EQ(r.weighted, texts({"      ", "      ", "   0.8", "   3.0", "   2.0", "   0.7", "   0.1"}));
  EXPECT_EQ(r.totalLoss, 6.6);
  EXPECT_TRUE(r.pass);
  in.hapbu = 6.6;
  EXPECT_TRUE(aggregate::soundness(Soundness::Fine, in).pass);
  in.hapbu = 6.5;
  EXPECT_FALSE(aggregate::soundness(Soundness::Fine, in).pass);
  in.siro = 200.0;
  in.naro = 7.0;
  EXPECT_EQ(aggregate::soundness(Soundness::Fine, in).split, 3.5);
}

TEST(FineSoundness, TheSmallPileRuleAtItsBounds) {
  struct Case {
    const char* what;
    QList<double> mass;
    QString pile4;  // loss text of pile 4
  };
  // Pile 4's own masses give 10.0, pile 3's 5.0.
  const Case cases[] = {
      {"4.9 % copies", {0, 0, 500, 49, 451, 0, 0}, "   5.0"},
      {"5.0 % is its own", {0, 0, 500, 50, 450, 0, 0}, "  10.0"},
      {"0.0 % is its own", {0, 0, 500, 0.4, 499.6, 0, 0}, "  10.0"},
      {"empty shows 0.0", {0, 0, 500, 0, 500, 0, 0}, "   0.0"},
  };
  for (const Case& c : cases) {
    SoundnessReadings in;
    in.mass = c.mass;
    in.before = {0, 0, 100, 100, 100, 0, 0};
    in.after = {0, 0, 95, 90, 92, 0, 0};
    const SoundnessResult r = aggregate::soundness(Soundness::Fine, in);
    EXPECT_EQ(r.loss[3], c.pile4) << c.what;
  }
}

TEST(FineSoundness, ConsecutiveSmallPilesTakeTheNearestFinerOne) {
  SoundnessReadings in;
  in.mass = {100, 100, 600, 40, 40, 40, 80};  // shares 10 10 60 4 4 4 8
  in.before = {0, 0, 100, 100, 100, 100, 100};
  in.after = {0, 0, 93, 50, 50, 50, 90};
  SoundnessResult r = aggregate::soundness(Soundness::Fine, in);
  EXPECT_EQ(r.loss, texts({"      ", "      ", "   7.0", "   7.0", "   7.0", "   7.0", "  10.0"}));
  EXPECT_EQ(r.weighted, texts({"      ", "      ", "   4.2", "   0.3", "   0.3", "   0.3", "   0.8"}));
  EXPECT_EQ(r.totalLoss, 5.9);
  // Pile 3 not weighed before: the small pile after it is blank, its weighted loss 0.0.
  in.before[2] = 0;
  r = aggregate::soundness(Soundness::Fine, in);
  EXPECT_EQ(r.loss[2], "      ");
  EXPECT_EQ(r.weighted[2], "      ");
  EXPECT_EQ(r.loss[3], "      ");
  EXPECT_EQ(r.weighted[3], "   0.0");
  // Pile 3 below 5 % is computed from its own masses.
  in = SoundnessReadings{};
  in.mass = {500, 460, 40, 0, 0, 0, 0};
  in.before = {0, 0, 100, 0, 0, 0, 0};
  in.after = {0, 0, 80, 0, 0, 0, 0};
  r = aggregate::soundness(Soundness::Fine, in);
  EXPECT_EQ(r.loss[2], "  20.0");
  // Piles 1 and 2 with material stay blank; empty ones read 0.0 and never count.
  EXPECT_EQ(r.loss[0], "      ");
  EXPECT_EQ(r.loss[3], "   0.0");
  EXPECT_EQ(r.weighted[0], "      ");
  EXPECT_EQ(r.totalLoss, 0.8);
}

TEST(FineSoundness, SharesAreNotBroughtToAHundred) {
  SoundnessReadings in;
  in.mass = {1, 1, 1, 0, 0, 0, 0};
  const SoundnessResult r = aggregate::soundness(Soundness::Fine, in);
  EXPECT_EQ(r.shares, (QList<double>{33.3, 33.3, 33.3, 0, 0, 0, 0}));
  EXPECT_EQ(r.shareSum, 99.9);
  // A document of zeros passes.
  EXPECT_TRUE(aggregate::soundness(Soundness::Fine, SoundnessReadings{}).pass);
}

TEST(FineSoundness, CtrlaTakesEveryShareAsShown) {
  const aggregate::PileMasses m =
      aggregate::rebuildPiles(Soundness::Fine, 1000, {2, 8, 15, 30, 25, 18, 2.05}, {0, 0, 5, 10, 8, 4, 4},
                              {0, 0, 100, 100, 100, 100, 100});
  EXPECT_EQ(m.mass, (QList<double>{20, 80, 150, 300, 250, 180, 20.5}));
  EXPECT_EQ(m.after, (QList<double>{0, 0, 95, 90, 92, 96, 96}));
}

TEST(FineSoundness, Ctrla1WeighsOnlyPilesAboveFivePercent) {
  const SoundnessReadings ex = fineExample();
  // Shares 2 8 15 30 25 18 2: piles 3-6 weigh; pile 7 is small.
  const auto after = aggregate::afterFromTotalLoss(Soundness::Fine, ex.mass, ex.before, ex.after,
                                                   {0, 0, 0.8, 3.0, 2.0, 0.7, 0.1}, 6.5);
  ASSERT_TRUE(after);
  const double w = 0.8 + 3.0 + 2.0 + 0.7;
  auto expected = [&](double share, double weight) {
    return std::round(100 * (1 - 6.5 * weight / w / share * 100 / 100) * 10) / 10;
  };
  EXPECT_EQ((*after)[2], expected(15, 0.8));
  EXPECT_EQ((*after)[3], expected(30, 3.0));
  EXPECT_EQ((*after)[6], 100);  // no part of the total: loss 0
  // A pile at exactly 5.0 % takes no part either.
  const auto five = aggregate::afterFromTotalLoss(Soundness::Fine, {0, 0, 500, 50, 450, 0, 0},
                                                  {0, 0, 100, 100, 100, 0, 0}, {0, 0, 95, 90, 92, 0, 0},
                                                  {0, 0, 2.5, 0.5, 3.6, 0, 0}, 6.1);
  ASSERT_TRUE(five);
  EXPECT_EQ((*five)[3], 100);
  // Nothing to spread over: the readings stay.
  EXPECT_FALSE(aggregate::afterFromTotalLoss(Soundness::Fine, ex.mass, ex.before, ex.after,
                                             {0, 0, 0, 0, 0, 0, 5}, 6.5));
}

}  // namespace

#include "lab/aggregate/abrasion.h"
#include "lab/aggregate/record_fixture.h"

namespace {

// The readers name the tables' own fields: pile k in the suffix k + 6.
TEST(SoundnessRecords, ReadingsComeFromTheirFields) {
  aggregate::testing::Record doc("ANJUNG2", {{"A7", 20}, {"A13", 20.5}, {"C9", 100.0}, {"D13", 50.0}, {"BU1", 3},
                                             {"KI1", 2}, {"BU2", 9}, {"SIRO", 200.0}, {"NARO", 7.25}, {"HAPBU", 10.0}});
  const SoundnessReadings in = aggregate::soundnessReadings(Soundness::Fine, doc.doc);
  EXPECT_EQ(in.mass, (QList<double>{20, 0, 0, 0, 0, 0, 20.5}));
  EXPECT_EQ(in.before[2], 100.0);
  EXPECT_EQ(in.after[6], 50.0);
  EXPECT_EQ(in.counts, (QList<double>{3, 0, 0, 0, 2}));
  EXPECT_EQ(in.naro, 7.25);
  EXPECT_EQ(in.hapbu, 10.0);
  EXPECT_EQ(aggregate::soundnessReadings(Soundness::Coarse, aggregate::testing::Record("ANJUNG").doc).mass.size(), 5);

  aggregate::testing::Record los("LOS");
  aggregate::Fractions f;
  f.nominal[8] = 2500;
  f.tolerance[8] = 50;
  f.before[8] = 2540.37;
  aggregate::putFractions(los.doc, f);
  EXPECT_EQ(los["WEA9"], 2500);
  EXPECT_EQ(los["W_O9"], 50);
  EXPECT_EQ(los["GSWT09"], 2540.4);
  EXPECT_EQ(aggregate::fractionsOf(los.doc).before[8], 2540.4);
}

}  // namespace
