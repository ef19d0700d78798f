#pragma once
// `골재입도그래프`: the empty frame of a grading chart - titles and scale
// labels of passing percentage against sieve size on a log scale. It binds
// nothing and draws no curve; a form that places it draws its curves inside
// plotArea(), with plotPoint() for the scale.
#include <QFrame>
#include <QHash>
#include <QPointF>
#include <QPointer>

class QLabel;

namespace frame::panels {

class GradingChartBox : public QFrame {
  Q_OBJECT

 public:
  explicit GradingChartBox(QWidget* parent = nullptr);

  QWidget* member(const QString& name) const;
  // Sieve sizes of the scale, coarsest first, as captioned.
  static const QStringList& sizeCaptions();
  QRect plotArea() const;
  // Where size `mm` and `percent` passing lie in this box.
  QPointF plotPoint(double mm, double percent) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void place();
  QLabel* add(const QString& text, const QString& name = {});
  QHash<QString, QPointer<QWidget>> members_;
  QList<QLabel*> yLabels_, xLabels_;
  QLabel *title_ = nullptr, *yTitle_ = nullptr, *xTitle_ = nullptr;
};
using 골재입도그래프 = GradingChartBox;

}  // namespace frame::panels
