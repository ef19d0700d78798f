#pragma once
// The cement mortar compressive strength sheet `cmpt`: nine breaking loads,
// their strengths stored, the means and test dates for the sheet. Nothing is
// judged.
#include "lab/binder/binder_form.h"
#include "lab/binder/mortar.h"

namespace binder {

class CmptForm : public BinderForm {
  Q_OBJECT

 public:
  explicit CmptForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  int recalculations() const { return recalcs_; }

 protected:
  QStringList resultPublics() const override { return mortarPublics(); }
  void buildSheet() override;

 private:
  // The lot link copies the lot into the document but keeps its casting date.
  void linkLot();
  int recalcs_ = 0;
};

}  // namespace binder
