#pragma once
// The input boxes of the frame: a text box bound to a field of a work area,
// with the frame's focus colours, selection on entry, input masks and a leave
// event that fires every time the focus leaves, changed or not; and the date
// box (a whole date typed, a calendar pop-up, the empty date allowed).
#include <QColor>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

#include "frame/sharedwrite.h"
#include "platform/xbase/store.h"

class QCalendarWidget;
class QFrame;
class QToolButton;

namespace xb {
class WorkArea;
struct Field;
struct NumberRoom;
}

namespace frame {

inline const QColor kEntryColour{128, 255, 255};
inline const QColor kWhite{255, 255, 255};

// Where a box reads and writes: a field of the current row of an area that is
// looked up at each use (the area may be reopened while the form lives).
struct Binding {
  std::function<xb::WorkArea*()> area;
  QString field;
  bool bound() const { return bool(area) && !field.isEmpty(); }
};

// The masks of the library: "9" a digit or sign, "X" any character, every
// other character a literal in place (the point is the decimal point). A mask
// of 9s with at most one point, and commas between the 9s before it, is a
// number mask: sign and digits before the point (the commas are separators
// the box draws, typed or not), at most as many decimals as it has after it.
// Widths count CP949 bytes, as the stored field does.
class MaskValidator : public QValidator {
 public:
  explicit MaskValidator(const QString& mask, QObject* parent = nullptr);
  State validate(QString& input, int& pos) const override;
  bool numeric() const { return numeric_; }
  const QString& mask() const { return mask_; }
  // A number mask with thousands separators.
  bool grouped() const { return grouped_; }
  // The number typed, without the mask's separators.
  QString bare(const QString& typed) const;
  // The places the mask itself has after its point.
  int decimals() const { return decimals_; }
  int intDigits() const { return intDigits_; }
  // A number mask of digits only: no sign.
  void setSigned(bool on) { signed_ = on; }
  // The decimals of the field behind the mask: what the field holds and the
  // box shows is taken even where the mask has fewer places.
  void takeDecimals(int n) { fieldDecimals_ = n; }

 private:
  QString mask_;
  bool numeric_ = false;
  bool signed_ = true;
  bool grouped_ = false;
  bool groupsRight(const QString& typed) const;
  int intDigits_ = 0, decimals_ = 0, fieldDecimals_ = 0;
};

// Whether the focus moved as the user's own step between the form's controls:
// another window taking it (a question, a popup such as the calendar or a
// list) ends no entry, and its giving the focus back starts none.
inline bool userMove(Qt::FocusReason r) { return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason; }

// Whether a value can be written into a numeric field without overflowing
// it (the run time writes asterisks for such a value).
bool valueFits(const xb::Field& f, double v);

// Why a box refuses what was typed: not a number, more places than its mask
// has, or too wide for its field.
enum class Refusal { None, NotNumber, NotInMask, TooWide };

class InputBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit InputBox(QWidget* parent = nullptr);

  void setBinding(Binding b);
  const Binding& binding() const { return binding_; }
  void setMask(const QString& mask);  // empty: free entry
  QString mask() const;
  // The number mask takes digits only, no sign.
  void setUnsigned() {
    if (validator_) validator_->setSigned(false);
  }
  // A box over a text field, or over none, that holds a number (the form
  // computes from it): a number box all the same.
  void setHoldsNumber(bool on) { holdsNumber_ = on; }
  // A form's own rule over what the box takes (a kind among a few codes):
  // the word refusing `typed`, empty where it fits. Judged with the box's
  // own checks when it is left, before anything is written.
  void setRule(std::function<QString(const QString& typed)> rule) { rule_ = std::move(rule); }
  QString ruleRefusal(const QString& typed) const { return rule_ ? rule_(typed) : QString(); }
  // The editor of a grid cell over `f`: a number box for the field's width,
  // over a text field a text box for its width; the grid judges the value
  // when the cell is left.
  void setCellField(const xb::Field& f);
  // An unbound box whose value the screen enters into `f`: typed as a
  // number box for the field's width, refused as a bound box is.
  void setEntryField(const xb::Field& f);
  void setEntryColour(const QColor& c) { entry_ = c; }
  QColor entryColour() const { return entry_; }
  void setKorean(bool on) { korean_ = on; }
  void setSelectsOnEntry(bool on) { selects_ = on; }
  bool korean() const { return korean_; }

