#pragma once
// The slag cement test report screen `gorocmnt`: fifteen items judged by the
// slag cement kind, and the overall verdict for the certificate.
#include "lab/binder/binder_form.h"
#include "lab/binder/slag.h"

namespace binder {

class GorocmntForm : public BinderForm {
  Q_OBJECT

 public:
  explicit GorocmntForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return slagPublics(); }
  void buildSheet() override;
};

}  // namespace binder
