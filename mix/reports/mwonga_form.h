#pragma once
// mwonga, the mix cost (배합원가): rows of one document number, one mix a
// row, each priced per m3 from typed unit prices and unit masses; printed six
// rows to a page.
#include "frame/baseform.h"
#include "mix/reports/cost.h"

namespace mixreports {

class MwongaForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit MwongaForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // "연속입력": another row of the shown document.
  void continueRows();
  const CostResult& last() const { return last_; }

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void build() override;

 private:
  CostResult last_;
};

}  // namespace mixreports
