#pragma once
// The print of the standard mix table: the preparation 시방배합인쇄 (the
// design basis into the print publics, every row of the series normalised),
// prt_mdes (a fresh working copy of the layout MDESIGN, the blank form and
// the margins, one run over the series), and the print dialog 인쇄_시방.
#include <QDialog>
#include <QString>
#include <QStringList>

#include "shell/printer.h"

class QLineEdit;
class QPushButton;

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

// 인쇄_시방: the print dialog of MDESIGN, its SEO row found (or made) by finame.
class SibangDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SibangDialog(shell::Runtime& rt, QWidget* parent = nullptr);
  QLineEdit* 빈양식매수;
  QPushButton* Command1;  // "인 쇄"
  QPushButton* Command2;  // "미리보기"
  QPushButton* Command3;  // "취  소"
  void setPdfTarget(const QString& file) { pdf_ = file; }
  int lastPages() const { return pages_; }

 private:
  void run(int mode);
  shell::Runtime& rt_;
  QString pdf_;
  int pages_ = 0;
};

// The window-less print of series from..to, as the dialog's "인 쇄" does.
bool printSeriesHeadless(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf);

}  // namespace mix
