// The abrasion test's grading table, mass generation and verdict.
#include "lab/aggregate/abrasion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using aggregate::Fractions;

// Draws in the order given, then 0.
struct Script {
  QList<double> draws;
  int used = 0;
  // The function keeps a pointer to this Script, so the Script must outlive it and used can be
  // read afterwards. Draws past the end of the list return 0 and are not counted.
  aggregate::Uniform source() {
    return [this] { return used < draws.size() ? draws[used++] : 0.0; };
  }
};

TEST(Abrasion, GradeDOnFractionOneWithASeededSource) {
  for (std::uint64_t seed : {1u, 2u, 3u, 42u, 2026u}) {
    aggregate::SeededUniform u(seed);
    Fractions f;
    // Filling all nine fractions beforehand makes the clearing visible, since untouched zeros
    // would prove nothing.
    f.nominal.fill(700);
    f.tolerance.fill(5);
    f.before.fill(701);
    // std::ref matters: Uniform would otherwise hold a copy of the generator, u itself would not
    // advance, and a later call would repeat the same draws.
    aggregate::applyGrade("D", 1, f, std::ref(u));
    EXPECT_EQ(f.nominal[0], 5000);
    EXPECT_EQ(f.tolerance[0], 10);
    // The side depends on the seed, so only the distance is checked. With a tolerance of 10 it is
    // 8 * (1 + u / 100), from 8 to just below 8.08.
    const double off = std::fabs(f.before[0] - 5000);
    EXPECT_GE(off, 8) << seed;
    EXPECT_LT(off, 8.08) << seed;
    for (int q = 1; q < aggregate::kFractions; ++q) {
      EXPECT_EQ(f.nominal[q], 0);
      EXPECT_EQ(f.tolerance[q], 0);
      EXPECT_EQ(f.before[q], 0);
    }
    const aggregate::AbrasionResult r = aggregate::abrasion(f, "D", 0, 0, {});
    EXPECT_EQ(r.nominalTotal, 5000);
    EXPECT_EQ(r.toleranceTotal, 10);
    // The total is rounded to nine decimals, so the expected mass needs the same rounding for an
    // exact comparison.
    EXPECT_EQ(r.beforeTotal, std::round(f.before[0] * 1e9) / 1e9);
  }
}

TEST(Abrasion, TheSideAndTheDistanceFollowTheDraws) {
  // Fraction 3 of grade C: one side draw per fraction, a distance draw only
  // for fractions with a nominal mass (2 and 3 here).
  Fractions f;
  f.nominal[1] = 2500;
  f.tolerance[1] = 10;
  // Fraction 1 takes 0.15 for its side only. Fraction 2 takes 0.55 and 0.5, fraction 3 takes 0.25
  // and 0.0, and the six empty ones take one each. That makes 1 + 2 + 2 + 6 = 11, so one of the
  // twelve draws is left over.
  Script s{{0.15, 0.55, 0.5, 0.25, 0.0, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}};
  aggregate::applyGrade("C", 3, f, s.source());
  EXPECT_EQ(s.used, 11);
  EXPECT_DOUBLE_EQ(f.before[0], 0);
  EXPECT_DOUBLE_EQ(f.before[1], 2500 + (1 + 0.5 / 100) * 10 * 0.8);  // n = 5, odd: above
  EXPECT_DOUBLE_EQ(f.before[2], 2500 - (1 + 0.0 / 100) * 10 * 0.8);  // n = 2, even: below
}

