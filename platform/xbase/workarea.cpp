#include "platform/xbase/workarea.h"

#include <algorithm>

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/session.h"

namespace xb {

// ---- values ----

Value fitValue(const Field& f, const Value& v) {
  if (!v.isValid()) return f.nullable ? Value() : blankValue(f);
  switch (f.type) {
    case FieldType::Character:
      if (f.binary && v.typeId() == QMetaType::QByteArray) {
        QByteArray b = v.toByteArray().left(f.width);
        return QString::fromLatin1(b + QByteArray(f.width - int(b.size()), ' '));
      }
      return text::padr(v.toString(), f.width);
    case FieldType::Memo:
      return f.binary ? Value(v.toByteArray()) : Value(v.toString());
    case FieldType::Numeric:
    case FieldType::Float: return num::round(v.toDouble(), f.decimals);
    case FieldType::Currency: return num::round(v.toDouble(), 4);
    case FieldType::Double: return v.toDouble();
    case FieldType::Integer: return int(num::round(v.toDouble(), 0));
    case FieldType::Date: return v.toDate();
    case FieldType::DateTime: return v.toDateTime();
    case FieldType::Logical: return v.toBool();
    case FieldType::General: return v.toByteArray();
  }
  return v;
}

int compareValues(const Value& a, const Value& b) {
  if (!a.isValid() || !b.isValid()) return int(a.isValid()) - int(b.isValid());
  switch (a.typeId()) {
    case QMetaType::QString:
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

namespace {

bool sameValue(const Value& x, const Value& y) {
  if (x.isValid() != y.isValid()) return false;
  if (!x.isValid()) return true;
  // Most fields compared hold the same text or number on both sides: told
  // without a copy or the code page, which only tells apart what differs.
  const int t = x.typeId();
  if (t == y.typeId()) {
    if (t == QMetaType::QString && *static_cast<const QString*>(x.constData()) == *static_cast<const QString*>(y.constData()))
      return true;
    if (t == QMetaType::Double) {
      const double a = *static_cast<const double*>(x.constData()), b = *static_cast<const double*>(y.constData());
      return !(a < b) && !(b < a);
    }
  }
  return compareValues(x, y) == 0;
}

bool sameRow(const Row& a, const Row& b) {
  if (a.deleted != b.deleted || a.values.size() != b.values.size()) return false;
  for (int i = 0; i < a.values.size(); ++i)
    if (!sameValue(a.values[i], b.values[i])) return false;
  return true;
}

// Whether the store holds the row deleted, read from the file again first
// (`reread` says whether that changed what reads are served from). A
// server's view answers a row it cannot single out as deleted in its fresh
// read, though it holds it: only a row the store itself holds deleted is one
// another workstation deleted.
bool heldDeleted(Store& s, int recno, bool& reread) {
  reread = s.rereadRow(recno);
  return s.isDeleted(recno);
}

struct RecordLock {
  Store& s;
  int recno;
  bool held;
  RecordLock(Store& st, int r, bool take) : s(st), recno(take ? r : 0), held(!take || st.lockRecord(r)) {
    if (!held) recno = 0;
  }
  ~RecordLock() {
    if (recno) s.unlockRecord(recno);
  }
};

}  // namespace

QString CommitResult::message() const {
  if (ok) return QStringLiteral("%1 row(s) written").arg(written);
  if (lockRefused) return QStringLiteral("the table lock was refused; every change is still buffered");
  QStringList parts;
  auto list = [](const QList<int>& v) {
    QStringList s;
    for (int r : v) s << QString::number(r);
    return s.join(QStringLiteral(", "));
  };
  if (!conflicts.isEmpty())
    parts << QStringLiteral("rows changed by another user since they were read: %1").arg(list(conflicts));
  if (!lockFailed.isEmpty()) parts << QStringLiteral("rows locked by another user: %1").arg(list(lockFailed));
  if (!failed.isEmpty())
    parts << QStringLiteral("rows not written: %1 (%2)").arg(list(failed), errors.join(QStringLiteral("; ")));
  if (!deleted.isEmpty())
    parts << QStringLiteral("rows deleted by another user, their changes dropped: %1").arg(list(deleted));
  return QStringLiteral("update conflict; %1; those changes are still buffered").arg(parts.join(QStringLiteral("; ")));
}

// ---- where writes meet ----

namespace {

// The field a user's entry is being written into: never a step's own write,
// so asked about even while a form's step runs.
struct Entering {
  const WorkArea* area = nullptr;
  int recno = 0;
  std::vector<int> fields;  // 1-based positions the entry writes
  // The entry's one answer, asked about `askedPos` while the file held
  // `theirs` there; it holds for every field of the entry.
  bool answered = false;
  int askedPos = 0;
  Value theirs;
  Resolve answer = Resolve::Mine;
  bool has(const WorkArea* a, int recno, int pos) const {
    return area == a && this->recno == recno && std::find(fields.begin(), fields.end(), pos) != fields.end();
  }
};
Entering entering;

// A clash a form's step resolves by itself: the other's value stays.
bool keptSilently(const FieldClash& c) {
  if (!StepWrites::active()) return false;
  return !entering.has(c.area, c.recno, c.pos);
}

// The entry's answer for field `i` (0-based) of the row read as `read`,
// when the entry was already asked about and the file still holds what it
// was asked about.
const Resolve* entryAnswer(const WorkArea* a, int recno, int i, const Value& atAsked) {
  if (!entering.answered || !entering.has(a, recno, i + 1)) return nullptr;
  if (!sameValue(atAsked, entering.theirs)) return nullptr;
  return &entering.answer;
}

// A value as the file gives it back: a number too wide for its places
// loses them there, so this workstation's own -133.3 reads as -133.
Value asStored(const Field& f, const Value& v) {
  const Value fitted = fitValue(f, v);
  if ((f.type != FieldType::Numeric && f.type != FieldType::Float) || !fitted.isValid()) return fitted;
  return num::val(num::str(fitted.toDouble(), f.width, f.decimals));
}

void noteEntryAnswer(const FieldClash& c, Resolve r) {
  if (!entering.has(c.area, c.recno, c.pos)) return;
  entering.answered = true;
  entering.askedPos = c.pos;
  entering.theirs = c.theirs;
  entering.answer = r;
}
}  // namespace

// ---- area ----

namespace {
struct EvalAt {
  int& slot;
  int saved;
  EvalAt(int& s, int r) : slot(s), saved(s) { slot = r; }
  ~EvalAt() { slot = saved; }
};
}  // namespace

WorkArea::WorkArea(std::shared_ptr<Store> store, const QString& alias, Session* session, int number)
    : store_(std::move(store)), alias_(alias.toUpper()), session_(session), number_(number) {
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
  if (recno >= 0) return recno;
  auto it = committedAppends_.find(recno);
  return it == committedAppends_.end() ? recno : it->second;
}

Value WorkArea::valueAt(int recno, int field) const {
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
  if (deletedRow(recno)) return false;
  if (!filter_) return true;
  EvalAt at(evalRecno_, recno);
  return filter_(*this);
}

int WorkArea::reccount() const { return store_->recordCount() + int(pending_.size()); }

int WorkArea::shownRecno(int recno) const {
  if (recno >= 0) return recno;
  const auto it = std::find(pending_.begin(), pending_.end(), recno);
  if (it == pending_.end()) return recno;
  return store_->recordCount() + int(it - pending_.begin()) + 1;
}

int WorkArea::count() const {
  WholeTableRead lock(*store_);
  sync();
  int n = 0;
  if (!filter_) {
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
    return pos >= 0 && pos + 1 < ix.size() ? ix.recnoAt(pos + 1) : 0;
  }
  const int phys = store_->recordCount();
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
  if (recno > 0) return recno - 1;
  auto it = std::find(pending_.begin(), pending_.end(), recno);
  if (it == pending_.end()) return 0;
  if (it != pending_.begin()) return *(it - 1);
  return store_->recordCount();
}

std::vector<char> WorkArea::storedDeletions() const {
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
  if (buffering_ != Buffering::Row || buffer_.empty()) return;
  std::vector<int> rows;
  for (const auto& [r, b] : buffer_)
    if (r != target) rows.push_back(r);
  if (rows.empty()) return;
  CommitResult res = commit(rows, false, false);
  if (!res.ok) throw CommitError(store_->name(), res);
}

void WorkArea::moveTo(int recno) {
  leaveRow(recno);
  topPending_ = false;
  recno_ = recno;
  eof_ = bof_ = false;
  // The row stood on is the one on disk, whatever another workstation committed meanwhile.
  if (recno > 0 && !buffer_.count(recno) && store_->rereadRow(recno)) {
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
  recno_ = reccount() + 1;
  eof_ = true;
  bof_ = false;
  moveChildren();
}

void WorkArea::setRelation(const QString& expression, WorkArea* child) {
  if (!child || child == this) throw Error(store_->name(), QStringLiteral("Relation into no other area"));
  settle();
  if (child->order_ < 0) throw Error(child->store().name(), QStringLiteral("No index order set"));
  relations_.push_back({KeyExpr::parse(expression, store_->fields(), store_->name()), child});
  moveChildren();
}

void WorkArea::clearRelations() { relations_.clear(); }

void WorkArea::dropRelationsInto(const WorkArea* child) {
  std::erase_if(relations_, [&](const Relation& r) { return r.child == child; });
}

void WorkArea::moveChildren() {
  for (auto& rel : relations_) {
    if (eof_) {
      rel.child->setEof();
      rel.child->found_ = false;
      continue;
    }
    const int r = recno_;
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
    topPending_ = true;
    topLimit_ = store_->recordCount();
    return;
  }
  standOnEnd(firstVisible());
}

void WorkArea::standOnTop() {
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
  if (bof_ && !eof_) throw Error(store_->name(), QStringLiteral("Beginning of file encountered"));
  int r = recno_;
  int steps = -n;
  if (eof_) {
    r = lastVisible();
    if (!r) {
      bof_ = true;
      return;
    }
    --steps;
  }
  int lastGood = r;
  for (int i = 0; i < steps; ++i) {
    do r = prev(r);
    while (r && !visible(r));
    if (!r) {
      // Off the top: BOF on the first visible row.
      const int top = firstVisible();
      moveTo(top ? top : lastGood);
      bof_ = true;
      return;
    }
    lastGood = r;
  }
  moveTo(r);
}

void WorkArea::setFilter(Predicate p) {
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
  if (it != buffer_.end()) return it->second.original.values.value(f);
  return store_->readField(recno_, f);
}

bool WorkArea::deleted() const {
  settle();
  return !eof_ && deletedRow(recno_);
}

bool WorkArea::deletedElsewhere() const {
  settle();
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

WorkArea::Buffered& WorkArea::bufferFor(int recno) {
  auto it = buffer_.find(recno);
  if (it != buffer_.end()) return it->second;
  // The first edit starts from the row on disk, so a commit compares with what was there then.
  if (recno > 0 && store_->rereadRow(recno)) notifySiblings(recno);
  Row r = store_->read(recno);
  return buffer_.emplace(recno, Buffered{r, r, {}, {}, 0}).first->second;
}

Row WorkArea::baseRow(int recno) const {
  if (recno == seenRecno_ && !seen_.values.isEmpty()) return seen_;
  return rowAt(recno);
}

Value WorkArea::baseValue(int recno, int field) const {
  if (recno == seenRecno_ && !seen_.values.isEmpty()) return seen_.values.value(field);
  return valueAt(recno, field);
}

void WorkArea::markStaleApart(int recno, const Row& row, const std::map<int, Value>& changes, const Row* base) {
  // Only a step's write is told stale, once.
  if (!StepWrites::active() || StepWrites::staleNow()) return;
  auto apart = [&](int i, const Value& was) {
    return !changes.count(i) && !sameValue(row.values[i], was) && !ownValueAt(recno, i, row.values[i]);
  };
  if (!base) {
    // A buffered row and its base change together in every write (noteBase),
    // so what sets them apart is found once per row read.
    Buffered& b = buffer_.at(recno);
    if (b.apartSeen != seenGen_) {
      b.apart.clear();
      for (int i = 0; i < b.current.values.size(); ++i)
        if (!sameValue(b.current.values[i], seen_.values.value(i))) b.apart.push_back(i);
      b.apartSeen = seenGen_;
    }
    for (int i : b.apart)
      if (apart(i, seen_.values.value(i))) {
        StepWrites::markStale();
        return;
      }
    return;
  }
  for (int i = 0; i < row.values.size(); ++i)
    if (apart(i, base->values.value(i))) {
      StepWrites::markStale();
      return;
    }
}

void WorkArea::noteOthersApart(int recno, const Row& row, const std::map<int, Value>& changes) {
  // A person's entry only, once a write: the whole row is looked at.
  if (wroteOverOthers_ || entering.recno != recno) return;
  const Row base = baseRow(recno);
  const auto& fs = store_->fields();
  for (int i = 0; i < row.values.size() && i < fs.size(); ++i)
    if (!changes.count(i) && !sameValue(row.values[i], base.values.value(i)) &&
        !sameValue(row.values[i], asStored(fs[i], base.values.value(i))) && !ownValueAt(recno, i, row.values[i])) {
      wroteOverOthers_ = true;
      return;
    }
}

bool WorkArea::ownValueAt(int recno, int field, const Value& v) const {
  // The value this workstation wrote there last (a step's result over what a
  // box showed) is no other's change.
  std::vector<const WorkArea*> areas{this};
  if (session_)
    for (WorkArea* a : session_->areasOver(store_.get()))
      if (a != this) areas.push_back(a);
  for (const WorkArea* a : areas) {
    auto own = a->ownWrites_.find(recno);
    if (own == a->ownWrites_.end()) continue;
    auto f = own->second.find(field);
    if (f != own->second.end() && sameValue(f->second, v)) return true;
  }
  return false;
}

void WorkArea::noteKeptTheirs(int recno, int field, const Value& theirs) {
  // Only a person's answer keeps a value; a step's silent give-way does not.
  if (entering.area != this || entering.recno != recno) return;
  if (keptTheirs_.size() > 64) keptTheirs_.clear();
  keptTheirs_[recno][field] = theirs;
}

bool WorkArea::keptAsTheirs(int recno, int field, const Value& v) const {
  const auto row = keptTheirs_.find(recno);
  if (row == keptTheirs_.end()) return false;
  const auto f = row->second.find(field);
  // Only while this area still reads the row so: a later write of the other's is theirs again.
  return f != row->second.end() && sameValue(f->second, v) && sameValue(valueAt(recno, field), v);
}

void WorkArea::noteBase(int recno, int field, const Value& v) {
  if (recno != seenRecno_ || field < 0 || field >= seen_.values.size()) return;
  seen_.values[field] = v;
  auto it = buffer_.find(recno);
  if (it == buffer_.end() || it->second.apartSeen != seenGen_) return;
  std::vector<int>& apart = it->second.apart;
  const auto at = std::lower_bound(apart.begin(), apart.end(), field);
  const bool was = at != apart.end() && *at == field;
  const bool is = !sameValue(it->second.current.values.value(field), v);
  if (was && !is) apart.erase(at);
  else if (is && !was) apart.insert(at, field);
}

Resolve WorkArea::resolveClash(const FieldClash& c, Resolve fallback, bool& asked) {
  asked = false;
  if (keptSilently(c)) {
    // A step's write from an older row: the other's value stays, the step runs again.
    StepWrites::markStale();
    return Resolve::Theirs;
  }
  if (!clashHandler()) return fallback;
  asked = true;
  const Resolve r = clashHandler()(c);
  // A step computed from the entry the user gave up: it runs again.
  if (r == Resolve::Theirs) StepWrites::markStale();
  return r;
}

namespace {
// A field's answer, valid while the file still holds the value asked about.
struct Decision {
  Value theirs;
  Resolve answer;
};
}  // namespace

void WorkArea::editCurrent(const FieldWrites& writes, const std::map<int, Value>* givenBases,
                           std::optional<bool> mark) {
  const int recno = recno_;
  const bool wasDeleted = deletedRow(recno);
  if (wasDeleted && !mark) throw DeletedRow(store_->name(), recno);
  // What this write changes: the fields whose new value differs from what
  // this area read or showed there, each compared with its own base. A field
  // written back as it was read is no change and never goes over the file.
  std::map<int, Value> changes, bases;
  if (!mark) {
    std::map<int, Value> proposed;
    for (const auto& [i, v] : writes) proposed[i] = v;
    if (givenBases)
      for (const auto& [i, b] : *givenBases)
        if (!proposed.count(i)) proposed[i] = baseValue(recno, i);
    for (const auto& [i, v] : proposed) {
      // A value given with its base (a box's, a cell's) is meant as it is,
      // even where it equals what was shown before a step changed the field.
      const auto given = givenBases ? givenBases->find(i) : std::map<int, Value>::const_iterator();
      if (givenBases && given != givenBases->end()) {
        changes[i] = v;
        bases[i] = given->second;
        continue;
      }
      Value base = baseValue(recno, i);
      // The other's value the person kept, written back as the file holds it
      // (a step's copy of the row), is no change either.
      if (!sameValue(v, base) && !keptAsTheirs(recno, i, v)) {
        changes[i] = v;
        bases[i] = std::move(base);
      }
    }
  }
  if (buffering_ == Buffering::None && recno > 0) {
    settleSiblings();
    std::map<int, Decision> decided;
    // What the file's other fields are told apart from, as this write began.
    const Row base = StepWrites::active() && !mark ? baseRow(recno) : Row();
    for (;;) {
      FieldClash clash;
      bool ask = false;
      {
        // Lock first, then read: another workstation's write of other fields
        // between our read and our write would be lost otherwise.
        RecordLock lock(*store_, recno, true);
        if (!lock.held) throw Error(store_->name(), QStringLiteral("Record %1 is in use by another user").arg(recno));
        Row row = store_->readFresh(recno);
        bool reread = false;
        if (row.deleted && !mark && heldDeleted(*store_, recno, reread)) {
          if (reread) {
            rowsChanged();
            notifySiblings(recno);
          }
          throw DeletedRow(store_->name(), recno);
        }
        // The file's values of the fields written, as read: no copy of the
        // whole row, which the store may still share.
        const bool readDeleted = row.deleted;
        std::map<int, Value> read;
        if (mark) {
          row.deleted = *mark;
        } else {
          markStaleApart(recno, row, changes, &base);
          if (entering.area == this) noteOthersApart(recno, row, changes);
          const Value atAsked = entering.answered ? row.values.value(entering.askedPos - 1) : Value();
          for (const auto& [i, v] : changes) {
            const Value d = read[i] = row.values.value(i);
            if (const Resolve* a = entryAnswer(this, recno, i, atAsked)) {
              row.values[i] = *a == Resolve::Mine ? v : d;
              continue;
            }
            if (sameValue(d, bases[i]) || sameValue(d, v) || ownValueAt(recno, i, d)) {
              row.values[i] = v;
              continue;
            }
            const auto dec = decided.find(i);
            if (dec != decided.end() && sameValue(dec->second.theirs, d)) {
              row.values[i] = dec->second.answer == Resolve::Mine ? v : d;
              continue;
            }
            if (!ask) clash = {this, recno, i + 1, bases[i], v, d};
            ask = true;
          }
        }
        if (!ask) {
          store_->write(recno, row);
          wroteFields(recno, row, readDeleted, read);
          for (const auto& [i, v] : changes) {
            noteBase(recno, i, row.values.value(i));
            if (!sameValue(row.values.value(i), v)) noteKeptTheirs(recno, i, row.values.value(i));
          }
          if (rekey(recno) || row.deleted != wasDeleted) rowsChanged();
          notifySiblings(recno);
          return;
        }
      }
      // Asked without the row's lock: the other workstation may store again
      // meanwhile, and the file is read again after the answer.
      bool asked = false;
      const Resolve r = resolveClash(clash, Resolve::Mine, asked);
      decided[clash.pos - 1] = {clash.theirs, r};
      if (asked) noteEntryAnswer(clash, r);
    }
  }
  const bool first = recno > 0 && !buffer_.count(recno);
  // A row the pointer did not move onto is told apart from what it held
  // before the buffer read it.
  const bool seen = recno == seenRecno_ && !seen_.values.isEmpty();
  const Row before = StepWrites::active() && !mark && !seen ? rowAt(recno) : Row();
  Buffered& b = bufferFor(recno);
  Row& row = b.current;
  if (first && row.deleted && !mark) {
    // The first edit found the row deleted on disk: no buffer is kept for it.
    buffer_.erase(recno);
    rowsChanged();
    throw DeletedRow(store_->name(), recno);
  }
  if (mark) {
    row.deleted = *mark;
  } else {
    markStaleApart(recno, row, changes, seen ? nullptr : &before);
    // Read from the file by this very write: another's change.
    if (first && entering.area == this) noteOthersApart(recno, row, changes);
    for (const auto& [i, v] : changes) {
      // The first change of a field keeps what it was changed from.
      if (recno > 0 && !b.bases.count(i)) b.bases[i] = bases[i];
      row.values[i] = v;
      noteBase(recno, i, v);
    }
  }
  if (rekey(recno) || row.deleted != wasDeleted) rowsChanged();
}

void WorkArea::wrote(int recno, const Row& row, const Row& from) {
  if (row.deleted && !from.deleted) ownDeletions_.insert(recno);
  if (!row.deleted) ownDeletions_.erase(recno);
  if (ownWrites_.size() > 256) ownWrites_.clear();
  std::map<int, Value>& own = ownWrites_[recno];
  for (int i = 0; i < row.values.size(); ++i)
    if (i >= from.values.size() || !sameValue(row.values[i], from.values[i])) own[i] = row.values[i];
}

void WorkArea::wroteFields(int recno, const Row& row, bool fromDeleted, const std::map<int, Value>& from) {
  if (row.deleted && !fromDeleted) ownDeletions_.insert(recno);
  if (!row.deleted) ownDeletions_.erase(recno);
  if (ownWrites_.size() > 256) ownWrites_.clear();
  std::map<int, Value>& own = ownWrites_[recno];
  for (const auto& [i, was] : from)
    if (i < row.values.size() && !sameValue(row.values[i], was)) own[i] = row.values[i];
}

DiskField WorkArea::onDisk(int pos) { return onDisk(QList<int>{pos}).first(); }

QList<DiskField> WorkArea::onDisk(const QList<int>& positions) {
  settle();
  QList<DiskField> out;
  for (int pos : positions) {
    DiskField d;
    d.value = blankValue(field(pos));
    out << d;
  }
  if (eof_) return out;
  const int recno = recno_;
  // One read of the row for all the fields: the file may be a round trip away.
  if (recno > 0 && store_->rereadRow(recno)) {
    if (!buffer_.count(recno)) rekey(recno);
    rowsChanged();
    notifySiblings(recno);
  }
  auto it = buffer_.find(recno);
  const Row disk = recno > 0 ? store_->read(recno) : Row();
  for (int i = 0; i < positions.size(); ++i) {
    const int pos = positions[i];
    DiskField& d = out[i];
    if (recno > 0) {
      d.deleted = disk.deleted;
      d.value = disk.values.value(pos - 1);
    }
    if (recno > 0 && !d.deleted) d.ownValue = ownValueAt(recno, pos - 1, d.value);
    if (it != buffer_.end()) {
      d.deleted = d.deleted || it->second.current.deleted;
      if (recno < 0) d.value = it->second.original.values.value(pos - 1);
      if (!sameValue(it->second.current.values.value(pos - 1), it->second.original.values.value(pos - 1))) {
        d.edited = true;
        d.editedFrom = it->second.original.values.value(pos - 1);
      }
    }
  }
  return out;
}

void WorkArea::replace(const QString& name, const Value& v, std::source_location at) {
  replace(indexOfField(name) + 1, v, at);
}

void WorkArea::replace(int pos, const Value& v, std::source_location at) {
  const Field& fd = field(pos);
  checkCurrent("REPLACE");
  const Value fitted = fitValue(fd, v);
  checkFits(store_->name(), fd, fitted);
  if (!guardWrite({{pos - 1, fitted}}, nullptr, at)) return;
  editCurrent({{pos - 1, fitted}});
}

bool WorkArea::guardWrite(const FieldWrites& writes, const std::map<int, Value>* givenBases,
                          const std::source_location& at) {
  if (writeAllowed(*store_, recno_, at)) return true;
  // At a plant: an entry of the fields the write changes, each over what
  // this area read there (or the base the caller gave).
  QList<EntryField> entry;
  for (const auto& [i, v] : writes) {
    const auto given = givenBases ? givenBases->find(i) : std::map<int, Value>::const_iterator();
    const Value base = givenBases && given != givenBases->end() ? given->second : baseValue(recno_, i);
    if (givenBases && given != givenBases->end()) {
      entry.push_back({i + 1, v, base});
    } else if (!sameValue(v, base) && !keptAsTheirs(recno_, i, v)) {
      entry.push_back({i + 1, v, base});
    }
  }
  if (!entry.isEmpty()) {
    const CommitResult r = enter(entry);
    if (!r.ok) throw CommitError(store_->name(), r);
  }
  return false;
}

bool WorkArea::fits(const QString& name, const Value& v) const {
  const Field& fd = store_->fields()[indexOfField(name)];
  return xb::fits(fd, fitValue(fd, v));
}

void WorkArea::replaceRow(const Row& values, std::source_location at) {
  checkCurrent("GATHER");
  const auto& fs = store_->fields();
  FieldWrites fitted;
  for (int i = 0; i < fs.size() && i < values.values.size(); ++i) {
    fitted.push_back({i, fitValue(fs[i], values.values[i])});
    checkFits(store_->name(), fs[i], fitted.back().second);
  }
  if (!guardWrite(fitted, nullptr, at)) return;
  editCurrent(fitted);
}

void WorkArea::replaceFields(const QList<QPair<QString, Value>>& values, std::source_location at) {
  checkCurrent("REPLACE");
  FieldWrites fitted;
  fitted.reserve(size_t(values.size()));
  for (const auto& [name, v] : values) {
    const int f = indexOfField(name);
    fitted.push_back({f, fitValue(store_->fields()[f], v)});
  }
  if (!guardWrite(fitted, nullptr, at)) return;
  editCurrent(fitted);
}

void WorkArea::replaceOver(int pos, const Value& v, const Value& base, std::source_location at) {
  const Field& fd = field(pos);
  checkCurrent("REPLACE");
  const Value fitted = fitValue(fd, v);
  checkFits(store_->name(), fd, fitted);
  const std::map<int, Value> bases{{pos - 1, fitValue(fd, base)}};
  if (!guardWrite({{pos - 1, fitted}}, &bases, at)) return;
  editCurrent({{pos - 1, fitted}}, &bases);
}

CommitResult WorkArea::enter(int pos, const Value& v, const Value& base) { return enter({{pos, v, base}}); }

CommitResult WorkArea::enter(const QList<EntryField>& fields) {
  checkCurrent("REPLACE");
  std::map<int, Value> values, bases;
  for (const EntryField& e : fields) {
    const Field& fd = field(e.pos);
    const Value fitted = fitValue(fd, e.value);
    checkFits(store_->name(), fd, fitted);
    values[e.pos - 1] = fitted;
    bases[e.pos - 1] = fitValue(fd, e.base);
  }
  struct Scope {
    Entering was = entering;
    ~Scope() { entering = was; }
  } scope;
  entering = {};
  entering.area = this;
  entering.recno = recno_;
  for (const auto& [i, v] : values) entering.fields.push_back(i + 1);
  wroteOverOthers_ = false;
  // A new entry on the row: what the last one kept is the file's like any value.
  keptTheirs_.erase(recno_);
  FieldWrites writes(values.begin(), values.end());
  editCurrent(writes, &bases);
  settle();
  CommitResult r;
  if (buffering_ != Buffering::None && !eof_ && buffer_.count(recno_)) r = commit({recno_}, false, false);
  // The other's values written along with the entry: the caller shows them.
  if (wroteOverOthers_ && !eof_) othersInRecno_ = recno_;
  if (wroteOverOthers_ && !eof_ && !r.merged.contains(recno_)) r.merged.push_back(recno_);
  wroteOverOthers_ = false;
  return r;
}

void WorkArea::rebase() {
  settle();
  othersInRecno_ = 0;
  if (eof_) return;
  const int r = recno_;
  if (r > 0) {
    if (store_->rereadRow(r)) {
      if (!buffer_.count(r)) rekey(r);
      rowsChanged();
      notifySiblings(r);
    }
    auto it = buffer_.find(r);
    if (it != buffer_.end()) {
      // The fields this area did not change follow the file.
      const Row disk = store_->read(r);
      Buffered& b = it->second;
      for (int i = 0; i < b.current.values.size() && i < disk.values.size(); ++i)
        if (sameValue(b.current.values[i], b.original.values[i]))
          b.current.values[i] = b.original.values[i] = disk.values[i];
      if (rekey(r)) rowsChanged();
    }
  }
  seenRecno_ = r;
  seen_ = rowAt(r);
  ++seenGen_;
}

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
    EvalAt at(evalRecno_, r);
    if (!p(*this)) continue;
    moveTo(r);
    found_ = true;
    return true;
  }
  appendRow(row);
  if (buffering_ != Buffering::None) {
    const CommitResult r = commit({recno_}, false, true);
    if (!r.ok) throw CommitError(store_->name(), r);
  }
  return false;
}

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

void WorkArea::deleteRecord() {
  checkCurrent("DELETE");
  editCurrent({}, nullptr, true);
}

void WorkArea::recall() {
  checkCurrent("RECALL");
  editCurrent({}, nullptr, false);
}

void WorkArea::appendBlank() { appendRow(store_->blankRow()); }

void WorkArea::appendCarry() {
  Row row = currentRow();
  row.deleted = false;
  appendRow(row);
}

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
  leaveRow(p);
  --nextPending_;
  buffer_.emplace(p, Buffered{store_->blankRow(), row, {}, {}, 0});
  pending_.push_back(p);
  rekey(p);
  rowsChanged();
  topPending_ = false;
  recno_ = p;
  eof_ = bof_ = false;
}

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

std::shared_ptr<Cursor> WorkArea::copyStructure(const QString& cursorName) const {
  return Cursor::create(cursorName, store_->fields());
}

// ---- indexes ----

QByteArray WorkArea::keyFor(const Index& ix, int recno) const {
  auto it = buffer_.find(recno);
  if (it != buffer_.end()) {
    const Row& row = it->second.current;
    return ix.expr().key([&](int f) { return row.values.value(f); });
  }
  return ix.expr().key([&](int f) { return store_->readField(recno, f); });
}

bool WorkArea::rekey(int recno) const {
  bool moved = false;
  for (size_t i = 0; i < tags_.size(); ++i) {
    Index& ix = *tags_[i];
    if (ix.built() && ix.set(recno, keyFor(ix, recno)) && int(i) == order_) moved = true;
  }
  return moved;
}

const Index& WorkArea::orderTag() const {
  Index& ix = *tags_[size_t(order_)];
  if (!ix.built()) buildTag(ix);
  return ix;
}

void WorkArea::dropKey(int recno) const {
  for (auto& ix : tags_) ix->remove(recno);
}

void WorkArea::buildTag(Index& ix) const {
  const int phys = store_->recordCount();
  std::vector<int> recnos;
  std::vector<QByteArray> keys;
  recnos.reserve(size_t(phys) + pending_.size());
  keys.reserve(size_t(phys) + pending_.size());
  for (int r = 1; r <= phys; ++r) {
    recnos.push_back(r);
    keys.push_back(keyFor(ix, r));
  }
  for (int r : pending_) {
    recnos.push_back(r);
    keys.push_back(keyFor(ix, r));
  }
  ix.build(std::move(recnos), std::move(keys));
}

void WorkArea::rebuildTags() const {
  knownCount_ = store_->recordCount();
  for (auto& ix : tags_) ix->discard();
  rowsChanged();
}

void WorkArea::sync() const {
  const int n = store_->recordCount();
  if (n == knownCount_) return;
  rowsChanged();
  // Many new rows: one sort is cheaper than inserting them one by one.
  if (n < knownCount_ || n - knownCount_ > 64 + knownCount_ / 16) {
    rebuildTags();
    return;
  }
  for (int r = knownCount_ + 1; r <= n; ++r) rekey(r);
  knownCount_ = n;
}

void WorkArea::addTag(const TagDef& tag) {
  auto ix = std::make_unique<Index>(tag, store_->fields(), store_->name());
  settle();
  sync();
  ix->discard();
  rowsChanged();
  for (size_t i = 0; i < tags_.size(); ++i) {
    if (tags_[i]->def().name.compare(tag.name, Qt::CaseInsensitive) == 0) {
      tags_[i] = std::move(ix);
      return;
    }
  }
  tags_.push_back(std::move(ix));
}

void WorkArea::indexOn(const QString& expression, const QString& tag, bool descending) {
  addTag(TagDef{tag, expression, descending});
  setOrder(tag);
  if (tag.isEmpty()) {
    for (size_t i = 0; i < tags_.size(); ++i)
      if (tags_[i]->def().name.isEmpty()) order_ = int(i);
  }
}

void WorkArea::setOrder(const QString& tag) {
  settle();
  rowsChanged();
  if (tag.isEmpty()) {
    order_ = -1;
    return;
  }
  for (size_t i = 0; i < tags_.size(); ++i) {
    if (tags_[i]->def().name.compare(tag, Qt::CaseInsensitive) == 0) {
      order_ = int(i);
      return;
    }
  }
  throw Error(store_->name(), QStringLiteral("Index tag is not found: %1").arg(tag));
}

QString WorkArea::order() const { return order_ >= 0 ? tags_[size_t(order_)]->def().name : QString(); }

QStringList WorkArea::tags() const {
  QStringList out;
  for (const auto& ix : tags_)
    if (!ix->def().name.isEmpty()) out << ix->def().name;
  return out;
}

bool WorkArea::seek(const Value& key) {
  if (order_ < 0) throw Error(store_->name(), QStringLiteral("No index order set"));
  QByteArray s;
  try {
    s = tags_[size_t(order_)]->expr().keyOf(key);
  } catch (const Error& e) {
    throw Error(store_->name(), e.message());
  }
  revalidate();
  return seekKey(s);
}

bool WorkArea::seekKey(const QByteArray& s) {
  if (order_ < 0) throw Error(store_->name(), QStringLiteral("No index order set"));
  sync();
  const Index& ix = orderTag();
  for (int pos = ix.lowerBound(s); ix.matches(pos, s); ++pos) {
    int r = ix.recnoAt(pos);
    if (visible(r)) {
      moveTo(r);
      found_ = true;
      return true;
    }
  }
  found_ = false;
  if (near_) {
    for (int pos = ix.lowerBound(s); pos < ix.size(); ++pos) {
      if (visible(ix.recnoAt(pos))) {
        moveTo(ix.recnoAt(pos));
        return false;
      }
    }
  }
  setEof();
  return false;
}

void WorkArea::refresh() {
  // A GO TOP still waiting stands where it would have stood before.
  settle();
  settleSiblings();
  store_->refresh();
  rebuildTags();
}

void WorkArea::revalidate() {
  settle();
  settleSiblings();
  if (store_->revalidate()) rebuildTags();
}

// ---- locate ----

bool WorkArea::locate(const Predicate& p) {
  locate_ = p;
  revalidate();
  sync();
  return locateFrom(first());
}

bool WorkArea::continueLocate() {
  if (!locate_) throw Error(store_->name(), QStringLiteral("CONTINUE without LOCATE"));
  settle();
  sync();
  return locateFrom(eof_ ? 0 : next(recno_));
}

bool WorkArea::locateFrom(int r) {
  for (; r; r = next(r)) {
    if (!visible(r)) continue;
    EvalAt at(evalRecno_, r);
    if (locate_(*this)) break;
  }
  if (r) {
    moveTo(r);
    found_ = true;
  } else {
    setEof();
    found_ = false;
  }
  return found_;
}

// ---- buffering ----

void WorkArea::setBuffering(Buffering b) {
  if (b == buffering_) return;
  if (modified())
    throw Error(store_->name(), QStringLiteral("Buffering cannot change while changes are buffered"));
  buffering_ = b;
}

int WorkArea::commitOne(int recno, bool force, bool underTableLock, CommitResult& res) {
  auto it = buffer_.find(recno);
  if (it == buffer_.end()) return recno;
  Buffered& b = it->second;
  // A store that is a server's view refuses with its own errors: any of
  // them leaves the row buffered and the commit failed, never thrown past it.
  auto refused = [&](const std::exception& e) {
    res.failed.push_back(recno);
    res.errors.push_back(QString::fromStdString(e.what()));
    res.ok = false;
    return recno;
  };
  if (recno < 0) {  // a pending append
    int r = 0;
    try {
      r = store_->append(b.current);
    } catch (const std::exception& e) {
      return refused(e);
    }
    buffer_.erase(it);
    pending_.erase(std::find(pending_.begin(), pending_.end(), recno));
    dropKey(recno);
    rowsChanged();
    sync();
    if (recno_ == recno) recno_ = r;
    committedAppends_[recno] = r;
    res.appended.push_back({recno, r});
    ++res.written;
    notifySiblings(r);
    return r;
  }
  // A field a person's entry writes is judged against the file also where
  // it holds what the buffer first read: typed again over another's change.
  auto entered = [&](int i) { return entering.area == this && entering.has(this, recno, i + 1); };
  const bool entry = entering.area == this && entering.recno == recno && !entering.fields.empty();
  if (sameRow(b.current, b.original) && !entry) {
    buffer_.erase(it);
    return recno;
  }
  settleSiblings();
  std::map<int, Decision> decided;
  for (;;) {
    FieldClash clash;
    bool ask = false;
    {
      RecordLock lock(*store_, recno, !underTableLock);
      if (!lock.held) {
        res.lockFailed.push_back(recno);
        res.ok = false;
        return recno;
      }
      try {
        const Row disk = store_->readFresh(recno);
        bool reread = false;
        if (disk.deleted && b.current.deleted == b.original.deleted && heldDeleted(*store_, recno, reread)) {
          // Deleted elsewhere: a forced commit would write into a deleted row,
          // and a kept buffer would fail every later commit. The edits go.
          res.deleted.push_back(recno);
          res.ok = false;
          buffer_.erase(it);
          rekey(recno);
          rowsChanged();
          notifySiblings(recno);
          return recno;
        }
        // The fields this area changed go over the row as it is now, each
        // where the file still holds what this area changed it from; the
        // other workstation's change of any other field stays.
        Row merged = disk;
        QList<CommitResult::Clash> clashes;
        std::vector<int> mine;
        for (int i = 0; i < merged.values.size() && i < b.current.values.size(); ++i) {
          const Value& v = b.current.values[i];
          if (sameValue(v, b.original.values.value(i)) && !entered(i)) {
            if (!sameValue(disk.values[i], v) && !ownValueAt(recno, i, disk.values[i])) StepWrites::markStale();
            continue;
          }
          const auto given = b.bases.find(i);
          const Value base = given != b.bases.end() ? given->second : b.original.values.value(i);
          const Value& d = disk.values[i];
          const auto dec = decided.find(i);
          if (const Resolve* a = force ? nullptr
                                       : entryAnswer(this, recno, i, disk.values.value(entering.askedPos - 1))) {
            if (*a == Resolve::Mine) {
              merged.values[i] = v;
              mine.push_back(i);
            }
          } else if (force || sameValue(d, base) || sameValue(d, v) || ownValueAt(recno, i, d)) {
            merged.values[i] = v;
            mine.push_back(i);
          } else if (dec != decided.end() && sameValue(dec->second.theirs, d)) {
            if (dec->second.answer == Resolve::Mine) {
              merged.values[i] = v;
              mine.push_back(i);
            }
          } else {
            clashes.push_back({recno, store_->fields()[i].name, d});
            if (!ask) clash = {this, recno, i + 1, base, v, d};
            ask = true;
          }
        }
        if (b.current.deleted != b.original.deleted) merged.deleted = b.current.deleted;
        if (ask && !keptSilently(clash) && !clashHandler()) {
          // Nobody to ask: the row stays buffered for the caller to offer.
          res.conflicts.push_back(recno);
          res.clashes += clashes;
          res.ok = false;
          return recno;
        }
        if (!ask) {
          store_->write(recno, merged);
          wrote(recno, merged, disk);
          for (int i : mine) noteBase(recno, i, merged.values[i]);
          bool carried = false;
          for (int i = 0; i < merged.values.size() && i < b.current.values.size(); ++i) {
            if (sameValue(merged.values[i], b.current.values[i])) continue;
            // A change of this area's that the file did not take: the other's, kept at No.
            if (!sameValue(b.current.values[i], b.original.values.value(i)))
              noteKeptTheirs(recno, i, merged.values[i]);
            carried = carried || !ownValueAt(recno, i, merged.values[i]);
          }
          if (carried) res.merged.push_back(recno);
          break;
        }
      } catch (const std::exception& e) {
        return refused(e);
      }
    }
    // The user is asked with no lock held: the other workstation may store
    // again meanwhile, and the file is read again after the answer.
    const bool letGo = underTableLock && tableLockHeld_ && !keptSilently(clash);
    if (letGo) store_->unlockTable();
    bool asked = false;
    const Resolve r = resolveClash(clash, Resolve::Theirs, asked);
    decided[clash.pos - 1] = {clash.theirs, r};
    if (asked) noteEntryAnswer(clash, r);
    // The question's own loop may have committed or dropped the row.
    if (!buffer_.count(recno)) return recno;
    if (letGo && !store_->lockTable()) {
      tableLockHeld_ = false;
      res.lockFailed.push_back(recno);
      res.ok = false;
      return recno;
    }
  }
  buffer_.erase(it);
  // The row written may carry the other workstation's keys.
  if (rekey(recno)) rowsChanged();
  ++res.written;
  notifySiblings(recno);
  return recno;
}

std::vector<int> WorkArea::bufferedRows() const {
  std::vector<int> rows;
  for (const auto& [r, b] : buffer_) rows.push_back(r);
  return rows;
}

CommitResult WorkArea::commit(std::vector<int> rows, bool force, bool underTableLock) {
  // Rows on disk in record order, then appended rows in the order they were appended.
  std::sort(rows.begin(), rows.end());
  std::vector<int> ordered(std::upper_bound(rows.begin(), rows.end(), 0), rows.end());
  for (int r : pending_)
    if (std::binary_search(rows.begin(), rows.end(), r)) ordered.push_back(r);
  CommitResult res;
  for (int r : ordered) commitOne(r, force, underTableLock, res);
  return res;
}

CommitResult WorkArea::tableUpdate(bool force) { return commit(bufferedRows(), force, false); }

CommitResult WorkArea::tableUpdateLocked(bool force, int retries) {
  if (!store_->lockTable(retries)) {
    CommitResult res;
    res.ok = false;
    res.lockRefused = true;
    return res;
  }
  tableLockHeld_ = true;
  struct Unlock {
    WorkArea& a;
    ~Unlock() {
      if (a.tableLockHeld_) a.store_->unlockTable();
      a.tableLockHeld_ = false;
    }
  } unlock{*this};
  return commit(bufferedRows(), force, true);
}

CommitResult WorkArea::commitRow(bool force) {
  settle();
  if (eof_ || !buffer_.count(recno_)) return {};
  return commit({recno_}, force, false);
}

void WorkArea::tableRevert(bool allRows) {
  settle();
  rowsChanged();
  std::vector<int> rows;
  if (allRows) rows = bufferedRows();
  else if (!eof_ && buffer_.count(recno_)) rows.push_back(recno_);
  bool lostCurrent = false;
  for (int r : rows) {
    buffer_.erase(r);
    if (r < 0) {  // a pending append goes altogether
      pending_.erase(std::find(pending_.begin(), pending_.end(), r));
      dropKey(r);
      lostCurrent |= r == recno_;
    } else {
      rekey(r);
    }
  }
  if (lostCurrent) goBottom();
  else if (eof_) recno_ = reccount() + 1;
}

FieldState WorkArea::fieldState(int pos) const {
  if (pos != 0) field(pos);
  settle();
  if (eof_) return FieldState::Unchanged;
  auto it = buffer_.find(recno_);
  if (it == buffer_.end()) return FieldState::Unchanged;
  const Buffered& b = it->second;
  const bool changed = pos == 0 ? b.current.deleted != b.original.deleted
                                : !sameValue(b.current.values[pos - 1], b.original.values[pos - 1]);
  if (recno_ < 0) return changed ? FieldState::AppendedChanged : FieldState::AppendedUnchanged;
  return changed ? FieldState::Changed : FieldState::Unchanged;
}

FieldState WorkArea::fieldState(const QString& name) const { return fieldState(indexOfField(name) + 1); }

QList<int> WorkArea::modifiedRows() const {
  QList<int> out;
  for (const auto& [r, b] : buffer_)
    if (r > 0 && !sameRow(b.current, b.original)) out << r;
  for (int r : pending_) out << r;
  return out;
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
  if (recno > 0 && !buffer_.count(recno)) rekey(recno);
}

void WorkArea::storeReset() {
  committedAppends_.clear();
  ownWrites_.clear();
  ownDeletions_.clear();
  seenRecno_ = 0;
  ++seenGen_;
  rebuildTags();
  recno_ = 1;
  goTop();
}

}  // namespace xb