  // Reads the bound field of the current row (nothing is written). What is
  // being typed into the focused box stays until it is left.
  void refresh();
  // The row went back to what it was before this box's write (a refused
  // edit): the box shows it, and takes it as what it showed.
  void undone();
  // Sets the text as code does: the bound field takes it at once. The
  // write is named by its caller (`at`), whose kind it is.
  void setValue(const QString& text, std::source_location at = std::source_location::current());
  // Typed into since it was entered or shown: written when it is left.
  bool pendingEdit() const { return edited_; }
  // The frame put the focus here for the document now shown (after a
  // deletion): the keys typed next are an entry of it, over its text selected.
  void startEntry();
  // What the box last showed of its field, and of which row: the base of
  // the keys typed over it.
  const Shown& shownValue() const { return shown_; }
  // Drops what is being typed: the box shows the stored value again.
  void dropEdit();
  void setNumber(double v, std::source_location at = std::source_location::current());
  // A number the form puts into the box at the user's click (a nominal
  // value): held as if typed, so it is written when the box is left, with
  // the check against another workstation's change, and the leave step runs.
  void offerNumber(double v);
  double number() const;
  // What the box holds as the field would store it.
  QString shown() const { return text(); }
  // How the box shows a value of its field (its mask's places and separators);
  // `f`: the field an unbound box shows.
  QString textFor(const xb::Value& v, const xb::Field* f = nullptr) const;
  // An unbound box that shows a field of a row the form writes itself: a
  // question about that field shows the number as this box does.
  void setShowsField(const QString& name) { showsField_ = name; }
  const QString& showsField() const { return showsField_; }
  // A box that takes a number only: a number mask, or a numeric field.
  bool numberBox() const;
  // How the focus last left the box (a click elsewhere, Tab, ...).
  Qt::FocusReason leaveReason() const { return leaveReason_; }
  // Whether `candidate` would be refused if typed into the box.
  Refusal check(const QString& candidate) const;
  // The number boxes' message for a refusal.
  void tell(Refusal r) const;
  // The font `text` is drawn in: the box's own, or smaller in half points
  // down to 6 where the text would not fit the box's width, so a long value
  // shows whole rather than its tail.
  QFont fontFor(const QString& text) const;

 signals:
  void left();      // every time the focus leaves
  // When the box is left after typing and the value was written, before left().
  void typedIn();
  void entered();
  void clicked();
  void doubleClicked();
  void rightClicked();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  enum class Outcome { Nothing, Written, Kept, Refused, Gone };
  void fitText();
  void paint(const QColor& c);
  // Writes the box's text as code set it (asks where another workstation
  // changed the field).
  void writeBack(std::source_location at = std::source_location::current());
  // What the text says as a value of field `f`.
  xb::Value typedValue(const xb::Field& f) const;
  // Writes the text over what the box showed: `entered` (the user's) is
  // committed at once, with the question where another changed the field.
  void writeField(xb::WorkArea& wa, int pos, bool entered, std::source_location at = std::source_location::current());
  // What was typed, checked whole and written, when the box is left.
  Outcome commitTyped(RowSnapshot& before);
  void showStored();
  QString stored(const QString& typed) const;
  // The number typed, without a mask's separators.
  QString bare(const QString& typed) const;
  // What a server's column behind the bound field holds, where it is less.
  // (`field`: the area's field index, else the bound field's).
  std::optional<xb::NumberRoom> numberRoom(int field = -1) const;
  // The picture a refused number is told to follow.
  QString picture() const;
  // After the leave step: the box shows what its field holds now, and takes
  // it as what it showed (this workstation wrote it).
  void showLeft();
  int currentRecno() const;
  QString display() const;
  const xb::Field* boundField() const;
  // The field the number goes into: the bound one, or the cell's.
  const xb::Field* numberField() const;

  Binding binding_;
  QString showsField_;
  MaskValidator* validator_ = nullptr;
  QValidator* room_ = nullptr;  // a text field's width
  QColor entry_ = kEntryColour;
  bool korean_ = false;
  bool selects_ = true;
  QFont own_;            // the font set on the box; fitText only shrinks from it
  bool fitting_ = false;
  bool loading_ = false;
  bool holdsNumber_ = false;
  // Typed or pasted into since it was entered or shown.
  bool edited_ = false;
  std::function<QString(const QString&)> rule_;
  // Given the focus back after a refusal: a click into it is an entry again
  // (what it shows selected), as when it was first clicked into.
  bool reentered_ = false;
  friend void takeFocusBack(QWidget& w);

  QString numberText(double v) const;
  int formDecimals_ = 0;  // places of the number the form last wrote in
  std::shared_ptr<const xb::Field> cellField_;
  std::shared_ptr<const xb::Field> entryField_;
  Qt::FocusReason leaveReason_ = Qt::OtherFocusReason;
  int typedRecno_ = 0;   // the row the typing began on
  QString keptText_;     // what an unbound box was entered with
  Shown shown_;  // what the box last showed of its field
  ClashQuestion asks_;
};

