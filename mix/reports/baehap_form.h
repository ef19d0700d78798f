#pragma once
// baehap, the customer mix report (배합보고서): the order's particulars, the
// materials in single rows, the conditions of delivery, three designated
// items and the proportions of one standard mix, read afresh every time.
#include "mix/reports/reportform.h"

class QCheckBox;

namespace mixreports {

class BaehapForm : public MixReportForm {
  Q_OBJECT

 public:
  explicit BaehapForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // "지정사항": the designated items 0 until the next recalculation.
  void tickDesignated();
  QCheckBox* designatedBox() const { return designated_; }

 protected:
  QStringList resultPublics() const override { return reportPublics(4, false); }
  void build() override;
  void initStep() override;

 private:
  QCheckBox* designated_ = nullptr;
};

}  // namespace mixreports
