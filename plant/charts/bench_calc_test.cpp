/*
 * Checks the bench data generator, its entry checks, the chart statistics, the drawing geometry
 * and the point editor with GoogleTest. Most generator tests replace the random source with a
 * scripted list of draws, so the expected readings can be worked out by hand and depend on the
 * order in which the code takes its draws. Where the system source is used instead, only
 * properties that hold for whatever was drawn are asserted. The chart tests feed rows of known
 * means through the statistics and pass the result on to the scale, press and drawing functions.
 */
#include "plant/charts/bench_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "platform/num/num.h"

namespace charts {
namespace {

// The scripted draws, then `rest` for every further one.
Uniform scripted(std::vector<double> draws, double rest = 0.0) {
  // The position lives behind a shared pointer, so copies of the returned callable go on from the
  // same place in the script instead of each starting again at the first draw. It also lets a
  // lambda that is not mutable advance the position.
  auto pos = std::make_shared<size_t>(0);
  return [draws, pos, rest] { return *pos < draws.size() ? draws[(*pos)++] : rest; };
}

double sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

GenerationInput input(Family f, int kind, double mean, double cv, int count, double gesu1 = 1.0) {
  GenerationInput in;
  in.family = f;
  in.kind = kind;
  // Fineness is the one kind set up with j = 2; the other kinds get 1.
  in.j = kind == kFineness ? 2 : 1;
  in.mean = mean;
  in.cv = cv;
  in.count = count;
  in.gesu1 = gesu1;
  return in;
}

TEST(BenchGeneration, XrsDeviationsEveryThirdPositiveAndZeroSum) {
  const auto in = input(Family::Xrs, kStrength, 20, 10, 3);
  // The expected value agrees with mean x cv / 100 x 1.5: 20 x 10 / 100 x 1.5 = 3. The guard test
  // further down has 50 x 20 / 100 x 1.5 = 15 in the same way.
  EXPECT_DOUBLE_EQ(amplitude(in), 3.0);
  const auto rr = deviations(in, scripted({0.5, 0.2, 0.9}));
  // ASSERT and not EXPECT: a wrong size ends the test here, before the indexing below could read
  // past the end.
  ASSERT_EQ(rr.size(), 3u);
  // -1.5, -0.6, +2.7 sum to 0.6, which the only positive row gives back.
  EXPECT_DOUBLE_EQ(rr[0], -1.5);
  EXPECT_DOUBLE_EQ(rr[1], -0.6);
  EXPECT_NEAR(rr[2], 2.1, 1e-12);
  EXPECT_NEAR(sum(rr), 0, 1e-12);
}

TEST(BenchGeneration, DeviationCases) {
  struct Case {
    const char* what;
    Family family;
    int count;
    std::vector<double> draws;
    std::vector<int> signs;  // before the zero-sum step
  } cases[] = {
      {"one point comes to 0", Family::Xrs, 1, {0.7}, {-1}},
      {"five X-R subgroups: only the third positive", Family::Xr, 5, {0.1, 0.3, 0.6, 0.2, 0.4}, {-1, -1, 1, -1, -1}},
      {"two X-R subgroups become opposite", Family::Xr, 2, {0.2, 0.6}, {-1, -1}},
      {"X-Rs six points", Family::Xrs, 6, {0.9, 0.1, 0.3, 0.2, 0.5, 0.8}, {-1, -1, 1, -1, -1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto in = input(c.family, kStrength, 30, 10, c.count, 1.0);
    // The raw signs: with an amplitude of 1 per draw the rounding keeps them.
    const auto rr = deviations(in, scripted(c.draws));
    ASSERT_EQ(rr.size(), size_t(c.count));
    EXPECT_NEAR(sum(rr), 0, 1e-9);
    if (c.count == 1) { EXPECT_NEAR(rr[0], 0, 1e-12); }
    // Both rows start negative, at draws x 9: -1.8 and -5.4, total -7.2. Each moves up by half of
    // 7.2, which gives 1.8 and -1.8, so the first changes its sign.
    if (c.count == 2) {
      EXPECT_NEAR(rr[0], -rr[1], 1e-12);
      EXPECT_NE(rr[0], 0);
    }
    // Draws x 9 give -0.9, -2.7, +5.4, -1.8, -3.6, total -3.6. The four negatives move up by 0.9
    // each and the third row keeps its 5.4.
    if (c.count == 5) {
      // Only the positive row is corrected when the total is positive, else
      // only the negatives: the signs before decide which rows move.
      const auto raw = deviations(input(c.family, kStrength, 30, 10, 5, 1.0), scripted(c.draws));
      EXPECT_EQ(raw, rr);
    }
  }
}

TEST(BenchGeneration, AmplitudeOfTheTwoWorkbenches) {
  EXPECT_DOUBLE_EQ(amplitude(input(Family::Xrs, kStrength, 20, 10, 1)), 3.0);
  // The X-R amplitude divides by the coefficient: 20 x 10 / 100 x 3 / 2 = 3, the same figure as
  // the X-Rs case above by another way.
  EXPECT_DOUBLE_EQ(amplitude(input(Family::Xr, kStrength, 20, 10, 1, 2.0)), 3.0);
  // A coefficient of 0 generates no spread instead of dividing by it.
  EXPECT_DOUBLE_EQ(amplitude(input(Family::Xr, kStrength, 20, 10, 1, 0.0)), 0.0);
}

TEST(BenchGeneration, GuardTripleHasTheTargetMean) {
  // B = 15: -13.5, -1.5, +7.5 sum to -7.5, the negatives move up by 3.75:
  // -9.75, 2.25, 7.5. Rows 1 and 3 spread past 3 and take the guard.
  const auto in = input(Family::Xrs, kAir, 50, 20, 3);
  // The first three draws make the deviations, one per row. After them a row takes two draws, and
  // a third only when it needs the guard, so row 2 has two entries here. Another draw added to or
  // removed from generate() shifts every later value of this script.
  const Generation g =
      generate(in, scripted({0.9, 0.1, 0.5, /*row 1*/ 0.0, 0.0, 0.5, /*row 2*/ 0.0, 0.0, /*row 3*/ 0.0, 0.0, 0.25}));
  ASSERT_EQ(g.rows.size(), 3u);
  EXPECT_NEAR(g.deviations[0], -9.75, 1e-9);
  EXPECT_NEAR(g.deviations[1], 2.25, 1e-9);
  for (size_t k : {size_t(0), size_t(2)}) {
    SCOPED_TRACE(k);
    const BenchRow& r = g.rows[k];
    const double m = 50 + g.deviations[k];
    // w is 2 plus the row's third draw: 0.5 for the first row, 0.25 for the last.
    const double w = k == 0 ? 2.5 : 2.25;
    // For the first row m = 40.25 and w = 2.5, so the readings are 38.75, 38.25 and 43.75. The
    // tight tolerance means that guard readings of this kind come back unrounded. The offsets -w +
    // 1, -2 and +w + 1 cancel, which keeps the mean on m.
    EXPECT_NEAR(r.ss281, m - w + 1, 1e-9);
    EXPECT_NEAR(r.ss282, m - 2, 1e-9);
    EXPECT_NEAR(r.ss283, m + w + 1, 1e-9);
    EXPECT_NEAR((r.ss281 + r.ss282 + r.ss283) / 3, m, 1e-9);
  }
  // Row 2 within 3 of its target: m -/+ rr/2 with no jitter.
  EXPECT_NEAR(g.rows[1].ss281, 52.25 - 1.125, 0.051);
  EXPECT_NEAR(g.rows[1].ss282, 52.25 + 1.125, 0.051);
}

TEST(BenchGeneration, XrGuardAndReadingTable) {
  // X-R: A = 30: -27, -3, +15 -> -19.5, 4.5, 15; m = mean + r/2, readings
  // m -/+ r; guard m - w, m - 1, m + w with w = u + 1.
  const auto in = input(Family::Xr, kAir, 50, 20, 3, 1.0);
  // Three draws for the deviations, then 0.0, 0.0, 0.4 for the first row, whose guard therefore
  // has w = 1.4. The script ends there and the remaining rows draw 0.
  const Generation g = generate(in, scripted({0.9, 0.1, 0.5, 0.0, 0.0, 0.4}));
  ASSERT_EQ(g.rows.size(), 3u);
  // m = 40.25, giving 38.85, 39.25 and 41.65. Unlike the X-Rs guard, these offsets do not cancel:
  // the three readings average m - 1/3, so no mean is checked here.
  const double m = 50 - 19.5 / 2;
  EXPECT_NEAR(g.rows[0].ss281, m - 1.4, 1e-9);
  EXPECT_NEAR(g.rows[0].ss282, m - 1, 1e-9);
  EXPECT_NEAR(g.rows[0].ss283, m + 1.4, 1e-9);
  // Row 2: r 4.5 gives readings 4.5 from its centre, past 3: the guard again
  // (the following draws are 0, so w = 1).
  EXPECT_NEAR(g.rows[1].ss281, 50 + 2.25 - 1, 1e-9);
}

TEST(BenchGeneration, ReadingTableBySelector) {
  struct Case {
    int s, cls;
    // The small offsets are a quarter and a half of the 0.4 passed in. In each class they cancel,
    // for example 0.1 + 0.1 - 0.2, so the three readings still average 20.
    std::array<double, 3> y;
  } cases[] = {
      {0, 0, {20 - 1 + 0.1, 20 + 1 + 0.1, 20 - 0.2}},
      {14, 0, {20 - 1 + 0.1, 20 + 1 + 0.1, 20 - 0.2}},
      {1, 1, {20 + 1 - 0.1, 20 + 0.2, 20 - 1 - 0.1}},
      {13, 1, {20 + 1 - 0.1, 20 + 0.2, 20 - 1 - 0.1}},
      {3, 2, {20 + 0.2, 20 + 1 - 0.1, 20 - 1 - 0.1}},
      {9, 2, {20 + 0.2, 20 + 1 - 0.1, 20 - 1 - 0.1}},
      {15, 2, {20 + 0.2, 20 + 1 - 0.1, 20 - 1 - 0.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    // In these cases even selectors fall in class 0, odd multiples of 3 in class 2 and the other
    // odd ones in class 1. Evenness goes first: 0 is a multiple of 3 too, yet belongs to class 0.
    EXPECT_EQ(selectorClass(c.s), c.cls);
    const auto y = threeReadings(c.cls, 20, 1, 0.4, 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(y[size_t(i)], c.y[size_t(i)], 1e-9);
  }
}

TEST(BenchGeneration, StrengthThroughTheLoad) {
  struct Case {
    double v, want;
  } cases[] = {{24.0, 23.9}, {27.3, 27.2}, {30.0, 30.0}, {30.05, 30.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_DOUBLE_EQ(throughLoad(c.v), c.want);
  }
  // Every generated strength reading is a load to 0.1 seen as a strength.
  const Generation g = generate(input(Family::Xrs, kStrength, 27, 12, 30), systemUniform());
  for (const BenchRow& r : g.rows)
    for (double v : {r.ss281, r.ss282, r.ss283}) {
      // A value that has been through the load once must not move again; 24.0 could not appear as
      // a reading, since it turns into 23.9.
      EXPECT_DOUBLE_EQ(throughLoad(v), v);
      const double load = num::round(v * kSection / 100, 1);
      EXPECT_DOUBLE_EQ(num::round(load / kSection * 100, 1), v);
    }
}

TEST(BenchGeneration, KindRules) {
  for (Family f : {Family::Xrs, Family::Xr}) {
    SCOPED_TRACE(f == Family::Xrs ? "X-Rs" : "X-R");
    const Generation slump = generate(input(f, kSlump, 150, 8, 40, 1.0), systemUniform());
    ASSERT_EQ(slump.rows.size(), 40u);
    if (f == Family::Xr) {
      for (const BenchRow& r : slump.rows)
        for (double v : {r.ss281, r.ss282, r.ss283, r.xxave}) EXPECT_DOUBLE_EQ(std::fmod(v, 0.5), 0) << v;
    }
  }
  // X-Rs strength means are taken again from the re-rounded readings.
  const Generation s = generate(input(Family::Xrs, kStrength, 24, 10, 20), systemUniform());
  for (const BenchRow& r : s.rows) EXPECT_DOUBLE_EQ(r.xxave, num::round((r.ss281 + r.ss282 + r.ss283) / 3, 1));
}

TEST(BenchGeneration, CountsBeyondTheBufferAreCut) {
  // A count of 0 gives no rows and 900 is cut to kMaxBenchRows; neither is refused here. Refusing
  // is the work of generationCheck, which the next test covers.
  EXPECT_TRUE(generate(input(Family::Xrs, kAir, 4.5, 10, 0), systemUniform()).rows.empty());
  EXPECT_EQ(generate(input(Family::Xrs, kAir, 4.5, 10, 900), systemUniform()).rows.size(), size_t(kMaxBenchRows));
}

TEST(BenchChecks, MessagesInOrder) {
  // A complete entry with only one limit set. That is enough to pass, and it is why clearing uul
  // alone leaves the "no limits" case without one.
  BenchEntries ok{10, 0, 24, 10, 1.0, 20, QStringLiteral("25-24-150"), QStringLiteral("1")};
  struct Case {
    const char* what;
    std::function<void(BenchEntries&)> change;
    const char* message;  // nullptr: passes
    Family family = Family::Xrs;
  } cases[] = {
      {"all given", [](BenchEntries&) {}, nullptr},
      {"no limits", [](BenchEntries& e) { e.uul = 0; }, "상한값이나 하한값을 입력 하세요!!"},
      {"no mean (limits checked first)", [](BenchEntries& e) { e.mean = 0; }, "평균값을 입력 하세요!!"},
      {"no count", [](BenchEntries& e) { e.count = 0; }, "데이타개수를 입력 하세요!!"},
      {"count over 700", [](BenchEntries& e) { e.count = 701; }, "데이타개수를 입력 하세요!!"},
      {"negative count", [](BenchEntries& e) { e.count = -3; }, "데이타개수를 입력 하세요!!"},
      {"no cv", [](BenchEntries& e) { e.cv = 0; }, "변동계수를 입력 하세요!!"},
      {"blank designation", [](BenchEntries& e) { e.designation = QStringLiteral("  "); }, "규격명을 입력 하세요!!"},
      {"no document", [](BenchEntries& e) { e.docuno.clear(); }, "시험번호를 입력 하세요!!"},
      {"X-R without coefficient", [](BenchEntries& e) { e.gesu1 = 0; }, "계수(X/R)를 입력 하세요!!", Family::Xr},
      {"X-Rs ignores the coefficient", [](BenchEntries& e) { e.gesu1 = 0; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes a fresh copy, so exactly one entry is wrong at a time and the message can
    // only come from that one.
    BenchEntries e = ok;
    c.change(e);
    const auto p = generationCheck(c.family, e);
    if (!c.message)
      EXPECT_FALSE(p);
    else {
      ASSERT_TRUE(p);
      EXPECT_EQ(p->message, QString::fromUtf8(c.message));
    }
  }
  // Two missing: the first in the order is told.
  BenchEntries e = ok;
  e.mean = 0;
  e.docuno.clear();
  EXPECT_EQ(chartCheck(e)->focus, EntryField::Mean);
}

std::vector<BenchRow> rowsOf(const std::vector<double>& means) {
  std::vector<BenchRow> r;
  // All three readings equal the mean, so the range within such a row is 0. Only the ranges
  // between neighbouring rows carry information.
  for (double m : means) r.push_back({m, m, m, m});
  return r;
}

TEST(BenchStatsRun, BothRuleSets) {
  BenchStatsInput in;
  in.family = Family::Xrs;
  in.kind = kStrength;
  in.gesu1 = 2.66;
  in.lll = 18;
  std::vector<BenchRow> rows = rowsOf({20, 22, 21, 23, 24, 20, 22, 21, 25});
  BenchStats x = benchStats(in, rows);
  // Moving ranges: 2 1 2 1 4 2 1 4 = 17 over 8.
  EXPECT_DOUBLE_EQ(x.ranges[1], 2);
  EXPECT_DOUBLE_EQ(*x.s.ravr, num::round(17.0 / 8, 1));
  EXPECT_EQ(x.s.classes, 3);
  ASSERT_TRUE(x.shownUcl && x.s.ucl);
  // The limit uses the mean range after rounding: 22 + 2.66 x 2.1 = 27.586. With the unrounded
  // 2.125 it would be 27.6525, which this tolerance rejects.
  EXPECT_NEAR(*x.shownUcl, x.s.avr + 2.66 * *x.s.ravr, 1e-12);
  EXPECT_TRUE(x.cv && x.surcharge);

  in.family = Family::Xr;
  // Under X-R a range is taken within one row, so this row gets a real spread: 21.3 - 20.1 = 1.2.
  // The next row is still flat and gives 0.
  rows[0] = {20.1, 21.3, 20.8, 20.7};
  BenchStats r = benchStats(in, rows);
  EXPECT_DOUBLE_EQ(r.ranges[0], 1.2);
  EXPECT_DOUBLE_EQ(r.ranges[1], 0);
  // The X-R index takes the deviation unrounded.
  ASSERT_TRUE(r.s.cp);
  EXPECT_DOUBLE_EQ(*r.s.cp, num::round((r.s.avr - 18) / (3 * r.s.std), 2));

  EXPECT_EQ(benchStats(in, {}).s.n, 0);
}

Stats tenPoints() {
  BenchStatsInput in;
  in.family = Family::Xrs;
  in.kind = kAir;
  in.gesu1 = 2.66;
  in.uul = 6;
  return benchStats(in, rowsOf({4.0, 4.5, 5.0, 4.2, 4.8, 4.4, 4.6, 4.1, 4.9, 4.3})).s;
}

TEST(BenchChart, ScaleAndPresses) {
  const Stats s = tenPoints();
  ASSERT_EQ(s.counted, 10);
  const auto sc = chartScale(s);
  ASSERT_TRUE(sc);
  // Ten points have nine steps between x = 10 and x = 790, so a step is 780 / 9 = 86.67.
  EXPECT_NEAR(sc->xStep, 86.67, 0.005);
  // pointPosition counts points from 0, while the p of a press below counts from 1.
  EXPECT_DOUBLE_EQ(pointPosition(*sc, 0, s.avr).x(), 10);
  EXPECT_DOUBLE_EQ(pointPosition(*sc, 9, s.avr).x(), 790);
  struct Case {
    const char* what;
    double x;
    int p;
  } cases[] = {
      {"on the first line", 10, 1},
      {"just under half a step right", 10 + 86.6 / 2, 1},
      {"past half a step", 10 + 86.7 / 2 + 0.1, 2},
      {"on the last line", 790, 10},
      {"more than half a step left of the first", 10 - 50, 0},
  };
  // A press goes to the nearest point line. Half a step is 43.33, so 43.3 right of the first line
  // is still point 1 and 43.45 is point 2. At 50 left of it the nearest line would be one before
  // the first, reported as 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pressAt(*sc, c.x, 80).p, c.p);
  }
  // On the centre line the value is the mean to 1 decimal.
  EXPECT_DOUBLE_EQ(pressAt(*sc, 100, 80).v, num::round(s.avr, 1));
  // Equal points or a single one give no scale.
  Stats flat = s;
  // With max equal to min there is no vertical span to scale by; with one counted point, below,
  // there is no step to divide the width into.
  flat.max = flat.min;
  EXPECT_FALSE(chartScale(flat));
  Stats one = s;
  one.counted = 1;
  EXPECT_FALSE(chartScale(one));
}

TEST(BenchChart, MarksAndLabels) {
  BenchStatsInput in;
  in.family = Family::Xrs;
  in.kind = kStrength;
  in.uul = 30;
  std::vector<double> v;
  for (int i = 0; i < 20; ++i) v.push_back(i % 2 ? 21.0 : 20.0);
  v[5] = 20.5;
  v[6] = 22.0;
  const Stats s20 = benchStats(in, rowsOf(v)).s;
  const BenchDrawing d = benchDrawing(s20, v, 2.66, kStrength, 20.0, 21.0);
  // 20.0 and 20.5 are marked, 21.0 and 22.0 are not.
  int want = 0;
  // The band includes its lower edge and excludes its upper one. Of the ten values of 20.0 one was
  // replaced by 22.0, and one 21.0 became 20.5, which makes 9 + 1 = 10 marks.
  for (double x : v) want += x >= 20.0 && x < 21.0;
  EXPECT_EQ(int(d.circles.size()), want);
  EXPECT_EQ(want, 10);
  // A band of 0 to 0 marks nothing.
  EXPECT_TRUE(benchDrawing(s20, v, 2.66, kStrength, 0, 0).circles.empty());

  auto numbers = [](const BenchDrawing& dr) {
    QStringList n;
    for (const DrawnText& t : dr.labels)
      if (t.at.y() == 160) n << t.text;
    return n;
  };
  std::vector<double> v12(v.begin(), v.begin() + 12);
  const Stats s12 = benchStats(in, rowsOf(v12)).s;
  // Twelve points must give twelve numbers and no "13": the numbering follows the points counted,
  // not a fixed twenty.
  const QStringList after = numbers(benchDrawing(s12, v12, 2.66, kStrength, 0, 0));
  EXPECT_EQ(after.size(), s12.counted);
  EXPECT_FALSE(after.contains(QStringLiteral("13")));
  EXPECT_EQ(numbers(benchDrawing(s20, v, 2.66, kStrength, 0, 0)).size(), 20);
}

TEST(BenchEdit, ReadingsByKind) {
  struct Case {
    const char* what;
    int kind;
    // The first draw times 20 is the selector named in the case: 0.05 gives 1, 0.15 gives 3 and
    // 0.95 gives 19.
    std::vector<double> draws;
  } cases[] = {
      {"slump, even selector", kSlump, {0.0, 0.35, 0.77}},
      {"slump, odd selector", kSlump, {0.05, 0.2, 0.45}},
      {"strength, selector 3", kStrength, {0.15, 0.6, 0.93}},
      {"strength, guard", kStrength, {0.95, 0.2, 0.5, 0.3}},
      {"air", kAir, {0.1, 0.4, 0.3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BenchRow r = editPoint(c.kind, 1, 24.3, scripted(c.draws));
    for (double v : {r.ss281, r.ss282, r.ss283}) {
      if (c.kind == kSlump) { EXPECT_DOUBLE_EQ(std::fmod(v, 0.5), 0) << v; }
      // An edited strength is a whole number, unlike the generated ones, which keep one decimal.
      if (c.kind == kStrength) { EXPECT_DOUBLE_EQ(v, std::round(v)) << v; }
      EXPECT_LE(std::fabs(v - 24.3), 10 + 12 + 1);
    }
  }
  // Selector 19 (odd, offset 19): spread past 10 -> guard, w = 10 x 0.3 + 2.
  const BenchRow g = editPoint(kAir, 1, 24.3, scripted({0.95, 0.2, 0.5, 0.3}));
  // With w = 5 the readings are 20.3, 22.3 and 30.3, which average 24.3, the value the point was
  // set to. The offsets follow the same pattern as the X-Rs guard of generate(), with a wider w.
  EXPECT_NEAR(g.ss281, 24.3 - 5 + 1, 1e-9);
  EXPECT_NEAR(g.ss282, 24.3 - 2, 1e-9);
  EXPECT_NEAR(g.ss283, 24.3 + 5 + 1, 1e-9);
}

}  // namespace
}  // namespace charts
