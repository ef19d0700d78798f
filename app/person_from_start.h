// A round of the person widget sweep held to what the same keys give alone
// from the round's own start. The control round typed each value from
// another start: an entry worked back from other figures shown (a pile's
// mass from its share of the total shown) gives other fields from there.
#pragma once

#include <QFileInfo>
#include <cstdio>
#include <functional>
#include <map>

#include "app/person_entry.h"

namespace app::person_testing {

// Whole records as the file holds them, by file and record number: where a
// round started, to put it back there.
using Rows = std::map<std::pair<QString, int>, xb::Row>;

// The records of `formFile`'s row `recno` and of every field of the values.
inline Rows rowsOf(const QString& formFile, int recno, const QList<const Values*>& values) {
  QList<Place> places{Place{formFile, recno, QString()}};
  for (const Values* v : values)
    for (auto it = v->begin(); it != v->end(); ++it) places << placeOf(it.key());
  Rows out;
  for (const Place& p : places) {
    if (out.count({p.file, p.recno}) || !QFileInfo::exists(p.file)) continue;
    auto t = xb::DbfTable::open(p.file);
    if (p.recno >= 1 && p.recno <= t->recordCount()) out[{p.file, p.recno}] = t->read(p.recno);
  }
  return out;
}

// The other workstation writes the records back as they were, each locked
// as a workstation locks it; false where one stayed locked (left as it is).
inline bool otherPutsBack(const Rows& rows) {
  bool ok = true;
  for (const auto& [at, row] : rows) {
    auto t = xb::DbfTable::open(at.first, xb::OpenMode::Shared);
    if (!t->lockRecord(at.second, 20)) {
      ok = false;
      continue;
    }
    t->write(at.second, row);
    t->unlockRecord(at.second);
  }
  return ok;
}

// What the measuring does on the screen.
struct FromStart {
  std::function<bool()> backToStart;  // the rows put back and drawn; false where not
  std::function<int()> alone;         // the value's steps, nobody else at work: its questions
  std::function<int()> again;         // the round played once more: its questions, -1 where the other could not store
  std::function<void(const QString&)> fault;
};

// Where the file after a round differs from `want` (the control round's
// values), the rows are put back to the round's start and the value's steps
// run alone: what the file then holds is the expectation, the widget's own
// field (`own`) held to what was typed all the same. Then the rows are put
// back again and the round played once more, so that what follows sees the
// round's own end. A fault where the round, first or played again, differs
// from the expectation. False where the file held `want`: nothing measured.
inline bool expectedFromStart(const QString& round, const QString& value, const Values& want, const QString& own,
                              int questions, const FromStart& on) {
  Values first;
  bool off = false;
  for (auto it = want.begin(); it != want.end(); ++it) {
    const Place p = placeOf(it.key());
    first.insert(it.key(), onDisk(p.file, p.recno, p.field));
    off = off || !same(first.value(it.key()), it.value());
  }
  if (!off) return false;
  auto holds = [&](const Values& expected, const Values& got, const QString& how) {
    for (auto it = expected.begin(); it != expected.end(); ++it)
      if (!same(got.value(it.key()), it.value()))
        on.fault(QStringLiteral("%1the file holds %2 in %3, not %4").arg(how, said(got.value(it.key())), fieldOf(it.key()), said(it.value())));
  };
  if (!on.backToStart()) {
    std::printf("    %s: the rows could not be put back to measure again\n", qPrintable(round));
    holds(want, first, QString());
    return true;
  }
  if (const int asked = on.alone())
    std::printf("    %s: asked %d times alone from the round's start\n", qPrintable(round), asked);
  Values measured = want;
  for (auto it = want.begin(); it != want.end(); ++it) {
    if (it.key() == own) continue;
    const Place p = placeOf(it.key());
    const QVariant now = onDisk(p.file, p.recno, p.field);
    measured.insert(it.key(), now);
    if (!same(now, it.value()))
      std::printf("    %s: measured again from its start, %s alone gives %s %s (the control round %s)\n", qPrintable(round),
                  qPrintable(value), qPrintable(p.field), qPrintable(said(now)), qPrintable(said(it.value())));
  }
  if (!on.backToStart()) {
    std::printf("    %s: the rows could not be put back to play it again\n", qPrintable(round));
    holds(measured, first, QString());
    return true;
  }
  const int asked = on.again();
  if (asked != questions)
    std::printf("    %s: played again, asked %d times (the first time %d)\n", qPrintable(round), asked, questions);
  Values replayed;
  for (auto it = measured.begin(); it != measured.end(); ++it) {
    const Place p = placeOf(it.key());
    replayed.insert(it.key(), onDisk(p.file, p.recno, p.field));
  }
  holds(measured, first, QString());
  // Told once a field: where the first play held it, the second tells.
  Values heldFirst;
  for (auto it = measured.begin(); it != measured.end(); ++it)
    if (same(first.value(it.key()), it.value())) heldFirst.insert(it.key(), it.value());
  holds(heldFirst, replayed, QStringLiteral("played again from its start, "));
  return true;
}

}  // namespace app::person_testing
