// Buffered edits and their commit: each row written where the file still
// holds what it was changed from, clashes asked about, and reverts.
#include "platform/xbase/workarea.h"

#include <algorithm>

#include "platform/xbase/workarea_internal.h"

namespace xb {

using namespace workarea_internal;

namespace {

bool sameRow(const Row& a, const Row& b) {
  if (a.deleted != b.deleted || a.values.size() != b.values.size()) return false;
  for (int i = 0; i < a.values.size(); ++i)
    if (!sameValue(a.values[i], b.values[i])) return false;
  return true;
}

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

}  // namespace xb
