#pragma once
// NHJBHAP, the field mix with batch limits (현장배합2): several mixes to a
// document, each row's field mix with every material's upper and lower mass
// for the row's batch volume, printed five rows to a page.
#include "frame/baseform.h"
#include "plant/fieldmix/limits.h"

class QComboBox;
class QCheckBox;
class QPushButton;

namespace fieldmix {

// The local print rows, made and emptied when the form opens.
inline constexpr int kBatchPrintArea = 7;

class NhjbhapForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit NhjbhapForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // Every row of the document recalculated and committed before its rows
  // are copied for printing.
  void beforePrintRows(const QString& docuno) override;

  // Combo3: 0 "입도계산  함", 1 "입도계산안함".
  void chooseGrading(int index);
  // Check2 ticked: the moisture and overlaps in force at the kept time.
  void takeMoisture();
  // Command1 "연속입력": a copy of the row on screen, not recalculated.
  void continueRows();

  const BatchLimits& last() const { return last_; }

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void build() override;

 private:
  void publishLimits(const BatchLimits& b);
  BatchLimits last_;
  QString gravelToldFor_;  // the document last told its mix has no gravel
  QString keptTime_;
  QComboBox* grading_ = nullptr;
  QCheckBox* check2_ = nullptr;
};

}  // namespace fieldmix
