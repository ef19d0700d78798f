#pragma once
// The kinds of write into a shared table, and the guard that knows them.
//
// Every write of a row of a shared table is one of three kinds:
//  - an entry: a person's value, through WorkArea::enter (the frame's one
//    entry: a box, a cell, a pick, a tick); its fields are judged against
//    what the screen showed there, with at most one question, whose answer
//    holds for every field the entry carries;
//  - a step: what a form computes from the row as the file holds it
//    (StepWrites, frame::runFormStep); a clash keeps the other's value
//    without a question and marks the step stale;
//  - a system write: start-up, migration, a command's own import, the
//    print's work tables, tools; declared where it starts (SystemWrites).
// A plain write of a row outside these (a replace from a widget's handler, a
// buffered edit left for a commit at closing) is a programming error. What
// the guard does with one is its mode: at a plant the write is logged and
// taken as an entry of the fields it changes, over the row as the area read
// it; under the test harness it is recorded and let through unchanged
// (Report: the inventory of what is left) or stops the program at once
// naming the caller (Fail).
//
// Tables only this program holds (cursors, exclusive use) and rows not yet
// on file (a buffered append) are no shared table's rows: never judged.
#include <QString>
#include <QStringList>
#include <functional>
#include <source_location>

#include "platform/xbase/store.h"

namespace xb {

class WorkArea;

enum class WriteKind { Plain, Entry, Step, System };

// ---- the question: where this workstation's write meets another's ----

// Every write of a row knows, field by field, the value this workstation
// last read or showed there (its base): a field is this workstation's change
// only where the new value differs from its base. At the write, under the
// row's lock, each changed field is compared with the file: still its base,
// it is written; changed elsewhere meanwhile, the clash is resolved (the user
// is asked) and the file read again, so that a value stored while the
// question was open is asked about in its turn. Fields this workstation did
// not change keep the file's value, whatever the row in memory holds.
struct FieldClash {
  const WorkArea* area = nullptr;
  int recno = 0;
  int pos = 0;  // 1-based field position
  Value base;   // what this workstation read or showed
  Value mine;   // what it writes
  Value theirs; // what the file holds now
};
enum class Resolve { Mine, Theirs };
// The program's way to resolve a clash (the user's answer). Without one a
// clash keeps the other's value in a plain commit's row (still buffered, as a
// conflict) and this workstation's in a forced commit or an unbuffered write.
using ClashHandler = std::function<Resolve(const FieldClash&)>;
void setClashHandler(ClashHandler h);
bool hasClashHandler();
ClashHandler& clashHandler();

// ---- the kinds ----

// While a form's own step runs (a recalculation, a back-calculation, a
// click's fill), what it writes from the row it read is not asked about: a
// clash keeps the other's value and the step is marked stale, so that its
// caller runs it again on the row as it now is. Nested steps are one.
class StepWrites {
 public:
  StepWrites();
  ~StepWrites();
  StepWrites(const StepWrites&) = delete;
  StepWrites& operator=(const StepWrites&) = delete;
  static bool active();
  // A write of the step met another workstation's value: kept, and the
  // step's results were computed from a row older than the file's.
  bool stale() const;
  static bool staleNow();
  static void markStale();

 private:
  bool outer_;
};

// A write the program makes by itself, named by what it is ("start-up",
// "migration", "import", "print work table", a tool's name). Nested scopes
// keep the outermost name. A system write inside a step or an entry is still
// that step's or entry's.
class SystemWrites {
 public:
  explicit SystemWrites(const char* what);
  ~SystemWrites();
  SystemWrites(const SystemWrites&) = delete;
  SystemWrites& operator=(const SystemWrites&) = delete;
  static bool active();
  static const char* what();

 private:
  const char* was_;
};

// The frame's entry around its own writes of a person's value (a box's
// write before its commit): those writes are the entry's.
class EntryWrites {
 public:
  EntryWrites();
  ~EntryWrites();
  EntryWrites(const EntryWrites&) = delete;
  EntryWrites& operator=(const EntryWrites&) = delete;
  static bool active();
};

// The kind of a write made now: Plain when no scope declares one.
WriteKind currentWriteKind();

// ---- the guard ----

enum class GuardMode {
  Plant,   // log, and take the write as an entry of its fields
  Report,  // record the caller, and let the write go on as it is
  Fail,    // stop at once, naming the caller
};
GuardMode guardMode();
void setGuardMode(GuardMode m);
// The mode given by the environment (KVQC_WRITE_KINDS = report | fail), so
// that the test harness's programs and the programs its tests start have
// it; Plant when unset. Read once, at the first plain write.
GuardMode guardModeFromEnvironment();

// A caller in a test's own source (name_test.cpp, name_testing.h,
// name_fixture.h, name_plant.h, test_name.h: never part of the program)
// fills its fixture's tables as it likes: its writes are never judged.
bool testSource(const char* file);
// The guard's own tests judge their writes as a screen's.
void judgeTestSources(bool on);

// The plain writes met so far (Report mode), "table: function (file:line)".
QStringList plainWrites();
void clearPlainWrites();

// Asked by the work area before a write of fields of row `recno` of `store`
// (the caller as `at`): true when the write goes on as it is (one of the
// three kinds, or no shared table's row), false when it is to be taken as an
// entry of its fields. In Fail mode a plain write aborts here.
bool writeAllowed(const Store& store, int recno, const std::source_location& at);

}  // namespace xb
