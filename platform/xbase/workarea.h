#pragma once
// A work area: a table (or cursor) in use, with its own record pointer,
// filter, index tags and buffer. Several areas may share one Store ("again").
//
// Deleted rows are hidden everywhere (SET DELETED ON): navigation, count,
// seek, locate, queries and the item model. GO n still reaches any record,
// but no edit goes into a deleted row (DeletedRow); only RECALL takes it back.
//
// Buffering (CURSORSETPROP "Buffering" 1, 3, 5):
//  - None: every edit is written at once under a record lock.
//  - Row: the edits of one row are kept until the pointer leaves it (or the
//    table is committed); the row is then written under its record lock.
//  - Table: edits of any number of rows are kept until tableUpdate().
// Rows appended under buffering get pending record numbers -1, -2, ... and
// take their real number when committed; a pending number stays good for
// that row afterwards (GO, the item model's reads), since a grid or a caller
// may still hold it when a move or a commit writes the row. A buffered row keeps the values it
// had when first edited; a commit writes it only where the row on disk still
// equals those values in every field and in its deletion mark. A forced
// commit writes the fields (and deletion mark) this area changed over the row
// as it is on disk now: another workstation's change of other fields stays,
// and where both changed a field this area's value wins.
//
// Another workstation's commits are seen without a refresh where it matters:
// the pointer moving to a row reads that row from the file again, a row's
// first edit under buffering starts from the file, and revalidate() (the
// record lists, and every seek, locate and GO TOP/BOTTOM) takes up appends
// and notices a changed file.
//
// Index tags follow every write through this area and through the other
// areas of the same session over the same store. Rows appended by other
// workstations join the tags as soon as the store's record count shows them;
// their edits of existing rows after refresh(), which rebuilds every tag.
// A tag is built from the rows the first time it is needed (as the order, for
// a seek), so a table opened with many tags costs nothing until it is used;
// a GO TOP in an order whose tag is not built yet is settled when the pointer
// is next looked at, on the rows as they were at the GO TOP.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <source_location>
#include <memory>
#include <optional>
#include <vector>

#include "platform/xbase/cursor.h"
#include "platform/xbase/index.h"
#include "platform/xbase/store.h"
#include "platform/xbase/writekinds.h"

namespace xb {

class Session;
class WorkArea;

enum class Buffering { None = 1, Row = 3, Table = 5 };

// GETFLDSTATE-like states.
enum class FieldState { Unchanged = 1, Changed = 2, AppendedUnchanged = 3, AppendedChanged = 4 };

struct CommitResult {
  bool ok = true;            // every buffered row written
  bool lockRefused = false;  // locked commit: the table lock was not had, nothing written
  QList<int> conflicts;      // rows another workstation changed since they were read; still buffered
  QList<int> lockFailed;     // rows whose record lock was refused; still buffered
  QList<int> failed;         // rows the store refused (header lock, disk); still buffered
  QStringList errors;        // what the store said for those
  // Rows deleted on disk (by another workstation) that this area had edited:
  // nothing was written, and the edits are dropped (the document is gone).
  QList<int> deleted;
  // Of the conflicting rows, the fields this area changed and the other
  // workstation changed too: record, field name, the other's value.
  struct Clash {
    int recno;
    QString field;
    Value theirs;
  };
  QList<Clash> clashes;
  QList<QPair<int, int>> appended;  // pending number -> record number given on commit
  // Rows written with another workstation's values kept beside this one's:
  // what the screen shows of them is older than the file.
  QList<int> merged;
  int written = 0;
  // Short account for logs and the error box.
  QString message() const;
};

// A commit that the run time makes by itself (the pointer leaving a buffered
// row, closing an area) and that failed: nothing was lost, the edits are still
// buffered and the pointer did not move.
class CommitError : public Error {
 public:
  CommitError(const QString& table, const CommitResult& r) : Error(table, r.message()), result_(r) {}
  const CommitResult& result() const { return result_; }

 private:
  CommitResult result_;
};

// A write into a row that is marked deleted, on disk or in this area's
// buffer: nothing is written. A deleted document is never edited, so no
// screen stores what a user will not see again.
class DeletedRow : public Error {
 public:
  DeletedRow(const QString& table, int recno)
      : Error(table, QStringLiteral("record %1 is deleted").arg(recno)), recno_(recno) {}
  int recno() const { return recno_; }

