// The curve's scale and points from the graph work table, and the read-out.
#include <gtest/gtest.h>

#include "lab/aggregate/grading_curve.h"

namespace {

using aggregate::CurveRow;
using aggregate::Form;

QList<CurveRow> installed(Form f) {
  QList<CurveRow> rows;
  for (double s : aggregate::installedSizes(f)) rows.append({s, 0, 0, 0});
  return rows;
}

aggregate::Limits limits(const QList<int>& upper, const QList<int>& lower) {
  aggregate::Limits l;
  for (int k = 0; k < upper.size(); ++k) {
    l.upper[k] = upper[k];
    l.lower[k] = lower[k];
  }
  return l;
}

struct Case {
  const char* name;
  Form form;
  QList<double> masses;
  aggregate::Limits limits;
  double range, spacing;
  int points;
};

const aggregate::Limits kCoarse = limits({0, 100, 100, 0, 60, 0, 10, 5, 0}, {0, 100, 95, 0, 25, 0, 0, 0, 0});
const aggregate::Limits kFine = limits({100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2});

TEST(GradingCurve, ScaleAndPointsFollowTheMeasuredRange) {
  const Case cases[] = {
      // MAX the 40-mm row's 100, MIN the 2.5-mm row's 0.8.
      {"coarse", Form::NEWGR25, {0, 0, 250, 1500, 2500, 1200, 900, 100, 30, 20}, kCoarse, 99.2, 170 / 99.2 * 10, 5},
      // Nothing weighed: every limited row 100, MIN stays 0.
      {"coarse empty", Form::NEWGR25, QList<double>(10, 0), kCoarse, 100, 17, 5},
      // First and last of the seven rows.
      {"fine", Form::NEWGR5, {0, 10, 60, 90, 130, 120, 60, 30}, kFine, 94, 170 / 94.0 * 10, 7},
      // A kind without limits gives no range: the plain grid.
      {"no limits", Form::NEWGR25, {0, 0, 250, 1500, 2500, 1200, 900, 100, 30, 20}, {}, 100, 17, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const aggregate::Grading g = aggregate::grade(c.form, c.masses, c.limits, installed(c.form), {"good", "nogood"});
    const aggregate::CurvePlot p = aggregate::plotCurve(c.form, g.curve);
    EXPECT_NEAR(p.range, c.range, 1e-9);
    EXPECT_NEAR(p.spacing, c.spacing, 1e-9);
    EXPECT_NEAR(p.height, 10 * c.spacing, 1e-9);
    EXPECT_EQ(p.points.size(), c.points);
    EXPECT_EQ(p.origin, QPoint(752, 413));
  }
}

TEST(GradingCurve, SievesOnTheLogScaleAndPointsOnTheRows) {
  const aggregate::Grading g = aggregate::grade(Form::NEWGR25, {0, 0, 250, 1500, 2500, 1200, 900, 100, 30, 20},
                                                kCoarse, installed(Form::NEWGR25), {"good", "nogood"});
  const aggregate::CurvePlot p = aggregate::plotCurve(Form::NEWGR25, g.curve);
  const QList<double> x{0, 13.3, 41.3, 54.6, 80.3, 96.0, 137.3, 178.7, 220.0};
  ASSERT_EQ(p.x.size(), x.size());
  for (int k = 0; k < x.size(); ++k) EXPECT_NEAR(p.x[k], x[k], 0.05) << "sieve " << k + 1;
  // The first point is the 40-mm row (the first row is never one); the last
  // the 2.5-mm row at 0.8 %, limits 5 and 0.
  const double perCent = 170 / 99.2;
  EXPECT_NEAR(p.points.first().x, 13.3, 0.05);
  EXPECT_NEAR(p.points.first().result, 0, 1e-9);
  EXPECT_NEAR(p.points.last().x, 178.7, 0.05);
  EXPECT_NEAR(p.points.last().result, (100 - 0.8) * perCent, 1e-6);
  EXPECT_NEAR(p.points.last().upper, 95 * perCent, 1e-6);
  EXPECT_NEAR(p.points.last().lower, 100 * perCent, 1e-6);

  const aggregate::Grading fine = aggregate::grade(Form::NEWGR5, {0, 10, 60, 90, 130, 120, 60, 30}, kFine,
                                                   installed(Form::NEWGR5), {"good", "nogood"});
  const aggregate::CurvePlot pf = aggregate::plotCurve(Form::NEWGR5, fine.curve);
  const QList<double> xf{0, 36.3, 72.6, 108.9, 147.4, 183.7, 220.0};
  ASSERT_EQ(pf.x.size(), xf.size());
  for (int k = 0; k < xf.size(); ++k) EXPECT_NEAR(pf.x[k], xf[k], 0.05) << "sieve " << k + 1;
  EXPECT_NEAR(pf.points.first().x, 0, 1e-9);  // the fine curve starts at the first row
}

TEST(GradingCurve, ReadOutOffTheVerticalScale) {
  aggregate::CurvePlot p;
  p.origin = aggregate::curveOrigin(Form::NEWGR25);
  struct Read {
    double range;
    int below;  // pixels under the top grid line
    const char* text;
  };
  for (const Read& r : {Read{100, 0, "통과율:100.0%"}, Read{100, 17, "통과율: 90.0%"}, Read{50, 17, "통과율: 95.0%"},
                        Read{100, -17, "통과율:110.0%"}, Read{100, 187, "통과율:-10.0%"}}) {
    p.range = r.range;
    EXPECT_EQ(aggregate::readoutText(aggregate::readPassing(p, p.origin.y() + r.below)), QString::fromUtf8(r.text))
        << r.range << " " << r.below;
  }
}

TEST(GradingCurve, PressShowsTheValueOnTheFormsLabel) {
  QWidget form;
  form.resize(1065, 800);
  aggregate::GradingCurve curve(Form::NEWGR5, {660, 372, 395, 366}, &form);
  curve.draw(aggregate::plotCurve(Form::NEWGR5, {}));
  EXPECT_TRUE(curve.readout()->text().isEmpty());  // empty until the first press
  EXPECT_NEAR(curve.press({800, 413 + 34}), 80.0, 1e-9);
  EXPECT_EQ(curve.readout()->text(), QStringLiteral("통과율: 80.0%"));
  EXPECT_EQ(curve.readout()->objectName(), QStringLiteral("통과율"));
}

}  // namespace
