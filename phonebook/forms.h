#pragma once
// The phone book's windows: the start picture `logo`, the book `phonebook`
// with its five pages, the dial dialog `info` and the number chooser
// `cntTelNo`, and the web-site window `geturl`.
#include <QDialog>
#include <QPlainTextEdit>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "phonebook/book.h"
#include "phonebook/modem.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace frame {
class InputBox;
}

namespace phonebook {

class BookModel;

// The start picture. It shows at most 3 s; a key ends the wait early, Esc or
// a click at once; then `openBook` runs, once.
class LogoWindow : public QWidget {
  Q_OBJECT
 public:
  LogoWindow(std::shared_ptr<Book> book, std::function<void(std::shared_ptr<Book>)> openBook,
             QWidget* parent = nullptr);
  QList<QLabel*> titleLabels() const { return labels_; }
  void blink();  // one tick of the 500 ms timer

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void finish();
  std::shared_ptr<Book> book_;
  std::function<void(std::shared_ptr<Book>)> openBook_;
  QList<QLabel*> labels_;
  QTimer blink_, wait_;
  bool done_ = false;
};

// A speed-dial button: sets its tooltip from the book each time the mouse
// moves over it.
class SpeedButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
  std::function<void()> hovered;
  std::function<void()> rightClicked;

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};

// The several-line memo of an entry: written to the field when left.
class MemoBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  MemoBox(std::function<xb::WorkArea*()> area, const QString& field, QWidget* parent = nullptr);
  void refresh();
  // Text typed while no entry is current: makes one to hold it.
  std::function<void()> startEntry;

 protected:
  void focusOutEvent(QFocusEvent* e) override;

 private:
  std::function<xb::WorkArea*()> area_;
  QString field_;
  // What the box last showed of the field: the base of the person's entry.
  QString shown_;
};

// The serial line a window dials through; tests put a stand-in in.
using LineFactory = std::function<std::unique_ptr<SerialLine>()>;
LineFactory setLineFactory(LineFactory f);

class PhonebookWindow : public QWidget {
  Q_OBJECT
 public:
  explicit PhonebookWindow(std::shared_ptr<Book> book, QWidget* parent = nullptr);
  ~PhonebookWindow() override;

  Book& book() { return *book_; }
  Dialer& dialer() { return *dialer_; }
  void setDialTimings(const DialTimings& t) { dialer_->setTimings(t); }

  // ---- what the tests reach by the system's names ----
  QTabWidget* pages() const { return pages_; }
  QLineEdit* countBox() const { return count_; }
  QString listTitle() const;
  QPushButton* button(const QString& objectName) const;
  QTableView* listGrid() const { return grid_; }
  QTableView* logGrid() const { return logGrid_; }
  QTableView* codeGrid() const { return codeGrid_; }
  QComboBox* searchBox() const { return search_; }
  frame::InputBox* lineBox(int n) const { return n == 1 ? line1_ : line2_; }
  QRadioButton* lineOption(int n) const { return n == 1 ? local_ : longDistance_; }
  QLineEdit* display() const { return display_; }
  SpeedButton* speedButton(int group, int k) const { return speed_[group - 1][k - 1]; }
  QLineEdit* nameEditor(int group) const { return capText_[group - 1]; }
  QLabel* groupTitle(int group) const { return groupTitle_[group - 1]; }
  QComboBox* groupList() const { return groupList_; }
  QListWidget* chooserList() const { return chooserList_; }
  QWidget* chooser() const { return chooser_; }
  QWidget* info() const { return info_; }
  // Transient messages shown, oldest first.
  const QStringList& notices() const { return notices_; }

