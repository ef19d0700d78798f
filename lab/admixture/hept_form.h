#pragma once
// HEPT: the admixture's plain and air-entrained cylinder strengths at 3, 7
// and 28 days for a mix of the standard mix table.
#include "lab/admixture/sheet_form.h"

namespace admixture {

class HeptForm : public SheetForm {
  Q_OBJECT

 public:
  explicit HeptForm(shell::Runtime& rt, QWidget* parent = nullptr);

 protected:
  void buildSheet() override;
  void recalculate(xb::WorkArea& doc) override;
  Publics publicsOf() const override;
};

// Member names of an age's boxes and captions: 하중31, 강도71, AE하중281 ...
QString heptMember(bool airEntrained, bool strength, int age, int specimen);

}  // namespace admixture
