#pragma once
#include <QHash>
#include <QVariant>
// The prints of the standard-table design's series: prt_mdes1 (the working
// copy of the layout FINAME, blank form and offsets, then the series' mix
// table MDESIG1 or a report on the series' trial row), and the print dialog
// 인쇄_시방 as this screen uses it.
#include <QDialog>
#include <QStringList>
#include <functional>

#include "shell/printer.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace shell {
class Runtime;
}
namespace frame {
class InputBox;
}

namespace standard {

struct SeriesPrint {
  int documents = 0, pages = 0;
};
// prt_mdes1 over `series` (the public MMSX when empty), one document each.
// `prepare` runs for each series before its document is read.
SeriesPrint prt_mdes1(shell::Runtime& rt, shell::PrintTarget target, const QString& pdf = QString(),
                      const QStringList& series = {}, const std::function<void(const QString&)>& prepare = {});

// The series' basis report (YMDESIGN1) from the values its prbogo published
// last, in the print settings of YMDESIGN1: pages printed.
int printBasisPages(shell::Runtime& rt, const QString& series, shell::PrintTarget target, const QString& pdf = QString());

// 인쇄_시방 for FINAME (MDESIG1, CONMIX1, MDESIGN ...): the settings row of
// FINAME in SEO, the printer type and offsets, the blank-form count.
class SeriesPrintDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SeriesPrintDialog(shell::Runtime& rt, QWidget* parent = nullptr);

  frame::InputBox* 빈양식매수;
  QLineEdit* Edit1;  // the layout's printer settings text
  QCheckBox* 도트;
  QCheckBox* 잉크젯;
  frame::InputBox* Text1;  // top offset, dot matrix
  frame::InputBox* Text2;  // top offset, ink-jet
  frame::InputBox* Text4;  // page-footer height
  frame::InputBox* Text3;  // left offset
  QComboBox* Combo1;       // printer
  QPushButton* Command2;   // "인 쇄"
  QPushButton* Command4;   // "미리보기"
  QPushButton* Command3;   // "취  소"

  void setPdfTarget(const QString& file) { pdf_ = file; }
  int lastPages() const { return pages_; }

 private:
  void clickType(bool dotMatrix);
  void leave(frame::InputBox* box);
  void run(int mode);
  int footer() const;
  // The layout's footer height; the settings row's copy is the caller's to write.
  void setFooter(int h);
  // A setting the person changed at `at`: one entry of its fields over what
  // the dialog showed there, at most one question naming `at`.
  void enterSettings(QWidget& at, const QList<std::pair<QString, QVariant>>& values);
  void rememberShown();
  void setTopMargin();
  QString layoutPath() const;

  shell::Runtime& rt_;
  QString fin_, pdf_;
  int row_ = 0;
  QHash<QString, QVariant> shown_;  // what the dialog showed of the settings row
  int pages_ = 0;
};
using 인쇄_시방 = SeriesPrintDialog;

// The window-less print of MDESIG1 for the series FROM..TO, as "인 쇄" does.
bool printSeriesTables(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf);
// The window-less print of CONMIX1: each series FROM..TO with mixes, its
// first mix's basis sheet from the series' saved entries, as "규격별인쇄" does.
bool printSeriesSheets(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf);
// prbogo and 그래프인쇄 for the series from its saved entries, the basis
// values and charts published for YMDESIGN1.
void prepareBasisReport(shell::Runtime& rt, const QString& series);
// The window-less print of YMDESIGN1: each series FROM..TO's basis report.
bool printSeriesBasis(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf);

}  // namespace standard
