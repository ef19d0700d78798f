#pragma once
// CUNIT, the intermediate inspection of one truck load: unit mass against the
// design, two concrete temperatures and the load volume by weighing the truck.
#include "frame/baseform.h"
#include "plant/inspection/results.h"

namespace inspection {

class CunitForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit CunitForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  const UnitResult& lastResult() const { return last_; }

 protected:
  QStringList resultPublics() const override;
  void build() override;

 private:
  UnitResult last_;
};

}  // namespace inspection
