#include "mix/trials/satest.h"

#include <gtest/gtest.h>

namespace trials {
namespace {

const SaTrial kTrial{172, 48, 44, 960, 40};
const SaMaterials kMat{3.15, 2.58, 2.62, 0.6, 4.2, 0.8};

TEST(SaTrial, WorkedExampleEveryStepOnTheRoundedOnesBefore) {
  const SaTrialResult r = saTrial(kTrial, kMat);
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.c, 358);
  EXPECT_NEAR(r.a, 674.349, 0.0005);
  // From the unrounded cement the sand would be 765.
  EXPECT_EQ(r.s, 766);
  EXPECT_EQ(r.g, 989);
  EXPECT_DOUBLE_EQ(r.ad, 2.15);
  EXPECT_EQ(r.s1, 798);
  EXPECT_EQ(r.g1, 997);
  // From S' and G' the water would be 131.
  EXPECT_EQ(r.w1, 132);
  EXPECT_DOUBLE_EQ(r.wb, 5.3);
  EXPECT_DOUBLE_EQ(r.cb, 14.3);
  EXPECT_DOUBLE_EQ(r.sb, 31.9);
  EXPECT_DOUBLE_EQ(r.gb, 39.9);
  // From the unrounded admixture the batch would be 85.9 g.
  EXPECT_DOUBLE_EQ(r.adb, 86.0);
}

TEST(SaTrial, GeOrderAndBoxTexts) {
  const SaTrialResult r = saTrial(kTrial, kMat);
  const auto ge = geRow(r);
  const std::array<double, kGeColumns> want{132, 5.3, 358, 358, 14.3, 766, 798, 31.9, 989, 997, 39.9, 2.15, 2.15, 86.0};
  for (int j = 0; j < kGeColumns; ++j) EXPECT_DOUBLE_EQ(ge[j], want[j]) << j;
  EXPECT_EQ(geText(r, 0), "132");
  EXPECT_EQ(geText(r, 11), "2.15");
  EXPECT_EQ(geText(r, 13), "86.0");
  EXPECT_EQ(geText(r, 1), "5.3");
}

TEST(SaTrial, EdgeCases) {
  {  // no batch volume: the batch row is 0, the per-m3 rows are unaffected
    SaTrial t = kTrial;
    t.b = 0;
    const SaTrialResult r = saTrial(t, kMat);
    EXPECT_EQ(r.wb + r.cb + r.sb + r.gb + r.adb, 0);
    EXPECT_EQ(r.s, 766);
    EXPECT_EQ(r.w1, 132);
  }
  {  // no surface moisture: the corrected row equals the specified one
    SaMaterials m = kMat;
    m.spyo = m.gpyo = 0;
    const SaTrialResult r = saTrial(kTrial, m);
    EXPECT_EQ(r.s1, r.s);
    EXPECT_EQ(r.g1, r.g);
    EXPECT_EQ(r.w1, kTrial.w);
  }
  {  // a dry sand: S 790 with -1.0 % gives 782 and 7.9 kg more water
    SaMaterials m = kMat;
    m.spyo = -1.0;
    m.gpyo = 0;
    m.sbij = 790.0 / 674.349 / 0.44;  // makes S = 790
    const SaTrialResult r = saTrial(kTrial, m);
    ASSERT_EQ(r.s, 790);
    EXPECT_EQ(r.s1, 782);
    EXPECT_EQ(r.w1, 180);  // 172 + 7.9
  }
}

TEST(SaTrial, UndefinedQuotientsLeaveTheTrialBlank) {
  for (auto [wc, cbij] : {std::pair{0.0, 3.15}, std::pair{48.0, 0.0}}) {
    SaTrial t = kTrial;
    t.wc = wc;
    SaMaterials m = kMat;
    m.cbij = cbij;
    const SaTrialResult r = saTrial(t, m);
    EXPECT_FALSE(r.valid);
    for (int j = 0; j < kGeColumns; ++j) EXPECT_EQ(geText(r, j), QString()) << j;
  }
}

}  // namespace
}  // namespace trials
