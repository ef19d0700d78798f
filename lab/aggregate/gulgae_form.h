#pragma once
// The aggregate correction factor test, GULGAE: a mix of the standard mix
// table with its quantities, the sample's aggregate masses Fs and Cs and
// the mean of the measured factors.
#include "lab/aggregate/correction.h"
#include "lab/aggregate/washing_screen.h"

namespace frame {
class MixPicker;
}

namespace aggregate {

class GulgaeForm : public WashingForm {
  Q_OBJECT

 public:
  explicit GulgaeForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  frame::MixPicker* picker() const { return picker_; }

 protected:
  QStringList resultPublics() const override { return correctionPublics(); }
  void buildTop() override;
  void buildBody() override;

 private:
  std::array<double, 19> chosenMix();
  frame::MixPicker* picker_ = nullptr;
};

}  // namespace aggregate
