#pragma once
// SUSU: the sludge concentration, solids ratio and solids amount of two
// plants' recycled water, each plant judged against the criterion.
#include "lab/admixture/sheet_form.h"

namespace admixture {

class SusuForm : public SheetForm {
  Q_OBJECT

 public:
  explicit SusuForm(shell::Runtime& rt, QWidget* parent = nullptr);

 protected:
  void buildSheet() override;
  void recalculate(xb::WorkArea& doc) override;
  Publics publicsOf() const override;
};

}  // namespace admixture