// A date box: the date is typed whole, key by key, as "2025.11.20",
// "2025-11-20" or "20251120" (the points come by themselves, as a mask's
// literals do), over whatever the box held; a calendar opens beside it. What
// is typed is stored when the box is left or Enter is pressed; a text that is
// no date is refused with a message and the box keeps its date. Delete
// empties it.
class DateBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit DateBox(QWidget* parent = nullptr);
  void setBinding(Binding b);
  const Binding& binding() const { return binding_; }
  void refresh();
  // The row went back to what it was before this box's write (a refused
  // edit): the box shows it, and takes it as what it showed.
  void undone();
  // As InputBox::startEntry: the keys typed next replace the date shown.
  void startEntry();
  // A null date is the empty date. Named by its caller, as InputBox::setValue.
  void setValue(const QDate& d, std::source_location at = std::source_location::current());
  QDate value() const;
  // A date chosen in the calendar, as the user's click gives it.
  void pick(const QDate& d);

  // What a typed text says: the empty date, a date, or neither.
  struct Reading {
    bool empty = false;
    QDate date;
    bool ok() const { return empty || date.isValid(); }
  };
  static Reading read(const QString& text);
  // The date boxes' refusal of a text that is no date, naming the box or cell.
  static QString noDateText(const QString& name);
  // The editor of a grid cell over a date field: the grid judges and stores
  // what is typed when the cell is left.
  void setCellEditor(bool on) { cell_ = on; }
  bool cellEditor() const { return cell_; }

  // How a stored date is shown; typing takes the three spellings whatever it is.
  void setDisplayFormat(const QString& format);
  QString displayFormat() const { return format_; }
  QCalendarWidget* calendarWidget() const { return calendar_; }
  // Opens the calendar at the box's date (today for the empty date).
  void showCalendar();
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void left();
  void changed();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  enum class Taken { Nothing, Written, Kept, Refused, Gone };
  // Stores what was typed, or refuses it.
  Taken take(RowSnapshot& before);
  // False when the field was not written (refused for another's write).
  // `entered`: the user's date (typed, picked, emptied), in the file at once.
  bool store(const QDate& d, bool announce, bool entered, std::source_location at = std::source_location::current());
  WriteCheck store(const QDate& d, bool announce, RowSnapshot& before, bool entered, std::source_location at = std::source_location::current());
  void showDate(const QDate& d);
  WriteCheck writeBack(RowSnapshot& before, bool entered, std::source_location at = std::source_location::current());
  Binding binding_;
  QDate value_;
  QString format_;
  QToolButton* button_ = nullptr;
  QFrame* popup_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  bool selectOnRelease_ = false;
  bool cell_ = false;
  int typedRecno_ = 0;  // the row the typing began on
  Shown shown_;  // what the box last showed of its field
  ClashQuestion asks_;
};

// After a refusal the person's next keys belong to the refused widget: its
// window is active again (without a window manager nobody hands it back)
// and it has the focus, also where the refusal came while the focus was on
// its way to the next box.
void takeFocusBack(QWidget& w);

// The refusal of a text too long for its field, the widget named as the
// screen shows it (an empty name: "이 난").
QString tooLongText(const QString& name, int width);

// A form's own refusal of what was typed into the box being left, told
// after the form showed its document again: the box shows the typed text
// once more and takes the person's next keys, rather than the box the focus
// was going to, whose leave would judge the form again over a refused value.
class RefusedEntry {
 public:
  RefusedEntry();
  // The typed text shown again, before the refusal is told.
  void show();
  // After it: the box takes the next keys.
  void takeFocus();

 private:
  QPointer<InputBox> box_;
  QString typed_;
};

// The box whose leave step is running after the person typed into it and
// the value was written, else null: a form's step that computes a result
// too wide for its field refuses that entry (a FieldOverflow, which puts the
// row back and names the box and the result), where computed for any other
// reason it judges the result as it is.
QWidget* entryBeingLeft();

// Runs a box's leave step; when it refuses what was typed (a result too wide
// for its field, a form's own refusal), the row goes back to `before` and
// the form shows the stored row's results again before the refusal is told.
void runLeaveStep(QWidget& box, const RowSnapshot& before, const std::function<void()>& step);
// After a leave step that committed nothing: the row the box wrote goes to
// the file, where it is the form's table.
void commitLeftRow(QWidget& box, const RowSnapshot& written);

// Writes into a box by member name as code does: a bound input box stores the
// value at once, a label shows it. Anything else is a failure for the error box
// naming the owner and the member.
void setMemberText(QWidget* w, const QString& text, const QString& owner, const QString& name,
                   const QString& routine, std::source_location at = std::source_location::current());

}  // namespace frame
