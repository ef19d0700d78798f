#pragma once
// pyochk, the sand surface-moisture check: the masses of sample and water at
// 3, 6, 9 and 12 % surface moisture and their chart, kept in the
// workstation's chart table PYOCHK1.
#include "frame/baseform.h"

class QFrame;

namespace moisture {

class PyochkForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit PyochkForm(shell::Runtime& rt, QWidget* parent = nullptr);

  // Rebuilds the chart of the current document and commits the record.
  void 화면계산표시() override;
  // The datasheet the chart holds now (gen1 of the chart table).
  QString chartData() const;

 protected:
  void build() override;
  void loadStep() override;
  void initStep() override;
  void unloadStep() override;

 private:
  void showChart();
  QFrame* chartBox_ = nullptr;
  QWidget* chartView_ = nullptr;
};

}  // namespace moisture
