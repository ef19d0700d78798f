#pragma once
// What the fixture writers of the print checks share: a table of a fresh
// data folder opened alone, a field set by name, and a code list filled.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <stdexcept>

#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace e2e::fixture {

inline std::unique_ptr<xb::DbfTable> open(const QString& data, const char* name) {
  return xb::DbfTable::open(schema::tablePath(data, schema::table(QString::fromLatin1(name))), xb::OpenMode::Exclusive);
}

// An unknown field is the fixture's mistake: it stops the writer.
inline void set(xb::Store& t, xb::Row& r, const QString& field, const QVariant& v) {
  const int i = t.fieldIndex(field);
  if (i < 0) throw std::runtime_error(("no field " + field).toStdString());
  r.values[i] = v;
}

// Rows of a code list: codes 0001, 0002, ... with the names in `field`.
inline void code(xb::Store& t, const QString& field, const QStringList& names) {
  int n = 0;
  for (const QString& name : names) {
    xb::Row r = t.blankRow();
    set(t, r, QStringLiteral("CODE"), QString::number(++n).rightJustified(4, QLatin1Char('0')));
    set(t, r, field, name);
    t.append(r);
  }
}

}  // namespace e2e::fixture
