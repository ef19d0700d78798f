#pragma once
// The solids percentage and particle shape report IPTEST: two portions,
// their solids and shape-determination percentages, judged against lower
// limits. No water table, no tooltips on its frame.
#include "lab/aggregate/property_screen.h"
#include "lab/aggregate/solids.h"

namespace aggregate {

class IptestForm : public PropertyForm {
  Q_OBJECT

 public:
  explicit IptestForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return solidsPublics(); }
  void buildBody() override;
  void initStep() override;
};

}  // namespace aggregate
