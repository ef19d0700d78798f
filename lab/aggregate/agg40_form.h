#pragma once
// The density and absorption screens: AGG40 (coarse aggregate, wire basket)
// here, SAND (fine aggregate, flask) in sand_form.h. Both recalculate, judge,
// store and commit at every edit; a typed SSD density or absorption
// back-computes the one reading of its trial.
#include "lab/aggregate/density.h"
#include "lab/aggregate/property_screen.h"

namespace aggregate {

class DensityForm : public PropertyForm {
  Q_OBJECT

 public:
  DensityForm(shell::Runtime& rt, DensityTest t, QWidget* parent);
  DensityTest test() const { return test_; }

  void 화면계산표시() override;
  // Reverse entry from the box just left.
  void ctrla(TypedResult typed);

 protected:
  QStringList resultPublics() const override { return densityPublics(test_); }
  void buildBody() override;
  void reverse(const QString& member) override;
  void unloadStep() override;

 private:
  DensityTest test_;
};

class Agg40Form : public DensityForm {
  Q_OBJECT
 public:
  explicit Agg40Form(shell::Runtime& rt, QWidget* parent = nullptr) : DensityForm(rt, DensityTest::AGG40, parent) {}
};

}  // namespace aggregate
