#pragma once
// WPT: mortar cubes of groundwater and of distilled water at 7 and 28 days.
#include "lab/admixture/sheet_form.h"

namespace admixture {

class WptForm : public SheetForm {
  Q_OBJECT

 public:
  explicit WptForm(shell::Runtime& rt, QWidget* parent = nullptr);

 protected:
  void buildSheet() override;
  void recalculate(xb::WorkArea& doc) override;
  Publics publicsOf() const override;
};

}  // namespace admixture
