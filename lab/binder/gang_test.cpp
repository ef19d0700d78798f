/*
 * Runs gangRow over rows at, over and under their limits, without a sample, with a negative loss
 * and wholly blank. The table puts the same numbers through both halves of the row, so moisture
 * and ignition loss are held to the same arithmetic.
 */
#include "lab/binder/gang.h"

#include <gtest/gtest.h>

namespace binder {
namespace {

TEST(Gang, MoistureAndLossOnIgnitionOfOneRow) {
  struct Case {
    const char* what;
    double b, c, limit;
    double d, a;
    bool passed;
  };
  const Case cases[] = {
      {"1.00 at its limit", 30.00, 29.70, 1.0, 0.30, 1.00, true},
      {"1.03 over it", 30.00, 29.69, 1.0, 0.31, 1.03, false},
      {"no sample", 0, 5, 0, 0, 0, true},
      {"C above B", 30.0, 30.5, 0, -0.5, -1.67, true},
  };
  // 0.31 / 30.00 is 1.0333 %, judged as 1.03. A C above B isn't turned into 0: -0.5 / 30.0 gives
  // -1.67, which is below the limit of 0 and passes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same numbers in both tests of the row.
    const GangRow r = gangRow(c.b, c.c, c.limit, c.b, c.c, c.limit);
    EXPECT_DOUBLE_EQ(r.hwei1, c.d);
    EXPECT_DOUBLE_EQ(r.sub1, c.a);
    EXPECT_EQ(r.moisturePassed, c.passed);
    EXPECT_DOUBLE_EQ(r.ghwei1, c.d);
    EXPECT_DOUBLE_EQ(r.gang1, c.a);
    EXPECT_EQ(r.ignitionPassed, c.passed);
  }
  // A loss of exactly the limit, 3.5, still passes.
  for (const auto& [limit, passed] : {std::pair{5.0, true}, {3.5, true}, {3.0, false}}) {
    const GangRow r = gangRow(0, 0, 0, 1.0000, 0.9650, limit);
    EXPECT_DOUBLE_EQ(r.ghwei1, 0.035);
    EXPECT_DOUBLE_EQ(r.gang1, 3.50);
    EXPECT_EQ(r.ignitionPassed, passed) << limit;
    // The moisture half is all zeros here, and 0 isn't over a limit of 0.
    EXPECT_TRUE(r.moisturePassed);
  }
  const GangRow blank = gangRow(mapFields({}));
  EXPECT_TRUE(blank.moisturePassed && blank.ignitionPassed);
}

}  // namespace
}  // namespace binder
