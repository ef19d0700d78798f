#pragma once
// The global error handler: every failure not tested where it occurs ends in
// the Yes/No box "에러 발생". Yes goes on with the next step, No quits at once.
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

namespace xb {
struct DamagedNumber;
}

namespace shell {

// A failure with the details the error box shows.
struct FailureInfo {
  int number = 0;
  QString message;
  QString statement;  // text of the failing statement (the box shows its first 40 bytes)
  QString routine;    // name of the routine in which it happened
  int line = 0;       // step number within that routine
};

class Failure : public std::runtime_error {
 public:
  explicit Failure(FailureInfo info) : std::runtime_error(info.message.toStdString()), info_(std::move(info)) {}
  const FailureInfo& info() const { return info_; }

 private:
  FailureInfo info_;
};

// The box text, line by line as the plant's error box has always read.
QString errorBoxText(const FailureInfo& f);

// Details of any exception caught while running `statement` of `routine`.
FailureInfo describe(const std::exception_ptr& e, const QString& routine, const QString& statement, int line);

// What the data layer reports, in the words the user reads: the file's name
// and the known failures in Korean; a failure not known keeps its own text.
QString userText(const std::exception& e);
QString userText(const QString& dataLayerMessage);

// A number field whose bytes are no number, read as 0: what the user reads,
// naming the table, the field and the record.
QString damagedNumberText(const xb::DamagedNumber& d);
// From now on the user is told, once per table and field, of a damaged number
// the program read; the box follows the event that read it.
void tellDamagedNumbers();

// Shows the box. Returns true for Yes (go on); on No runs the quit handler,
// which does not return in the program.
bool err_chk(const FailureInfo& f);

// What No does: close everything and end the program. Tests replace it.
using QuitHandler = std::function<void()>;
QuitHandler setQuitHandler(QuitHandler h);
// Runs the quit handler in force (in the program it does not return).
void quitProgram();
// Cleanup run before the program ends on No (commit what can be committed,
// close every table). Set by start-up once the tables are open.
void setCloseAll(std::function<void()> closeAll);

// Raised after No in the error box when the quit handler returns (tests): it
// ends every step list it passes through, as the quitting program would.
struct QuitRequested {};

// A leave step's computation refused what was typed and has told the user
// why: the box that was left undoes its write (frame::runLeaveStep).
void refuseEdit();
// Whether an edit was refused since the last call; clears it.
bool takeEditRefusal();

// The error box for failures that escape an event handler. A failure raised
// again by any event before the user has pressed a key or a
// mouse button (a paint, a move, a timer failing every time) is abandoned
// without another box: the screen stays usable, and the next action of the
// user that fails in the same way is told again.
class EventFailures {
 public:
  // Every event delivered: the user's keys and clicks outside the box count.
  void sawEvent(int eventType);
  // Shows the box unless the failure only repeats; true when it was shown.
  bool failed(const FailureInfo& f, int eventType);
  int abandoned() const { return abandoned_; }

 private:
  QString last_;
  unsigned long long inputs_ = 0, inputsAtLast_ = 0;
  bool inBox_ = false;
  int abandoned_ = 0;
};
EventFailures& eventFailures();

// One step of a routine written as a list of steps.
struct Step {
  QString statement;  // shown in the error box when the step fails
  std::function<void()> run;
};

// Runs the steps in order. A step that throws goes to err_chk: Yes goes on with
// the next step, No quits. Returns the number of failed steps.
int runSteps(const QString& routine, const QList<Step>& steps);

}  // namespace shell
