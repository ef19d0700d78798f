#pragma once
// gongjung, the process control report (공정관리): one delivered batch
// checked against its day's field mix, eighteen materials on the screen,
// with the mixing and transport times and the intermediate check's results;
// printed two batches to a page.
#include <QVariant>

#include "frame/baseform.h"
#include "plant/production/gongjung.h"

class QComboBox;
class QCheckBox;

namespace production {

inline constexpr int kLeftRowsArea = 7;
inline constexpr int kRightRowsArea = 20;
inline constexpr int kCheckArea = 28;   // CUNIT
inline constexpr int kWeighArea = 29;   // WCON

// The tolerance boxes beside rows 1..18: lower (al) and upper (ar).
struct ToleranceBoxes {
  const char* lower;
  const char* upper;
};
const std::array<ToleranceBoxes, kShownRows + 1>& toleranceBoxes();

class GongjungForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit GongjungForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // data_load: the intermediate check and the weighing record of the
  // document's number into the row shown, then the recalculation.
  void data_load();
  // Check2: the moisture and overlaps in force at ti1.
  void takeMoisture();
  void choosePlant(int index);    // Combo4: 0 "1호기", 1 "2호기"
  void chooseGrading(int index);  // Combo3: 0 "입도계산  함", 1 "입도계산안함"
  void chooseImport(int index);   // Combo2: 0 "송  장 입력", 1 "동하중 입력"
  int recalculations() const { return recalcs_; }
  // The pick windows of the take-over; tests replace them. They get the area
  // filtered to its candidates and return whether a row was chosen (the area
  // then stands on it).
  std::function<bool(xb::WorkArea&, const QString& title, const QStringList& columns)> pick;

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void unloadStep() override;
  void build() override;

 private:
  void showTimes();
  void showSwitches();
  // A switch's choice: one entry of its field over what it showed.
  void chooseSwitch(QComboBox* box, const QString& name, const QString& field, double value, const QVariant& shown);
  int recalcs_ = 0;
  QString gravelToldFor_;  // the document last told its mix has no gravel
  QComboBox* import_ = nullptr;
  QComboBox* grading_ = nullptr;
  QComboBox* plant_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QVariant shownPlant_, shownGrading_;  // bp and ad as the switches show them
};

}  // namespace production
