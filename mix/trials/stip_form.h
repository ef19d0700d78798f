#pragma once
// The W/C strength test, STIP: the strengths of the planned mixes and the
// formula W/C = A / (F/K + B') by least squares.
#include "mix/trials/chain.h"
#include "mix/trials/trial_form.h"

namespace trials {

class StipForm : public TrialForm {
  Q_OBJECT

 public:
  explicit StipForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // Calculation table: line 1 .. 6 ("W / C" .. "X * Y"), column 1 .. 6, 7 the total "계".
  static QString calcBox(int line, int column);

 protected:
  QStringList resultPublics() const override { return stipPublics(); }
  void loadStep() override;
  void buildSheet() override;
};

}  // namespace trials
