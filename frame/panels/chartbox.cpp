/*
 * Builds the frames, titles and tick labels of a log-scaled chart and lays them out again whenever
 * the box changes size. The constructor creates the children once, and place() then derives their
 * positions from the box's size and plotArea(). The tick labels go through plotPoint(), the same
 * mapping a form uses for its curves, so both share one scale.
 */
#include "frame/panels/chartbox.h"

#include <QLabel>
#include <cmath>

#include "platform/num/num.h"

namespace frame::panels {

namespace {
// The scale runs from the finest labelled sieve to the coarsest.
constexpr double kFinest = 2.5, kCoarsest = 50.0;
}  // namespace

// The first and last captions must equal kCoarsest and kFinest, or their ticks would miss the
// plot's edges. place() reads the texts back as numbers.
const QStringList& GradingChartBox::sizeCaptions() {
  static const QStringList s{"50", "40", "25", "20", "13", "10", "5.0", "2.5"};
  return s;
}

GradingChartBox::GradingChartBox(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("골재입도그래프"));
  // Created before the labels so that they lie beneath them. place() finds them by these names.
  for (const char* n : {"Shape1", "Shape2", "Shape3"}) {
    auto* s = new QFrame(this);
    s->setObjectName(QString::fromLatin1(n));
    s->setFrameShape(QFrame::Box);
    members_.insert(s->objectName(), s);
  }
  title_ = add(QStringLiteral("입도그래프"));
  yTitle_ = add(QStringLiteral("통과율%"));
  xTitle_ = add(QStringLiteral("체크기(mm)"));
  // Label i stands for 100 - 10 * i percent; place() relies on this order.
  for (int p = 100; p >= 0; p -= 10) yLabels_ << add(QString::number(p));
  for (const QString& s : sizeCaptions()) xLabels_ << add(s);
  add({}, QStringLiteral("Label4"));
  resize(420, 300);
  place();
}

QLabel* GradingChartBox::add(const QString& text, const QString& name) {
  auto* l = new QLabel(text, this);
  if (!name.isEmpty()) {
    l->setObjectName(name);
    members_.insert(name, l);
  }
  return l;
}

// Null for an unknown name, and also for a child deleted since, as the table holds QPointers.
QWidget* GradingChartBox::member(const QString& name) const {
  const auto it = members_.constFind(name);
  return it == members_.constEnd() ? nullptr : it.value().data();
}

QRect GradingChartBox::plotArea() const { return rect().adjusted(60, 30, -20, -45); }

// The size must be above zero for the logarithm. At 420 by 300 the plot starts at (60, 30) and
// measures 340 by 225: 50 mm gives t = 1 and x = 60, 2.5 mm gives x = 400, and 50 percent gives y
// = 255 - 112.5 = 142.5.
QPointF GradingChartBox::plotPoint(double mm, double percent) const {
  const QRectF a = plotArea();
  const double t = (std::log10(mm) - std::log10(kFinest)) / (std::log10(kCoarsest) - std::log10(kFinest));
  // Coarsest sieve on the left, as the labels read.
  return {a.right() - t * a.width(), a.bottom() - percent / 100.0 * a.height()};
}

void GradingChartBox::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  place();
}

void GradingChartBox::place() {
  const QRect a = plotArea();
  member("Shape1")->setGeometry(rect());
  member("Shape2")->setGeometry(a);
  member("Shape3")->setGeometry(a.adjusted(-2, -2, 2, 2));
  // The title over the plot, the axis title left of it and above the "100"
  // tick: none of the three covers another.
  title_->setGeometry(a.left(), 4, a.width(), 20);
  title_->setAlignment(Qt::AlignCenter);
  // Counted up from the "100" tick, whose box starts 8 above the plot: a gap of 2, then the
  // title's height of 18.
  yTitle_->setGeometry(2, a.top() - 8 - 2 - 18, 56, 18);
  xTitle_->setGeometry(a.left(), height() - 20, a.width(), 18);
  xTitle_->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < yLabels_.size(); ++i) {
    const QPointF p = plotPoint(kCoarsest, 100.0 - 10.0 * i);
    yLabels_[i]->setGeometry(a.left() - 34, int(p.y()) - 8, 30, 16);
    yLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int i = 0; i < xLabels_.size(); ++i) {
    const QPointF p = plotPoint(num::val(sizeCaptions()[i]), 0);
    xLabels_[i]->setGeometry(int(p.x()) - 15, a.bottom() + 4, 30, 16);
    xLabels_[i]->setAlignment(Qt::AlignCenter);
  }
}

}  // namespace frame::panels
