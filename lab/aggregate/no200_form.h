#pragma once
// The washing test through the 0.08 mm sieve, NO200: one or two trials of
// mass lost, passing and residue percentages, the shown mean passing
// percentage judged; a typed passing percentage back-computes that trial's
// after-washing mass.
#include "lab/aggregate/deleterious.h"
#include "lab/aggregate/deleterious_screen.h"
#include "lab/aggregate/density.h"

namespace aggregate {

class No200Form : public DeleteriousForm {
  Q_OBJECT

 public:
  explicit No200Form(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return washingPublics(); }
  void buildBody() override;
  void unloadStep() override;

 private:
  void showPassing();
};

}  // namespace aggregate
