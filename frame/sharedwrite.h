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

namespace xb {
class WorkArea;
struct DiskField;
}

namespace frame {

// What a box last showed of its field, and of which row.
struct Shown {
  int recno = 0;
  QVariant value;
  bool valid() const { return recno != 0; }
};

// The bound field of the current row as the box shows it now (nothing at EOF).
Shown shownOf(const xb::WorkArea* wa, int pos);

// A redraw of the same row keeps what the box was taken to show: another
// workstation's value that a recalculation drew into it just before the user
// typed is still asked about. A move to another row takes the new one; the
// box's own write and the answer to the question set it themselves.
void keepShown(Shown& shown, const Shown& now);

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

// The box whose value is being written, for the question's caption.
class WritingBox {
 public:
  explicit WritingBox(QWidget* box);
  ~WritingBox();
  WritingBox(const WritingBox&) = delete;
  WritingBox& operator=(const WritingBox&) = delete;

 private:
  QWidget* previous_;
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

// The name a person knows a box by: its caption on the form (the label
// before it, or the heading over its column), else its member name.
QString boxCaption(const QWidget& box);

// The pointer off a deleted row: the next row in the area's order, else the
// previous, else EOF. A live row is left alone. True when it moved.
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
