#pragma once
// For the property tests' computations: one document of a test table in an
// in-memory work area, and water tables of chosen rows.
#include <map>
#include <memory>

#include "lab/aggregate/water.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace aggregate::testing {

struct Record {
  std::shared_ptr<xb::Cursor> rows;
  xb::WorkArea doc;
  explicit Record(const char* table, const std::map<QString, QVariant>& values = {})
      : rows(xb::Cursor::create(QString::fromLatin1(table), schema::table(QString::fromLatin1(table)).fields)),
        doc(rows, QString::fromLatin1(table)) {
    doc.appendBlank();
    set(values);
  }
  void set(const std::map<QString, QVariant>& values) {
    for (const auto& [k, v] : values) doc.replace(k, v);
  }
  double operator[](const char* field) const { return doc.get(QString::fromLatin1(field)).toDouble(); }
};

// Rows at every whole degree from..to, each of density 0.9982 at 20 degrees
// and 1 - degree / 10000 elsewhere, so that a result names its row.
inline QList<WaterRow> degrees(int from, int to) {
  QList<WaterRow> rows;
  for (int t = from; t <= to; ++t) rows.push_back({double(t), t == 20 ? 0.9982 : 1 - t / 10000.0});
  return rows;
}

}  // namespace aggregate::testing
