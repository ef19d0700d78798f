#pragma once
// For the batching import's tests: a small DBF table written with its rows,
// values given by field name.
#include <QDir>
#include <QFileInfo>
#include <map>

#include "platform/xbase/dbf.h"

namespace production::batchimport::testing {

using Values = std::map<QString, QVariant>;

inline void appendRows(const QString& path, const QList<Values>& rows) {
  auto t = xb::DbfTable::open(path);
  for (const Values& v : rows) {
    xb::Row r = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = v.find(t->fields()[i].name); it != v.end()) r.values[i] = it->second;
    t->append(r);
  }
}

inline void writeTable(const QString& path, const QList<xb::Field>& fields, const QList<Values>& rows) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  xb::DbfTable::create(path, fields);
  appendRows(path, rows);
}

}  // namespace production::batchimport::testing
