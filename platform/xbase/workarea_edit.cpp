// Writes of the current row's fields and deletion mark: what a write
// changes, a person's entry, and another workstation's change met on the way.
#include "platform/xbase/workarea.h"

#include <algorithm>

#include "platform/num/num.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea_internal.h"

namespace xb {

using namespace workarea_internal;

// ---- where writes meet ----

namespace {

// A value as the file gives it back: a number too wide for its places
// loses them there, so this workstation's own -133.3 reads as -133.
Value asStored(const Field& f, const Value& v) {
  const Value fitted = fitValue(f, v);
  if ((f.type != FieldType::Numeric && f.type != FieldType::Float) || !fitted.isValid()) return fitted;
  return num::val(num::str(fitted.toDouble(), f.width, f.decimals));
}

}  // namespace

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

void WorkArea::deleteRecord() {
  checkCurrent("DELETE");
  editCurrent({}, nullptr, true);
}

void WorkArea::recall() {
  checkCurrent("RECALL");
  editCurrent({}, nullptr, false);
}

}  // namespace xb
