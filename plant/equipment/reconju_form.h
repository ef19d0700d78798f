#pragma once
// RECONJU: the delivered-mass log, two weighed trucks each against its
// specified mass.
#include "plant/equipment/equipment_form.h"

namespace equipment {

class ReconjuForm : public EquipmentForm {
  Q_OBJECT

 public:
  explicit ReconjuForm(shell::Runtime& rt, QWidget* parent = nullptr);

 protected:
  QStringList resultPublics() const override;
  void buildSheet() override;
  void recalculate(xb::WorkArea& row) override;
};

}  // namespace equipment
