#pragma once
#include <optional>
#include <QVariant>
#include <QHash>
// The design report's print dialogs: 인쇄_NASA and 인쇄_YNASA (all pages at
// once, or one page's settings) and nasa_set (printer type, margins and
// printer of one page, and its preview).
#include <QDialog>
#include <functional>

#include "shell/printdialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace shell {
class Runtime;
}

namespace basis {

// 인쇄_NASA (ynasa false) and 인쇄_YNASA.
class PagesDialog : public QDialog {
  Q_OBJECT

 public:
  PagesDialog(shell::Runtime& rt, bool ynasa, QWidget* parent = nullptr);

  QPushButton* printMode;    // "인   쇄"
  QPushButton* previewMode;  // "미리보기"
  QPushButton* allPages;     // "모두인쇄"
  QPushButton* quit;         // "종  료"
  QList<QPushButton*> pages;  // "1페이지 인쇄" .. "11페이지 인쇄"
  QPushButton* saveDefaults = nullptr;     // "인쇄위치 기본값 저장" (인쇄_YNASA)
  QPushButton* restoreDefaults = nullptr;  // "인쇄위치 기본값 복원" (인쇄_YNASA)

  // Every run of the dialog, and of the page dialogs it opens, into this PDF.
  void setPdfTarget(const QString& file) { pdf_ = file; }
  // What "모두인쇄" (view 1) and "미리보기" (view 2) print instead of the
  // document's pages: the report of the screen that opened the dialog, from
  // the values it published. Returns the pages printed.
  using Printer = std::function<int(int view, const QString& pdf)>;
  void setPrinter(Printer p) { printer_ = std::move(p); }
  // A page button: its name in finame, then nasa_set.
  void openPage(int page);
  // A right click on a page button: the page's layout in the layout editor.
  void editPage(int page);
  void runAll();
  // Pages 1 to 6 of PRINT into PRINT\FRX (save) or back (restore), on Yes.
  void copyDefaults(bool save);

 protected:
  void done(int r) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  shell::Runtime& rt_;
  bool ynasa_;
  QString pdf_;
  Printer printer_;
  // Prints through printer_; a failure is told. The dialog closes either way.
  void runPrinter(int view);
};

// nasa_set, opened with finame holding the page name.
class PageSetDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PageSetDialog(shell::Runtime& rt, QWidget* parent = nullptr);

  QComboBox* 몇번부터;
  QComboBox* 몇번까지;
  QComboBox* 인쇄매수;
  QLineEdit* 빈양식매수;
  QCheckBox* 도트;
  QCheckBox* 잉크젯;
  QLineEdit* Text1;  // top margin, dot printer
  QLineEdit* Text2;  // top margin, inkjet printer
  QLineEdit* Text4;  // bottom margin: the page-footer band's height
  QLineEdit* Text3;  // left margin
  QComboBox* Combo1;  // 프린터선택
  QPlainTextEdit* Edit1;  // the layout's printer settings text
  QPushButton* Command6;  // "인 쇄"
  QPushButton* Command8;  // "미리보기"
  QPushButton* Command7;  // "취  소"
  QPushButton* Command9;  // "프린터설정"

  int page() const { return page_; }
  int settingsRow() const { return row_; }
  void setPdfTarget(const QString& file) { pdf_ = file; }
  void clickType(bool dotMatrix);
  void leave(QLineEdit* box);
  void pickPrinter(const QString& name);
  void settingsLeft();
  // "인 쇄" and "미리보기" alike: the page previewed, the dialog closed.
  void preview();

 protected:
  void done(int r) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  shell::PrinterSettings settings() const;
  // One entry of a widget of the dialog into row `row`: each field over
  // what the dialog showed of it, one question at most, named `name`.
  // True when the row holds the values entered (the other's kept: false).
  bool enterRow(QWidget& at, const QString& name, int row, const QList<std::pair<QString, QVariant>>& values);
  void store(QWidget& at, const QString& name, const shell::PrinterSettings& s, std::optional<int> footer = {});
  void topMargin();
  QString layoutPath() const;
  int footerHeight() const;
  // The layout's footer band; false when it could not be saved (told).
  bool saveFooterHeight(int h);
  void bindPrinter();

  shell::Runtime& rt_;
  QString name_, pdf_;
  int page_ = 0, row_ = 0;
  // What the dialog showed of the settings rows, by row and field.
  QHash<QString, QVariant> shown_;
};

// The three dialogs by name, for the document bar's "인쇄" and other screens.
void registerPrintDialogs(shell::Runtime& rt);

}  // namespace basis
