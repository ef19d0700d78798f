/*
 * Checks the widget-free chart rules against fixed values: the designation rebuild, the grouping
 * tests, the pull, the row preparation and the lookup tables. The rules lean on each other, since
 * a pull rebuilds the designation, the grouping tests compare parts of that text, and the
 * preparation reads the design strength from it. Several tests are tables of cases whose failure
 * output names the case. For xave, slump and air the same readings run through both families, so a
 * change meant for one shows up when it reaches the other.
 */
#include "plant/charts/rows.h"

#include <gtest/gtest.h>

namespace charts {
namespace {

// A slump of 12 or 8 is below 25 and so counts as centimetres, giving 120 and " 80"; 80 is already
// in millimetres and is only padded. Outer blanks do not shift the parts.
TEST(ChartDesignation, RebuildsToTheNormalForm) {
  struct Case {
    const char* type;
    const char* want;
  } cases[] = {
      {"25-21-120", "25-  21-120"},
      {"25-  21- 12", "25-  21-120"},
      {"25-  21-120", "25-  21-120"},
      {" 40-24- 8 ", "40-  24- 80"},
      {"25-21-80", "25-  21- 80"},
      {"blank", "blank"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(normalDesignation(QString::fromUtf8(c.type)), QString::fromUtf8(c.want)) << c.type;
}

// Only grouping 1 looks at the strength: 23.1 passes and 0 fails, whatever the item says. The
// other cases use a strength of 0 to show that it plays no part there. For "25-  21-120" grouping
// 6 sees size and four-wide strength as "25  21", so the blanks in the item matter. In grouping 7
// the item "2" matches strengths 21, 24 and 27, while "21" does not match 24.
TEST(ChartGrouping, RowTestsTakeTheItemAsAPrefix) {
  struct Case {
    int grouping;
    const char* item;
    const char* g;
    double s281;
    bool in;
  } cases[] = {
      {1, "발현율", "25-  21-120", 23.1, true},
      {1, "발현율", "25-  21-120", 0, false},
      {2, "25-  21-120", "25-  21-120", 0, true},
      {2, "25-  24-120", "25-  21-120", 0, false},
      {3, "25 mm", "25-  21-120", 0, true},
      {3, "40 mm", "25-  21-120", 0, false},
      {4, "80 mm", "25-  21- 80", 0, true},
      {4, "80 mm", "25-  21-120", 0, false},
      {4, "120 mm", "25-  21-120", 0, true},
      {5, "25 80", "25-  21- 80", 0, true},
      {6, "25  21", "25-  21-120", 0, true},
      {6, "25  24", "25-  21-120", 0, false},
      {7, "2", "25-  21-120", 0, true},
      {7, "2", "25-  24-120", 0, true},
      {7, "2", "25-  27-150", 0, true},
      {7, "3", "25-  27-150", 0, false},
      {7, "21", "25-  24-120", 0, false},
      // an empty item lets every row through, also a blank designation
      {2, "", "25-  21-120", 0, true},
      {5, "", "", 0, true},
      {7, "", "40-  30-150", 0, true},
      // no grouping chosen: no test
      {0, "25", "40-  30-150", 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(inGroup(c.grouping, QString::fromUtf8(c.item), QString::fromUtf8(c.g), c.s281), c.in)
        << c.grouping << " " << c.item << " " << c.g;
}

TEST(ChartPull, XrsRebuildsAndFiltersXrKeepsEverything) {
  const QDate from(2026, 3, 1), to(2026, 3, 31);
  const QDate c(2026, 2, 10), d28(2026, 3, 31);
  // The item is typed in the short form with the slump in centimetres; it matches only because the
  // pull brings both the item and the row's designation to "25-  21-120".
  PullSpec xrs{Family::Xrs, from, to, 2, QStringLiteral("25-21-12")};
  auto k = pullRow(xrs, QStringLiteral("25-  21- 12"), c, d28, 24);
  // Stops the test here when the row was not taken, as the next lines dereference the optional.
  ASSERT_TRUE(k);
  EXPECT_EQ(k->g, QStringLiteral("25-  21-120"));
  EXPECT_EQ(k->tdate, d28);
  xrs.item = QStringLiteral("25-21-120");
  EXPECT_TRUE(pullRow(xrs, QStringLiteral("25-21-120"), c, d28, 24));
  EXPECT_FALSE(pullRow(xrs, QStringLiteral("25-24-120"), c, d28, 24));
  // the last day is in, the next day is not; X-Rs reads the 28-day date
  EXPECT_FALSE(pullRow(xrs, QStringLiteral("25-21-120"), c, d28.addDays(1), 24));
  // A row without a 28-day date lies in no period and is not pulled.
  EXPECT_FALSE(pullRow(xrs, QStringLiteral("25-21-120"), c, QDate(), 24));

  // The item "40" would reject this size 25 row if X-R applied a grouping test. The sampling date
  // is the first day of the period, which counts as inside.
  PullSpec xr{Family::Xr, from, to, 2, QStringLiteral("40")};
  auto r = pullRow(xr, QStringLiteral("25-21- 12"), QDate(2026, 3, 1), QDate(2026, 3, 29), 0);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->g, QStringLiteral("25-21- 12"));  // as stored, no grouping test
  EXPECT_EQ(r->tdate, QDate(2026, 3, 1));
  // The 28-day date is within the period, but X-R goes by the sampling date, one day too early.
  EXPECT_FALSE(pullRow(xr, QStringLiteral("25-21-120"), QDate(2026, 2, 28), d28, 0));
}

// Builds a row with strengths only; slump, air and fineness modulus stay 0, which the preparation
// takes as not entered.
ChartValues strengths(const char* g, double a, double b, double c) {
  ChartValues v;
  v.g = QString::fromUtf8(g);
  v.s281 = a;
  v.s282 = b;
  v.s283 = c;
  return v;
}

TEST(ChartRowPreparation, ValuesAndMeanByKindAndFamily) {
  // development rate, design 21 (X-Rs)
  ChartValues r = strengths("25-  21-120", 23.1, 24.0, 0);
  // With a design strength of 21 the rates are 23.1 / 21 = 110 % and 24 / 21 = 114.29 %. The
  // missing third strength is left out of xxave, (110 + 114.29) / 2 = 112.1, but not out of xave,
  // 47.1 / 3 = 15.7.
  prepareRow(r, Family::Xrs, 4, 1);
  EXPECT_NEAR(r.ss281, 110, 1e-9);
  EXPECT_DOUBLE_EQ(r.ss282, 114.3);  // the plotted value to its kind's decimal
  EXPECT_EQ(r.ss283, 0);
  EXPECT_DOUBLE_EQ(r.xxave, 112.1);
  EXPECT_DOUBLE_EQ(r.xave, 15.7);

  // development rate on the stored designation (X-R)
  r = strengths("25-21-120", 25.2, 24.8, 0);
  prepareRow(r, Family::Xr, 4, 1);
  EXPECT_NEAR(r.ss281, 120.0, 1e-9);
  EXPECT_DOUBLE_EQ(r.ss282, 118.1);
  EXPECT_DOUBLE_EQ(r.xxave, 119.0);
  EXPECT_DOUBLE_EQ(r.xave, 16.7);

  // xave: X-Rs takes s281 alone when s282 is 0
  r = strengths("25-  24-120", 24, 0, 26);
  prepareRow(r, Family::Xrs, 4, 7);
  EXPECT_DOUBLE_EQ(r.xave, 24);
  EXPECT_DOUBLE_EQ(r.xxave, 25);
  r = strengths("25-  24-120", 24, 0, 26);
  // The same row under X-R divides by three although one strength is missing: (24 + 0 + 26) / 3 =
  // 16.7.
  prepareRow(r, Family::Xr, 4, 7);
  EXPECT_DOUBLE_EQ(r.xave, 16.7);

  // fineness modulus by aggregate, two decimals
  ChartValues f;
  f.g = QStringLiteral("25-  21-120");
  f.fm1 = 2.85;
  f.fm2 = 2.91;
  prepareRow(f, Family::Xrs, 3, 3);
  EXPECT_DOUBLE_EQ(f.xxave, 2.88);

  // slump and air: the first value differs by family
  ChartValues s;
  s.g = QStringLiteral("25-  21-120");
  s.sl = 120;
  s.s1 = 100;
  s.s2 = 130;
  s.air = 4.5;
  s.a1 = 4.0;
  s.a2 = 5.0;
  ChartValues t = s;
  // X-Rs starts from sl, so the mean is (120 + 130) / 2 = 125; X-R below starts from s1 and gets
  // (100 + 130) / 2 = 115. The empty third slump is not counted.
  prepareRow(t, Family::Xrs, 1, 4);
  EXPECT_EQ(t.ss281, 120);
  EXPECT_DOUBLE_EQ(t.xxave, 125);
  t = s;
  prepareRow(t, Family::Xr, 1, 4);
  EXPECT_EQ(t.ss281, 100);
  EXPECT_DOUBLE_EQ(t.xxave, 115);
  t = s;
  prepareRow(t, Family::Xrs, 2, 2);
  EXPECT_DOUBLE_EQ(t.xxave, 4.8);  // (4.5 + 5.0) / 2 = 4.75
  t = s;
  prepareRow(t, Family::Xr, 2, 2);
  EXPECT_DOUBLE_EQ(t.xxave, 4.5);
}

// Each case has strengths but nothing to chart, either because the pair is unavailable, the
// readings are missing or the design strength is no number. The preset 1, 2, 3 must survive, while
// xave is still worked out as (24 + 25 + 26) / 3 = 25.
TEST(ChartRowPreparation, RowsWithoutValuesKeepTheirEarlierOnes) {
  ChartValues earlier = strengths("25-  21-120", 24, 25, 26);
  earlier.ss281 = 1;
  earlier.ss282 = 2;
  earlier.ss283 = 3;
  earlier.xxave = 2;
  struct Case {
    int kind, grouping;
    const char* g;
  } cases[] = {
      {1, 1, "25-  21-120"}, {2, 1, "25-  21-120"}, {3, 2, "25-  21-120"},
      {3, 3, "25-  21-120"},  // no fineness moduli on the row
      {4, 1, "25-ab-120"},    // development rate without a design strength
      {1, 4, "25-  21-120"},  // no slumps
  };
  for (const auto& c : cases) {
    ChartValues r = earlier;
    r.g = QString::fromUtf8(c.g);
    prepareRow(r, Family::Xr, c.kind, c.grouping);
    EXPECT_EQ(r.ss281, 1) << c.kind << "/" << c.grouping;
    EXPECT_EQ(r.ss283, 3) << c.kind << "/" << c.grouping;
    EXPECT_EQ(r.xxave, 2) << c.kind << "/" << c.grouping;
    EXPECT_DOUBLE_EQ(r.xave, 25) << c.kind << "/" << c.grouping;
  }
}

// Derived values must come from the entered readings and not from earlier derived ones, or a
// repeated preparation would drift. The loops cover 2 x 4 x 7 = 56 combinations, including the
// eight pairs per family that the grid excludes.
TEST(ChartRowPreparation, ASecondPreparationChangesNothing) {
  for (Family fam : {Family::Xrs, Family::Xr})
    for (int kind = 1; kind <= 4; ++kind)
      for (int grouping = 1; grouping <= 7; ++grouping) {
        ChartValues r = strengths("25-  21-120", 23.1, 24.0, 25.3);
        r.sl = r.s1 = 120;
        r.s2 = 110;
        r.air = r.a1 = 4.4;
        r.fm1 = 2.8;
        prepareRow(r, fam, kind, grouping);
        ChartValues again = r;
        prepareRow(again, fam, kind, grouping);
        EXPECT_EQ(again.ss281, r.ss281);
        EXPECT_EQ(again.ss282, r.ss282);
        EXPECT_EQ(again.xxave, r.xxave);
        EXPECT_EQ(again.xave, r.xave);
      }
}

TEST(ChartTables, KindsGroupingsAndUnavailablePairs) {
  EXPECT_EQ(kindOf(1)->cj, QStringLiteral("Cm"));
  EXPECT_TRUE(kindOf(3)->cj.isEmpty());
  EXPECT_EQ(kindOf(4)->pj, QStringLiteral("압축강도"));
  EXPECT_EQ(kindOf(4)->caption, QStringLiteral("압축강도관리도"));
  EXPECT_FALSE(kindOf(0));
  EXPECT_FALSE(kindOf(5));
  EXPECT_EQ(kindDecimals(1, 7), 7);
  EXPECT_EQ(kindDecimals(3, 1), 3);
  EXPECT_EQ(kindDecimals(4, 3), 1);
  // Strength gives 7 pairs, slump and air 6 each and the fineness modulus 1, which makes 20.
  int o = 0;
  for (int k = 1; k <= 4; ++k)
    for (int g = 1; g <= 7; ++g) o += pairAvailable(k, g);
  EXPECT_EQ(o, 20);
  EXPECT_EQ(groupingReadout(1, 1), kUnavailable);
  EXPECT_EQ(groupingReadout(3, 2), kUnavailable);
  EXPECT_EQ(groupingReadout(3, 3), QStringLiteral("골재별"));
  EXPECT_EQ(groupingReadout(4, 1), QStringLiteral("발현율"));
  EXPECT_EQ(groupingExample(5, Family::Xrs), QStringLiteral("2580"));
  EXPECT_EQ(groupingExample(5, Family::Xr), QStringLiteral("25 80"));
  EXPECT_FALSE(chartable(QStringLiteral("  ")));
  EXPECT_FALSE(chartable(QStringLiteral("abc")));
  EXPECT_TRUE(chartable(QStringLiteral("2026030101")));
}

}  // namespace
}  // namespace charts
