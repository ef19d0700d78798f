/*
 * Checks the sand log against hand-worked figures: the forward calculation, the density it depends
 * on, and the reverse entry with scripted draws. Texts are compared with their leading blanks, so
 * the widths are tested along with the values. A last test covers the datasheet text of the
 * moisture check.
 */
#include "plant/moisture/sandlog.h"

#include <gtest/gtest.h>

#include "plant/moisture/check.h"

namespace moisture {
namespace {

// The counter is shared, so copies of the returned function continue one sequence; past the end
// the last value repeats. The list must hold at least one value.
Draw fixed(QList<double> values) {
  auto at = std::make_shared<int>(0);
  return [values, at] { return values[std::min<int>((*at)++, values.size() - 1)]; };
}

SandLog workedPair() {
  SandLog log;
  log.gs = {2.60, 2.65, 2.70};
  log.readings[0] = {"08:00", 700.0, 500.0, 1000.0};
  // C is 1.2 lower than in the first reading, which raises D from 200.0 to 201.2.
  log.readings[1] = {"08:10", 700.0, 500.0, 998.8};
  log.ex = {3.40, 3.10, -1.00, -2.00};
  return log;
}

TEST(SandLog, ReadingsPairsMeterAndDensityTexts) {
  SandLog log = workedPair();
  const SandResults r = recalculateSand(log);
  struct Case {
    int reading;
    const char *d, *e, *p1, *p2;
  };
  // Second case: (201.2 - 192.31) / (500 - 201.2) is 2.975 %, printed 3.0; over 500 - 192.31 it is
  // 2.889 %, printed 2.9.
  for (const Case& c : {Case{0, " 200.0", "192.31", "   2.6", "   2.5"}, Case{1, " 201.2", "192.31", "   3.0", "   2.9"}}) {
    EXPECT_EQ(r.readings[c.reading].dText, c.d);
    EXPECT_EQ(r.readings[c.reading].eText, c.e);
    EXPECT_EQ(r.readings[c.reading].p1Text, c.p1);
    EXPECT_EQ(r.readings[c.reading].p2Text, c.p2);
  }
  EXPECT_EQ(r.pairs[0].rText, "   0.4");
  EXPECT_EQ(r.pairs[0].xText, "   2.8");
  EXPECT_EQ(r.lText[0], " 0.30");
  EXPECT_EQ(r.mText[0], " 3.25");
  // The mean of the afternoon is the absolute value of the sum, halved.
  EXPECT_EQ(r.lText[1], " 1.00");
  EXPECT_EQ(r.mText[1], " 1.50");
  EXPECT_EQ(r.gsText[0], "2.600");
  EXPECT_DOUBLE_EQ(log.readings[0].ps, 2.6);
  EXPECT_DOUBLE_EQ(log.readings[1].ps, 3.0);
  // Empty readings and their pairs give zeros, and store 0.
  log.readings[4].ps = 9.9;
  // The 9.9 put into ps acts as a stale value that the recalculation has to replace with 0.
  const SandResults again = recalculateSand(log);
  for (int i = 2; i < kSandReadings; ++i) {
    EXPECT_EQ(again.readings[i].dText, "   0.0");
    EXPECT_EQ(again.readings[i].eText, "  0.00");
    EXPECT_EQ(again.readings[i].p1Text, "   0.0");
    EXPECT_EQ(again.readings[i].p2Text, "   0.0");
    EXPECT_DOUBLE_EQ(log.readings[i].ps, 0.0);
  }
  for (int k = 1; k < kSandPairs; ++k) EXPECT_EQ(again.pairs[k].xText, "   0.0");
}

TEST(SandLog, OnlyTheFirstDensityEntersTheResults) {
  SandLog log = workedPair();
  // A filled reading in the second pair would make any use of gs2 there visible.
  log.readings[2] = {"09:00", 700.0, 500.0, 1000.0};
  const SandResults before = recalculateSand(log);
  log.gs[1] = 2.10;
  log.gs[2] = 0;
  const SandResults after = recalculateSand(log);
  for (int i = 0; i < kSandReadings; ++i) EXPECT_EQ(after.readings[i].p1Text, before.readings[i].p1Text) << i;
  EXPECT_EQ(after.gsText[1], "2.100");
  log.gs[0] = 0;
  const SandResults none = recalculateSand(log);
  EXPECT_EQ(none.readings[0].eText, "  0.00");
  // D over B - D with E = 0: (200 / 300) * 100
  EXPECT_EQ(none.readings[0].p1Text, "  66.7");
}

TEST(SandLog, ReverseEntryOfThePairWithFixedDraws) {
  SandLog log;
  log.gs = {2.60, 2.50, 0};
  // Draws of 0.5 raise 435.0 to 450.0.
  log.readings[0] = {"08:00", 650.0, 435.0, 0};
  log.readings[1] = {"08:10", 650.0, 435.0, 0};
  const PairRedisplay p = reverseSandPair(log, 1, 4.0, 0.2, 2.60, fixed({0.5, 0.5}));
  EXPECT_DOUBLE_EQ(log.readings[0].b, 450.0);
  EXPECT_DOUBLE_EQ(log.readings[0].c, 916.5);
  // Target 4.1: D = (18.45 + 173.08) / 1.041 = 184.0, so C = 1100 - 184.0.
  EXPECT_DOUBLE_EQ(log.readings[1].c, 916.0);
  EXPECT_DOUBLE_EQ(p.first.d, 183.5);
  EXPECT_DOUBLE_EQ(p.second.d, 184.0);
  EXPECT_EQ(p.first.p1Text, "   3.9");
  EXPECT_EQ(p.second.p1Text, "   4.1");
  EXPECT_EQ(p.first.p2Text, "   3.8");
  EXPECT_EQ(p.second.p2Text, "   3.9");
  EXPECT_EQ(p.pair.xText, "   4.0");
  EXPECT_EQ(p.pair.rText, "   0.2");
  EXPECT_DOUBLE_EQ(log.readings[0].ps, 3.9);
  EXPECT_DOUBLE_EQ(log.readings[1].ps, 4.1);
  // The next recalculation (gs1 for every reading) shows the typed mean again.
  const SandResults r = recalculateSand(log);
  // This holds because gs1 equals the density given to the reverse entry.
  EXPECT_EQ(r.pairs[0].xText, "   4.0");
}

TEST(SandLog, ReverseEntryEdgeCases) {
  // A reading without a time keeps its B, and its C still follows its target.
  SandLog log;
  log.readings[2] = {"", 650.0, 450.0, 0};
  log.readings[3] = {"   ", 650.0, 450.0, 0};
  // A draw used here would lift B from 450 to 477; a time of blanks counts as none.
  reverseSandPair(log, 2, 4.0, 0.0, 2.60, fixed({0.9}));
  EXPECT_DOUBLE_EQ(log.readings[2].b, 450.0);
  EXPECT_DOUBLE_EQ(log.readings[3].b, 450.0);
  // R = 0: both readings get the target X.
  EXPECT_DOUBLE_EQ(log.readings[2].c, log.readings[3].c);
  EXPECT_DOUBLE_EQ(log.readings[2].ps, 4.0);
  // Nothing weighed, no time: C = A and zeros.
  SandLog empty;
  empty.readings[6] = {"", 650.0, 0, 0};
  const PairRedisplay z = reverseSandPair(empty, 4, 3.0, 0.4, 2.60, fixed({0.3}));
  EXPECT_DOUBLE_EQ(empty.readings[6].c, 650.0);
  EXPECT_EQ(z.first.p1Text, "   0.0");
  // E' beyond 100 keeps two decimals: 450 / 2.6 = 173.08 (173.077 does not fit).
  SandLog big;
  big.readings[0] = {"", 650.0, 450.0, 0};
  big.readings[1] = {"", 650.0, 200.0, 0};
  // Neither reading has a time, so the draw is not used and both B stay as set.
  reverseSandPair(big, 1, 4.0, 0.2, 2.60, fixed({0}));
  EXPECT_DOUBLE_EQ(big.readings[0].c, 916.5);
  // 200 / 2.6 = 76.923 at three decimals: D = (4.1*2 + 76.923) / 1.041 = 81.8
  EXPECT_DOUBLE_EQ(big.readings[1].c, 650.0 + 200.0 - 81.8);
}

TEST(CheckDatasheet, RowsAndCellsByteForByte) {
  // The double nearest to 1.005 lies just below it, so the expected 1.01 requires rounding by the
  // decimal value, not by the binary one.
  EXPECT_EQ(checkDatasheet({512.3, 0, 9999.99, 1.005}),
            QStringLiteral("\t 3\t 6\t 9\t12\r\n\t 512.30\t   0.00\t9999.99\t   1.01\r\n"));
}

}  // namespace
}  // namespace moisture
