// Rows added and taken away as a whole: appends (one a key, carried, from
// another table), ZAP and PACK.
#include "platform/xbase/workarea.h"

#include "platform/xbase/session.h"
#include "platform/xbase/workarea_internal.h"

namespace xb {

using namespace workarea_internal;

// The table lock spans both the search and the append, so no other workstation can add the same
// key between them. Returns true when the row was already there; either way the pointer ends on
// the row.
bool WorkArea::findOrAppend(const Predicate& p, const Row& row) {
  const bool own = store_->exclusive() || tableLockHeld_;
  if (!own && !store_->lockTable())
    throw Error(store_->name(), QStringLiteral("the table lock was refused; nothing was appended"));
  struct Unlock {
    Store& s;
    bool held;
    ~Unlock() {
      if (held) s.unlockTable();
    }
  } unlock{*store_, !own};
  // Past the filter: a row of the key that the current view hides is still
  // the key's row, and appending another would make two.
  revalidate();
  for (int r : liveRecnos()) {
    // Lets the predicate read record r without moving the pointer; the old slot value comes back
    // at the end of each pass.
    EvalAt at(evalRecno_, r);
    if (!p(*this)) continue;
    moveTo(r);
    found_ = true;
    return true;
  }
  appendRow(row);
  // A buffered append has to reach the store before the lock is released at return, or others
  // could still miss it.
  if (buffering_ != Buffering::None) {
    const CommitResult r = commit({recno_}, false, true);
    if (!r.ok) throw CommitError(store_->name(), r);
  }
  return false;
}

// Pairs fields and values up to the shorter list. A name this table lacks is dropped, where
// rowWith throws; fields not given stay blank.
Row WorkArea::rowByName(const QList<Field>& fromFields, const QList<Value>& values) const {
  Row row = store_->blankRow();
  const auto& fs = store_->fields();
  for (int i = 0; i < fromFields.size() && i < values.size(); ++i) {
    const int f = store_->fieldIndex(fromFields[i].name);
    if (f >= 0) row.values[f] = fitValue(fs[f], values[i]);
  }
  return row;
}

Row WorkArea::rowWith(const QList<QPair<QString, Value>>& values) const {
  Row row = store_->blankRow();
  for (const auto& [name, v] : values) {
    const int f = indexOfField(name);
    row.values[f] = fitValue(store_->fields()[f], v);
  }
  return row;
}

void WorkArea::appendBlank() { appendRow(store_->blankRow()); }

void WorkArea::appendCarry() {
  Row row = currentRow();
  row.deleted = false;
  appendRow(row);
}

// All values are fitted and checked before the store or buffer is touched, so an overflow changes
// nothing.
void WorkArea::appendRow(const Row& given) {
  Row row = store_->blankRow();
  const auto& fs = store_->fields();
  for (int i = 0; i < fs.size() && i < given.values.size(); ++i) {
    row.values[i] = fitValue(fs[i], given.values[i]);
    checkFits(store_->name(), fs[i], row.values[i]);
  }
  row.deleted = given.deleted;
  if (buffering_ == Buffering::None) {
    int r = store_->append(row);
    sync();
    notifySiblings(r);
    moveTo(r);
    return;
  }
  const int p = nextPending_;
  // Comes before the number is taken: leaving a row can commit it and throw, and then no pending
  // number is used up. Numbers count downwards, -1 and then -2.
  leaveRow(p);
  --nextPending_;
  buffer_.emplace(p, Buffered{store_->blankRow(), row, {}, {}, 0});
  pending_.push_back(p);
  // Must follow the buffer_ entry, where keyFor finds the values; the store has no record of a
  // negative number.
  rekey(p);
  rowsChanged();
  topPending_ = false;
  recno_ = p;
  eof_ = bof_ = false;
}

// Fields are matched by name once, before the loop; an unmatched one stays blank. There is no
// rollback: when a row overflows, the rows appended before it stay.
int WorkArea::appendFrom(WorkArea& source, const Predicate& where) {
  const auto& fs = store_->fields();
  std::vector<int> map;
  for (const auto& f : fs) map.push_back(source.store().fieldIndex(f.name));
  int n = 0;
  WholeTableRead lock(source.store());
  for (int r : source.visibleRecnos()) {
    if (where) {
      EvalAt at(source.evalRecno_, r);
      if (!where(source)) continue;
    }
    Row src = source.rowAt(r);
    Row row = store_->blankRow();
    for (int i = 0; i < fs.size(); ++i)
      if (map[size_t(i)] >= 0) row.values[i] = src.values.value(map[size_t(i)]);
    appendRow(row);
    ++n;
  }
  return n;
}

int WorkArea::appendFrom(std::shared_ptr<Store> source, const Predicate& where) {
  WorkArea src(std::move(source));
  return appendFrom(src, where);
}

void WorkArea::zap() {
  if (!store_->exclusive()) throw Error(store_->name(), QStringLiteral("File must be opened exclusively"));
  if (modified() || (session_ && session_->othersModified(this)))
    throw Error(store_->name(), QStringLiteral("ZAP refused: the table has buffered changes"));
  store_->zap();
  committedAppends_.clear();
  ownWrites_.clear();
  ownDeletions_.clear();
  rebuildTags();
  notifySiblings(0, true);
  goTop();
}

// Records behind a removed one get lower numbers, so whatever was kept by number is dropped and
// the siblings are told. Buffered changes, here or in a sibling, would point at the wrong rows,
// hence the refusal.
void WorkArea::pack() {
  if (!store_->exclusive()) throw Error(store_->name(), QStringLiteral("File must be opened exclusively"));
  if (modified() || (session_ && session_->othersModified(this)))
    throw Error(store_->name(), QStringLiteral("PACK refused: the table has buffered changes"));
  store_->pack();
  committedAppends_.clear();
  ownWrites_.clear();
  ownDeletions_.clear();
  rebuildTags();
  notifySiblings(0, true);
  goTop();
}

}  // namespace xb
