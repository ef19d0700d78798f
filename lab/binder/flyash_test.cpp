/*
 * Feeds small in-memory documents to flyAshReport and checks means, verdicts, shown texts and
 * criteria, then checks what publish leaves in a registry. A table covers single items at and
 * around their limits, and separate tests cover the blank document, the fully passing one and an
 * unknown kind. Fields a document doesn't name read as 0, which is why one or two readings are
 * enough for a case.
 */
#include "lab/binder/flyash.h"

#include <gtest/gtest.h>

#include "platform/vars/vars.h"

namespace binder {
namespace {

struct Case {
  const char* what;
  int kind;
  const char* a;  // fields of the item
  const char* b;
  double va, vb;
  int item;  // 1..9
  double mean;
  bool passed;
};

TEST(FlyAsh, MeansAndVerdictsOfTheItems) {
  // Several readings appear under both kinds, so that only the limit differs: a loss of 4.5 fails
  // against 3 and passes against 5.
  const Case cases[] = {
      {"density 2.20 and 2.24", 1, "BIJ1", "BIJ2", 2.20, 2.24, 1, 2.22, true},
      {"density half up", 1, "BIJ1", "BIJ2", 2.21, 2.24, 1, 2.23, true},
      {"density single at the limit", 1, "BIJ1", "BIJ2", 1.95, 0, 1, 1.95, true},
      {"density single below", 1, "BIJ1", "BIJ2", 1.94, 0, 1, 1.94, false},
      {"density on the decimal sum", 1, "BIJ1", "BIJ2", 1.95, 1.94, 1, 1.95, true},
      {"residue single unrounded", 1, "BUN1", "BUN2", 10.5, 0, 2, 10.5, false},
      {"residue 10.05 kind 1", 1, "BUN1", "BUN2", 10.0, 10.1, 2, 10.1, false},
      {"residue 10.05 kind 2", 2, "BUN1", "BUN2", 10.0, 10.1, 2, 10.1, true},
      {"silica first 0", 1, "ISAN1", "ISAN2", 0, 60, 7, 30.0, false},
      {"loss 3.05 kind 1", 1, "KANG1", "KANG2", 3.0, 3.1, 9, 3.1, false},
      {"loss 3.05 kind 2", 2, "KANG1", "KANG2", 3.0, 3.1, 9, 3.1, true},
      {"loss 4.5 kind 1", 1, "KANG1", "KANG2", 4.0, 5.0, 9, 4.5, false},
      {"loss 4.5 kind 2", 2, "KANG1", "KANG2", 4.0, 5.0, 9, 4.5, true},
      {"loss 3.0 kind 1", 1, "KANG1", "KANG2", 3.0, 0, 9, 3.0, true},
      {"28 days 85 kind 1", 1, "STR1", "STR2", 85.0, 0, 5, 85.0, false},
      {"28 days 85 kind 2", 2, "STR1", "STR2", 85.0, 0, 5, 85.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The report asks for gubun in lower case, so mapFields has to find a field whatever its case.
    const FlyAshReport r = flyAshReport(mapFields({{"GUBUN", c.kind}, {c.a, c.va}, {c.b, c.vb}}));
    ASSERT_TRUE(r.kindValid);
    EXPECT_DOUBLE_EQ(r.means[c.item - 1], c.mean);
    EXPECT_EQ(r.passed[c.item - 1], c.passed);
    // Not checked the other way: a passing item stands among blank ones, and those fail the lot.
    if (!c.passed) { EXPECT_FALSE(r.allPassed); }
  }
  // The binary sum would give 1.94.
  EXPECT_DOUBLE_EQ(flyAshMean(1.95, 1.94, 2), 1.95);
  // A whole mean keeps the item's one decimal.
  EXPECT_EQ(flyAshReport(mapFields({{"GUBUN", 1}, {"ISAN1", 0.0}, {"ISAN2", 60.0}})).shownMean(7), "30.0");
  EXPECT_EQ(flyAshReport(mapFields({{"GUBUN", 1}, {"BIJ1", 2.2}})).shownMean(1), "2.20");
  // One decimal is the least for this item, not the most, so an unrounded single reading isn't cut
  // to 10.0.
  EXPECT_EQ(flyAshReport(mapFields({{"GUBUN", 1}, {"BUN1", 10.04}})).shownMean(2), "10.04");
}

TEST(FlyAsh, ABlankDocumentFailsSixItems) {
  for (int kind : {1, 2}) {
    const FlyAshReport r = flyAshReport(mapFields({{"GUBUN", kind}}));
    // A mean of 0 meets the three upper limits (items 2, 8 and 9) and misses the six lower ones,
    // under either kind.
    const std::array<bool, 9> expected{false, true, false, false, false, false, false, true, true};
    EXPECT_EQ(r.passed, expected) << kind;
    EXPECT_FALSE(r.allPassed);
  }
}

TEST(FlyAsh, EveryItemPassingPassesTheLot) {
  // Single readings that pass only as kind 2; as kind 1 the residue of 20.0, for one, would exceed
  // 10.
  const FlyAshReport r = flyAshReport(mapFields({{"GUBUN", 2}, {"BIJ1", 2.2}, {"BUN1", 20.0}, {"BUN3", 3500.0},
                                                 {"DANWI1", 100.0}, {"STR1", 85.0}, {"STR3", 95.0}, {"ISAN1", 50.0},
                                                 {"SUB1", 0.2}, {"KANG1", 4.0}}));
  EXPECT_TRUE(r.allPassed);
}

TEST(FlyAsh, TheKindSetsTheCriteriaAndCaptions) {
  const FlyAshCriteria k1 = flyAshCriteria(1), k2 = flyAshCriteria(2);
  EXPECT_EQ(k1.captions, (QStringList{" 10 이하", " 4500 이상", " 105 이상", " 90 이상", " 100 이상", " 3 이하"}));
  EXPECT_EQ(k2.captions, (QStringList{" 40 이하", " 3000 이상", " 95 이상", " 80 이상", " 90 이상", " 5 이하"}));
  EXPECT_EQ(k1.gi_gan, 3);
  EXPECT_EQ(k2.gi_man, 40);
  // The density is filled in to show that a good reading doesn't make up for the kind.
  for (int kind : {0, 3, -1}) EXPECT_FALSE(flyAshReport(mapFields({{"GUBUN", kind}, {"BIJ1", 2.2}})).kindValid);
}

TEST(FlyAsh, AnotherKindClearsWhatAnEarlierDocumentPublished) {
  vars::Registry g;
  for (const QString& n : flyAshPublics()) g.declare(n);
  const Words w{"합격", "불합격"};
  publish(g, flyAshReport(mapFields({{"GUBUN", 1}, {"BIJ1", 2.2}})), w);
  EXPECT_EQ(g.text("PAN1"), "합격");
  EXPECT_EQ(g.text("PM1"), "2.20");
  EXPECT_DOUBLE_EQ(g.number("gi_bra"), 4500);
  // Same registry and same density, so only the kind can have emptied the values.
  publish(g, flyAshReport(mapFields({{"GUBUN", 0}, {"BIJ1", 2.2}})), w);
  EXPECT_EQ(g.text("PAN1"), "");
  EXPECT_EQ(g.text("PM1"), "");
  EXPECT_EQ(g.text("JP"), "");
  EXPECT_DOUBLE_EQ(g.number("gi_bra"), 0);
}

}  // namespace
}  // namespace binder
