#include "plant/charts/stats.h"

#include "plant/charts/bench_calc.h"
#include "plant/charts/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/num/num.h"
#include "platform/text/text.h"

namespace charts {
namespace {

TEST(ChartStats, PointsAndRanges) {
  struct Case {
    int kind, j;
    double a, b, c;
    double point, range;
  } cases[] = {
      {kStrength, 1, 20.1, 21.3, 20.8, 20.7, 1.2},
      {kStrength, 1, 24.1, 25.3, 23.8, 24.4, 1.5},
      {kSlump, 1, 8.0, 8.5, 9.5, 8.5, 1.5},
      {kSlump, 1, 8.0, 8.0, 8.5, 8.0, 0.5},  // 8.17 lowered to 8.0
      {kAir, 1, 4.5, 4.6, 4.8, 4.6, 0.3},
      {kFineness, 2, 2.86, 2.81, 2.93, 2.87, 0.12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
    EXPECT_DOUBLE_EQ(pointValue(c.kind, c.j, c.a, c.b, c.c), c.point);
    EXPECT_DOUBLE_EQ(subgroupRange(c.a, c.b, c.c, c.j), c.range);
  }
  // A range whose whole part does not fit four places reads as 0.
  EXPECT_DOUBLE_EQ(subgroupRange(0, 12000, 5, 1), 0);
  EXPECT_EQ(movingRanges({24, 26, 25, 27}), (std::vector<double>{0, 2, 1, 2}));
}

TEST(ChartStats, ClassCountsAndBounds) {
  for (auto [n, k] : {std::pair{9, 3}, {15, 3}, {16, 4}, {24, 4}, {25, 5}}) EXPECT_EQ(classCount(n), k) << n;
  EXPECT_FALSE(classCountAccepted(1));
  EXPECT_TRUE(classCountAccepted(2));
  EXPECT_TRUE(classCountAccepted(30));
  EXPECT_FALSE(classCountAccepted(31));

  StatsInput in;
  in.means = {20.0, 21.55, 23.0, 26.0};
  in.ranges = {1, 1, 1, 1};
  in.classes = 3;
  Stats s = computeStats(in);
  ASSERT_TRUE(s.width);
  EXPECT_DOUBLE_EQ(*s.width, 3.00);
  EXPECT_NEAR(s.lower(1), 18.55, 1e-9);
  EXPECT_NEAR(s.upper(1), 21.55, 1e-9);
  EXPECT_EQ(midLabel(s, 1, kStrength), "20.05");
  EXPECT_EQ(midLabel(s, 2, kStrength), "23.05");
  EXPECT_EQ(midLabel(s, 3, kStrength), "26.05");
  // 21.55 sits on the first upper bound and counts there.
  EXPECT_EQ(s.counts, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(s.counted, 4);
  EXPECT_EQ(s.maxCount, 2);

  in.means = {20.0, 21.0, 22.0, 23.0};
  in.classes = 4;
  s = computeStats(in);
  EXPECT_NEAR(s.lower(1), 19.55, 1e-9);
  EXPECT_NEAR(s.upper(1), 20.55, 1e-9);
  EXPECT_NEAR(s.upper(4), 23.55, 1e-9);
  EXPECT_EQ(s.counts, (std::vector<int>{1, 1, 1, 1}));

  // A class count never computed takes INT(SQRT(n)).
  in.classes = 0;
  in.means.assign(16, 0);
  for (int i = 0; i < 16; ++i) in.means[size_t(i)] = 20 + i * 0.5;
  EXPECT_EQ(computeStats(in).classes, 4);
}

// Narrow classes: every mean still lands in one, the smallest included.
TEST(ChartStats, EveryMeanLandsInAClass) {
  struct Case {
    int kind, classes;
    std::vector<double> means;
  } cases[] = {
      {kStrength, 4, {20.0, 20.1, 20.2, 20.3}},          // width 0.1
      {kStrength, 30, {20.0, 20.1, 20.2, 20.3}},         // width 0.01
      {kFineness, 6, {2.60, 2.64, 2.68, 2.72, 2.76, 2.80}},  // width 0.04
      {kStrength, 3, {20.0, 20.1, 20.3, 21.7}},
  };
  for (const Case& c : cases) {
    StatsInput in;
    in.kind = c.kind;
    in.means = c.means;
    in.ranges.assign(c.means.size(), 0);
    in.classes = c.classes;
    const Stats s = computeStats(in);
    ASSERT_TRUE(s.origin);
    EXPECT_LT(*s.origin, c.means.front()) << c.kind << " " << c.classes;
    EXPECT_EQ(s.counted, int(c.means.size()));
  }
  StatsInput fm;
  fm.kind = kFineness;
  fm.means = {2.60, 2.80};
  fm.ranges = {0, 0};
  fm.classes = 6;
  EXPECT_NEAR(*computeStats(fm).origin, 2.585, 1e-9);
}

TEST(ChartStats, GradesAndSurcharge) {
  struct Case {
    double cp;
    const char* grade;
  } cases[] = {
      {1.67, "넘칠 정도로 충분하다"}, {1.33, "충   분   하   다   "}, {1.11, "그런데로  괜찮다    "},
      {1.00, "그런데로  괜찮다    "}, {0.67, "부  족   하  다     "}, {0.66, "대단히  부족하다    "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gradeText(c.cp), QString::fromUtf8(c.grade)) << c.cp;
    EXPECT_EQ(text::toCp949(gradeText(c.cp)).size(), 20) << c.cp;
  }
  EXPECT_NEAR(*surchargeFactor(10), 1.2143, 5e-5);
  EXPECT_FALSE(surchargeFactor(40));  // 1 - 3V/100 below zero
}

// Only a lower limit: (mean - LLL) / (3 s), with the deviation as it is on X-R.
TEST(ChartStats, CapabilityFromTheLimits) {
  StatsInput in;
  in.means = {23.5, 26.5, 23.5, 26.5};  // mean 25, deviation 1.5
  in.ranges = {1, 1, 1, 1};
  in.lll = 20;
  Stats s = computeStats(in);
  EXPECT_DOUBLE_EQ(s.avr, 25);
  EXPECT_DOUBLE_EQ(s.std, 1.5);
  ASSERT_TRUE(s.cp);
  EXPECT_DOUBLE_EQ(*s.cp, 1.11);
  EXPECT_EQ(s.grade, "그런데로  괜찮다    ");
  in.lll = 0;
  in.uul = 29.5;
  EXPECT_DOUBLE_EQ(*computeStats(in).cp, 1.0);
  in.uul = -1;  // a negative limit gives no index
  EXPECT_FALSE(computeStats(in).limitsGiven);
  EXPECT_FALSE(computeStats(in).cp);
}

// X-R: the mean range over n and the unrounded mean in the limits.
TEST(ChartStats, XrLimits) {
  StatsInput in;
  in.means = {24.4, 25.0, 25.6};
  in.ranges = {1.5, 1.2, 0.9};
  in.gesu1 = 1.023;
  in.gesu2 = 2.574;
  const Stats s = computeStats(in);
  EXPECT_NEAR(*s.ravr, 1.2, 1e-12);
  EXPECT_NEAR(*s.ucl, 25 + 1.023 * 1.2, 1e-9);
  EXPECT_NEAR(*s.rucl, 2.574 * 1.2, 1e-9);
  EXPECT_NEAR(s.rsum, 3.6, 1e-12);
  EXPECT_DOUBLE_EQ(s.rmax, 1.5);
  EXPECT_DOUBLE_EQ(s.rmin, 0.9);
  EXPECT_FALSE(s.surcharge);
}

// The X-R window computes unrounded; its printed page rounds the centre line
// and the mean range to the chart's decimals first. Worked by hand:
// strength, 16 subgroups of range 1 with means summing to 415, X 1.02, R 2.57:
// mean 25.9375, UCL 25.9375 + 1.02 = 26.9575, LCL 24.9175, R-UCL 2.57; the
// page takes 25.9 and 1.0: 26.92 and 24.88. Fineness modulus, means 2.84 to
// 2.90 and ranges summing to 0.21: R-bar 0.0525, UCL 2.87 + 1.02 x 0.0525 =
// 2.92355, LCL 2.81645, R-UCL 0.134925; the page takes 0.05: 2.921 and 2.819.
TEST(ChartStats, XrWindowUnroundedBesideThePrintedPage) {
  struct Case {
    const char* name;
    int kind;
    std::vector<double> means, ranges;
    double avr, ravr, ucl, lcl, rucl;            // the window
    double pageAvr, pageRavr, pageUcl, pageLcl;  // the printed page
  } cases[] = {
      {"strength",
       kStrength,
       {25, 26, 27, 26, 25, 26, 27, 26, 25, 26, 27, 26, 25, 26, 27, 25},
       std::vector<double>(16, 1.0),
       25.9375, 1.0, 26.9575, 24.9175, 2.57,
       25.9, 1.0, 26.92, 24.88},
      {"fineness modulus",
       kFineness,
       {2.84, 2.86, 2.88, 2.90},
       {0.05, 0.05, 0.05, 0.06},
       2.87, 0.0525, 2.92355, 2.81645, 0.134925,
       2.87, 0.05, 2.921, 2.819},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatsInput in;
    in.kind = c.kind;
    in.means = c.means;
    in.ranges = c.ranges;
    in.gesu1 = 1.02;
    in.gesu2 = 2.57;
    const Stats s = computeStats(in);
    ASSERT_TRUE(s.ravr && s.ucl && s.lcl && s.rucl);
    EXPECT_NEAR(s.avr, c.avr, 1e-9);
    EXPECT_NEAR(*s.ravr, c.ravr, 1e-9);
    EXPECT_NEAR(*s.ucl, c.ucl, 1e-9);
    EXPECT_NEAR(*s.lcl, c.lcl, 1e-9);
    EXPECT_NEAR(*s.rucl, c.rucl, 1e-9);
    const PageStats p = pageStats(Rules::Xr, c.kind, c.means, c.ranges, in.gesu1);
    ASSERT_TRUE(p.avr && p.ravr && p.ucl && p.lcl);
    EXPECT_NEAR(*p.avr, c.pageAvr, 1e-9);
    EXPECT_NEAR(*p.ravr, c.pageRavr, 1e-9);
    EXPECT_NEAR(*p.ucl, c.pageUcl, 1e-9);
    EXPECT_NEAR(*p.lcl, c.pageLcl, 1e-9);
  }
}

TEST(ChartStats, XrsDerivedCase) {
  StatsInput in;
  in.rules = Rules::Xrs;
  in.means = {24, 26, 25, 27};
  in.gesu1 = 2.66;
  in.gesu2 = 3.27;
  in.lll = 21;
  Stats s = computeStats(in);
  EXPECT_DOUBLE_EQ(*s.ravr, 1.7);
  EXPECT_DOUBLE_EQ(s.avr, 25.5);
  EXPECT_NEAR(*s.ucl, 30.022, 1e-9);
  EXPECT_NEAR(*s.lcl, 20.978, 1e-9);
  EXPECT_NEAR(*s.rucl, 5.559, 1e-9);
  EXPECT_NEAR(s.std, 1.118, 5e-4);
  EXPECT_DOUBLE_EQ(*s.cp, 1.36);
  EXPECT_EQ(s.grade, "충   분   하   다   ");
  EXPECT_NEAR(*s.surcharge, 1.0822, 5e-5);
  EXPECT_DOUBLE_EQ(*s.cv, 4.4);
  in.uul = 33;
  EXPECT_DOUBLE_EQ(*computeStats(in).cp, 1.82);

  const PageStats p = pageStats(Rules::Xrs, kStrength, in.means, movingRanges(in.means), 2.66);
  EXPECT_EQ(xChartText(p, in.means, 1, kStrength),
            "\t  1\t  2\t  3\t  4\r\n\t 24.0\t 26.0\t 25.0\t 27.0\r\n\t 25.5\t 25.5\t 25.5\t 25.5\r\n"
            "\t 30.0\t 30.0\t 30.0\t 30.0\r\n\t 21.0\t 21.0\t 21.0\t 21.0\r\n");
}

// Too few rows, equal means, a mean of 0: the statistic is empty, nothing throws.
TEST(ChartStats, DegenerateInputs) {
  struct Case {
    Rules rules;
    std::vector<double> means;
    bool ravr, width, cp;
  } cases[] = {
      {Rules::Xr, {}, false, false, false},
      {Rules::Xrs, {25}, false, false, false},
      {Rules::Xr, {25}, true, false, false},
      {Rules::Xr, {25, 25, 25, 25}, true, false, false},
      {Rules::Xrs, {25, 25, 25, 25}, true, false, false},
      {Rules::Xr, {24, 26, 25}, true, false, true},  // one class
      {Rules::Xrs, {0, 0, 0, 0, 0}, true, false, false},
  };
  for (const Case& c : cases) {
    StatsInput in;
    in.rules = c.rules;
    in.means = c.means;
    in.ranges.assign(c.means.size(), 0.5);
    in.lll = 20;
    in.uul = 30;
    const Stats s = computeStats(in);
    SCOPED_TRACE(testing::Message() << c.means.size() << " rows");
    EXPECT_EQ(bool(s.ravr), c.ravr);
    EXPECT_EQ(bool(s.width), c.width);
    EXPECT_EQ(bool(s.cp), c.cp);
    EXPECT_TRUE(s.cp || s.grade.isEmpty());
    if (c.means.size() && c.means[0] == 0) {
      EXPECT_FALSE(s.surcharge);
      EXPECT_FALSE(s.cv);
    }
    const PageStats p = pageStats(c.rules, kStrength, c.means, in.ranges, 2.66);
    EXPECT_FALSE(xChartText(p, c.means, 1, kStrength).isEmpty());
    EXPECT_TRUE(histogramText(s, kStrength).endsWith("\r\n"));
  }
}

TEST(ChartStats, PagesAndTexts) {
  for (auto [n, pages] : {std::pair{31, 1}, {32, 2}, {40, 2}, {62, 2}, {63, 3}}) EXPECT_EQ(pageCount(n), pages) << n;
  EXPECT_EQ(pageRows(40, 1), 31);
  EXPECT_EQ(pageRows(40, 2), 9);
  EXPECT_EQ(pageFirst(2), 32);
  EXPECT_EQ(pageRows(32, 2), 1);
  EXPECT_EQ(rowCell(7), "  7");
  EXPECT_EQ(rowCell(1234), "1234");
  const std::vector<double> seven = {20, 21, 22, 23, 24, 25, 24.56};
  const QString sheet = xChartText(pageStats(Rules::Xr, kStrength, seven, seven, 1.0), seven, 1, kStrength);
  EXPECT_EQ(sheet.section("\r\n", 0, 0).section('\t', 7, 7), "  7");
  EXPECT_EQ(sheet.section("\r\n", 1, 1).section('\t', 7, 7), " 24.6");
  EXPECT_TRUE(sheet.endsWith("\r\n"));

  // X-Rs: ranges 2, 3, 4 over three rows give R-bar 9 / 2.
  EXPECT_DOUBLE_EQ(*pageStats(Rules::Xrs, kStrength, {20, 22, 25}, {2, 3, 4}, 2.66).ravr, 4.5);
  // X-R: over n, as on its screen.
  EXPECT_DOUBLE_EQ(*pageStats(Rules::Xr, kStrength, {20, 22, 25}, {2, 3, 4}, 1.023).ravr, 3.0);

  // 40 rows: the second page holds rows 32..40 with the limits of all 40.
  std::vector<double> means(40), ranges(40, 1.0);
  for (int i = 0; i < 40; ++i) means[size_t(i)] = 20 + (i % 5);
  const PageStats p = pageStats(Rules::Xr, kStrength, means, ranges, 1.0);
  const QString page2 = xChartText(p, means, 2, kStrength);
  const QStringList lines = page2.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 6);
  EXPECT_TRUE(lines[0].startsWith("\t 32\t 33"));
  EXPECT_TRUE(lines[0].endsWith("\t 40"));
  EXPECT_EQ(lines[2].count('\t'), 9);
  EXPECT_EQ(lines[2].section('\t', 1, 1), " 22.0");
  EXPECT_EQ(lines[3].section('\t', 1, 1), " 23.0");
  EXPECT_EQ(rChartText(p, ranges, 2, kStrength).count("\r\n"), 3);

  // Fineness-modulus charts print two decimals.
  EXPECT_EQ(xChartText(pageStats(Rules::Xr, kFineness, {2.86}, {0.1}, 1.0), {2.86}, 1, kFineness).section("\r\n", 1, 1),
            "\t 2.86");
}

TEST(ChartStats, HistogramText) {
  StatsInput in;
  in.means = {20.0, 21.0, 22.0, 23.0};
  in.ranges.assign(4, 1);
  in.classes = 4;
  EXPECT_EQ(histogramText(computeStats(in), kStrength),
            "\t 20.1\t 21.1\t 22.1\t 23.1\r\n\t  1\t  1\t  1\t  1\r\n");
  in.kind = kSlump;
  EXPECT_TRUE(histogramText(computeStats(in), kSlump).startsWith("\t20.05\t"));
}

// Every line of the statistics window stays in its own panel, whether the
// limits reach past the means' spread or not.
TEST(ChartDrawing, LimitsAndPolylinesStayInTheirPanels) {
  using namespace geometry;
  struct Case {
    const char* what;
    double max, min, avr, ravr, gesu1;
  } cases[] = {
      {"limits past the spread", 24.0, 22.0, 23.0, 2.5, 2.66},
      {"limits inside the spread", 30.0, 18.0, 24.0, 1.0, 2.66},
      {"means all one side", 25.0, 20.0, 20.5, 3.0, 1.02},
  };
  for (const Case& c : cases) {
    Stats s;
    s.n = s.counted = 4;
    s.max = c.max;
    s.min = c.min;
    s.avr = c.avr;
    s.ravr = c.ravr;
    s.rmax = c.ravr * 1.5;
    s.rmin = c.ravr * 0.5;
    const std::vector<double> points{c.max, c.min, c.avr, c.max}, ranges{s.rmax, s.rmin, c.ravr, s.rmax};
    const Drawing d = makeDrawing(s, points, ranges, c.gesu1, kStrength);
    int limits = 0;
    for (const DrawnLine& l : d.lines) {
      if (l.colour != colours::limit) continue;
      ++limits;
      // Inside the frame, not over it.
      EXPECT_GT(l.line.y1(), xTop) << c.what;
      EXPECT_LT(l.line.y1(), xBottom) << c.what;
    }
    EXPECT_EQ(limits, 2) << c.what;
    // The limits keep their place about the centre: UCL above, LCL below.
    ASSERT_EQ(d.xPolyline.size(), 1u);
    for (const QPointF& q : d.xPolyline.front()) {
      EXPECT_GE(q.y(), xTop) << c.what;
      EXPECT_LE(q.y(), xBottom) << c.what;
    }
    ASSERT_EQ(d.rPolyline.size(), 1u);
    for (const QPointF& q : d.rPolyline.front()) {
      EXPECT_GE(q.y(), rTop) << c.what;
      EXPECT_LE(q.y(), rBottom) << c.what;
    }
  }
  // Limits within the spread keep the scale of the spread: 70 px per spread.
  Stats s;
  s.n = s.counted = 2;
  s.max = 30;
  s.min = 18;
  s.avr = 24;
  s.ravr = 1.0;
  const Drawing d = makeDrawing(s, {30, 18}, {1, 1}, 2.66, kStrength);
  ASSERT_EQ(d.xPolyline.size(), 1u);
  EXPECT_DOUBLE_EQ(d.xPolyline.front()[0].y(), xCentre - 6 * 70.0 / 12);
}

// The histograms of both windows keep every row, label and bar inside the
// area given them, however the classes and counts stand; where the
// geometry's own spacing fits, it is kept.
TEST(ChartDrawing, HistogramStaysInsideItsArea) {
  struct Case {
    const char* what;
    int classes, counted;
    std::vector<int> counts;
  } cases[] = {
      {"a few classes, room enough", 4, 16, {3, 6, 5, 2}},
      {"thirty classes of one each", 30, 30, std::vector<int>(30, 1)},
      {"two rows: the longest bars", 2, 2, {2, 0}},
      {"one class holds all", 3, 40, {0, 40, 0}},
  };
  const QRectF statsArea(590, 262, 300, 628), benchArea(560, 300, 250, 470);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stats s;
    s.n = s.counted = c.counted;
    s.max = 30, s.min = 20, s.avr = 25, s.ravr = 1.5, s.rmax = 3, s.rmin = 0.5;
    s.classes = c.classes;
    s.counts = c.counts;
    s.maxCount = *std::max_element(c.counts.begin(), c.counts.end());
    s.width = 10.0 / (c.classes - 1);
    s.origin = 20 - *s.width / 2 + 0.05;
    const std::vector<double> points(size_t(c.counted), 25), ranges(size_t(c.counted), 1.5);
    const Drawing d = makeDrawing(s, points, ranges, 2.66, kStrength, statsArea);
    const BenchDrawing b = benchDrawing(s, std::vector<double>{20, 30, 25}, 2.66, kStrength, 0, 0, benchArea);
    const struct {
      const char* window;
      const std::vector<QRectF>& bars;
      const std::vector<DrawnText>& labels;
      QRectF area;
      double top;
    } drawings[] = {{"data window", d.bars, d.labels, statsArea, geometry::histoTop},
                    {"workbench", b.bars, b.labels, benchArea, bench::histoTop}};
    for (const auto& w : drawings) {
      SCOPED_TRACE(w.window);
      int rows = 0;
      for (const DrawnText& t : w.labels) {
        if (t.at.y() < 250) continue;  // the workbench's point numbers
        ++rows;
        EXPECT_TRUE(w.area.contains(QRectF(t.at, QSizeF(30, 14)))) << t.text.toStdString() << " at " << t.at.y();
      }
      EXPECT_EQ(rows, 2 * c.classes);
      int bars = 0;
      for (int n : c.counts) bars += n > 0;
      EXPECT_EQ(int(w.bars.size()), bars);
      for (const QRectF& r : w.bars) EXPECT_TRUE(w.area.adjusted(0, 0, -0.5, 0).contains(r)) << r.right();
    }
  }
  // Room enough: the rows stand where the geometry puts them.
  Stats s;
  s.n = s.counted = 16, s.max = 30, s.min = 20, s.avr = 25, s.ravr = 1.5;
  s.classes = 4, s.counts = {3, 6, 5, 2}, s.maxCount = 6, s.width = 10.0 / 3, s.origin = 18.38;
  const Drawing d = makeDrawing(s, std::vector<double>(16, 25), std::vector<double>(16, 1.5), 2.66, kStrength);
  ASSERT_FALSE(d.bars.empty());
  EXPECT_DOUBLE_EQ(d.bars.front().top(), geometry::histoTop + geometry::histoHeight / 6);
  EXPECT_DOUBLE_EQ(d.bars.front().left(), geometry::histoLeft);

  // The workbench's limits past the points' spread stand on the plot's frame,
  // not over the row list below it.
  s.ravr = 4;
  const BenchDrawing b = benchDrawing(s, {24, 26, 25}, 2.66, kStrength, 0, 0);
  int limits = 0;
  for (const DrawnLine& l : b.lines)
    if (l.colour == benchColours::limit) {
      ++limits;
      EXPECT_GE(l.line.y1(), bench::top);
      EXPECT_LE(l.line.y1(), bench::bottom);
    }
  EXPECT_EQ(limits, 2);
}

}  // namespace
}  // namespace charts

namespace charts {
namespace {

// The X-Rs point: the mean over the values entered, as the chart-row list
// shows it; an empty row plots at 0.
TEST(ChartStats, XrsPointIsTheMeanOverEnteredValues) {
  struct Case {
    double a, b, c;
    int j;
    double point;
  } cases[] = {{30, 30, 0, 1, 30.0},   {28, 0, 0, 1, 28.0},      {24, 25, 26.3, 1, 25.1},
               {0, 0, 0, 1, 0.0},      {150, 120, 0, 0, 135.0},  {4.5, 0, 5.3, 1, 4.9},
               {2.85, 2.9, 0, 2, 2.88}, {0, 22.4, 22.6, 1, 22.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "/" << c.b << "/" << c.c);
    EXPECT_DOUBLE_EQ(enteredMean(c.j, c.a, c.b, c.c), c.point);
    EXPECT_DOUBLE_EQ(chartPoint(Family::Xrs, kStrength, c.j, BenchRow{c.a, c.b, c.c, 0}), c.point);
  }
  // X-R keeps its rule: always over three.
  EXPECT_DOUBLE_EQ(chartPoint(Family::Xr, kStrength, 1, BenchRow{30, 30, 0, 0}), 20.0);
}

}  // namespace
}  // namespace charts
