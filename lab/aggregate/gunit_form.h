#pragma once
// The unit mass and voids screen GUNIT: container calibration, unit mass,
// surface-dry unit mass, solids and voids of one or two trials, judged; the
// density and absorption loaded from the density test of the same number.
#include <QPointer>

#include "frame/sharedwrite.h"
#include "lab/aggregate/property_screen.h"
#include "lab/aggregate/unitmass.h"

#include <QCheckBox>

namespace aggregate {

class GunitForm : public PropertyForm {
  Q_OBJECT

 public:
  explicit GunitForm(shell::Runtime& rt, QWidget* parent = nullptr);

  void 화면계산표시() override;
  // Reverse entry from TEXT3 (trial 1) or TEXT4 (trial 2).
  void ctrla(int trial);
  // The density load of `Check1`.
  void data_load();
  QCheckBox* loadBox() const { return check_; }

 protected:
  QStringList resultPublics() const override { return unitMassPublics(); }
  void buildBody() override;
  void reverse(const QString& member) override;
  void unloadStep() override;

 private:
  // The loaded values, one entry over what the form showed.
  frame::CellEntry enterLoaded(const QList<std::pair<QString, QVariant>>& values);
  QPointer<QCheckBox> check_;
};

}  // namespace aggregate
