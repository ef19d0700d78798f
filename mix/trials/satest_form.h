#pragma once
// The S/A and unit-water trial batches, SATEST: three trials with their
// specified, corrected and batch quantities, and the optimum the tester judged.
#include "mix/trials/chain.h"
#include "mix/trials/trial_form.h"

namespace trials {

class SatestForm : public TrialForm {
  Q_OBJECT

 public:
  explicit SatestForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // Result box 1 .. 42: column (n - 1) % 14 of the GE row (n - 1) / 14.
  static QString resultBox(int n);

 protected:
  QStringList resultPublics() const override { return satestPublics(); }
  void buildSheet() override;
};

}  // namespace trials
