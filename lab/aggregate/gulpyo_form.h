#pragma once
// The coarse aggregate surface moisture test, GULPYO: absorption, moisture
// and surface water of four samples; a typed absorption or surface water
// back-computes that column's dried masses.
#include "lab/aggregate/washing_screen.h"
#include "lab/aggregate/sieve5.h"

namespace aggregate {

class GulpyoForm : public WashingForm {
  Q_OBJECT

 public:
  explicit GulpyoForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // Column 0 .. 3; `absorption`: the absorption box was typed, else the
  // surface-water box.
  void ctrla(int column, bool absorption);
  // TEXT1/text11.., TEXT2/text21.., TEXT3/text31..
  static QString resultBox(int row, int column);

 protected:
  QStringList resultPublics() const override { return moisturePublics(); }
  void buildBody() override;
};

}  // namespace aggregate
