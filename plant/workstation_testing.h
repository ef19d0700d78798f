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
#include <functional>

#include "frame/boxes.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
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

// What a person types into a box of the document to store something there,
// and whether the file's value is it: a day into a date box, a number into
// a number's box, figures into a box of text.
struct Entry {
  QString field;
  QString keys;
  std::function<bool(const QVariant&)> stored;
};
inline Entry entryFor(const QWidget* box) {
  frame::Binding b;
  if (auto* i = qobject_cast<const frame::InputBox*>(box)) b = i->binding();
  if (auto* d = qobject_cast<const frame::DateBox*>(box)) b = d->binding();
  const xb::WorkArea* wa = b.bound() ? b.area() : nullptr;
  const int pos = wa ? wa->fieldPos(b.field) : 0;
  if (!pos) return {};
  switch (wa->field(pos).type) {
    case xb::FieldType::Date:
      return {b.field, QStringLiteral("20260305"), [](const QVariant& v) { return v.toDate() == QDate(2026, 3, 5); }};
    case xb::FieldType::Character:
    case xb::FieldType::Memo:
      return {b.field, QStringLiteral("12"), [](const QVariant& v) { return v.toString().contains(QStringLiteral("12")); }};
    default:
      return {b.field, QStringLiteral("12"), [](const QVariant& v) { return v.toDouble() == 12; }};
  }
}

}  // namespace plant::testing
