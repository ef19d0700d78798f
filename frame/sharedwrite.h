#pragma once
// Where a box's write meets another workstation's. The data layer's guard
// judges every write against what this workstation showed; this is its side
// on screen: the question naming the box, the form's steps that keep the
// other's values and run again, and a row deleted meanwhile, which takes
// nothing (the user is told and the form stands on a live document). The
// question comes when the box is left, once, never between two keys.
#include <QVariant>
#include <functional>

class QWidget;
class QComboBox;
class QAbstractItemView;
class QModelIndex;
class QObject;

namespace xb {
class WorkArea;
struct DiskField;
struct FieldClash;
}

namespace shell {
class Runtime;
}

namespace frame {

class BaseForm;

// What a box last showed of its field, and of which row.
struct Shown {
  int recno = 0;
  QVariant value;
  bool valid() const { return recno != 0; }
};

// The bound field of the current row as the box shows it now (nothing at EOF).
Shown shownOf(const xb::WorkArea* wa, int pos);

// The question of the data layer's guard, asked on screen: where this
// workstation's write of a field meets another's change of it, the user is
// asked once, naming the box that shows the field (the box being left, else
// one bound to the field on the open form), and the other's value. In force
// while a form or a box exists (each holds one of these); without one, a
// plain commit reports the clash for its caller to tell.
class ClashQuestion {
 public:
  ClashQuestion();
  ~ClashQuestion();
  ClashQuestion(const ClashQuestion&) = delete;
  ClashQuestion& operator=(const ClashQuestion&) = delete;
};

// The box whose value is being written, for the question's name.
class WritingBox {
 public:
  explicit WritingBox(QWidget* box);
  // A cell of a grid, or a box not bound to the field it writes: the
  // question about field `pos` of `area` names it `name`.
  WritingBox(QWidget* at, const xb::WorkArea* area, int pos, const QString& name);
  ~WritingBox();
  WritingBox(const WritingBox&) = delete;
  WritingBox& operator=(const WritingBox&) = delete;

  struct Writing {
    QWidget* box = nullptr;
    const xb::WorkArea* area = nullptr;
    int pos = 0;
    QString name;
  };

