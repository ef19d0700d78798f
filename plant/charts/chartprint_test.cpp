#include "plant/charts/chartprint.h"

#include <gtest/gtest.h>

#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <memory>

#include "plant/charts/stats.h"

namespace charts {
namespace {

// The values the axis marks, as it draws them.
QList<double> ticksOf(const QValueAxis& a) {
  QList<double> out;
  if (a.tickType() == QValueAxis::TicksDynamic) {
    const double step = a.tickInterval();
    if (step <= 0) return out;
    double t = a.tickAnchor() - std::ceil((a.tickAnchor() - a.min()) / step) * step;
    for (; t <= a.max() + 1e-9; t += step)
      if (t >= a.min() - 1e-9) out << t;
  } else {
    for (int i = 0; i < a.tickCount(); ++i) out << a.min() + i * (a.max() - a.min()) / (a.tickCount() - 1);
  }
  return out;
}

// The chart page's X and R charts count their points along the 번호 axis:
// whatever the number of points on the page, it marks whole numbers only.
TEST(ChartPage, TheNumberAxisMarksWholeNumbersOnly) {
  for (int n : {1, 2, 3, 5, 7, 12, 20, 31, 33}) {
    std::vector<double> means, ranges;
    for (int i = 0; i < n; ++i) {
      means.push_back(24.0 + (i % 4) * 0.7);
      ranges.push_back(1.0 + (i % 3) * 0.4);
    }
    const PageStats ps = pageStats(Rules::Xrs, kStrength, means, ranges, 2.66);
    for (int page = 1; page <= pageCount(n); ++page) {
      for (ChartObject which : {ChartObject::X, ChartObject::R}) {
        SCOPED_TRACE(testing::Message() << n << " points, page " << page << (which == ChartObject::X ? " X" : " R"));
        chart::Chart c = installedChart(which);
        c.data = which == ChartObject::X ? xChartText(ps, means, page, kStrength) : rChartText(ps, ranges, page, kStrength);
        std::unique_ptr<QChart> q(chart::build(c));
        auto* axis = qobject_cast<QValueAxis*>(q->axes(Qt::Horizontal).value(0));
        ASSERT_TRUE(axis);
        EXPECT_EQ(axis->titleText(), QStringLiteral("번호"));
        const QList<double> ticks = ticksOf(*axis);
        ASSERT_FALSE(ticks.isEmpty());
        for (double t : ticks) EXPECT_NEAR(t, std::round(t), 1e-9) << "a tick at " << t;
        // The page's first and last point stand within the marked range.
        const int first = pageFirst(page), last = first + pageRows(n, page) - 1;
        EXPECT_LE(axis->min(), first);
        EXPECT_GE(axis->max(), last);
      }
    }
  }
}

// An R chart's axis starts at 0, also with a range of 0 on the page, where
// the padding that keeps the lines off the frame would take it below.
TEST(ChartPage, TheRAxisStartsAtZero) {
  const std::vector<double> means = {25, 26, 25.5, 27}, ranges = {0, 0.3, 1.0, 0.2};
  for (Rules rules : {Rules::Xr, Rules::Xrs}) {
    const PageStats ps = pageStats(rules, kStrength, means, ranges, 1.02);
    chart::Chart c = installedChart(ChartObject::R);
    c.data = rChartText(ps, ranges, 1, kStrength);
    std::unique_ptr<QChart> q(chart::build(c));
    auto* axis = qobject_cast<QValueAxis*>(q->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(axis);
    EXPECT_DOUBLE_EQ(axis->min(), 0);
    EXPECT_GE(axis->max(), 1.0);
    // marked from 0 in steps of 1, 2, 2.5 or 5 times a power of ten, not 0.275
    const QList<double> ticks = ticksOf(*axis);
    ASSERT_FALSE(ticks.isEmpty());
    EXPECT_NEAR(ticks.first(), 0, 1e-9);
    const double step = axis->tickInterval(), mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 2.5) < 1e-9 ||
                std::abs(mantissa - 5) < 1e-9)
        << step;
  }
}

}  // namespace
}  // namespace charts
