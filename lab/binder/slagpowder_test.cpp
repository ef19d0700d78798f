/*
 * Checks the calculations of both slag powder sheets against worked numbers, many of them exactly
 * at a limit. SLAG1 documents are built by readings from typed text for each item; SLAG documents
 * are given as field values directly. Verdicts and shown text are compared separately, since a
 * value may look rounded up to its limit and still fail. The last test follows a report into the
 * registry.
 */
#include "lab/binder/slagpowder.h"

#include <gtest/gtest.h>

#include "platform/vars/vars.h"

namespace binder {
namespace {

using Values = std::map<QString, QVariant>;

// SLAG1 readings as typed, by item and repetition.
Values readings(std::initializer_list<std::tuple<int, const char*, const char*, const char*>> items, int kind = 1) {
  // slag1Report asks for gubun in lower case, so the kind 3 case further down works only if
  // mapFields ignores the case of names.
  Values v{{"GUBUN", kind}};
  for (const auto& [item, a, b, c] : items) {
    v[slag1ReadingField(item, 1)] = QString::fromLatin1(a);
    v[slag1ReadingField(item, 2)] = QString::fromLatin1(b);
    v[slag1ReadingField(item, 3)] = QString::fromLatin1(c);
  }
  return v;
}

TEST(SlagPowder, TheMeanRuleCountsAZeroOnlyAtTheEnd) {
  // The divisor is the position of the last value that is not 0: 0, 6, 0 gives 6 / 2, and 4, 0, 5
  // gives 9 / 3.
  const struct {
    double r1, r2, r3, mean;
  } cases[] = {{2.9, 0, 0, 2.9}, {2.9, 2.7, 0, 2.8}, {0, 6, 0, 3}, {4, 0, 5, 3}, {2.9, 0, 2.9, 5.8 / 3}, {0, 0, 0, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(repetitionMean(c.r1, c.r2, c.r3), c.mean) << c.r1 << " " << c.r2 << " " << c.r3;
}

TEST(Slag1, ResultsPerRepetitionAndTheirMeans) {
  // Readings 0, 6, 0 and 4, 0, 5 both give 3.
  Slag1Report r = slag1Report(mapFields(readings({{1, "0", "6", ""}, {4, "4", "", "5"}})), 4);
  EXPECT_DOUBLE_EQ(r.means[0], 3);
  // Index 4 is reading item 4, because the density mean takes index 3.
  EXPECT_DOUBLE_EQ(r.means[4], 3);
  // Loss on ignition of 1.0 g: 0.025 g passes, 0.035 g fails.
  r = slag1Report(mapFields(readings({{12, "1.0", "1.0", "1.0"}, {13, "0.025", "0.025", "0.025"}})), 4);
  EXPECT_DOUBLE_EQ(r.results[5][0], 2.5);
  EXPECT_EQ(r.shownMean(19), "   2.5");
  EXPECT_EQ(r.verdicts[5], true);
  // The other results have no readings, stay unjudged and do not stop the pass.
  EXPECT_TRUE(r.passed);
  r = slag1Report(mapFields(readings({{12, "1.0", "1.0", "1.0"}, {13, "0.035", "0.035", "0.035"}})), 4);
  EXPECT_DOUBLE_EQ(r.means[18], 3.5);
  EXPECT_EQ(r.verdicts[5], false);
  EXPECT_FALSE(r.passed);
  // A test strength without its reference: index 0 for that repetition.
  r = slag1Report(mapFields(readings({{4, "30", "", "30"}, {5, "30", "28", "27"}})), 4);
  EXPECT_DOUBLE_EQ(r.results[1][0], 100);
  EXPECT_DOUBLE_EQ(r.results[1][1], 0);
  // 28 over a blank reference counts as 0 and stays in the divisor because the third repetition is
  // set: (100 + 0 + 90) / 3.
  EXPECT_DOUBLE_EQ(r.means[6], 190.0 / 3);
}

TEST(Slag1, ABlankDocumentIsNotJudgedAndPasses) {
  const Slag1Report r = slag1Report(mapFields({}), 4);
  for (const auto& result : r.results)
    for (double v : result) EXPECT_EQ(v, 0);
  for (const auto& v : r.verdicts) EXPECT_FALSE(v.has_value());
  EXPECT_TRUE(r.passed);
  EXPECT_EQ(r.kind, 1);
  // The blank kind reads as 0, which differs from the 1 it is judged as.
  EXPECT_TRUE(r.kindReplaced);
  EXPECT_EQ(r.shownMean(4), "0.00");
  EXPECT_EQ(r.shownMean(1), "   0.0");
}

TEST(Slag1, LimitsIncludedAndTheUnroundedDensityJudged) {
  // 56 g in 20 cm3 is exactly 2.80; flow 95 of 100 and loss 3.0 pass.
  Slag1Report r = slag1Report(
      mapFields(readings({{1, "56", "", ""}, {2, "0.4", "", ""}, {3, "20.4", "", ""}, {10, "100", "", ""},
                          {11, "95", "", ""}, {12, "1.0", "", ""}, {13, "0.03", "", ""}})),
      4);
  // 20.4 - 0.4 leaves 20, and 56 / 20 is the limit itself. Likewise 95 / 100 * 100 meets 95 and
  // 0.03 / 1.0 * 100 meets 3.0.
  EXPECT_DOUBLE_EQ(r.means[3], 2.8);
  EXPECT_EQ(r.verdicts[0], true);
  EXPECT_EQ(r.verdicts[4], true);
  EXPECT_EQ(r.verdicts[5], true);
  // 2.7951 shows as 2.80 and fails.
  r = slag1Report(mapFields(readings({{1, "55.902", "", ""}, {2, "0", "", ""}, {3, "20", "", ""}})), 4);
  // 55.902 / 20 is 2.7951. The 4 decimals passed in matter: rounded to 2, the result would be 2.80
  // and pass.
  EXPECT_EQ(r.shownMean(4), "2.80");
  EXPECT_EQ(r.verdicts[0], false);
  // No volume: never a division by zero.
  r = slag1Report(mapFields(readings({{1, "56", "56", ""}, {2, "20", "21", ""}, {3, "20", "20", ""}})), 4);
  // The volumes are 20 - 20 = 0 and 20 - 21 = -1; both end as density 0.
  EXPECT_EQ(r.results[0][0], 0);
  EXPECT_EQ(r.results[0][1], 0);
}

TEST(Slag1, AKindOutsideOneToThreeIsJudgedAsOne) {
  for (int kind : {0, 4, 9}) {
    // 94 misses the 95 of kind 1 but would pass under kinds 2 and 3, so the failed verdict shows
    // which limits were used.
    const Slag1Report r = slag1Report(mapFields(readings({{4, "100", "", ""}, {5, "94", "", ""}}, kind)), 4);
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.criteria.st7, 95);
    EXPECT_EQ(r.criteria.st28, 105);
    EXPECT_EQ(r.criteria.flow, 95);
    EXPECT_EQ(r.verdicts[1], false);
    EXPECT_EQ(r.captions, slag1Captions(1));
  }
  // From kind 1 to 3 a 7-day index of 70 passes.
  EXPECT_EQ(slag1Report(mapFields(readings({{4, "100", "", ""}, {5, "70", "", ""}}, 3)), 4).verdicts[1], true);
  EXPECT_EQ(slag1Captions(3), (QStringList{"  55 이상  ", " 75 이상  ", " 95 이상  ", "  95 이상  "}));
}

TEST(Slag1, TypedKindsAndReadings) {
  for (const char* ok : {"1", "2", " 3"}) EXPECT_TRUE(slagKindAccepted(ok)) << ok;
  // A stored 1.5 would be judged as kind 1, but typed it is refused.
  for (const char* bad : {"0", "4", "9", "", "1.5", "x"}) EXPECT_FALSE(slagKindAccepted(bad)) << bad;
  for (const char* ok : {"", "  ", "12.5", "-3", ".5", "7.", " 20 "}) EXPECT_TRUE(plainReading(ok)) << ok;
  for (const char* bad : {"1,234", "2.5g", "abc", "1.2.3", "1 2"}) EXPECT_FALSE(plainReading(bad)) << bad;
}

TEST(Slag, MeansAndVerdictsOfTheInspection) {
  struct Case {
    const char* what;
    int kind;
    const char* stem;
    double r1, r2, r3;
    int item;  // 1..10
    bool passed;
    // Null where the shown text is not compared.
    const char* shown;
  };
  // Each row fills one item and checks that item's verdict alone. 10000 passes yet shows ****,
  // while 94.6 shows 95 yet fails.
  const Case cases[] = {
      {"density of two", 1, "bij", 2.9, 2.7, 0, 1, true, " 2.80"},
      {"density over three", 1, "bij", 2.9, 0, 2.9, 1, false, " 1.93"},
      {"density shown 2.80", 1, "bij", 2.7951, 0, 0, 1, false, " 2.80"},
      {"surface 8000 kind 1", 1, "pyom", 8000, 0, 0, 2, true, "8000"},
      {"surface 10000 kind 1", 1, "pyom", 10000, 0, 0, 2, true, "****"},
      {"surface 10001 kind 1", 1, "pyom", 10001, 0, 0, 2, false, nullptr},
      {"surface 7999 kind 1", 1, "pyom", 7999, 0, 0, 2, false, nullptr},
      {"surface 6000 kind 2", 2, "pyom", 6000, 0, 0, 2, true, nullptr},
      {"surface 8000 kind 2", 2, "pyom", 8000, 0, 0, 2, true, nullptr},
      {"surface 8001 kind 2", 2, "pyom", 8001, 0, 0, 2, false, nullptr},
      {"surface 2800 kind 3", 3, "pyom", 2800, 0, 0, 2, true, nullptr},
      {"surface 2799 kind 3", 3, "pyom", 2799, 0, 0, 2, false, nullptr},
      {"surface 50000 kind 3", 3, "pyom", 50000, 0, 0, 2, true, nullptr},
      {"7 days 94.6", 1, "st7", 94.6, 0, 0, 3, false, " 95"},
      {"chloride 0.02", 1, "yum", 0.02, 0, 0, 10, true, "0.0200"},
      {"chloride 0.0201", 1, "yum", 0.0201, 0, 0, 10, false, "0.0201"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString s = QString::fromLatin1(c.stem);
    const SlagInspection r =
        slagInspection(mapFields({{"gubun", c.kind}, {s + "1", c.r1}, {s + "2", c.r2}, {s + "3", c.r3}}));
    EXPECT_EQ(r.passed[c.item - 1], c.passed);
    if (c.shown) { EXPECT_EQ(r.shownMean(c.item), QString::fromLatin1(c.shown)); }
  }
}

TEST(Slag, ABlankDocumentIsJudgedEverywhere) {
  const SlagInspection r = slagInspection(mapFields({{"gubun", 0}}));
  EXPECT_EQ(r.kind, 1);
  EXPECT_TRUE(r.kindReplaced);
  // A mean of 0 misses the six minimums and stays within the four maximums.
  const std::array<bool, 10> expected{false, false, false, false, false, false, true, true, true, true};
  EXPECT_EQ(r.passed, expected);
  EXPECT_FALSE(r.allPassed);
  EXPECT_EQ(r.captions, (QStringList{"8000-10000", "  95 이상  ", "  105 이상 ", "  105 이상 ", "  95 이상 "}));
  EXPECT_EQ(slagInspection(mapFields({{"gubun", 3}})).captions[0], "2800~이상");
  EXPECT_EQ(slagInspection(mapFields({{"gubun", -2}})).kind, 1);
}

TEST(Slag, PublishedForTheReport) {
  vars::Registry g;
  for (const QString& n : slagInspectionPublics()) g.declare(n);
  // Only the density is given. The surface mean of 0 misses 2800, which fails item 2 and with it
  // the whole report. The two words are for passed and failed, in that order.
  publish(g, slagInspection(mapFields({{"gubun", 3}, {"bij1", 2.9}})), {"합격", "불합격"});
  EXPECT_EQ(g.text("PAN1"), "합격");
  EXPECT_EQ(g.text("PAN2"), "불합격");
  // The 0 that stands for no upper bound is published unchanged.
  EXPECT_DOUBLE_EQ(g.number("g_pyom2"), 0);
  EXPECT_DOUBLE_EQ(g.number("p1"), 2.9);
  EXPECT_EQ(g.text("JP"), "불합격");
}

}  // namespace
}  // namespace binder
