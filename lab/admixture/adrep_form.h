#pragma once
// ADREP: the acceptance of a chemical admixture, reference against test
// concrete, judged by kind and type.
#include "lab/admixture/sheet_form.h"

namespace admixture {

class AdrepForm : public SheetForm {
  Q_OBJECT

 public:
  explicit AdrepForm(shell::Runtime& rt, QWidget* parent = nullptr);

 protected:
  void buildSheet() override;
  void recalculate(xb::WorkArea& doc) override;
  Publics publicsOf() const override;
};

}  // namespace admixture