 private:
  Writing previous_;
};

// Runs a form's own step at a box (its leave step, its click). What the step
// writes from a row older than the file's keeps the other workstation's
// values; the step then runs once more on the row as the file holds it, so
// that the screen, the file and the results agree.
void runFormStep(QWidget& box, const std::function<void()>& step);

// What became of a box's write of its field.
enum class WriteCheck {
  Write,  // written
  Keep,   // the user kept the other workstation's value
  Gone,   // the document was deleted elsewhere: told, and the form moved to a live one
};

// The document was deleted elsewhere: this workstation's unsaved edits of it
// go, the user is told once, and the form stands on a live document.
void leaveDeletedDocument(QWidget& box, xb::WorkArea& wa);

// A user's entry into cell `at` of a grid over field `pos` of the current row
// of `wa`, which showed `shown` there: written and committed at once, with
// the question where another workstation changed the field (named as the
// cell), a deletion elsewhere or a number too wide told. The area is `area`
// of the session, for the commit's report.
enum class CellEntry {
  Stored,      // the typed value is in the file
  KeptTheirs,  // the user kept another workstation's value: the grid must show the file's
  Gone,        // the row was deleted elsewhere (told)
  Refused,     // too wide for the field, or its row locked elsewhere (told); not in the file
};
CellEntry enterCell(shell::Runtime& rt, QWidget* owner, QAbstractItemView& view, const QModelIndex& at, int area,
                    xb::WorkArea& wa, int pos, const QVariant& typed, const QVariant& shown);

// The cells of a grid over a work area's rows (`view`'s model, through its
// proxies, an xb::TableModel) become the person's entries: a cell edited and
// left is enterCell's, over what the grid showed there, in the file at once;
// nothing waits in a row buffer for a commit at closing or at a row change.
// Called once the view has its model (again after a new model).
void enterCells(QAbstractItemView& view);

// After an entry that went to the file, the form's other boxes show the row
// as the file holds it: the write read the row again, and another
// workstation's change of another field (even back to a value shown before)
// shows at once, before the box's leave step computes from what is shown.
void showOtherBoxes(QWidget& box);

// One entry of a person's at a widget that is not a bound box (a lookup's
// code and name, an option's code and text, a grid cell, a dialog's box, a
// button that renames, an import's values): every field it writes, each
// with what the screen showed there, goes to the file as one write with at
// most one question, naming the widget `name`; the answer holds for all its
// fields. A deletion elsewhere is told and the form stands on a live
// document; a value too wide is refused naming the widget, nothing written.
// Afterwards every box and list of the widget's form shows the file.
// Where the person typed one field (`typed`) and the others are worked back
// from it, the question names the box that shows the field the other
// workstation changed, and `name` for the typed one.
struct EntryValue {
  QString field;
  QVariant value;
  QVariant shown;
};
CellEntry enterValues(QWidget& widget, xb::WorkArea& wa, const QString& name, const QList<EntryValue>& values,
                      const QString& typed = {});

// An import or a copy a person started at `widget` (a tick, a button): the
// values it brings, by field, are one entry over what the form showed in
// each field (the box bound to it, as the person reads it; the row where no
// box shows the field). The question names the box of the first field the
// other workstation changed, else the widget.
CellEntry enterImport(QWidget& widget, xb::WorkArea& wa, const QList<std::pair<QString, QVariant>>& values);

// A drop-down that shows a field of a row, set from the file quietly: its
// item `row`, else no item with the file's `text` over it. What it showed
// (`stored`, the field's value) is the base of the person's next choice.
void showChoice(QComboBox& list, int row, const QVariant& stored, const QString& text = {});
QVariant shownChoice(const QComboBox& list);

// A drop-down over field `field` of the form's row whose item `i` stands for
// `valueOf(i)`: shown from the file at every redraw of the form, and a
// person's pick is one entry of the field over what it showed; `after` (the
// form's recalculation) then runs on the row as stored.
// A blank field shows item `blankRow` (none: -1).
void bindChoice(BaseForm& form, QComboBox& list, const QString& field, std::function<QVariant(int)> valueOf,
                std::function<void()> after = {}, int blankRow = -1);

// How every question and refusal names what the user typed into: by what
// the person reads for it on the form, never a field's or a member's name.
// A box: its own caption, else the caption before it on its line, else the
// heading over it; a box in a row of boxes under headings, as a cell of a
// table is, by its row's caption and its column's heading. Empty where the
// form shows none.
QString boxCaption(const QWidget& box);
// A box among others that go by `name` and that nothing else on the form
// tells apart: `name` with its place among them, "측정시간 (2번째)".
QString placedCaption(const QString& name, int place);
// A cell of a grid: its row (the row's heading, else what its first column
// shows) and its column's heading, "15mm 잔류량".
QString cellCaption(const QAbstractItemView& view, const QModelIndex& at);
// What is being typed into at `at`: the current cell of the grid it belongs
// to (an editor of a cell, or the grid), else the box.
QString nameAt(const QObject* at);
// A drop-down, an option or a tick box as the screen shows it: its caption,
// an option's group title, a tick box's or a button's text. Empty for any
// other widget.
QString choiceCaption(const QWidget& at);
// What shows field `pos` of `area` on the open screen: the box or cell being
// written, else a box bound to the field, else the choice being made.
QString fieldCaption(const xb::WorkArea* area, int pos);
// The question where this workstation's write of a field meets another's.
QString clashQuestionText(const xb::FieldClash& c);

// The pointer off a deleted row, onto the nearest live document of the file
// as it stands now (rows appended and deleted elsewhere seen): the next in
// the area's order, else the previous, else any, else EOF; a document of
// several rows from its first row. A live row is left alone. True when it moved.
bool standOnLiveDocument(xb::WorkArea& wa);

// Undoes a box's write and what the leave step made of it: the row goes back
// to `before` (or to the file, when it held no edit of this workstation's),
// so that no later commit or closing writes any of it.
struct RowSnapshot {
  xb::WorkArea* area = nullptr;
  int recno = 0;
  bool buffered = false;
  QList<QVariant> values;
  bool deleted = false;
  // The box's write went to the file at once: so does its undoing.
  bool entered = false;
};
RowSnapshot snapshotRow(xb::WorkArea& wa);
void restoreRow(const RowSnapshot& s);

}  // namespace frame
