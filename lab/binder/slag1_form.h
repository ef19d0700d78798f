#pragma once
// The slag powder test report screen `slag1`: raw readings of up to three
// repetitions, the results derived from them, means, criteria and verdicts.
#include "lab/binder/ash_form.h"
#include "lab/binder/slagpowder.h"

namespace binder {

class Slag1Form : public AshForm {
  Q_OBJECT

 public:
  explicit Slag1Form(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return slag1Publics(); }
  void buildSheet() override;
};

}  // namespace binder
