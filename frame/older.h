#pragma once
// The title strip `서류상단제목` and the older controls the library still
// offers: `찾기`, `찾기입력`, `분석단추`, `data_show2` and the grid templates.
#include <QColor>
#include <QDate>
#include <QLabel>
#include <QPair>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "frame/containers.h"
#include "frame/recordlist.h"

class QCalendarWidget;
class QPushButton;

namespace xb {
class WorkArea;
}

namespace frame {

class BaseForm;
class HeaderLookup;
class InputBox;


// One button of a document bar as the preset lays it out, in tab order.
struct LibraryBarRow {
  QString name, caption, tip;
  bool operator==(const LibraryBarRow& o) const { return name == o.name && caption == o.caption && tip == o.tip; }
};
// `bar`: "작업버튼" or "분석단추". The earlier bars have no "저장" nor
// "참고자료", arrows as captions, and 분석단추 its own order.
QList<LibraryBarRow> libraryBarRows(Library lib, const QString& bar);
// 분석단추 of the current library copies the bottom row; the earlier ones
// copy the document on screen.
bool analysisBarCopiesShown(Library lib);

// The base form `기초폼` as a library has it. The earlier ones are captioned
// "Form1" until the hosting form names itself and hold an empty borderless
// `Container1`; B's form is a child window of the main window, shown in its
// normal state and as wide as it likes.
struct LibraryFormRow {
  QString caption;  // empty: the form's own caption only
  bool container1 = false;
  bool childWindow = false;
  bool normalState = false;
};
LibraryFormRow libraryFormRow(Library lib);
// Applied once the form is constructed (before it is shown): what the row says.
void applyLibraryForm(BaseForm& form, Library lib);

// The record list's columns by preset: the current list's four, or the five
// of the earlier lists (B: 65 pixels each).
QList<ListColumn> libraryListColumns(Library lib, const QString& finame, const QStringList& tableFields);
// The field a heading click orders by; empty: the heading orders nothing.
QString librarySortKey(Library lib, const QString& finame, int section, const QStringList& tableFields);

// The sort-column mark of the earlier lists: column 1 light green at the
// start; a click on 1..3 gives the last marked column back its colours and
// marks the clicked one yellow and bold with a bold red heading; the one
// marked before turns white when the mark moves on.
class ColumnMarks {
 public:
  struct Look {
    QColor background, headerText;
    bool bold = false;
  };
  explicit ColumnMarks(int columns = 5);
  // False for a heading that has no mark (4 and 5); nothing changes then.
  bool click(int section);
  Look look(int section) const { return looks_.value(section); }
  int marked() const { return marked_; }

 private:
  QList<Look> looks_;
  int marked_ = 0;
  Look saved_;
};

// 제작일: the specimens of a making date are tested 7 and 28 days later.
QPair<QDate, QDate> makingTestDates(const QDate& made);

// The date containers of snapshot B: a labelled date box (입고일자: two)
// bound to a field of the document, each with a month calendar hidden until
// its button is pressed. One open flag `b_code` serves the whole container.
struct DateContainerDef {
  QString name, label;  // label empty: none
  QStringList boxes, fields, calendars, buttons;
  bool plainButton = false;    // "..." instead of the picture button
  bool keepStacking = false;   // never sent to the back
  bool fixedFormat = false;    // yyyy.MM.dd whatever the setting
  bool fillsParent = false;    // 제작일: the parent's Text1 and Text2
};
const QList<DateContainerDef>& dateContainerDefs();
const DateContainerDef* dateContainerDef(const QString& name);

class DateBox;

class CalendarDates : public QWidget {
  Q_OBJECT

 public:
  CalendarDates(BaseForm& form, const DateContainerDef& def, QWidget* parent = nullptr);
  const DateContainerDef& def() const { return def_; }
  bool open() const { return b_code_; }
  int count() const { return int(boxes_.size()); }
  DateBox* box(int i) const { return boxes_.value(i); }
  QCalendarWidget* calendar(int i) const { return calendars_.value(i); }
  QPushButton* button(int i) const { return buttons_.value(i); }
  // Button i: opens its calendar at today when the flag is down, else hides
  // it and gives its box the focus (the flag is shared, as the library has it).
  void press(int i);
  // A day clicked in calendar i: the box and its field take it; 제작일 also
  // dates its parent's Text1 and Text2 at +7 and +28 days. Nothing commits.
  void pick(int i, const QDate& day);
  void doubleClick(int i);

 private:
  void close(int i);
  BaseForm& form_;
  const DateContainerDef& def_;
  QList<DateBox*> boxes_;
  QList<QCalendarWidget*> calendars_;
  QList<QPushButton*> buttons_;
  bool b_code_ = false;
};

class TitleStrip : public QWidget {
  Q_OBJECT