 private:
  int recno_;
};

using Predicate = std::function<bool(const WorkArea&)>;

// A field of the current row as the file holds it now.
struct DiskField {
  bool deleted = false;  // the row is marked deleted on disk (or in this area's buffer)
  Value value;           // the field's value on disk
  // The value this area's own edits started from: the buffered row's value as
  // first read when this area changed the field, else empty.
  Value editedFrom;
  bool edited = false;
  // The value on disk is the one this workstation (an area of this session
  // over the same table) wrote there last: not another's change.
  bool ownValue = false;
};

// A value made to fit a field as it is stored: C cut or padded to its byte
// width, N/F rounded to its decimals, I to a whole number. Null stays null
// only in nullable fields.
Value fitValue(const Field& f, const Value& v);
// Ordering of two values of one field type: text by CP949 bytes (blank padded),
// numbers, dates (empty first), logicals; null first.
int compareValues(const Value& a, const Value& b);

// SET LOCK ON: commands that read a whole table (count, copy, queries) hold
// the table lock of a shared file meanwhile, unless it is already held.
// Throws xb::Error when the lock is refused after the retries.
class WholeTableRead {
 public:
  explicit WholeTableRead(Store& s);
  ~WholeTableRead();
  WholeTableRead(const WholeTableRead&) = delete;
  WholeTableRead& operator=(const WholeTableRead&) = delete;

 private:
  Store* locked_ = nullptr;
};

class WorkArea {
 public:
  explicit WorkArea(std::shared_ptr<Store> store, const QString& alias = {}, Session* session = nullptr,
                    int number = 0);
  ~WorkArea();
  WorkArea(const WorkArea&) = delete;
  WorkArea& operator=(const WorkArea&) = delete;

  Store& store() const { return *store_; }
  const std::shared_ptr<Store>& storePtr() const { return store_; }
  QString alias() const { return alias_; }
  int number() const { return number_; }

  // AFIELDS-like: positions count from 1.
  const QList<Field>& fields() const { return store_->fields(); }
  int fieldCount() const { return int(store_->fields().size()); }
  const Field& field(int pos) const;
  int fieldPos(const QString& name) const;  // 0 when absent

  // ---- pointer ----
  int recno() const {
    settle();
    return recno_;
  }
  bool eof() const {
    settle();
    return eof_;
  }
  bool bof() const {
    settle();
    return bof_;
  }
  bool found() const { return found_; }
  void goTop();
  void goBottom();
  void go(int recno);  // any record, deleted or filtered out; throws when out of range
  void skip(int n = 1);
  int reccount() const;  // physical rows plus pending appends
  // The number a user sees: a pending append shows the number it takes when
  // written (the rows on file, then the appends in entry order).
  int shownRecno(int recno) const;
  int count() const;     // visible rows: not deleted, in the filter

  // A filter stays on the area and is honoured by navigation; the pointer is
  // not moved when it is set.
  void setFilter(Predicate p);
  void clearFilter() { setFilter(nullptr); }
  bool hasFilter() const { return bool(filter_); }

