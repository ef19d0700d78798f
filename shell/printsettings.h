#pragma once
// The small print dialogs of one family (form object 인쇄매수): the
// workstation's print settings of a form name - printer type and top
// offsets, the page-footer band of the form's layout, left offset, the
// layout's printer line and the printer - a blank-form count, and one print
// program run with 1 (printer) or 2 (preview). Each screen that prints
// through one gives its program and texts in a DialogSpec.
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace shell {

class Runtime;

// The settings row of a form in SEO (area 40), its trimmed key equal to the
// trimmed name. When there is none, rows with a blank key are deleted and a
// row is appended with the printer type and top offsets of the last row;
// its other fields stay empty (left offset 0, no approval boxes). Returns
// its record number.
int settingsRowOf(Runtime& rt, const QString& finame);

// The printer the family's printer lists chose, kept beside SEO in the
// workstation's TDBF\LQ1551.TXT so that no form row's left offset is
// overwritten; empty when none was chosen on this workstation.
QString keptPrinter(Runtime& rt);
void keepPrinter(Runtime& rt, const QString& name);

// The shared settings PATH2\TDBF\SEO, when the data folder is not on "C:"
// and the share holds them: the form's row made there when missing (from the
// workstation's last row), then the workstation's rows of the shared keys
// replaced by the shared rows (its other rows kept). False when nothing was
// refreshed.
bool refreshSharedSettings(Runtime& rt, const QString& finame);

// 인쇄_시방's choice of program by form name: the first registered prefix
// that the trimmed name begins with. False when none is registered.
void registerSheetProgram(const QString& prefix, std::function<void(Runtime&, int mode)> program);
bool runSheetProgram(Runtime& rt, int mode);

struct DialogSpec {
  QString objectName;  // 인쇄_시방1, 인쇄_XGRA1, ...
  QString title = QStringLiteral("Form1");
  QString topTip1 = QStringLiteral("2000씩 증가 하면 1Cm씩 윗여백이 줄어듭니다!!!");
  QString topTip2 = QStringLiteral("2000씩 증가 하면 1Cm 씩 윗여백이 줄어듭니다!!!");
  QString footerTip = QStringLiteral("20씩 증가 하면 1 미리씩 하단여백이 줄어듭니다!!!");
  int setupButtons = 1;  // "프린터설정" buttons shown
  bool printerLabel = true;
  bool closeAfterPrint = true;
  bool startBlankAtPublic = false;  // the blank-form box starts at 빈양식인쇄매수, not 0
  // Every click on a printer type moves the footer by t1 - t2, also one that
  // keeps the type (the mix print's rule); otherwise only a change moves it.
  bool footerEveryClick = false;
  // The document range and copies shown (none of them read by the print)
  // and the shared settings refreshed at opening.
  bool workbench = false;
  // seo_save after a margin, footer or left-offset edit (data folder not on "C:").
  bool saveAfterEdits = false;
  // The layout whose footer band and printer line the dialog sets: the one
  // its program prints; the form name's own when empty.
  std::function<QString(Runtime&)> layout{};
  // The print program, run with 1 ("인 쇄") or 2 ("미리보기").
  std::function<void(Runtime&, int mode)> program{};
};

class SettingsPrintDialog : public QDialog {
  Q_OBJECT
 public:
  SettingsPrintDialog(Runtime& rt, DialogSpec spec, QWidget* parent = nullptr);

  QLineEdit* 빈양식매수;
  QCheckBox* 도트;
  QCheckBox* 잉크젯;
  QLineEdit* Text1;  // top offset, dot matrix
  QLineEdit* Text2;  // top offset, inkjet
  QLineEdit* Text4;  // page-footer band height
  QLineEdit* Text3;  // left offset
  QPlainTextEdit* Edit1;
  QComboBox* Combo1;
  QPushButton* 인쇄;
  QPushButton* 미리보기;
  QPushButton* 취소;
  QList<QPushButton*> 프린터설정;
  QComboBox* 몇번부터 = nullptr;  // workbench members only
  QComboBox* 몇번까지 = nullptr;
  QComboBox* 몇장씩 = nullptr;

  // Leaving a box, as its focus-out does.
  void leave(QWidget* box);
  void choosePrinter(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void clickType(bool dotMatrix);
  void run(int mode);
  QString layoutPath() const;
  int footerHeight() const;
  void setFooterHeight(int h);
  void rewriteDevice();

  Runtime& rt_;
  DialogSpec spec_;
  QString fin_;
  int row_ = 0;
};
using 인쇄매수 = SettingsPrintDialog;

}  // namespace shell
