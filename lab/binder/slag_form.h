#pragma once
// The slag powder inspection screen `slag`: ten items of up to three typed
// results, the kind's criteria, means and verdicts.
#include "lab/binder/ash_form.h"
#include "lab/binder/slagpowder.h"

namespace binder {

class SlagForm : public AshForm {
  Q_OBJECT

 public:
  explicit SlagForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return slagInspectionPublics(); }
  void buildSheet() override;
};

}  // namespace binder
