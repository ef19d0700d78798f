#pragma once
// The record list `data_show`: the form's documents beside the document on
// screen. Its row step is the one place where a change of the current
// document is completed: ddocuno, 현레코드위치, the search box and the shown
// results follow the list's current row.
#include <functional>
#include <QColor>
#include <QStringList>
#include <QTableView>
#include <memory>

#include "platform/xbase/model.h"

namespace vars {
class Registry;
}

namespace frame {

class BaseForm;

// The class library a control is hosted from: the current one, or one of the
// two earlier snapshots. Every control the frame has takes the preset and
// picks its rows of the difference tables (older.h); nothing is copied per
// preset.
enum class Library { Current, A, B };

struct ListColumn {
  QString field;    // lower case; empty: a column bound to nothing
  QString heading;
  int width = 90;   // pixels
  bool tick = false;  // a 0/1 field shown as a check box in every row
  bool operator==(const ListColumn& o) const { return field == o.field && heading == o.heading; }
};

// The three columns after the number, by form: a row applies to the forms
// whose names begin with one of its blank-separated keys, and rows lower down
// override. An empty heading leaves that column to the list's own rule.
struct FormColumns {
  const char* keys;
  ListColumn c2, c3, c4;
};
// The rows the record list and the older grid `data_show2` have alike.
const QList<FormColumns>& sharedFormColumns();

// The columns for a form name and its table's field names (in field order).
QList<ListColumn> recordListColumns(const QString& finame, const QStringList& tableFields);

// Orders area 1 by "docuno" or "nap"; the current document stays current.
void sort_doc(BaseForm& form, const QString& field);

class RecordListModel : public xb::TableModel {
  Q_OBJECT

 public:
  RecordListModel(xb::WorkArea* area, const QList<ListColumn>& columns, QObject* parent);
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  void setHighlight(int recno) { highlight_ = recno; }
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // A click on a tick box: the row's record is the current one by then.
  std::function<void(int row)> onTick;
  // A value typed into a cell: the list's entry of it (without one the
  // cell's field is replaced in the row).
  std::function<bool(const QModelIndex& at, const QVariant& typed)> onEntry;
  const QList<ListColumn>& listColumns() const { return columns_; }
  // Fields the form's recalculation gives their own value, whatever is typed:
  // their cells take no typing.
  void setComputedFields(const QStringList& fields) { computed_ = fields; }
  // The earlier lists' sort-column mark: the column's background, its
  // heading's text colour, and bold for both.
  void setColumnLook(int column, const QColor& background, const QColor& headerText, bool bold);

 private:
  struct Look {
    QColor background, headerText;
    bool bold = false;
  };
  QList<ListColumn> columns_;
  QStringList computed_;
  QList<Look> looks_;  // empty: the current list's colours
  int highlight_ = 0;
};

class ColumnMarks;

class RecordList : public QTableView {
  Q_OBJECT

 public:
  explicit RecordList(BaseForm& form, QWidget* parent = nullptr);
  // The library list sets `work` to 0 when it goes.
  ~RecordList() override;

  // Setup: work 1, bottom row current, the list named finame, columns by the
  // column table, 현레코드위치 highlighted.
  void setup();
  // Row step: ddocuno and 현레코드위치 from the current row, its number into
  // the search box, the form's 화면계산표시.
  void rowStep();
  // Re-reads the rows (after commits, appends, orders) keeping the current one.
  void reload();
  RecordListModel* listModel() const { return model_.get(); }
  QList<ListColumn> columns() const;
  int rowSteps() const { return steps_; }
  // The form's own part of a row change, after the row is remembered and
  // before the recalculation.
  std::function<void()> onRowChange;
  // Ordering by heading: the number heading orders by number, the supplier
  // heading by supplier (GONGJUNG: its third heading by number). The library
  // list orders by its number heading only.
  void headingClicked(int section);
  // The list placed as the library control rather than on the form itself.
  void setLibraryList(bool on) { library_ = on; }
  bool libraryList() const { return library_; }
  // The list as one of the earlier libraries has it (before setup): five
  // columns, the caption "Quorlan", a row change that sets ddocuno only and
  // recalculates, headings 1-3 marking their column and ordering by it.
  void setLibrary(Library lib) { preset_ = lib; }
  // A form's own list (before setup): these columns, and the document the
  // form opened on stays current (no move to the last one, ddocuno left).
  void setFixedColumns(const QList<ListColumn>& cols) {
    fixed_ = cols;
    keepDocument_ = true;
  }
  // A form's own columns, the rest of the setup as for every list.
  void setOwnColumns(const QList<ListColumn>& cols) {
    fixed_ = cols;
    keepDocument_ = false;
  }
  // The document the form opened on stays current (before setup): no move
  // to the last one, ddocuno left.
  void keepOpeningDocument() { keepDocument_ = true; }
  // A click on a tick column's box, after the row step to its row.
  std::function<void()> onTick;
  Library library() const { return preset_; }
  // Fields the form's recalculation replaces from elsewhere whenever a cell
  // is left (a copy of another document's value): their cells take no
  // typing, in this setup and the next ones.
  void setComputedFields(const QStringList& fields);

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  // The current row made the view's, in `column` (-1: the view's current one).
  void selectCurrent(int column = -1);
  // Widens a column narrower than its heading or than the widest number,
  // date or code its field holds; `bold` for the earlier lists' marked column.
  void fitColumns(bool bold);
  // Bound boxes take no typing while no document is current (EOF).
  void closeBoxesAtEnd();
  void setupEarlier();
  void applyMarks();
  void earlierHeadingClicked(int section);
  // A person's entry into a cell of the current document: one entry of the
  // frame over what the cell showed, with the code of the lookup whose name
  // the cell shows; named by the column's heading.
  bool enterCell(const QModelIndex& at, const QVariant& typed);
  // The document's code field written with the name a column shows: the
  // code of the form's lookup of that name, else empty.
  QString pairedCode(const QString& nameField) const;
  BaseForm& form_;
  std::unique_ptr<RecordListModel> model_;
  bool stepping_ = false;
  // The last row step ran before the window was shown (its opening).
  bool steppedHidden_ = false;
  bool loading_ = false;
  bool library_ = false;
  Library preset_ = Library::Current;
  QList<ListColumn> fixed_;
  QStringList computed_;
  bool keepDocument_ = false;
  std::unique_ptr<ColumnMarks> marks_;
  vars::Registry* publics_;  // outlives the form, as the run time does
  int steps_ = 0;
  // What the cell being typed into showed as its editor opened: its field
  // and the paired code.
  struct Edited {
    int recno = 0, column = -1;
    QVariant value, code;
  } edited_;
  bool entering_ = false;
  bool reloadAfterEntry_ = false;
};

using data_show = RecordList;

}  // namespace frame
