#pragma once
// BLTEST: the bleeding test of fresh concrete, sixteen timed readings and a
// result block of two columns; the sample mass and the bleeding per area.
#include "lab/concrete/fresh_screen.h"

namespace concrete {

class BltestForm : public FreshForm {
  Q_OBJECT

 public:
  explicit BltestForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return {"ll3", "ll7", "v1"}; }
  void buildScreen() override;
  // The mix row below runs the width of the form.
  QRect listPlace() const override { return {640, 90, 415, 166}; }
};

}  // namespace concrete
