#pragma once
// SUTEST: a mixing water against a reference water: solids, setting-time
// differences, strength ratios and the sludge concentration, one verdict.
#include "lab/admixture/sheet_form.h"

namespace admixture {

class SutestForm : public SheetForm {
  Q_OBJECT

 public:
  explicit SutestForm(shell::Runtime& rt, QWidget* parent = nullptr);

 protected:
  void buildSheet() override;
  void recalculate(xb::WorkArea& doc) override;
  Publics publicsOf() const override;
};

}  // namespace admixture
