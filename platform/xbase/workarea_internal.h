#pragma once
// What the work area's sources share: values compared as a field holds
// them, a record lock for a scope, the entry a person is making, and the row
// a condition is tested on.
#include <algorithm>
#include <vector>

#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"

namespace xb::workarea_internal {

inline bool sameValue(const Value& x, const Value& y) {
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

// Whether the store holds the row deleted, read from the file again first
// (`reread` says whether that changed what reads are served from). A
// server's view answers a row it cannot single out as deleted in its fresh
// read, though it holds it: only a row the store itself holds deleted is one
// another workstation deleted.
inline bool heldDeleted(Store& s, int recno, bool& reread) {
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
inline Entering entering;

// A clash a form's step resolves by itself: the other's value stays.
inline bool keptSilently(const FieldClash& c) {
  if (!StepWrites::active()) return false;
  return !entering.has(c.area, c.recno, c.pos);
}

// The entry's answer for field `i` (0-based) of the row read as `read`,
// when the entry was already asked about and the file still holds what it
// was asked about.
inline const Resolve* entryAnswer(const WorkArea* a, int recno, int i, const Value& atAsked) {
  if (!entering.answered || !entering.has(a, recno, i + 1)) return nullptr;
  if (!sameValue(atAsked, entering.theirs)) return nullptr;
  return &entering.answer;
}

inline void noteEntryAnswer(const FieldClash& c, Resolve r) {
  if (!entering.has(c.area, c.recno, c.pos)) return;
  entering.answered = true;
  entering.askedPos = c.pos;
  entering.theirs = c.theirs;
  entering.answer = r;
}

struct EvalAt {
  int& slot;
  int saved;
  EvalAt(int& s, int r) : slot(s), saved(s) { slot = r; }
  ~EvalAt() { slot = saved; }
};

// A field's answer, valid while the file still holds the value asked about.
struct Decision {
  Value theirs;
  Resolve answer;
};

}  // namespace xb::workarea_internal