  // ---- fields of the current row (a blank value at EOF) ----
  Value get(const QString& name) const;
  Value get(int pos) const;
  Value operator[](const QString& name) const { return get(name); }
  Row currentRow() const;
  // Values of the row as first read under buffering (OLDVAL).
  Value oldValue(const QString& name) const;
  // Writes one field of the current row; throws at EOF or for an unknown
  // field, and FieldOverflow for a number the field cannot hold (nothing is
  // written then, in the buffer or the file).
  // The caller (`at`) is what the write-kind guard names for a plain write.
  void replace(const QString& name, const Value& v, std::source_location at = std::source_location::current());
  void replace(int pos, const Value& v, std::source_location at = std::source_location::current());
  void replaceRow(const Row& row, std::source_location at = std::source_location::current());  // every field, deletion mark untouched
  // Several fields of the current row, by name, in one write: a program that
  // fills a row without a user between the fields writes the record once.
  void replaceFields(const QList<QPair<QString, Value>>& values, std::source_location at = std::source_location::current());
  // A write of one field whose base is given by the caller (what a box or a
  // grid cell showed), rather than the row as this area last read it; the
  // value is this workstation's change even where it equals that base.
  void replaceOver(int pos, const Value& v, const Value& base, std::source_location at = std::source_location::current());
  // A value the user entered (typed and left, picked in a calendar, a cell, a
  // tick box): written over `base` and committed at once, also under
  // buffering, with the question then. The row's other buffered edits go
  // with it. What could not be written is in the result.
  CommitResult enter(int pos, const Value& v, const Value& base);
  // One entry that writes several fields (a lookup's code and name, an
  // option's code and text, an import's values): one write, at most one
  // question, and its answer holds for every field of the entry (Mine: all
  // of them this workstation's; Theirs: none of them written).
  struct EntryField {
    int pos = 0;  // 1-based
    Value value;
    Value base;   // what the screen showed there
  };
  CommitResult enter(const QList<EntryField>& fields);
  // The current row's base becomes the row as the file holds it now: the
  // form shows it again. A buffered row's fields this area did not change
  // take the file's values.
  void rebase();
  // Whether an entry of this area's on the current row carried another
  // workstation's change of other fields since the row was last read: what
  // the form computed before then is judged against a row the file no
  // longer holds, so a step runs again on the row read again (rebase).
  bool othersCameIn() const { return recno_ > 0 && othersInRecno_ == recno_; }
  // Finds the first live row that `p` takes, whether or not the filter
  // shows it; appends `row` when there is none.
  // Under the table lock, after taking up every row appended elsewhere, and
  // the append written at once: one row per key, whichever workstation came
  // first. True when found; the pointer stands on the row either way.
  bool findOrAppend(const Predicate& p, const Row& row);
  // A row of this table holding another table's values, matched by field
  // name (fields this table lacks are dropped), each fitted; the rest blank.
  Row rowByName(const QList<Field>& fromFields, const QList<Value>& values) const;
  // A blank row of this table with the named fields set, each fitted; for
  // appendRow, so that a new row is written whole. Throws for an unknown field.
  Row rowWith(const QList<QPair<QString, Value>>& values) const;
  // Whether `v` can be stored in field `name` as it stands (xb::fits): what
  // a box asks before it writes a typed number. Throws for an unknown field.
  bool fits(const QString& name, const Value& v) const;
  bool deleted() const;
  // The current row is deleted on disk, and not by this workstation (an
  // area of this session over the same table): another workstation's deletion.
  bool deletedElsewhere() const;
  // Reads the current row from the file again (as a move onto it does) and
  // gives field `pos` as it is there: what a box compares with the value it
  // showed before it writes. Blank and not deleted at EOF.
  DiskField onDisk(int pos);
  // The same of several fields, from one reading of the row.
  QList<DiskField> onDisk(const QList<int>& positions);
  void deleteRecord();
  void recall();
  void appendBlank();
  // An appended row that carries the values of the current row (SET CARRY
  // ON: the browse window's append); blank at EOF.
  void appendCarry();
  // Appends a row (fitted to the fields) and stands on it.
  void appendRow(const Row& row);

  // APPEND FROM: visible rows of the source, copied by field name (fields the
  // source lacks stay blank, values fitted to this table's widths and
  // decimals). The predicate is tested on the source area's row.
  int appendFrom(WorkArea& source, const Predicate& where = nullptr);
  int appendFrom(std::shared_ptr<Store> source, const Predicate& where = nullptr);

  // Exclusive use only; nothing may be buffered.
  void zap();
  void pack();
  std::shared_ptr<Cursor> copyStructure(const QString& cursorName) const;
  // COPY STRUCTURE TO a new DBF table.
  void copyStructureTo(const QString& path) const;

  // ---- indexes ----
  // Declares a tag and builds it; replaces a tag of the same name.
  void addTag(const TagDef& tag);
  // INDEX ON expr TAG name (or a temporary index when name is empty): builds
  // it and makes it the order.
  void indexOn(const QString& expression, const QString& tag = {}, bool descending = false);
  void setOrder(const QString& tag);  // empty = entry order
  void clearOrder() { setOrder(QString()); }
  QString order() const;
  QStringList tags() const;
  // SET EXACT OFF, SET NEAR OFF: the first row whose key begins with `key`;
  // not found -> EOF. Throws without an order.
  bool seek(const Value& key);
  // SET NEAR ON: a seek that misses stands on the next greater key (EOF when
  // none) and still reports not found.
  void setNear(bool on) { near_ = on; }
  bool near() const { return near_; }
  // Re-reads the store and rebuilds the tags (other workstations' edits).
  void refresh();
  // A cheap look at the file, for lists that redraw: rows other
  // workstations appended join, and when the file changed since it was
  // last read every row is read again (the tags are rebuilt when next used).
  void revalidate();

