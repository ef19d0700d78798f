#pragma once
// The print of the standard mix table: the preparation 시방배합인쇄 (the
// design basis into the print publics, every row of the series normalised),
// prt_mdes (a fresh working copy of the layout MDESIGN, the blank form and
// the margins, one run over the series), and the print dialog 인쇄_시방.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

#include "shell/printer.h"
#include "shell/printsettings.h"

namespace shell {
class Runtime;
}

namespace mix {

// The publics the preparation declares (released with the screen).
QStringList printPublics();
// 시방배합인쇄 steps 1 to 7 for the series (MDESIGN filtered to it). False
// when the series has no row ("해당 범위 데이타가 없습니다!" told).
bool preparePrint(shell::Runtime& rt, const QString& series);
// The designation the preparation writes: "25-24.0- 150".
QString printDesignation(const QString& gmax, double hcgd, double slmp);

struct MdesPrint {
  int pages = 0;
  int runs = 0;
};
// prt_mdes: target Preview for 2, Printer for 1, Pdf with `pdf` for the
// window-less run.
MdesPrint prt_mdes(shell::Runtime& rt, shell::PrintTarget target, const QString& pdf = QString());

// 인쇄_시방 as the mix-design screen opens it: the family's print dialog
// (printer type, top, bottom and left offsets, printer, blank forms) over
// the settings row and layout of finame, printing through prt_mdes.
class SibangDialog : public shell::SettingsPrintDialog {
  Q_OBJECT

 public:
  explicit SibangDialog(shell::Runtime& rt, QWidget* parent = nullptr);
  void setPdfTarget(const QString& file) { state_->pdf = file; }
  int lastPages() const { return state_->pages; }

 private:
  struct State {
    QString pdf;
    int pages = 0;
  };
  SibangDialog(shell::Runtime& rt, QWidget* parent, std::shared_ptr<State> state);
  std::shared_ptr<State> state_;
};

// The window-less print of series from..to, as the dialog's "인 쇄" does.
bool printSeriesHeadless(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf);

}  // namespace mix