 public:
  TitleStrip(BaseForm& form, QWidget* parent = nullptr, const QString& instance = QStringLiteral("서류상단제목"));
  // The earlier libraries' strip: "Quorlan" (Label54), "DATE" (Label2) and
  // the day the form opened (Label3) in a frame; no picture, nothing to click.
  TitleStrip(BaseForm& form, Library lib, QWidget* parent = nullptr,
             const QString& instance = QStringLiteral("서류상단제목"));
  void clickLogo();
  QString site() const { return site_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void buildCurrent(BaseForm& form);
  void buildEarlier(BaseForm& form);
  QString site_;
  QLabel* logo_ = nullptr;
};
using 서류상단제목 = TitleStrip;

// `찾기`: fourteen consonant buttons; each orders the table by supplier and
// goes to the first supplier whose name begins with the consonant and ㅏ.
class ConsonantSearch : public QWidget {
  Q_OBJECT

 public:
  explicit ConsonantSearch(BaseForm& form, QWidget* parent = nullptr);
  // The earlier libraries' 찾기: a syllable no supplier begins with keeps the
  // document on screen rather than leaving none current.
  ConsonantSearch(BaseForm& form, Library lib, QWidget* parent = nullptr);
  static QString syllable(int button);  // 0 = ㄱ -> 가
  void press(int button);

 private:
  BaseForm& form_;
  Library lib_ = Library::Current;
};
using 찾기 = ConsonantSearch;

// `찾기입력`: number by its beginning, mix kind (no behaviour), lot number.
class SearchStrip : public QWidget {
  Q_OBJECT

 public:
  explicit SearchStrip(BaseForm& form, QWidget* parent = nullptr);
  // Snapshot A finds the number typed in full (ten characters); B and the
  // current strip by its beginning.
  SearchStrip(BaseForm& form, Library lib, QWidget* parent = nullptr);
  InputBox* number() const { return number_; }
  InputBox* lot() const { return lot_; }
  void numberClicked();
  // False when no document begins with the text (the box keeps the focus).
  bool numberLeft();
  void lotClicked();

 private:
  BaseForm& form_;
  InputBox* number_;
  InputBox* lot_;
  Library lib_ = Library::Current;
};
using 찾기입력 = SearchStrip;

// Whether a document number answers what was typed into 찾기입력.
bool searchStripMatches(Library lib, const QString& typed, const QString& docuno);

// `분석단추`: the bar without a print button; "입력" copies the bottom row of
// the table's order, "저장" commits.
class AnalysisBar : public QWidget {
  Q_OBJECT

 public:
  explicit AnalysisBar(BaseForm& form, QWidget* parent = nullptr);
  // The earlier libraries' bar: seven buttons in their order, arrow
  // captions, and "입력" copying the document on screen.
  AnalysisBar(BaseForm& form, Library lib, QWidget* parent = nullptr);
  QPushButton* button(const QString& name) const;
  void newDocument();
  void save();

 private:
  BaseForm& form_;
  Library lib_ = Library::Current;
};
using 분석단추 = AnalysisBar;

// The bars of snapshot B for a test container rather than a form: what the
// container offers them (`grid1`, `신규데이타입력`, `엑셀인쇄`, the table
// they number in and its work area).
struct TestContainerHost {
  std::function<xb::WorkArea*()> table;
  int area = 1;
  QWidget* grid1 = nullptr;
  std::function<void(const QString& table, const QString& number, const QString& previous)> newRows;
  std::function<void()> excelPrint;
};

// `작업버튼_pic` (arrows give grid1 the focus and move nothing; cmdAdd adds a
// copy of the last document, then the rows of 재료시험결과 and 설계기준자료)
// and `작업버튼_nasa` (입력 adds a copy of the last design basis and its rows in
// the nine related tables; 인쇄 is the container's 엑셀인쇄). Numbers follow the
// frame's rule.
class ContainerBar : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Pic, Nasa };
  ContainerBar(BaseForm& form, Kind kind, TestContainerHost host, QWidget* parent = nullptr);
  QPushButton* button(const QString& name) const;
  // The new document's number; empty when none was made (told to the user).
  QString add();
  static const QStringList& relatedTables();  // of the design basis, in order

 private:
  BaseForm& form_;
  Kind kind_;
  TestContainerHost host_;
};
using 작업버튼_pic = ContainerBar;

