#pragma once
// The fine aggregate soundness screen ANJUNG2 (seven piles, the small-pile
// rule); the screen itself is the soundness screen of anjung_form.h.
#include "lab/aggregate/anjung_form.h"

namespace aggregate {

class Anjung2Form : public SoundnessForm {
  Q_OBJECT
 public:
  explicit Anjung2Form(shell::Runtime& rt, QWidget* parent = nullptr) : SoundnessForm(rt, Soundness::Fine, parent) {}
};

}  // namespace aggregate
