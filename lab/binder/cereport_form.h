#pragma once
// The cement acceptance report screen `cereport`: the readings of a
// delivered lot judged against the Portland or slag cement limits.
#include "lab/binder/binder_form.h"
#include "lab/binder/cement.h"

namespace binder {

class CereportForm : public BinderForm {
  Q_OBJECT

 public:
  explicit CereportForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  const CementReport& last() const { return last_; }

 protected:
  QStringList resultPublics() const override { return cementPublics(); }
  void buildSheet() override;

 private:
  CementReport last_;
};

}  // namespace binder
