#pragma once
// MISUNG: the mixing performance of a mixer from the first and last samples
// of one batch, judged by the two differences or by the mixing time.
#include "plant/equipment/equipment_form.h"

class QComboBox;

namespace equipment {

class MisungForm : public EquipmentForm {
  Q_OBJECT

 public:
  explicit MisungForm(shell::Runtime& rt, QWidget* parent = nullptr);
  QComboBox* plantUnit() const { return unit_; }

 protected:
  QStringList resultPublics() const override;
  void buildSheet() override;
  void recalculate(xb::WorkArea& row) override;

 private:
  QComboBox* unit_ = nullptr;
};

}  // namespace equipment