  // SET RELATION TO expression INTO child: after every move of this area the
  // child seeks the expression's value on this area's row in the child's
  // current order (EOF there when absent or when this area is at EOF).
  void setRelation(const QString& expression, WorkArea* child);
  void clearRelations();
  void dropRelationsInto(const WorkArea* child);

  // ---- locate ----
  bool locate(const Predicate& p);  // from the top, in the current order
  bool continueLocate();

  // ---- buffering ----
  void setBuffering(Buffering b);
  Buffering buffering() const { return buffering_; }
  // Commit without a table lock; record locks are taken row by row.
  CommitResult tableUpdate(bool force = false);
  // Commit under the whole-table lock (retried `retries` times); when the lock
  // is refused nothing is written and everything stays buffered.
  CommitResult tableUpdateLocked(bool force = false, int retries = kLockRetries);
  // Commit of the current row only.
  CommitResult commitRow(bool force = false);
  void tableRevert(bool allRows = true);
  // 1-based field position; 0 is the deletion mark.
  FieldState fieldState(int pos) const;
  FieldState fieldState(const QString& name) const;
  QList<int> modifiedRows() const;  // GETNEXTMODIFIED order: entry order
  bool modified() const { return !buffer_.empty(); }

  // ---- rows for queries, the model and other areas ----
  // Visible record numbers in the current order and filter.
  std::vector<int> visibleRecnos() const;
  // Changes whenever visibleRecnos() may have changed (rows appended,
  // deleted or recalled, a key of the order edited, the order, filter or
  // tags replaced, a refresh); with a filter set it changes on every call.
  std::uint64_t rowsVersion() const;
  // Rows not deleted, in entry order, filter not applied (what queries read).
  std::vector<int> liveRecnos() const;
  Value valueAt(int recno, int field) const;
  Row rowAt(int recno) const;
  bool deletedAt(int recno) const;
  // The record number a row now has: a committed append's pending number
  // gives the number it took; any other number is given back as it is.
  int currentNumber(int recno) const;

 private:
  friend class Session;
  // A row with edits not yet written; pending appends are the negative record numbers.
  struct Buffered {
    Row original;
    Row current;
    // The fields this area changed, with the value it changed each from
    // (its base); a field without one is judged against `original`.
    std::map<int, Value> bases;
    // The fields where `current` holds other than the row last read (seen_):
    // compared once per row read, while `apartSeen` is seenGen_.
    std::vector<int> apart;
    std::uint64_t apartSeen = 0;
  };
  // A write's fields (0-based) and their values, fitted, in the order given.
  using FieldWrites = std::vector<std::pair<int, Value>>;

  int indexOfField(const QString& name) const;
  void sync() const;  // catch up with rows appended to the store elsewhere
  void rebuildTags() const;  // every tag is built again when next used
  bool locateFrom(int recno);  // the located condition from this record on, in order
  void buildTag(Index& ix) const;  // every row's key, one sort
  const Index& orderTag() const;   // the order's tag, built when it is not
  QByteArray keyFor(const Index& ix, int recno) const;
  bool rekey(int recno) const;     // true when the row moved in the order
  void dropKey(int recno) const;
  bool visible(int recno) const;
  // The deletion flag of every stored row (index recno - 1), this area's changes over the file's.
  std::vector<char> storedDeletions() const;
  bool deletedRow(int recno) const;
  int first() const;                // first record in order, 0 when none
  int firstVisible() const;         // first record in order not deleted nor filtered out, 0 when none
  int lastVisible() const;
  void standOnEnd(int recno);       // GO TOP/BOTTOM onto recno, or EOF and BOF when 0
  int last() const;
  int next(int recno) const;        // 0 past the end
  int prev(int recno) const;
  void moveTo(int recno);           // commits a row buffer left behind
  void setEof();
  void leaveRow(int target);
  void checkCurrent(const char* what) const;
  // A deferred GO TOP takes place.
  void settle() const {
    if (topPending_) const_cast<WorkArea*>(this)->standOnTop();
  }
  void standOnTop();
  void settleSiblings() const;  // before a write of an existing row
  void rowsChanged() const { ++rowsVersion_; }
  // Through the buffer or to the store: the fields `writes` names, or with
  // `mark` only the deletion mark set to it (delete, recall). A row deleted
  // on disk or in the buffer takes no write of fields (DeletedRow).
  void editCurrent(const FieldWrites& writes, const std::map<int, Value>* givenBases = nullptr,
                   std::optional<bool> mark = std::nullopt);
  // The row as this area last read or showed it: what a write's fields are
  // judged against. One field of it, without copying the row.
  Row baseRow(int recno) const;
  Value baseValue(int recno, int field) const;
  // Fields the row about to be written holds other than its base (`base`,
  // or without one the buffered row's pointer row, seen_), beyond `changes`,
  // that no area of this session wrote: a step computed them from an older row.
  void markStaleApart(int recno, const Row& row, const std::map<int, Value>& changes, const Row* base);
  // Resolves one clash: the handler, a step's rule, or `fallback`.
  // `release` lets go of the locks held while the user is asked.
  Resolve resolveClash(const FieldClash& c, Resolve fallback, bool& asked);
  void noteBase(int recno, int field, const Value& v);
  bool ownValueAt(int recno, int field, const Value& v) const;
  // Sets wroteOverOthers_ where `row`, as the file gives it, holds another's
  // change of a field this entry does not write.
  void noteOthersApart(int recno, const Row& row, const std::map<int, Value>& changes);
  Buffered& bufferFor(int recno);
  // The write-kind guard's word on a write of `writes` from `at`: true when
  // it goes on as it is; false when it was taken as an entry of the fields
  // it changes (over `givenBases`, else the row as this area read it).
  bool guardWrite(const FieldWrites& writes, const std::map<int, Value>* givenBases, const std::source_location& at);
  int commitOne(int recno, bool force, bool underTableLock, CommitResult& r);
  CommitResult commit(std::vector<int> rows, bool force, bool underTableLock);
  std::vector<int> bufferedRows() const;
  void storeChanged(int recno);      // a sibling area wrote this row
  void storeReset();                 // a sibling zapped or packed
  void notifySiblings(int recno, bool reset = false);

