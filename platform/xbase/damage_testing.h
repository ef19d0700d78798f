#pragma once
// For tests: bytes written straight over a field of a table file, as a damaged
// disk or another program would leave them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/xbase/dbf.h"

namespace xb::testing {

// Writes `bytes` (cut or padded with blanks to the field's width) over field
// `field` of record `recno`.
inline void damageField(const QString& table, int recno, const QString& field, const QByteArray& bytes) {
  int offset = 1, width = 0;
  {
    auto t = xb::DbfTable::open(table);
    for (const xb::Field& f : t->fields()) {
      if (f.name.compare(field, Qt::CaseInsensitive) == 0) {
        width = f.width;
        break;
      }
      offset += f.width;
    }
  }
  QFile f(table);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  const QByteArray head = f.read(12);
  const int headerLength = uchar(head[8]) | uchar(head[9]) << 8, recordLength = uchar(head[10]) | uchar(head[11]) << 8;
  ASSERT_TRUE(f.seek(headerLength + qint64(recno - 1) * recordLength + offset));
  f.write(bytes.leftJustified(width, ' ', true));
}

}  // namespace xb::testing
