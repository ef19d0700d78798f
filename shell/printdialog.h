#pragma once
// 인쇄대화상자: the print dialog of every test form - range, copies, blank
// forms, printer type with its offsets, sending copy and print format.
#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace xb {
class WorkArea;
}

namespace shell {

class Runtime;
enum class PrintTarget;

// The printer type and offsets of a settings row, and the page-footer height
// of the form's layout in PRINT.
struct PrinterSettings {
  int type = 0;  // 1 dot matrix, 0 inkjet
  int t1 = 0;    // top offset with dot matrix
  int t2 = 0;    // top offset with inkjet
  int footer = 0;
};
// A click on 도트 (dotMatrix) or 잉크젯: the clicked type wins, a dot-matrix
// offset of 0 becomes 8000, and a change of type moves the footer by t1 - t2.
PrinterSettings clickPrinterType(PrinterSettings s, bool dotMatrix);
// The boxes after such a click: the clicked type ticked, its offset shown,
// the other offset shown too when the type changed.
void showPrinterType(QCheckBox* dot, QCheckBox* inkjet, QLineEdit* t1, QLineEdit* t2, const PrinterSettings& after,
                     bool wasDot, bool dotMatrix);

// A box of the print dialogs taking up to n digits (named `name` when given),
// and the number it holds.
QLineEdit* digitBox(QWidget* parent, int n, const QString& tip = QString(), const QString& name = QString());
int boxNumber(const QLineEdit* e);
// The document range, copies, blank forms and printer type, two pairs a line
// from the grid's first row; returns the row the type stands on.
int addRangeRows(QGridLayout* grid, QWidget* parent, QWidget* from, QWidget* to, QWidget* copies, QWidget* blanks,
                 QWidget* dot, QWidget* inkjet);

// Printers other than prt_docu that a form hands its run to (GONGJUNG,
// HJBHAP); registered by their screens.
using RunPrinter = std::function<void(Runtime&, int mode)>;
void registerRunPrinter(const QString& name, RunPrinter p);
// Such a printer of a whole range, `print(rt, target, pdf)`: into the PDF the
// public prt_pdf names when set, else previewed (mode 2) or printed.
using RangePrinter = std::function<void(Runtime&, PrintTarget target, const QString& pdf)>;
void registerRangePrinter(const QString& name, RangePrinter print);

class PrintDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PrintDialog(Runtime& rt, QWidget* parent = nullptr);

  QComboBox* 몇번부터;
  QComboBox* 몇번까지;
  QComboBox* 인쇄매수;
  QLineEdit* 빈양식매수;
  QCheckBox* 도트;
  QCheckBox* 잉크젯;
  QLineEdit* Text1;  // top offset, dot matrix
  QLineEdit* Text2;  // top offset, inkjet
  QLineEdit* Text4;  // bottom offset: the page-footer height
  QLineEdit* Text3;  // left offset
  QRadioButton* 결재용;
  QRadioButton* 발송용;
  QList<QPushButton*> 양식;  // 양식1..양식3 of 양식종류1
  QPushButton* Command6;     // "인 쇄"
  QPushButton* Command8;     // "미리보기"
  QPushButton* Command7;     // "취  소"
  QPushButton* Command9;     // "프린터설정"

  // The run the buttons start; tests print to a PDF instead of a printer.
  void setPdfTarget(const QString& file) { pdf_ = file; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void chooseFormat(int n);
  void clickType(bool dotMatrix);
  void leave(QLineEdit* box);
  void run(int mode);
  PrinterSettings settings() const;
  // `typed`: the field the person typed, judged against `shown`, what its box showed.
  void store(const PrinterSettings& s, const QString& typed = {}, const QVariant& shown = {});
  int footerHeight() const;
  // `shown`: what the footer box showed, where the person typed the height.
  void setFooterHeight(int h, const QVariant& shown = {});
  void enterTyped(const QString& field, const QString& value, const QVariant& shown);
  void goSettingsRow();
  xb::WorkArea& settingsArea() const;  // SEO in area 40

  Runtime& rt_;
  QString fin_;
  int settingsRow_ = 0;
  QString pdf_;
};
using 인쇄대화상자 = PrintDialog;

}  // namespace shell
