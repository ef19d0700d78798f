#pragma once
// UWAT: the water acceptance log, setting times and strengths against
// distilled water and three chemical values, each judged.
#include "lab/admixture/sheet_form.h"

namespace admixture {

class UwatForm : public SheetForm {
  Q_OBJECT

 public:
  explicit UwatForm(shell::Runtime& rt, QWidget* parent = nullptr);

 protected:
  void buildSheet() override;
  void recalculate(xb::WorkArea& doc) override;
  Publics publicsOf() const override;
};

}  // namespace admixture
