#pragma once
// The grading curve the two grading tests draw beside the sieve table: a
// log-size axis, the percentage axis stretched over the measured range, the
// result curve between the limit curves, and the read-out of a press.
// Coordinates are the form's pixels, so the fixed scale labels of the form
// and the drawing agree.
#include <QColor>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QWidget>

#include "lab/aggregate/grading.h"

namespace aggregate {

struct CurvePlot {
  QPoint origin;         // P1_X, P1_Y: coarsest sieve at 100 %
  double width = 220;    // X축길이
  double range = 100;    // R = MAX - MIN (100 when the rows give no range)
  double spacing = 17;   // 간격: height of 10 %
  double height = 170;   // HIGHT: the grid
  QList<double> x;       // X(k) of every row walked
  struct Point {
    double x = 0, result = 0, upper = 0, lower = 0;  // offsets from the origin
  };
  QList<Point> points;
};

// Grid origin of the form (the base origin 652, 368 moved by the form's
// offsets).
QPoint curveOrigin(Form f);
// Scale and points of the rows of the work table after a drawing pass.
CurvePlot plotCurve(Form f, const QList<CurveRow>& rows);
// Percentage passing read off the vertical scale at form height `y`.
double readPassing(const CurvePlot& p, int y);
// The read-out caption: "통과율:" + 5 wide, one decimal, + "%".
QString readoutText(double v);

// The chart area of the form: the fixed texts and the drawing. It covers
// `area` of the form; presses on it are the form's presses.
class GradingCurve : public QWidget {
  Q_OBJECT

 public:
  GradingCurve(Form f, const QRect& area, QWidget* form);
  void draw(const CurvePlot& plot);  // clears the marks
  // The frame alone, as before any document was drawn.
  void clear();
  const CurvePlot& plot() const { return plot_; }
  // The press read-out: marks the point, captions `통과율`; the value.
  double press(const QPoint& formPoint);
  QLabel* readout() const { return readout_; }
  // The read-out shown on another widget (the form) at `at` of it.
  void placeReadout(QWidget* on, const QPoint& at);
  // Relabels an axis tick (the crushed kinds' 30 and 15), by position 1...
  QLabel* tick(int position) const { return ticks_.value(position - 1); }

  static inline const QColor kResult{255, 0, 128};
  static inline const QColor kDot{255, 255, 0};
  static inline const QColor kLimit{0, 0, 255};

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QPointF local(double dx, double dy) const;
  Form form_;
  CurvePlot plot_;
  bool drawn_ = false;
  QList<QPoint> marks_;
  QLabel* readout_ = nullptr;
  QList<QLabel*> ticks_;
};

}  // namespace aggregate
