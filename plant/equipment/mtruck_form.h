#pragma once
// MTRUCK: the truck agitators' slump test, one row per truck and several
// trucks to a document, printed on pages of 18 rows over PDBF\MTRUCK.
#include "plant/equipment/equipment_form.h"

namespace equipment {

inline constexpr int kTruckPrintRowsArea = 7;
class MtruckForm : public EquipmentForm {
  Q_OBJECT

 public:
  explicit MtruckForm(shell::Runtime& rt, QWidget* parent = nullptr);

 protected:
  QStringList resultPublics() const override { return {"O1", "Z"}; }
  void loadStep() override;
  void build() override;
  void buildSheet() override;
  void recalculate(xb::WorkArea& row) override;

 private:
  // A number typed into 서류번호 moves every truck of the document.
  void renumber(const QString& before, const QString& after);
};

}  // namespace equipment
