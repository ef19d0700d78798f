#pragma once
// WCON, the material weighing report "재료계량공정관리보고서": per batch row
// set values with the sludge water, errors against the record's upper and
// the workstation's lower limits, totals and the mixing-time verdict;
// printed two rows a page.
#include "plant/weighing/batch_form.h"

namespace weighing {

class WconForm : public BatchForm {
  Q_OBJECT

 public:
  explicit WconForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  void loadStep() override;
  void unloadStep() override;
  void build() override;
  bool recalcRecord() override;
  void commitRows() override;
  QString weighedField(int k) const override { return wconWeighedField(k); }
};

}  // namespace weighing
