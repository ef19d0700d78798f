#pragma once
// hjbhap, the field mix report (현장배합보고서1): one document per field mix,
// the standard quantity of every material beside its field quantity per m3,
// printed in one of three layouts.
#include "frame/baseform.h"
#include "plant/fieldmix/boxes.h"
#include "plant/fieldmix/correction.h"

class QComboBox;
class QCheckBox;
class QTableWidget;
class QTabWidget;

namespace xb {
class Cursor;
}

namespace fieldmix {

inline constexpr int kAdmixtureArea = 8;

class HjbhapForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit HjbhapForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

  // Combo1: 0 "양식1", 1 "양식2", 2 "양식3".
  void chooseLayout(int index);
  // Combo4: 0 "1호기", 1 "2호기".
  void choosePlant(int index);
  // 혼화번호: a code of HONHWA chosen.
  void chooseAdmixture(const QString& code);
  // Leaving 혼화제 with the typed name.
  void leaveAdmixtureName();
  // Check2 ticked: the moisture and overlaps in force at the kept mixing time.
  void takeMoisture();

  // The page "판넬계량데이타": the day's batch lines of the plant unit
  // shown in Combo4, for the test date of the document on screen.
  void queryBatches();
  // "데이타입력": a new document of the current line's mix and date.
  void newFromBatchLine();
  // Combo2 "송장입력": a shipment of the shipping data into the document.
  void enterInvoice();
  // Check4 "입도율자동계산": the overlaps split automatically, then recalculated.
  void distributeOverlapsOfDocument();
  QTableWidget* batchList() const { return pyo_; }

  const Result& last() const { return last_; }
  int recalculations() const { return recalcs_; }

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void build() override;

 private:
  void clearMaterialBoxes();
  Result last_;
  QString gravelToldFor_;  // the document last told its mix has no gravel
  QString keptHour_, keptMinute_;
  int recalcs_ = 0;
  QComboBox* layout_ = nullptr;
  QComboBox* plant_ = nullptr;
  QComboBox* admixture_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QCheckBox* check4_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QTableWidget* pyo_ = nullptr;
  std::shared_ptr<xb::Cursor> lines_;
  bool batchQueryFailed_ = false;
};

}  // namespace fieldmix
