#pragma once
// The crushed-sand particle-shape screen BUSUNIP: container calibration,
// unit mass and solids percentage of two trials; nothing judged.
#include "lab/aggregate/property_screen.h"
#include "lab/aggregate/unitmass.h"

namespace aggregate {

class BusunipForm : public PropertyForm {
  Q_OBJECT

 public:
  explicit BusunipForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return shapePublics(); }
  void buildBody() override;
  void initStep() override;
};

}  // namespace aggregate
