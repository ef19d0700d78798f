#pragma once
// The fine aggregate density and absorption screen SAND (flask method); the
// screen itself is the density screen of agg40_form.h.
#include "lab/aggregate/agg40_form.h"

namespace aggregate {

class SandForm : public DensityForm {
  Q_OBJECT
 public:
  explicit SandForm(shell::Runtime& rt, QWidget* parent = nullptr) : DensityForm(rt, DensityTest::SAND, parent) {}
};

}  // namespace aggregate