TEST(Abrasion, TheResetsOfFractionsOneAndTwo) {
  aggregate::SeededUniform u(7);
  Fractions f;
  f.nominal.fill(1000);
  f.tolerance.fill(20);
  // Grade C: fraction 2 clears all but fraction 3, then fraction 3 is set.
  aggregate::applyGrade("C", 2, f, std::ref(u));
  // Still the old 1000: clicking fraction 2 neither clears fraction 3 nor gives it the grade's
  // mass. That takes the second click.
  EXPECT_EQ(f.nominal[2], 1000);
  EXPECT_EQ(f.nominal[0], 0);
  EXPECT_EQ(f.nominal[3], 0);
  aggregate::applyGrade("C", 3, f, std::ref(u));
  EXPECT_EQ(f.nominal, (std::array<double, 9>{0, 2500, 2500, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(f.tolerance, (std::array<double, 9>{0, 10, 10, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(aggregate::abrasion(f, "C", 0, 0, {}).nominalTotal, 5000);
  // The total for grade C is its fixed 10, although the two fraction tolerances add up to 20.
  EXPECT_EQ(aggregate::abrasion(f, "C", 0, 0, {}).toleranceTotal, 10);
}

TEST(Abrasion, GradeAOverACopiedGradeEDocument) {
  aggregate::SeededUniform u(11);
  Fractions f;
  // These are array positions, so they stand for fractions 7 to 9, the ones grade E uses.
  for (int q : {6, 7, 8}) {
    f.nominal[q] = q == 6 ? 5000 : 2500;
    f.tolerance[q] = 50;
  }
  // Only fractions 1 and 2 reset others, so these four clicks leave the grade E masses in place.
  for (int k : {3, 4, 5, 6}) aggregate::applyGrade("A", k, f, std::ref(u));
  EXPECT_EQ(f.nominal, (std::array<double, 9>{0, 0, 1250, 1250, 1250, 1250, 5000, 2500, 2500}));
  EXPECT_EQ(f.tolerance, (std::array<double, 9>{0, 0, 10, 10, 25, 25, 50, 50, 50}));
  // Every fraction with a nominal mass was regenerated, the old ones too.
  for (int q = 2; q < 9; ++q) EXPECT_NE(f.before[q], 0) << q;
  // The old tolerance of 50 still applies to the new mass: 0.8 * 50 = 40 is the least distance.
  EXPECT_GE(std::fabs(f.before[6] - 5000), 40);
  // Clicking fraction 7 clears it.
  aggregate::applyGrade("A", 7, f, std::ref(u));
  // Grade A has no entry for fraction 7, so the click writes zeros there and its neighbour keeps
  // 2500.
  EXPECT_EQ(f.nominal[6], 0);
  EXPECT_EQ(f.before[6], 0);
  EXPECT_EQ(f.nominal[7], 2500);
}

TEST(Abrasion, ATypedMassIsRegeneratedAndAnUnknownLetterClears) {
  aggregate::SeededUniform u(5);
  Fractions f;
  f.nominal[0] = 5000;
  f.tolerance[0] = 10;
  f.before[0] = 4321;  // typed
  aggregate::applyGrade("D", 5, f, std::ref(u));
  // A regenerated mass lies within 8.08 of 5000, so it cannot come out as 4321 by chance.
  EXPECT_NE(f.before[0], 4321);
  EXPECT_EQ(f.nominal[4], 0);  // D has no fraction 5
  for (const char* letter : {"d", "H", "", " "}) {
    // Each letter starts from a fresh copy with fraction 1 filled, otherwise the first letter
    // would already have cleared it for the rest.
    Fractions g = f;
    aggregate::applyGrade(letter, 1, g, std::ref(u));
    EXPECT_EQ(g.nominal[0], 0) << letter;
    EXPECT_EQ(g.tolerance[0], 0) << letter;
    EXPECT_EQ(g.before[0], 0) << letter;
  }
}

TEST(Abrasion, TotalTolerancesByGrade) {
  struct Case {
    const char* grade;
    double total;
  };
  // The 37 is passed as the sum of tolerances and comes back only where the letter is unknown. A
  // lower-case "e" counts as unknown.
  for (const Case c : {Case{"A", 10}, Case{"B", 10}, Case{"C", 10}, Case{"D", 10}, Case{"E", 100}, Case{"F", 75},
                       Case{"G", 50}, Case{"e", 37}, Case{"X", 37}, Case{"", 37}})
    EXPECT_EQ(aggregate::totalTolerance(c.grade, 37), c.total) << c.grade;
  EXPECT_EQ(aggregate::gradeEntry("G", 5)->mass, 5000);
  EXPECT_EQ(aggregate::gradeEntry("G", 5)->tolerance, 25);
  EXPECT_FALSE(aggregate::gradeEntry("G", 4));
  EXPECT_EQ(aggregate::fractionTip(6), "시료등급은 A또는 F, G 입니다!!!");
}

TEST(Abrasion, TheLossAgainstTheLimit) {
  Fractions f;
  f.before[0] = 5000;
  struct Case {
    double after, limit;
    double loss;
    bool pass;
  };
  // A loss equal to the limit passes, and 3995 gives 1005 / 5000 = 20.1 percent, which fails. A
  // mass that grew to 5100 gives -2.0 and passes even a limit of 0.
  for (const Case c : {Case{4000, 20, 20.0, true}, Case{3995, 20, 20.1, false}, Case{5000, 0, 0.0, true},
                       Case{4995, 0, 0.1, false}, Case{5100, 0, -2.0, true}}) {
    const aggregate::AbrasionResult r = aggregate::abrasion(f, "D", c.after, c.limit, "25mm 굵은골재");
    EXPECT_TRUE(r.judged);
    EXPECT_EQ(r.loss, c.loss) << c.after;
    EXPECT_EQ(r.pass, c.pass) << c.after;
    EXPECT_EQ(r.kindNumber, 25);
  }
  // Nothing weighed: not judged, loss 0.
  const aggregate::AbrasionResult none = aggregate::abrasion(Fractions{}, "D", 300, 0, "잔골재");
  // The after-test mass of 300 is ignored here, because without a before-test total there is
  // nothing to divide by.
  EXPECT_FALSE(none.judged);
  EXPECT_EQ(none.loss, 0);
  EXPECT_EQ(none.kindNumber, 0);
}

TEST(Abrasion, ATypedLossGivesTheAfterTestMass) {
  EXPECT_EQ(aggregate::afterFromLoss(800.0, 12.5), 700.0);
  Fractions f;
  f.before[0] = 500;
  f.before[1] = 300;
  // The total of 800 is split over two fractions to show that the loss is taken from their sum.
  EXPECT_EQ(aggregate::abrasion(f, "", aggregate::afterFromLoss(800, 12.5), 0, {}).loss, 12.5);
  // 12.34 ends at one decimal, whether the mass is kept to one decimal or not.
  EXPECT_EQ(aggregate::abrasion(f, "", aggregate::afterFromLoss(800, 12.34), 0, {}).loss, 12.3);
  // 12.34 percent leaves 701.28, and kept to one decimal that is 701.3. The loss is then 98.7 /
  // 800 = 12.3375, which still rounds to 12.3.
  EXPECT_EQ(aggregate::abrasion(f, "", 701.3, 0, {}).loss, 12.3);
  EXPECT_EQ(aggregate::afterFromLoss(0, 12.5), 0);
}

}  // namespace