  // ---- actions ----
  void sortList(const QString& tag);
  void sortLog(const QString& tag);
  void jumpConsonant(const QString& jamo);
  void jumpLetter(const QString& letter);
  void copyEntry();
  // Typing into the boxes while no entry is current (an empty book, past the
  // last name) starts a new entry for what is typed; false when one is current.
  bool startEntry();
  void dialTel();
  void dialMobile();
  void dialPager();
  void redial();
  void showAll();
  void deleteLogRow();
  void packLog();
  void callFromLog();
  void setSearchOption(SearchOption o);
  void search();
  void clearSearch();
  void enterSearchBox();
  void chooseCodeTable(int which);  // 0 own numbers, 1 group names
  void addCode();
  void deleteCode();
  void keypad(const QString& key);
  void callDisplay();
  void clickSpeed(int group, int k);
  void hoverSpeed(int group, int k);
  void openNameEditors(int group, int k);
  void validateName(int group);
  void chooseName(int group, const QString& name);
  void openGroupList(int group);
  void pickGroup(const QString& name);
  void chooseFromChooser();
  void cancelChooser();
  void confirmDial();  // "확 인" / "취 소"
  // The exit button: the question, and on Yes the window closes.
  void exitBook();
  DialSettings dialSettings() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* buildList();
  QWidget* buildSettings();
  QWidget* buildLog();
  QWidget* buildSearch();
  QWidget* buildManual();
  void buildInfo();
  void buildChooser();
  void applyBackground();
  void activatePage(int index);
  void refreshList();
  void refreshEntry();
  void refreshLog();
  void startDial(const DialRequest& r);
  void dialEnded(DialOutcome o, const QString& message);
  void notice(const QString& text, int ms);
  void setDialButtonsShown(bool on);
  DialRequest fromEntry() const;
  void setGroupName(int group, int k, const QString& name);
  void hideNameEditors(int group);
  // How the page names group g: its title, else its place.
  QString groupCaption(int group) const;

  std::shared_ptr<Book> book_;
  std::unique_ptr<SerialLine> line_;
  Dialer* dialer_ = nullptr;
  bool exiting_ = false;

  QTabWidget* pages_ = nullptr;
  QLineEdit* count_ = nullptr;
  QToolButton* exit_ = nullptr;
  QList<QPushButton*> buttons_;

  // list page
  QLabel* title_ = nullptr;
  QTableView* grid_ = nullptr;
  BookModel* model_ = nullptr;
  QList<frame::InputBox*> boxes_;
  MemoBox* memo_ = nullptr;
  QCheckBox* vms_ = nullptr;
  QComboBox* letters_ = nullptr;
  QComboBox* callbacks_ = nullptr;
  QWidget* dialButtons_ = nullptr;
  QPushButton* redial_ = nullptr;
  QPushButton* showAll_ = nullptr;

  // settings page
  QButtonGroup* back_ = nullptr;
  QPushButton* swatch_ = nullptr;
  QPushButton* picture_ = nullptr;
  QRadioButton* local_ = nullptr;
  QRadioButton* longDistance_ = nullptr;
  frame::InputBox* line1_ = nullptr;
  frame::InputBox* line2_ = nullptr;
  QButtonGroup* tone_ = nullptr;
  QButtonGroup* port_ = nullptr;
  QList<QLineEdit*> wavs_;
  // The settings row's option groups with their fields, and the redraw of
  // every widget of the page from the row: after an entry that took another
  // workstation's change of other fields along, the page shows them.
  QList<std::function<void()>> settingsShown_;
  void showSettings();

  // log page
  QTableView* logGrid_ = nullptr;
  BookModel* logModel_ = nullptr;

  // search page
  QButtonGroup* option_ = nullptr;
  QComboBox* search_ = nullptr;
  QComboBox* codeChoice_ = nullptr;
  QTableView* codeGrid_ = nullptr;
  BookModel* codeModel_ = nullptr;

  // manual page
  QLineEdit* display_ = nullptr;
  SpeedButton* speed_[3][12] = {};
  QLabel* groupTitle_[3] = {};
  QLineEdit* capText_[3] = {};
  QComboBox* capCombo_[3] = {};
  int capButton_[3] = {0, 0, 0};
  QComboBox* groupList_ = nullptr;
  int groupListFor_ = 0;

  // dial dialog and chooser
  QFrame* info_ = nullptr;
  QLabel* infoNumber_ = nullptr;
  QLabel* infoCallback_ = nullptr;
  QLabel* infoMessage_ = nullptr;
  QCheckBox* infoVms_ = nullptr;
  QButtonGroup* infoKind_ = nullptr;
  QFrame* chooser_ = nullptr;
  QListWidget* chooserList_ = nullptr;
  DialRequest chooserFrom_;

  QLabel* noticeLabel_ = nullptr;
  QTimer noticeTimer_;
  QStringList notices_;
};

// "Load URL to string": hands the maker's site to the shell's intnet.
class GetUrlWindow : public QDialog {
  Q_OBJECT
 public:
  GetUrlWindow(const QString& site, QWidget* parent = nullptr);
  QLineEdit* address() const { return address_; }

 private:
  QLineEdit* address_ = nullptr;
};

// The menu's way in: the start picture, then the book, opened once.
void openLogo(QWidget* parent);

}  // namespace phonebook
