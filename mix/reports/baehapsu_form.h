#pragma once
// baehapsu, the mix report with material panels (배합보고서): the customer
// mix report on its own table, its materials in five panels shown one at a
// time, a binder-based W/C limit, the flag that keeps the designated items
// out of the recalculation, and the invoice entry.
#include "mix/reports/reportform.h"

class QCheckBox;
class QComboBox;

namespace frame::panels {
class MaterialPanel;
}

namespace mixreports {

class BaehapsuForm : public MixReportForm {
  Q_OBJECT

 public:
  explicit BaehapsuForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // "지정사항인쇄안함" ticked or unticked.
  void setKeepDesignated(bool on);
  // One of the five panel buttons: shows that panel only.
  void showPanel(const QString& className);
  // "송장입력" chosen.
  void enterInvoice();
  QCheckBox* keepBox() const { return keep_; }
  QList<frame::panels::MaterialPanel*> panels() const { return panels_; }

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void build() override;
  void unloadStep() override;

 private:
  QCheckBox* keep_ = nullptr;
  QComboBox* invoice_ = nullptr;
  QList<frame::panels::MaterialPanel*> panels_;
};

}  // namespace mixreports
