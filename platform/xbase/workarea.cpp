// A work area over its rows: the rows through its buffer, the pointer in
// entry or index order, reads of fields, LOCATE, and the areas sharing a store.
#include "platform/xbase/workarea.h"

#include <algorithm>

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea_internal.h"

namespace xb {

using namespace workarea_internal;

// ---- values ----

Value fitValue(const Field& f, const Value& v) {
  // A null in a field that is not nullable turns into that field's blank value, so the conversions
  // below meet only valid values.
  if (!v.isValid()) return f.nullable ? Value() : blankValue(f);
  switch (f.type) {
    case FieldType::Character:
      // Bytes for a binary field are cut and blank padded as bytes, and Latin-1 then maps each
      // byte to one character, so no byte value is altered: 3 bytes in a field of width 5 gain two
      // blanks.
      if (f.binary && v.typeId() == QMetaType::QByteArray) {
        QByteArray b = v.toByteArray().left(f.width);
        return QString::fromLatin1(b + QByteArray(f.width - int(b.size()), ' '));
      }
      return text::padr(v.toString(), f.width);
    case FieldType::Memo:
      return f.binary ? Value(v.toByteArray()) : Value(v.toString());
    case FieldType::Numeric:
    case FieldType::Float: return num::round(v.toDouble(), f.decimals);
    // Currency keeps 4 decimals whatever f.decimals says.
    case FieldType::Currency: return num::round(v.toDouble(), 4);
    case FieldType::Double: return v.toDouble();
    // Rounding comes before the cast because int() alone cuts toward zero: 2.7 would be stored as
    // 2 instead of 3.
    case FieldType::Integer: return int(num::round(v.toDouble(), 0));
    case FieldType::Date: return v.toDate();
    case FieldType::DateTime: return v.toDateTime();
    case FieldType::Logical: return v.toBool();
    case FieldType::General: return v.toByteArray();
  }
  return v;
}

int compareValues(const Value& a, const Value& b) {
  // Subtracting the two flags puts null first: null against a value gives 0 - 1 = -1, and two
  // nulls give 0. The type of `a` alone picks the branch below, and `b` is converted to it.
  if (!a.isValid() || !b.isValid()) return int(a.isValid()) - int(b.isValid());
  switch (a.typeId()) {
    case QMetaType::QString:
      // A byte array on the right side is taken as a key already and compared as it is; text goes
      // through keyText() first, so both sides are in key form.
      return compareKeys(keyText(a.toString()),
                         b.typeId() == QMetaType::QByteArray ? b.toByteArray() : keyText(b.toString()));
    case QMetaType::QByteArray: return compareKeys(a.toByteArray(), b.toByteArray());
    case QMetaType::QDate: {
      QDate x = a.toDate(), y = b.toDate();
      if (!x.isValid() || !y.isValid()) return int(x.isValid()) - int(y.isValid());
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    case QMetaType::QDateTime: {
      QDateTime x = a.toDateTime(), y = b.toDateTime();
      if (!x.isValid() || !y.isValid()) return int(x.isValid()) - int(y.isValid());
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    case QMetaType::Bool: return int(a.toBool()) - int(b.toBool());
    default: {
      double x = a.toDouble(), y = b.toDouble();
      return x < y ? -1 : (y < x ? 1 : 0);
    }
  }
}

// ---- area ----

WorkArea::WorkArea(std::shared_ptr<Store> store, const QString& alias, Session* session, int number)
    : store_(std::move(store)), alias_(alias.toUpper()), session_(session), number_(number) {
  // The store is checked before anything reads from it; the alias names the error because there is
  // no table name to give.
  if (!store_) throw Error(alias, QStringLiteral("no table"));
  knownCount_ = store_->recordCount();
  goTop();
}

WorkArea::~WorkArea() = default;

const Field& WorkArea::field(int pos) const {
  if (pos < 1 || pos > fieldCount())
    throw Error(store_->name(), QStringLiteral("Field position %1 is out of range").arg(pos));
  return store_->fields()[pos - 1];
}

int WorkArea::fieldPos(const QString& name) const { return store_->fieldIndex(name) + 1; }

int WorkArea::indexOfField(const QString& name) const {
  int i = store_->fieldIndex(name);
  if (i < 0) throw Error(store_->name(), QStringLiteral("Variable '%1' is not found").arg(name.toUpper()));
  return i;
}

// ---- rows through the buffer ----

int WorkArea::currentNumber(int recno) const {
  // Zero and positive numbers are returned at once; a negative one without an entry in the map
  // comes back still negative.
  if (recno >= 0) return recno;
  auto it = committedAppends_.find(recno);
  return it == committedAppends_.end() ? recno : it->second;
}

Value WorkArea::valueAt(int recno, int field) const {
  // The number is translated before the buffer is searched: a caller may still hold -1 for a row
  // since committed as 13, and must get row 13 from the buffer or the store.
  recno = currentNumber(recno);
  auto it = buffer_.find(recno);
  if (it != buffer_.end()) return it->second.current.values.value(field);
  return store_->readField(recno, field);
}

Row WorkArea::rowAt(int recno) const {
  recno = currentNumber(recno);
  auto it = buffer_.find(recno);
  if (it != buffer_.end()) return it->second.current;
  return store_->read(recno);
}

bool WorkArea::deletedAt(int recno) const { return deletedRow(recno); }

bool WorkArea::deletedRow(int recno) const {
  recno = currentNumber(recno);
  auto it = buffer_.find(recno);
  if (it != buffer_.end()) return it->second.current.deleted;
  return store_->isDeleted(recno);
}

bool WorkArea::visible(int recno) const {
  // Deletion is tested first, so a filter is not run on a deleted row.
  if (deletedRow(recno)) return false;
  if (!filter_) return true;
  // While the filter runs, evalRecno_ makes get() read the tested row instead of the row under the
  // pointer, so testing a row needs no move.
  EvalAt at(evalRecno_, recno);
  return filter_(*this);
}

int WorkArea::reccount() const { return store_->recordCount() + int(pending_.size()); }

int WorkArea::shownRecno(int recno) const {
  if (recno >= 0) return recno;
  const auto it = std::find(pending_.begin(), pending_.end(), recno);
  if (it == pending_.end()) return recno;
  // With 10 rows on file and pending appends -1 and -2, -2 is at offset 1 and shows as 10 + 1 + 1
  // = 12.
  return store_->recordCount() + int(it - pending_.begin()) + 1;
}

int WorkArea::count() const {
  WholeTableRead lock(*store_);
  sync();
  int n = 0;
  if (!filter_) {
    // Without a filter one fetch of all the deletion flags replaces a test of each stored row;
    // pending rows have no stored flag and are asked one by one.
    for (char gone : storedDeletions()) n += !gone;
    for (int r : pending_) n += !deletedRow(r);
    return n;
  }
  const int phys = store_->recordCount();
  for (int r = 1; r <= phys; ++r) n += visible(r);
  for (int r : pending_) n += visible(r);
  return n;
}

// ---- order ----

int WorkArea::first() const {
  // first(), last(), next() and prev() walk deleted and filtered rows too; their callers test
  // visible(). A result of 0 means there is no such row.
  if (order_ >= 0) {
    const Index& ix = orderTag();
    return ix.size() ? ix.recnoAt(0) : 0;
  }
  if (store_->recordCount() >= 1) return 1;
  return pending_.empty() ? 0 : pending_.front();
}

int WorkArea::last() const {
  if (order_ >= 0) {
    const Index& ix = orderTag();
    return ix.size() ? ix.recnoAt(ix.size() - 1) : 0;
  }
  if (!pending_.empty()) return pending_.back();
  return store_->recordCount();
}

int WorkArea::next(int recno) const {
  if (order_ >= 0) {
    const Index& ix = orderTag();
    int pos = ix.positionOf(recno);
    // A row that is not in the tag ends the walk, as does the last one.
    return pos >= 0 && pos + 1 < ix.size() ? ix.recnoAt(pos + 1) : 0;
  }
  const int phys = store_->recordCount();
  // In entry order the pending appends follow the stored rows: with 3 on file and -1, -2 pending,
  // the walk goes 1, 2, 3, -1, -2, 0.
  if (recno > 0) {
    if (recno < phys) return recno + 1;
    return pending_.empty() ? 0 : pending_.front();
  }
  auto it = std::find(pending_.begin(), pending_.end(), recno);
  return it != pending_.end() && it + 1 != pending_.end() ? *(it + 1) : 0;
}

int WorkArea::prev(int recno) const {
  if (order_ >= 0) {
    const Index& ix = orderTag();
    int pos = ix.positionOf(recno);
    return pos > 0 ? ix.recnoAt(pos - 1) : 0;
  }
  // Row 1 gives 0, which is the mark for no row.
  if (recno > 0) return recno - 1;
  auto it = std::find(pending_.begin(), pending_.end(), recno);
  if (it == pending_.end()) return 0;
  if (it != pending_.begin()) return *(it - 1);
  // Before the first pending append comes the last stored row, or 0 when the file has none.
  return store_->recordCount();
}

std::vector<char> WorkArea::storedDeletions() const {
  // The flag of record r is at index r - 1. Pending appends have no place here, so callers test
  // those with deletedRow().
  std::vector<char> flags = store_->deletionFlags();
  // A row this work area holds changed goes by what it holds.
  for (const auto& [r, b] : buffer_)
    if (r > 0 && size_t(r) <= flags.size()) flags[size_t(r - 1)] = b.current.deleted;
  return flags;
}

std::vector<int> WorkArea::visibleRecnos() const {
  sync();
  std::vector<int> out;
  if (filter_) {
    if (order_ >= 0) {
      const Index& ix = orderTag();
      for (int p = 0; p < ix.size(); ++p)
        if (visible(ix.recnoAt(p))) out.push_back(ix.recnoAt(p));
      return out;
    }
    const int phys = store_->recordCount();
    for (int r = 1; r <= phys; ++r)
      if (visible(r)) out.push_back(r);
    for (int r : pending_)
      if (visible(r)) out.push_back(r);
    return out;
  }
  const std::vector<char> gone = storedDeletions();
  // A tag can list pending numbers beside stored ones. The number is translated before the flags
  // are indexed, and a row without a flag is looked up singly.
  const auto deleted = [&](int r) {
    const int n = currentNumber(r);
    return n > 0 && size_t(n) <= gone.size() ? bool(gone[size_t(n - 1)]) : deletedRow(r);
  };
  if (order_ >= 0) {
    const Index& ix = orderTag();
    out.reserve(size_t(ix.size()));
    for (int p = 0; p < ix.size(); ++p)
      if (!deleted(ix.recnoAt(p))) out.push_back(ix.recnoAt(p));
    return out;
  }
  out.reserve(gone.size() + pending_.size());
  for (size_t i = 0; i < gone.size(); ++i)
    if (!gone[i]) out.push_back(int(i) + 1);
  for (int r : pending_)
    if (!deletedRow(r)) out.push_back(r);
  return out;
}

std::uint64_t WorkArea::rowsVersion() const {
  sync();
  // A filter may read anything, even outside the table.
  if (filter_) rowsChanged();
  return rowsVersion_;
}

std::vector<int> WorkArea::liveRecnos() const {
  sync();
  std::vector<int> out;
  const std::vector<char> gone = storedDeletions();
  out.reserve(gone.size() + pending_.size());
  for (size_t i = 0; i < gone.size(); ++i)
    if (!gone[i]) out.push_back(int(i) + 1);
  for (int r : pending_)
    if (!deletedRow(r)) out.push_back(r);
  return out;
}

// ---- pointer ----

void WorkArea::leaveRow(int target) {
  // Only row buffering writes on a move; table buffering keeps its edits. The target is left out
  // below, so moving onto the buffered row itself writes nothing, while target 0 matches no row
  // and commits them all.
  if (buffering_ != Buffering::Row || buffer_.empty()) return;
  // The numbers are collected first, so buffer_ is not being walked while commit() works on it.
  std::vector<int> rows;
  for (const auto& [r, b] : buffer_)
    if (r != target) rows.push_back(r);
  if (rows.empty()) return;
  CommitResult res = commit(rows, false, false);
  if (!res.ok) throw CommitError(store_->name(), res);
}

void WorkArea::moveTo(int recno) {
  // This must come before any change of the pointer: if the commit fails it throws, and recno_,
  // the flags and the related areas stay as they were.
  leaveRow(recno);
  // An explicit move replaces a waiting GO TOP; left set, the next settle() would pull the pointer
  // back to the top.
  topPending_ = false;
  recno_ = recno;
  eof_ = bof_ = false;
  // The row stood on is the one on disk, whatever another workstation committed meanwhile.
  if (recno > 0 && !buffer_.count(recno) && store_->rereadRow(recno)) {
    // Each area holds its own tags, so this one moves the row's key here and the siblings do the
    // same in storeChanged(). Pending rows are not on file, and buffered rows keep the values
    // their edits began from, so neither is read again.
    rekey(recno);
    rowsChanged();
    notifySiblings(recno);
  }
  // A move onto another row is a new row read; standing again on the same
  // row keeps what was read of it, which the screen may still show.
  if (seenRecno_ != recno) {
    seenRecno_ = recno;
    seen_ = rowAt(recno);
    ++seenGen_;
  }
  moveChildren();
}

void WorkArea::setEof() {
  leaveRow(0);
  topPending_ = false;
  // With 5 rows this gives 6, a number that an append can later make real. Readers must therefore
  // test eof_ and not judge by recno_.
  recno_ = reccount() + 1;
  eof_ = true;
  bof_ = false;
  moveChildren();
}

void WorkArea::setRelation(const QString& expression, WorkArea* child) {
  if (!child || child == this) throw Error(store_->name(), QStringLiteral("Relation into no other area"));
  // A waiting GO TOP is carried out before the relation exists; the call of moveChildren() at the
  // end then places the child for the row really stood on.
  settle();
  if (child->order_ < 0) throw Error(child->store().name(), QStringLiteral("No index order set"));
  relations_.push_back({KeyExpr::parse(expression, store_->fields(), store_->name()), child});
  moveChildren();
}

void WorkArea::clearRelations() { relations_.clear(); }

void WorkArea::dropRelationsInto(const WorkArea* child) {
  // The child is held as a plain pointer that this area does not own, so its relations have to be
  // dropped before the child goes away.
  std::erase_if(relations_, [&](const Relation& r) { return r.child == child; });
}

void WorkArea::moveChildren() {
  for (auto& rel : relations_) {
    if (eof_) {
      rel.child->setEof();
      // setEof() leaves found_ alone, so it is cleared here; otherwise the child would still
      // report the hit of an earlier seek.
      rel.child->found_ = false;
      continue;
    }
    const int r = recno_;
    // The expression is computed through valueAt(), so edits still in this area's buffer already
    // steer the child.
    rel.child->seekKey(rel.expr.key([&](int f) { return valueAt(r, f); }));
  }
}

int WorkArea::firstVisible() const {
  int r = first();
  while (r && !visible(r)) r = next(r);
  return r;
}

int WorkArea::lastVisible() const {
  int r = last();
  while (r && !visible(r)) r = prev(r);
  return r;
}

void WorkArea::standOnEnd(int recno) {
  if (recno) {
    moveTo(recno);
    return;
  }
  setEof();
  bof_ = true;  // no visible row: EOF and BOF at once
}

void WorkArea::goTop() {
  // Moves that search the rows see what other workstations added, changed or deleted.
  revalidate();
  sync();
  // Tables opened in an order stand on its top: the tag waits for its first use.
  // Only a move that has nothing else to do (no row buffer to commit, no
  // related area to move, no filter to test) waits.
  if (order_ >= 0 && !tags_[size_t(order_)]->built() && buffer_.empty() && relations_.empty() && !filter_) {
    // Until settle() runs, recno_, eof_ and bof_ still hold the old position. Code that reads them
    // directly has to settle first, as the public accessors do.
    topPending_ = true;
    topLimit_ = store_->recordCount();
    return;
  }
  standOnEnd(firstVisible());
}

void WorkArea::standOnTop() {
  // Cleared before the walk, so that a settle() reached from it does not enter here again.
  topPending_ = false;
  // Rows appended since the GO TOP were not there to stand on.
  const Index& ix = orderTag();
  for (int p = 0; p < ix.size(); ++p) {
    const int r = ix.recnoAt(p);
    if (r <= topLimit_ && visible(r)) {
      moveTo(r);
      return;
    }
  }
  standOnEnd(0);
  // setEof() counted the rows as they are now. If the GO TOP saw 10 rows and 2 came since, the
  // pointer must show 11 and not 13.
  recno_ = topLimit_ + 1;
}

void WorkArea::settleSiblings() const {
  if (!session_) return;
  for (WorkArea* a : session_->areasOver(store_.get()))
    if (a != this) a->settle();
}

void WorkArea::goBottom() {
  revalidate();
  sync();
  standOnEnd(lastVisible());
}

void WorkArea::go(int recno) {
  sync();
  recno = currentNumber(recno);
  // Only existence is checked, not visible(), so deleted and filtered rows can be reached. A
  // pending number counts while it is still in pending_; 0 is refused.
  const bool ok = (recno >= 1 && recno <= store_->recordCount()) ||
                  (recno < 0 && std::find(pending_.begin(), pending_.end(), recno) != pending_.end());
  if (!ok) throw Error(store_->name(), QStringLiteral("Record is out of range: %1").arg(recno));
  moveTo(recno);
}

void WorkArea::skip(int n) {
  settle();
  sync();
  if (n == 0) return;
  if (n > 0) {
    if (eof_) throw Error(store_->name(), QStringLiteral("End of file encountered"));
    // The walk runs on a local number and the pointer moves once at the end, so rows passed over
    // cause no commit, no reread and no move of related areas.
    int r = recno_;
    for (int i = 0; i < n; ++i) {
      do r = next(r);
      while (r && !visible(r));
      if (!r) {
        setEof();
        return;
      }
    }
    moveTo(r);
    return;
  }
  // An area without visible rows has both flags set; it passes this test and is handled by the EOF
  // case below.
  if (bof_ && !eof_) throw Error(store_->name(), QStringLiteral("Beginning of file encountered"));
  int r = recno_;
  int steps = -n;
  if (eof_) {
    r = lastVisible();
    if (!r) {
      bof_ = true;
      return;
    }
    // Stepping back from EOF onto the last visible row uses up one step: with rows 1 to 5 all
    // visible, skip(-3) starts at 5 with 2 steps left and ends on 3.
    --steps;
  }
  int lastGood = r;
  for (int i = 0; i < steps; ++i) {
    do r = prev(r);
    while (r && !visible(r));
    if (!r) {
      // Off the top: BOF on the first visible row.
      const int top = firstVisible();
      // lastGood serves when no row is visible, for instance after GO onto a deleted row. bof_ is
      // set after the move because moveTo() clears it.
      moveTo(top ? top : lastGood);
      bof_ = true;
      return;
    }
    lastGood = r;
  }
  moveTo(r);
}

void WorkArea::setFilter(Predicate p) {
  // A waiting GO TOP is settled under the old filter, since setting a filter must not change where
  // the pointer stands.
  settle();
  filter_ = std::move(p);
  rowsChanged();
}

// ---- fields ----

Value WorkArea::get(const QString& name) const { return get(indexOfField(name) + 1); }

Value WorkArea::get(int pos) const {
  const Field& fd = field(pos);
  // A filter or locate condition reads the row it is tested on.
  if (!evalRecno_) settle();
  const int r = evalRecno_ ? evalRecno_ : (eof_ ? 0 : recno_);
  if (!r) return blankValue(fd);
  return valueAt(r, pos - 1);
}

Row WorkArea::currentRow() const {
  settle();
  if (eof_) return store_->blankRow();
  return rowAt(recno_);
}

Value WorkArea::oldValue(const QString& name) const {
  int f = indexOfField(name);
  settle();
  if (eof_) return blankValue(store_->fields()[f]);
  auto it = buffer_.find(recno_);
  // `original` is the row from before the buffered edits; without a buffered row there are none,
  // and the stored value is the old value.
  if (it != buffer_.end()) return it->second.original.values.value(f);
  return store_->readField(recno_, f);
}

bool WorkArea::deleted() const {
  settle();
  return !eof_ && deletedRow(recno_);
}

bool WorkArea::deletedElsewhere() const {
  settle();
  // A pending append is not on disk yet, so no one else can have deleted it.
  if (eof_ || recno_ <= 0) return false;
  auto it = buffer_.find(recno_);
  // A deletion still in this area's buffer is its own.
  if (it != buffer_.end() && it->second.current.deleted && !it->second.original.deleted) return false;
  if (!store_->isDeleted(recno_)) return false;
  if (ownDeletions_.count(recno_)) return false;
  if (session_)
    for (const WorkArea* a : session_->areasOver(store_.get()))
      if (a != this && a->ownDeletions_.count(recno_)) return false;
  return true;
}

void WorkArea::checkCurrent(const char* what) const {
  settle();
  if (eof_) throw Error(store_->name(), QStringLiteral("%1: no current record (end of file)").arg(QLatin1String(what)));
}

std::shared_ptr<Cursor> WorkArea::copyStructure(const QString& cursorName) const {
  return Cursor::create(cursorName, store_->fields());
}

// ---- locate ----

bool WorkArea::locate(const Predicate& p) {
  // Stored before the search because locateFrom() reads it from here, and kept for
  // continueLocate().
  locate_ = p;
  revalidate();
  sync();
  return locateFrom(first());
}

bool WorkArea::continueLocate() {
  if (!locate_) throw Error(store_->name(), QStringLiteral("CONTINUE without LOCATE"));
  settle();
  sync();
  // The search starts after the current row, so the last match is not found again; at EOF it
  // starts from 0 and fails at once.
  return locateFrom(eof_ ? 0 : next(recno_));
}

bool WorkArea::locateFrom(int r) {
  for (; r; r = next(r)) {
    // Hidden rows are skipped before the condition is tried, so it sees only rows that are not
    // deleted and pass the filter.
    if (!visible(r)) continue;
    EvalAt at(evalRecno_, r);
    if (locate_(*this)) break;
  }
  if (r) {
    // The move comes before found_ is set: if committing the row left behind throws, found_ keeps
    // its former value along with the pointer.
    moveTo(r);
    found_ = true;
  } else {
    setEof();
    found_ = false;
  }
  return found_;
}

// ---- areas over one store ----

void WorkArea::notifySiblings(int recno, bool reset) {
  if (!session_) return;
  for (WorkArea* a : session_->areasOver(store_.get())) {
    if (a == this) continue;
    if (reset) a->storeReset();
    else a->storeChanged(recno);
  }
}

void WorkArea::storeChanged(int recno) {
  sync();
  rowsChanged();
  // A row buffered here keeps its key, because this area goes on showing its own buffered values
  // for it.
  if (recno > 0 && !buffer_.count(recno)) rekey(recno);
}

void WorkArea::storeReset() {
  // These records are kept by record number, and after a zap or pack the same number may mean
  // another row or none.
  committedAppends_.clear();
  ownWrites_.clear();
  ownDeletions_.clear();
  // Without this, landing on the new row 1 after standing on the old row 1 would look like no move
  // to moveTo(), and the old row's values would stay in seen_.
  seenRecno_ = 0;
  ++seenGen_;
  rebuildTags();
  recno_ = 1;
  goTop();
}

}  // namespace xb
