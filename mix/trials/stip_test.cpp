/*
 * Checks the regression on one set of five used rows, first in full and then with entries removed
 * or made equal. Each later case starts again from example() and changes only what it is about.
 * Together they fix which rows enter the fit and which results go blank while others stay.
 */
#include "mix/trials/stip.h"

#include <gtest/gtest.h>

namespace trials {
namespace {

// Row 2 holds a zero strength, which is skipped and not averaged: (40.1 + 39.5) / 2 = 39.8. Row 6
// is not in use.
StipEntries example() {
  StipEntries e;
  e.cek = 55;
  e.wc = {40, 45, 50, 55, 60, 0};
  e.s28 = {{{44.8, 45.6, 45.1}, {40.1, 39.5, 0}, {36.2, 35.4, 35.9}, {31.9, 32.4, 31.6}, {28.3, 28.9, 28.0}, {0, 0, 0}}};
  return e;
}

TEST(Stip, WorkedExample) {
  const StipResult r = stipResult(example());
  const double x[] = {2.500, 2.222, 2.000, 1.818, 1.667, 0};
  const double y[] = {45.1667, 39.8, 35.8333, 31.9667, 28.4, 0};
  for (int j = 0; j < kRows; ++j) {
    EXPECT_DOUBLE_EQ(r.rows[j].x, x[j]) << j;
    EXPECT_NEAR(r.rows[j].y0(), y[j], 0.00005) << j;
  }
  EXPECT_EQ(r.n, 5);
  EXPECT_NEAR(r.sumX, 10.207, 1e-9);
  EXPECT_NEAR(r.sumY, 181.1667, 0.00005);
  // The squares add up to 21.271297, and the sum is rounded before use: S(XX) = 21.271 - 10.207² /
  // 5 = 0.4344302.
  EXPECT_NEAR(r.sumXX, 21.271, 1e-9);
  EXPECT_NEAR(r.sumXY, 378.478, 1e-9);
  EXPECT_NEAR(*r.sxx, 0.4344302, 5e-8);
  EXPECT_NEAR(*r.sxy, 8.6444, 0.00005);
  EXPECT_NEAR(*r.syy, 172.2518, 0.00005);
  EXPECT_DOUBLE_EQ(*r.r, 0.999);
  EXPECT_DOUBLE_EQ(*r.b, 19.898);
  EXPECT_DOUBLE_EQ(*r.xbar, 2.041);
  EXPECT_DOUBLE_EQ(*r.ybar, 36.233);
  // Formed from the rounded slope and means: 36.233 - 19.898 * 2.041.
  EXPECT_NEAR(*r.a, -4.378818, 1e-9);
  // A = 19.898 / 55 and B' = 4.378818 / 55, each rounded to 3 decimals.
  EXPECT_DOUBLE_EQ(*r.bigA, 0.362);
  EXPECT_DOUBLE_EQ(*r.bj, 0.080);
  const StipShown s = stipShown(r);
  EXPECT_EQ(s.sxx, "0.434");
  EXPECT_EQ(s.sxy, " 8.6");
  EXPECT_EQ(s.syy, "  172.3");
  EXPECT_EQ(s.b, " 19.9");
  EXPECT_EQ(s.r, "0.999");
  EXPECT_EQ(s.a, "  -4.4");
  EXPECT_EQ(s.bigA, "0.362");
  EXPECT_EQ(s.bj, " 0.080");
  // 0.362 / (36 / 55 + 0.080) = 0.4928.
  EXPECT_NEAR(*stipWc(r, 55, 36), 0.493, 0.0005);
}

TEST(Stip, RowsInUse) {
  StipEntries e = example();
  e.wc = {40, 0, 50, 0, 60, 0};  // rows 1, 3 and 5 only, whatever rows 2 and 4 hold
  StipResult r = stipResult(e);
  EXPECT_EQ(r.n, 3);
  EXPECT_EQ(r.rows[1].x, 0);
  EXPECT_FALSE(r.rows[1].y.has_value());
  EXPECT_NEAR(r.sumX, 2.5 + 2.0 + 1.667, 1e-9);

  // A used row without any strength is left out of the fit; its mean is blank.
  e = example();
  e.s28[4] = {0, 0, 0};
  r = stipResult(e);
  EXPECT_EQ(r.n, 4);
  EXPECT_FALSE(r.rows[4].y.has_value());
  EXPECT_DOUBLE_EQ(r.rows[4].x, 1.667);
  EXPECT_NEAR(r.sumX, 10.207 - 1.667, 1e-9);
}

TEST(Stip, WhatCannotBeComputedIsBlank) {
  StipEntries e = example();
  e.wc = {40, 0, 0, 0, 0, 0};  // n = 1
  StipResult r = stipResult(e);
  EXPECT_EQ(r.n, 1);
  // The || makes this pass only if all five are empty.
  EXPECT_FALSE(r.sxx || r.b || r.r || r.a || r.bigA);
  EXPECT_EQ(stipShown(r).sxx, QString());

  e = example();
  e.wc = {50, 50, 0, 0, 0, 0};  // one C/W: S(XX) = 0
  r = stipResult(e);
  // A zero S(XX) is still a value; what has none is the quotient over it.
  ASSERT_TRUE(r.sxx.has_value());
  EXPECT_FALSE(r.b || r.r || r.bigA);

  e = example();
  e.s28[0] = {40, 40, 40};
  e.s28[1] = {40, 40, 40};
  e.wc = {40, 45, 0, 0, 0, 0};  // one mean: S(YY) = 0, r cannot be formed, b can
  r = stipResult(e);
  EXPECT_FALSE(r.r.has_value());
  EXPECT_DOUBLE_EQ(*r.b, 0);

  e = example();
  e.cek = 0;
  r = stipResult(e);
  EXPECT_TRUE(r.b.has_value());
  // The slope needs no K, but A and B' are divided by it.
  EXPECT_FALSE(r.bigA || r.bj);
  EXPECT_FALSE(stipWc(r, 0, 36).has_value());
}

}  // namespace
}  // namespace trials
