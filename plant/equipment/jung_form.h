#pragma once
// JUNG: the static-load test of the plant's 18 scales, six load steps each,
// entered on the three pages of `pf`; every leave of an entry recomputes the
// 108 errors and verdicts and writes all three panels.
#include "plant/equipment/equipment_form.h"

class QTabWidget;

namespace vars {
class Registry;
}

namespace equipment {

class LoadPanel;

// The result publics of the static-load report: the ten arrays og/pg ..
// oa/pa, and each element once more under the array's name with j and i
// (og11 .. pa66), which the report layout reads.
QStringList staticLoadPublics();
void publishStep(vars::Registry& g, int family, int scale, int step, const QString& error, const QString& verdict);

class JungForm : public EquipmentForm {
  Q_OBJECT

 public:
  explicit JungForm(shell::Runtime& rt, QWidget* parent = nullptr);
  QTabWidget* pages() const { return pf_; }
  LoadPanel* panel(int page) const { return panels_[page - 1]; }

 protected:
  QStringList resultPublics() const override { return staticLoadPublics(); }
  void loadStep() override;
  void initStep() override;
  void build() override;
  void buildSheet() override;
  void recalculate(xb::WorkArea& row) override;

 private:
  QTabWidget* pf_ = nullptr;
  LoadPanel* panels_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace equipment
