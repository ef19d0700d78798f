/*
 * Checks the solids percentages from the pure calculation through the stored record to the
 * published variables. A shared set of readings runs through the first and last tests, and the
 * middle one covers missing portions and limits that the rounded display would hide.
 */
#include "lab/aggregate/solids.h"

#include <gtest/gtest.h>

#include "lab/aggregate/record_fixture.h"
#include "platform/vars/vars.h"

namespace aggregate {
namespace {

// Three values per portion: unit mass, then the two densities. 1.60 / 2.60 gives 61.54 and 1.60 /
// 2.55 gives 62.75.
const double kExample[6] = {1.60, 2.60, 2.55, 1.62, 2.61, 2.56};

TEST(SolidsReport, TheWorkedExample) {
  const SolidsResult r = solids(kExample, 60, 63);
  const char* shown[6] = {" 61.5", " 62.1", " 61.8", " 62.7", " 63.3", " 63.0"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(shownPercent(r.q[i]), shown[i]) << "Q" << i + 1;
  EXPECT_NEAR(r.q[5], 63.013, 1e-3);
  EXPECT_TRUE(r.passSolids);
  EXPECT_TRUE(r.passShape);
  // Judged unrounded: 63.0 shown, 63.02 not reached.
  EXPECT_FALSE(solids(kExample, 60, 63.02).passShape);
}

// The third row shows the asymmetry of the mean: 0 and 64 average to 32, which reaches the limit
// of 32 but not 33.
TEST(SolidsReport, LimitsPortionsAndZeros) {
  struct Case {
    double t[6];
    double sil1, ip;
    double q3, q6;
    bool passSolids, passShape;
  } cases[] = {
      // Nothing typed: 0 >= 0 passes both.
      {{0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, true, true},
      // No second portion: the means are the first portion's.
      {{1.6, 2.5, 2.5, 0, 0, 0}, 64, 64, 64, 64, true, true},
      // A first portion without density: averaged in as 0.
      {{1.6, 0, 0, 1.6, 2.5, 2.5}, 32, 33, 32, 32, true, false},
  };
  for (const Case& c : cases) {
    const SolidsResult r = solids(c.t, c.sil1, c.ip);
    EXPECT_DOUBLE_EQ(r.q[2], c.q3);
    EXPECT_DOUBLE_EQ(r.q[5], c.q6);
    EXPECT_EQ(r.passSolids, c.passSolids);
    EXPECT_EQ(r.passShape, c.passShape);
  }
  // 54.96 shows 55.0 and fails a limit of 55.
  const double t[6] = {54.96, 100, 100, 0, 0, 0};
  const SolidsResult r = solids(t, 55, 0);
  EXPECT_EQ(shownPercent(r.q[2]), " 55.0");
  EXPECT_FALSE(r.passSolids);
  EXPECT_EQ(shownPercent(0), "  0.0");
}

// The row holds one decimal, yet Q3 is published as 61.803, because the returned result is not
// read back from the row.
TEST(SolidsReport, TheRecordKeepsThePercentagesAndIsMarkedUsed) {
  testing::Record rec("IPTEST", {{"SIL1", 60.0}, {"SIL2", 61.0}, {"IP", 63.0}});
  for (int i = 0; i < 6; ++i) rec.doc.replace(QStringLiteral("T%1").arg(i + 1), kExample[i]);
  const SolidsResult r = recalcSolids(rec.doc);
  EXPECT_TRUE(r.passSolids);  // 61.8 over the upper 61 still passes
  EXPECT_EQ(rec["SILJUK1"], 61.5);
  EXPECT_EQ(rec["SILPAN"], 61.8);
  EXPECT_EQ(rec["IPAN"], 63.0);
  EXPECT_EQ(rec["IPAN2"], 63.3);
  EXPECT_EQ(rec["USE_CHK"], 1);
  vars::Registry g;
  // Declares each name before publishSolids sets it.
  for (const QString& p : solidsPublics()) g.declare(p, 0);
  publishSolids(g, r, "합격", "불합격");
  EXPECT_EQ(g.text("TTP"), "합격");
  EXPECT_NEAR(g.number("Q3"), 61.803, 1e-3);
}

}  // namespace
}  // namespace aggregate
