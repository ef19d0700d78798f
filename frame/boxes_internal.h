#pragma once
// What the input box and the date box share inside the frame: the box being
// written and the one being left, the watch over clicks away, and how an
// entry's write is told.
#include <QPointer>
#include <QString>

class QWidget;

namespace xb {
class WorkArea;
struct CommitResult;
}

namespace frame {

class InputBox;

// The box whose value is being written: a question it brings shows numbers
// as it does.
extern QPointer<InputBox> enteringBox;

// The box whose leave step runs over what the person typed and was written.
extern QPointer<QWidget> leavingEntry;

// Marks `box` as the entry being left for as long as it lives.
struct LeavingEntry {
  QPointer<QWidget> was = leavingEntry;
  explicit LeavingEntry(QWidget* box) { leavingEntry = box; }
  ~LeavingEntry() { leavingEntry = was; }
  LeavingEntry(const LeavingEntry&) = delete;
  LeavingEntry& operator=(const LeavingEntry&) = delete;
};

// Installed once, by the first box made: a click away ends the typing in a
// box, and the run time's questions show and name a field as the boxes do.
void watchClicksAway();

// Whether what the user enters into `box` over a field of `wa` goes to the
// file at once: the form's own table and a dialog's; not a table the form
// commits by a step of its own (a panel's code list, as its focus leaves),
// nor a box that keeps its write buffered for the form's save.
bool entersAtOnce(const QWidget& box, const xb::WorkArea& wa);

// What an entry's commit could not write is told; a window of its own
// (the phone book) runs without the program's run time.
void reportEntry(xb::WorkArea& wa, const xb::CommitResult& r);

// The document the form shows, by its record: typing belongs to it. Outside
// a test form (or at its end) none is told apart.
int documentRecno(const QWidget* box);

// "'시험전 질량'", or "이" where nothing on the form names the box.
QString refusedBoxName(const QWidget& box);

}  // namespace frame
