#pragma once
// The density and absorption screens: AGG40 (coarse aggregate, wire basket)
// here, SAND (fine aggregate, flask) in sand_form.h. Both recalculate, judge,
// store and commit at every edit; a typed SSD density or absorption and
// the one reading of its trial it works back are one entry.
#include "lab/aggregate/density.h"
#include "lab/aggregate/property_screen.h"

namespace aggregate {

class DensityForm : public PropertyForm {
  Q_OBJECT

 public:
  DensityForm(shell::Runtime& rt, DensityTest t, QWidget* parent);
  DensityTest test() const { return test_; }

  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return densityPublics(test_); }
  void build() override;
  void buildBody() override;
  void unloadStep() override;

 private:
  void typedResultBox(frame::InputBox& box, TypedResult typed);
  void enterTypedResult(frame::InputBox& box, TypedResult typed);
  DensityTest test_;
  // By typed result: what its box and the reading it works back showed as
  // the box was entered, and whether a figure was typed since.
  std::pair<QVariant, QVariant> shownOnEntry_[4];
  bool typedIn_[4] = {};
};

class Agg40Form : public DensityForm {
  Q_OBJECT
 public:
  explicit Agg40Form(shell::Runtime& rt, QWidget* parent = nullptr) : DensityForm(rt, DensityTest::AGG40, parent) {}
};

}  // namespace aggregate
