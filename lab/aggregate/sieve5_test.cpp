// The 5 mm sieve and surface moisture results, and what a typed result
// writes back.
#include "lab/aggregate/sieve5.h"

#include <gtest/gtest.h>

namespace {

using aggregate::kNoSecondMeasurement;
using aggregate::MoistureColumn;
using aggregate::FiveSieveReadings;

// Leaves the three coarse columns at their default 0, which sieveResult turns into 0 %.
FiveSieveReadings fine(double w1, double c1, double w2, double c2) {
  FiveSieveReadings r;
  r.sample[0] = w1;
  r.sieved[0] = c1;
  r.sample[1] = w2;
  r.sieved[1] = c2;
  return r;
}

// Compares whole texts, so the padding and the blanks count as much as the digits.
TEST(Sieve5, FineMeansAndTexts) {
  struct Case {
    const char* name;
    FiveSieveReadings in;
    double v1, v2;
    const char *kk, *kswt2, *kcsw2, *k2;
    double shown;
  };
  // Two rows need tracing. 0.1 of 500 is 0.02 %, which rounds to 0.0 twice and leaves the mean
  // blank although both masses were weighed. Under the mark, 5000 / 99999.9 still puts 5.0 in v[1]
  // while its texts are blank.
  const Case cases[] = {
      {"first alone", fine(500, 16, 0, 0), 3.2, 0, "    3.2", "  0.0", "  0.0", " 0.0", 3.2},
      {"two measurements", fine(500, 12, 500, 14), 2.4, 2.8, "    2.6", "500.0", " 14.0", " 2.8", 2.6},
      {"half rounds up", fine(500, 11.5, 500, 12), 2.3, 2.4, "    2.4", "500.0", " 12.0", " 2.4", 2.4},
      {"empty second retained left out", fine(500, 16, 500, 0), 3.2, 0, "    3.2", "500.0", "  0.0", " 0.0", 3.2},
      {"both round to zero", fine(500, 0.1, 500, 0.1), 0, 0, "       ", "500.0", "  0.1", " 0.0", 0},
      {"first empty", fine(0, 0, 500, 14), 0, 2.8, "    1.4", "500.0", " 14.0", " 2.8", 1.4},
      {"no-second mark", fine(500, 16, kNoSecondMeasurement, 5000), 3.2, 5.0, "    3.2", "       ", "       ",
       "    ", 3.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = aggregate::sieveResult(c.in);
    EXPECT_DOUBLE_EQ(r.v[0], c.v1);
    EXPECT_DOUBLE_EQ(r.v[1], c.v2);
    EXPECT_EQ(r.kk, QString::fromLatin1(c.kk));
    EXPECT_EQ(r.kswt2, QString::fromLatin1(c.kswt2));
    EXPECT_EQ(r.kcsw2, QString::fromLatin1(c.kcsw2));
    EXPECT_EQ(r.k2, QString::fromLatin1(c.k2));
    EXPECT_DOUBLE_EQ(r.mean(), c.shown);
  }
}

// Checks that columns are computed independently: 123.4 of 5000 is 2.468 and becomes 2.5, while
// the 7 sieved in column 3 has no sample to relate to.
TEST(Sieve5, CoarseColumnsAndTypedPercentage) {
  FiveSieveReadings r;
  r.sample = {500, 0, 5000, 0, 2000};
  r.sieved = {16, 0, 123.4, 7, 30};
  const auto res = aggregate::sieveResult(r);
  EXPECT_DOUBLE_EQ(res.v[2], 2.5);
  EXPECT_DOUBLE_EQ(res.v[3], 0);  // an empty sample mass
  EXPECT_DOUBLE_EQ(res.v[4], 1.5);
  // The way back from a percentage: 3.0 % of 500 is 15.0, and a column with no sample mass gives 0
  // whatever was typed.
  EXPECT_DOUBLE_EQ(aggregate::sievedMass(r, 0, 3.0), 15.0);
  EXPECT_DOUBLE_EQ(aggregate::sievedMass(r, 3, 4.0), 0);
  EXPECT_EQ(aggregate::sievedField(2), "GCSW3");
}

TEST(SurfaceMoisture, ColumnResults) {
  struct Case {
    const char* name;
    MoistureColumn c;
    double a, w;
    const char* s;
    double shown;
  };
  // The surface text is four wide and gives up its decimal before it overflows. -12 / 1.12 is
  // -10.71, too long as -10.7, so it becomes -11; 110.0 becomes 110; 1999900 fits neither way and
  // turns into asterisks.
  const Case cases[] = {
      {"weighed", {2030, 2000, 2100, 2000}, 1.50, 5.0, " 3.4", 3.4},
      {"moisture not weighed", {2240, 2000, 2100, 0}, 12.00, 0, " -11", -11},
      {"blank", {0, 0, 0, 0}, 0, 0, " 0.0", 0},
      {"dried mass, no surface-dry mass", {0, 2000, 2100, 2000}, -100, 5.0, " 0.0", 0},
      {"too wide even whole", {0, 0, 200000, 10}, 0, 1999900, "****", 0},
      {"whole number at 100", {0, 0, 2100, 1000}, 0, 110, " 110", 110},
      // (2000.1 - 2000.0) / 2000.0 x 100 is 0.0049999999999954525 in binary.
      {"absorption on a half", {2000.1, 2000, 2100, 2000}, 0.01, 5.0, " 5.0", 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = aggregate::moistureResult(c.c);
    EXPECT_DOUBLE_EQ(r.absorption, c.a);
    EXPECT_DOUBLE_EQ(r.moisture, c.w);
    EXPECT_EQ(r.surface, QString::fromLatin1(c.s));
    // Read back from the text, so the expected number carries the loss of the narrow field: -11
    // rather than -10.7.
    EXPECT_DOUBLE_EQ(r.surfaceShown(), c.shown);
  }
}

// The absorption pair has to stay as weighed, hence the false flag.
TEST(SurfaceMoisture, TypedSurfaceWaterMovesTheMoistureDryMassAlone) {
  const MoistureColumn c{2030, 2000, 2100, 2000};
  aggregate::MoistureBack b;
  ASSERT_TRUE(aggregate::moistureBack(c, 1.50, 3.0, false, b));
  EXPECT_NEAR(b.moisture, 4.545, 1e-9);
  EXPECT_FALSE(b.writesD1);
  EXPECT_DOUBLE_EQ(b.d2, 2008.7);
  // Feeds the rounded dried mass back in. 2100 over 2008.7 gives 4.5 %, and 3.0 / 1.015 is 2.96,
  // so the typed 3.0 appears again despite the rounding on the way.
  const auto r = aggregate::moistureResult({c.m1, c.d1, c.m2, b.d2});
  EXPECT_DOUBLE_EQ(r.absorption, 1.50);
  EXPECT_DOUBLE_EQ(r.moisture, 4.5);
  EXPECT_EQ(r.surface, " 3.0");
}

// Both dried masses must move: with a new absorption and the old moisture mass, the surface water
// would shift. Here the moisture becomes 3.4 * 1.02 + 2.0 = 5.468.
TEST(SurfaceMoisture, TypedAbsorptionKeepsTheSurfaceWater) {
  const MoistureColumn c{2030, 2000, 2100, 2000};
  aggregate::MoistureBack b;
  ASSERT_TRUE(aggregate::moistureBack(c, 2.0, 3.4, true, b));
  EXPECT_TRUE(b.writesD1);
  EXPECT_DOUBLE_EQ(b.d1, 1990.2);
  // The new masses give 5.5 % moisture, and 3.5 / 1.02 rounds to the 3.4 that was kept.
  const auto r = aggregate::moistureResult({c.m1, b.d1, c.m2, b.d2});
  EXPECT_DOUBLE_EQ(r.absorption, 2.0);
  EXPECT_EQ(r.surface, " 3.4");
  // A typed 0 empties the dried mass.
  ASSERT_TRUE(aggregate::moistureBack(c, 0, 3.4, true, b));
  EXPECT_DOUBLE_EQ(b.d1, 0);
}

// Covers both halves of the guard, the absorption factor and the moisture factor each reaching
// zero.
TEST(SurfaceMoisture, MinusHundredIsRefused) {
  const MoistureColumn c{2030, 2000, 2100, 2000};
  aggregate::MoistureBack b;
  EXPECT_FALSE(aggregate::moistureBack(c, -100, 3.4, true, b));
  // A surface water that makes the moisture -100 %.
  EXPECT_FALSE(aggregate::moistureBack(c, 0, -100, false, b));
}

}  // namespace
