#pragma once
// HAPSUN25: the combined grading of two gravels, the twin of HAPSUNG.
#include "lab/aggregate/hapsung_form.h"

namespace aggregate {

class Hapsun25Form : public BlendForm {
  Q_OBJECT
 public:
  explicit Hapsun25Form(shell::Runtime& rt, QWidget* parent = nullptr);
};

}  // namespace aggregate
