#pragma once
// The W/C trial mix plan, STTEST: six slots around the optimum of the SATEST
// document of the same number.
#include "mix/trials/chain.h"
#include "mix/trials/trial_form.h"

namespace trials {

class SttestForm : public TrialForm {
  Q_OBJECT

 public:
  explicit SttestForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // Plan box of slot 1 .. 6, item 1 .. 11: S/A, W, C, S, G, AD per m3, then
  // W, C, S, G, AD per batch.
  static QString planBox(int slot, int item);

 protected:
  QStringList resultPublics() const override { return sttestPublics(); }
  void loadStep() override;
  void buildSheet() override;
};

// The number the chain's later documents look up: ddocuno, else the current row's.
QString chainNumber(frame::BaseForm& form);

}  // namespace trials
