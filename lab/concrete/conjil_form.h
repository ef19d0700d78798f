#pragma once
// CONJIL: the chloride content of fresh concrete by titration (two runs) and
// by ion electrode (four readings), through the unit water of the mix.
#include "lab/concrete/fresh_screen.h"

namespace concrete {

class ConjilForm : public FreshForm {
  Q_OBJECT

 public:
  explicit ConjilForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return {"PA1", "PA2", "YUM1", "YUM2", "WAT"}; }
  void buildScreen() override;
};

// water + water2 of the mix of series `msx` and code `sno`; 0 when there is none.
double unitWaterOf(shell::Runtime& rt, const QString& msx, double sno);

}  // namespace concrete
