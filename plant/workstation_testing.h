#pragma once
// For the plant screens' tests: another workstation is another process that
// writes one row of a table file (fields by name, or its deletion mark) while
// this one shows it; and a person's keys, one at a time, to whatever has the
// focus at that moment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"

namespace plant::testing {

// The other workstation writes `values` into record `recno` of the table
// file `path` under the record's lock, in a process of its own.
inline void otherWrites(const QString& path, int recno, const QList<QPair<QString, QVariant>>& values) {
  const pid_t pid = xb::testing::spawn([&] {
    auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
    if (!t->lockRecord(recno)) return 3;
    xb::Row r = t->readFresh(recno);
    for (const auto& [name, v] : values) {
      const int i = t->fieldIndex(name);
      if (i < 0) return 4;
      r.values[i] = v;
    }
    t->write(recno, r);
    t->unlockRecord(recno);
    t->flush();
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(pid), 0) << path.toStdString();
}

// The other workstation appends a row with `values` (the rest blank).
inline void otherAppends(const QString& path, const QList<QPair<QString, QVariant>>& values) {
  const pid_t pid = xb::testing::spawn([&] {
    auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
    xb::Row r = t->blankRow();
    for (const auto& [name, v] : values) {
      const int i = t->fieldIndex(name);
      if (i < 0) return 4;
      r.values[i] = v;
    }
    t->append(r);
    t->flush();
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(pid), 0) << path.toStdString();
}

// The other workstation marks record `recno` deleted.
inline void otherDeletes(const QString& path, int recno) {
  const pid_t pid = xb::testing::spawn([&] {
    auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
    if (!t->lockRecord(recno)) return 3;
    t->setDeleted(recno, true);
    t->unlockRecord(recno);
    t->flush();
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(pid), 0) << path.toStdString();
}

// A field of a record as the file holds it now.
inline QVariant onFile(const QString& path, int recno, const QString& field) {
  auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
  return t->readFresh(recno).values.value(t->fieldIndex(field));
}

// Each key to the widget that has the focus when it is pressed (the active
// modal window when nothing has); Qt::Key_Tab and the like by code.
inline void keys(const QString& text) {
  for (QChar c : text) {
    QWidget* to = QApplication::focusWidget();
    if (!to) to = QApplication::activeModalWidget();
    if (!to) return;
    if (c == QLatin1Char('\t'))
      QTest::keyClick(to, Qt::Key_Tab);
    else if (c == QLatin1Char('\n'))
      QTest::keyClick(to, Qt::Key_Return);
    else
      QTest::keyClick(to, c.toLatin1());
    QApplication::processEvents();
  }
}

}  // namespace plant::testing