// `서류번호` of the earlier libraries: "서류번호" and the box on DOCUNO. Made,
// it shows the last document; a click shows the current one's number; what
// is typed renames the current document in the table's buffer (the form's
// recalculation commits it). A number another document has is refused with
// "같은 서류 번호가 있습니다!" and the old one put back.
class EarlierNumberField : public QWidget {
  Q_OBJECT

 public:
  EarlierNumberField(BaseForm& form, QWidget* parent = nullptr, const QString& instance = QStringLiteral("서류번호"));
  InputBox* box() const { return box_; }
  void click();
  // False when the typed number was refused (or, searching, not found).
  bool leave();
  // The headers' number box: the first click detaches the box from DOCUNO.
  // A's then finds documents (the number in full; none found keeps the shown
  // document, without a message); B's renumbers the shown document
  // (renumberShownDocument), then goes to the first document whose number
  // begins with the text. The focus goes to the record list.
  void searchAfterFirstClick(Library lib = Library::A) {
    searchMode_ = true;
    searchLib_ = lib;
  }
  bool searching() const { return searching_; }

 private:
  bool find();
  BaseForm& form_;
  InputBox* box_;
  QString before_;  // the number when the box was entered
  bool searchMode_ = false, searching_ = false;
  Library searchLib_ = Library::A;
};

// `title` of snapshot A: the whole document header in one container, its
// members in the library's order: the lookups (code box and name box) of
// the sampler, sampling place, supplier, tester, checker and `규격`
// under A's rules, the dates, the lot number (always the receiving lots) and
// size, and the number box that turns into a search at its first click. The
// tester's and the checker's double click only flips R_마우스 here.
class EarlierTitle : public QWidget {
  Q_OBJECT

 public:
  EarlierTitle(BaseForm& form, QWidget* parent = nullptr, const QString& instance = QStringLiteral("TITLE1"));
  // B's header panel: B's lookups, each choice recalculating, only the
  // supplier's double click reordering; the four dates with B's calendars
  // (Command1-4, d2, D3, D4, DAY1, one flag); B's number box.
  EarlierTitle(BaseForm& form, Library lib, QWidget* parent = nullptr,
               const QString& instance = QStringLiteral("TITLE1"));
  CalendarDates* dates() const { return dates_; }
  HeaderLookup* lookup(const QString& className) const;
  EarlierNumberField* number() const { return number_; }
  QStringList memberNames() const { return members_; }

 private:
  QList<HeaderLookup*> lookups_;
  EarlierNumberField* number_ = nullptr;
  CalendarDates* dates_ = nullptr;
  QStringList members_;
};

// The renumbering of the shown document in B's header: refused with
// "같은 서류 번호가 있습니다!" when a document (itself included) has a number of
// the same value; else the document takes the number and the table is
// committed. The shown document stays current either way. True when renumbered.
bool renumberShownDocument(BaseForm& form, const QString& typed);

// The single-value containers as snapshot B has them: the current class's
// row (its kind, its events) with B's captions, boxes, fields and masks.
// Snapshot A: its 25 containers, bp and the strength, mass and density
// containers, B's rows where the two agree, its date fields on their bare
// names without B's calendars. Null for a class the library does not have
// here (유기불순물 is the panels').
const ContainerDef* libraryContainerDef(Library lib, const QString& className);
QStringList libraryContainerClasses(Library lib);
// The lookup classes of a library (lookupSpec gives each; setLibrary the
// preset): A's six, B's seven with 현장명; the current library's all.
QStringList libraryLookupClasses(Library lib);
// A container of `lib` on a form, its inputs reachable as the form's members
// (as makeFieldContainer places the current ones). Null, and the user told,
// for a class the library does not have.
FieldContainer* makeLibraryContainer(BaseForm& form, Library lib, const QString& className, QWidget* parent = nullptr,
                                     const QString& instance = {});

// Columns of `data_show2` after the status and number columns.
QList<ListColumn> grid2Columns(const QString& finame, const QStringList& tableFields);

class RecordGrid2 : public QTableView {
  Q_OBJECT

 public:
  explicit RecordGrid2(BaseForm& form, QWidget* parent = nullptr);
  void setup();
  // After a move of the cell cursor to `row`: false when another user works
  // on the document (use_chk 1).
  bool moved(int row);
  RecordListModel* gridModel() const { return model_.get(); }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  BaseForm& form_;
  std::unique_ptr<RecordListModel> model_;
  bool loading_ = false;
};
using data_show2 = RecordGrid2;

// Grid templates without code: `mixbrow` (20 columns), `sengsan`,
// `수입검사로트번호`; and the plain label `label1`.
QTableView* makeGridTemplate(const QString& name, QWidget* parent);
QLabel* makeLabel1(QWidget* parent);

}  // namespace frame
