#pragma once
// DONG, the dynamic-load check "동하중  검사성적서": per batch row the set
// value of every material, the weighed mass, the error and the verdict
// against the workstation's tolerances; printed five rows a page.
#include "plant/weighing/batch_form.h"

namespace weighing {

class DongForm : public BatchForm {
  Q_OBJECT

 public:
  explicit DongForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  void loadStep() override;
  void unloadStep() override;
  void build() override;
  bool recalcRecord() override;
  void commitRows() override;
  QString weighedField(int k) const override { return dongWeighedField(k); }

 private:
  void showErrors(const DongResult& r);
};

}  // namespace weighing
