#pragma once
// The Portland cement fineness work sheet `bunmal`: the bed volume twice by
// mercury displacement, the masses to weigh and the specific surface by the
// standard sample.
#include "lab/binder/binder_form.h"
#include "lab/binder/fineness.h"

namespace binder {

class BunmalForm : public BinderForm {
  Q_OBJECT

 public:
  explicit BunmalForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return finenessPublics(); }
  void buildSheet() override;
};

}  // namespace binder
