/*
 * Turns work table rows into pixel offsets and paints them as a chart laid over a form. plotCurve
 * works out the origin, the stretched percentage scale and the log-size positions; draw stores
 * that plot, paintEvent paints from it, and a press runs the vertical scale backwards to get a
 * percentage. Positions are held in form pixels and become widget pixels when a label is placed or
 * a line is drawn.
 */
#include "lab/aggregate/grading_curve.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "frame/baseform.h"
#include "platform/num/num.h"

namespace aggregate {

namespace {
constexpr int kBaseX = 652, kBaseY = 368, kHeight = 170;
struct Offsets {
  int dx, dy;
};
// The forms' offsets of the chart from the base origin.
Offsets offsets(Form f) {
  switch (f) {
    case Form::NEWGR25:
    case Form::NEWGR5:
      return {100, -45};
    case Form::GRADE25:
      return {100, -40};
    case Form::GRADE5:
      return {90, -35};
    case Form::HAPSUNG:
    case Form::HAPSUN25:
      return {95, -65};
  }
  return {100, -45};
}
}  // namespace

// dy is subtracted, so the negative offsets move the origin down: NEWGR25 gives 652 + 100 = 752
// and 368 + 45 = 413.
QPoint curveOrigin(Form f) {
  const Offsets o = offsets(f);
  return {kBaseX + o.dx, kBaseY - o.dy};
}

CurvePlot plotCurve(Form f, const QList<CurveRow>& all) {
  CurvePlot p;
  p.origin = curveOrigin(f);
  // Rows walked: up to the first of size 0 on the coarse forms, the seven
  // sieves on the fine test, every row on the fine report.
  QList<CurveRow> rows;
  for (const CurveRow& r : all) {
    if (isCoarse(f) ? r.size <= 0 : (f == Form::NEWGR5 || f == Form::HAPSUNG) && rows.size() >= sieveCount(f)) break;
    rows << r;
  }
  const int n = int(rows.size());
  if (n == 0) return p;
  double max = 0, min = 0;
  if (isCoarse(f)) {
    int at = -1;
    for (int k = 0; k < n; ++k)
      if (rows[k].passing > 0) {
        max = rows[k].passing;
        at = k;
        break;
      }
    // min takes the last later row that is positive and below max, not a running minimum; rows at
    // 0 are passed over. If there is none it stays 0, and the range then equals max.
    for (int k = at + 1; at >= 0 && k < n; ++k)
      if (rows[k].passing > 0 && rows[k].passing < max) min = rows[k].passing;
  } else {
    max = rows.first().passing;
    min = rows.last().passing;
  }
  // A document that gives no range (no masses, no limits) keeps the plain grid.
  p.range = max - min > 0 ? max - min : 100;
  // A range of 94 gives 170 / 94 * 10 = 18.1 pixels for 10 % and a grid of 180.9, taller than the
  // 170 that the measured range itself takes.
  p.spacing = double(kHeight) / p.range * 10;
  p.height = 10 * p.spacing;
  const double span = std::log10(rows.first().size) - std::log10(rows.last().size);
  for (int k = 0; k < n; ++k)
    p.x << (span > 0 ? (std::log10(rows.first().size) - std::log10(rows[k].size)) / span * p.width : 0);
  const double scale = double(kHeight) / p.range;
  for (int k = isCoarse(f) ? 1 : 0; k < n; ++k) {
    // A coarse row without limits keeps its place in x but gives no point, so the curves run
    // straight from one limited sieve to the next.
    if (isCoarse(f) && rows[k].upper + rows[k].lower <= 0) continue;
    // Offsets count down from the 100 % line: 0.8 % passing on a range of 99.2 lies 99.2 * 170 /
    // 99.2 = 170 pixels below it.
    p.points.append({p.x[k], (100 - rows[k].passing) * scale, (100 - rows[k].upper) * scale,
                     (100 - rows[k].lower) * scale});
  }
  return p;
}

// The value is not clamped to the grid: with range 100, 17 pixels below the origin read 90 and 17
// above it read 110.
double readPassing(const CurvePlot& p, int y) { return 100 - double(y - p.origin.y()) / kHeight * p.range; }

QString readoutText(double v) { return QStringLiteral("통과율:") + num::str(v, 5, 1) + QLatin1Char('%'); }

GradingCurve::GradingCurve(Form f, const QRect& area, QWidget* form) : QWidget(form), form_(f) {
  setObjectName(QStringLiteral("입도그래프"));
  // The geometry has to be set before any label is made, because the label helper subtracts x()
  // and y() to turn form pixels into widget pixels.
  setGeometry(area);
  if (auto* host = qobject_cast<frame::BaseForm*>(form))
    connect(host, &frame::BaseForm::noDocument, this, &GradingCurve::clear);
  setAutoFillBackground(false);
  plot_.origin = curveOrigin(f);
  auto label = [this](const QString& text, int fx, int fy, int w, Qt::Alignment a, const QString& name = {}) {
    auto* l = new QLabel(text, this);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setGeometry(fx - x(), fy - y(), w, 16);
    l->setAlignment(a | Qt::AlignVCenter);
    return l;
  };
  const QPoint o = plot_.origin;
  // The gravels' blend names its curve as the blend's.
  auto* title = label(f == Form::HAPSUN25 ? QStringLiteral("합성입도그래프") : QStringLiteral("입도그래프"), o.x(),
                      std::max(o.y() - 34, y()), 220, Qt::AlignCenter, QStringLiteral("그래프제목"));
  QFont tf = title->font();
  tf.setBold(true);
  title->setFont(tf);
  // The axis title stands above the "100" tick, clear of it.
  label(QStringLiteral("통과율%"), o.x() - 55, o.y() - 8 - 2 - 16, 53, Qt::AlignLeft, QStringLiteral("통과율축"));
  // The fine report's scale stops at "10".
  for (int i = 0; i <= (f == Form::GRADE5 ? 9 : 10); ++i)
    label(QString::number(100 - 10 * i), o.x() - 34, o.y() + i * 17 - 8, 30, Qt::AlignRight,
          i == 0 ? QStringLiteral("눈금100") : QString());
  const QStringList ticks = isCoarse(f) ? QStringList{"50", "40", "25", "20", "13", "10", "5.0", "2.5", "1.25"}
                                      : QStringList{"10", " 5", "2.5", "1.25", "0.6", "0.3", "0.15"};
  const QList<double> sizes = installedSizes(f);
  // Same log formula and 220 width as in plotCurve, so the captions stand under the sieve lines as
  // long as the rows carry the installed sizes.
  const double span = std::log10(sizes.first()) - std::log10(sizes.last());
  for (int k = 0; k < ticks.size(); ++k) {
    const double dx = (std::log10(sizes.first()) - std::log10(sizes[k])) / span * 220;
    // Neighbouring coarse sieves lie close on the log scale: every second
    // caption one line lower, so none covers the next.
    // The row starts below the scale's "0", whose caption reaches past the grid.
    const int line = isCoarse(f) && k % 2 == 1 ? 16 : 0;
    ticks_ << label(ticks[k], o.x() + int(std::lround(dx)) - 15, o.y() + kHeight + 9 + line, 30, Qt::AlignCenter);
  }
  if (isCoarse(f)) {
    ticks_[2]->setObjectName(QStringLiteral("Label19"));
    ticks_[4]->setObjectName(QStringLiteral("Label20"));
  }
  // The captions end 25 pixels below the fixed grid height, or 41 with the lowered coarse ones, so
  // 27 and 43 just clear them.
  label(QStringLiteral("체크기(mm)"), o.x(), o.y() + kHeight + (isCoarse(f) ? 43 : 27), 220, Qt::AlignCenter);
  // Right of the title's text, so that a read-out never runs over it.
  readout_ = label(QString(), o.x() + 160, o.y() - 22, 120, Qt::AlignLeft, QStringLiteral("통과율"));
}

// setParent hides the label, hence the show(). The new parent then owns it while readout_ still
// points to it, so that widget must outlive any further press.
void GradingCurve::placeReadout(QWidget* on, const QPoint& at) {
  readout_->setParent(on);
  readout_->setGeometry(at.x(), at.y(), 130, 16);
  readout_->show();
}

QPointF GradingCurve::local(double dx, double dy) const {
  return {plot_.origin.x() + dx - x(), plot_.origin.y() + dy - y()};
}

void GradingCurve::draw(const CurvePlot& plot) {
  plot_ = plot;
  drawn_ = true;
  marks_.clear();
  update();
}

void GradingCurve::clear() {
  plot_ = CurvePlot();
  // A fresh CurvePlot has its origin at 0, 0; without the form's origin the empty grid would be
  // painted in the wrong place.
  plot_.origin = curveOrigin(form_);
  drawn_ = false;
  marks_.clear();
  update();
}

double GradingCurve::press(const QPoint& formPoint) {
  marks_ << formPoint;
  const double v = readPassing(plot_, formPoint.y());
  readout_->setText(readoutText(v));
  update();
  return v;
}

void GradingCurve::mousePressEvent(QMouseEvent* e) {
  // The event's position is relative to this widget; adding pos() makes it the form pixel that
  // press expects. The base handler then ignores the event, so it travels on to the form.
  if (e->button() == Qt::LeftButton) press(e->position().toPoint() + pos());
  QWidget::mousePressEvent(e);
}

void GradingCurve::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(local(0, 0), local(plot_.width, plot_.height)), Qt::white);
  QPen black(Qt::black, 1);
  p.setPen(black);
  const CurvePlot& c = plot_;
  p.drawLine(local(0, 0), local(0, c.height));
  for (int i = 0; i <= 10; ++i) p.drawLine(local(0, i * c.spacing), local(c.width, i * c.spacing));
  QPen grid(QColor(150, 150, 150), 1);
  for (int k = 1; k < c.x.size(); ++k) {
    p.setPen(k == c.x.size() - 1 ? black : grid);
    p.drawLine(local(c.x[k], 0), local(c.x[k], c.height));
  }
  if (drawn_) {
    for (int z = 0; z + 1 < c.points.size(); ++z) {
      const auto& a = c.points[z];
      const auto& b = c.points[z + 1];
      p.setPen(QPen(kLimit, 1.5));
      p.drawLine(local(a.x, a.upper), local(b.x, b.upper));
      p.drawLine(local(a.x, a.lower), local(b.x, b.lower));
      p.setPen(QPen(kResult, 2));
      p.drawLine(local(a.x, a.result), local(b.x, b.result));
    }
    // Dots last, so that no line covers them.
    for (int z = 1; z < c.points.size(); ++z) {
      const auto& b = c.points[z];
      p.setPen(QPen(kResult, 1));
      p.setBrush(kDot);
      p.drawEllipse(local(b.x, b.result), 3, 3);
    }
    // Without this the press marks below would be filled like the dots instead of being open
    // circles.
    p.setBrush(Qt::NoBrush);
  }
  p.setPen(black);
  for (const QPoint& m : marks_) p.drawEllipse(QPointF(m - pos()), 3, 3);
}

}  // namespace aggregate