  std::shared_ptr<Store> store_;
  QString alias_;
  Session* session_ = nullptr;
  int number_ = 0;

  int recno_ = 1;
  bool eof_ = true;
  bool bof_ = true;
  bool found_ = false;
  bool near_ = false;
  Predicate filter_;
  Predicate locate_;
  mutable int evalRecno_ = 0;  // row the filter is being tested on

  mutable std::vector<std::unique_ptr<Index>> tags_;
  int order_ = -1;
  mutable int knownCount_ = 0;
  mutable std::uint64_t rowsVersion_ = 0;
  // GO TOP waiting for its tag: among the rows up to topLimit_.
  bool topPending_ = false;
  int topLimit_ = 0;

  struct Relation {
    KeyExpr expr;
    WorkArea* child;
  };
  std::vector<Relation> relations_;
  void moveChildren();
  bool seekKey(const QByteArray& key);

  Buffering buffering_ = Buffering::None;
  std::map<int, Buffered> buffer_;
  std::vector<int> pending_;  // pending record numbers in entry order
  int nextPending_ = -1;
  std::map<int, int> committedAppends_;  // pending number -> record number it took
  // The fields this area changed in its recent writes, by row and field
  // index: what onDisk tells apart from another workstation's values. A
  // field the write carried over unchanged (another's value read with the
  // row) is not this workstation's.
  std::map<int, std::map<int, Value>> ownWrites_;
  std::set<int> ownDeletions_;  // rows this area marked deleted on disk
  // The other's values a person's last entry on a row kept (the answer was
  // No), by row and field: a step writing one back changes nothing.
  std::map<int, std::map<int, Value>> keptTheirs_;
  void noteKeptTheirs(int recno, int field, const Value& theirs);
  bool keptAsTheirs(int recno, int field, const Value& v) const;
  // The row this area last moved onto, as it read it then, with the fields
  // it wrote since: the base of the writes that give none.
  int seenRecno_ = 0;
  // The row an entry carried another's change of other fields into, until
  // it is read again.
  int othersInRecno_ = 0;
  // The last unbuffered write carried another workstation's change of a
  // field it did not write: what the screen shows of the row is stale.
  bool wroteOverOthers_ = false;
  Row seen_;
  // Changes whenever seen_ is read anew (not when a write notes a field).
  std::uint64_t seenGen_ = 1;
  bool tableLockHeld_ = false;  // a locked commit holds the table lock
  void wrote(int recno, const Row& row, const Row& from);
  // A write that changed only the fields of `from` (the file's values as
  // read), over a row marked deleted or not as `fromDeleted`.
  void wroteFields(int recno, const Row& row, bool fromDeleted, const std::map<int, Value>& from);
};

}  // namespace xb
