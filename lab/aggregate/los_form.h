#pragma once
// The Los Angeles abrasion screen LOS: a click in a fraction's nominal-mass
// box applies the document's grade to that fraction and generates the
// before-test masses, typed ones included; every
// edit recalculates, stores the loss and commits; a loss typed into its box
// back-computes the after-test mass.
#include <QHash>
#include <QVariant>

#include "lab/aggregate/abrasion.h"
#include "lab/aggregate/property_screen.h"

namespace frame {
class InputBox;
}

namespace aggregate {

class LosForm : public PropertyForm {
  Q_OBJECT

 public:
  explicit LosForm(shell::Runtime& rt, QWidget* parent = nullptr);

  void 화면계산표시() override;
  // The click in fraction k's nominal-mass box.
  void clickFraction(int k);
  // Reverse entry from the loss in `los1`.
  void ctrla();
  // The source of the generator's draws (tests give a seeded one).
  void setRandomSource(Uniform u) { random_ = std::move(u); }

 protected:
  QStringList resultPublics() const override { return abrasionPublics(); }
  void loadStep() override;
  void unloadStep() override;
  void buildBody() override;

 private:
  // The typed loss and the after-test mass worked back from it, one entry.
  void enterLoss(frame::InputBox& loss);
  Uniform random_;
  QVariant lossShown_, massShown_;
  bool lossTyped_ = false;
};

}  // namespace aggregate
