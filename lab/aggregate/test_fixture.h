#pragma once
// For the aggregate screens' tests: a started plant with aggregate kinds, and
// rows written into the test-record tables as another workstation would.
#include <gtest/gtest.h>

#include <QApplication>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "shell/test_plant.h"

namespace aggregate::testing {

using Values = std::map<QString, QVariant>;

struct Kind {
  const char* code;
  const char* name;
  QList<int> upper, lower;  // by sieve position
};

// A row of `table` with its number and the given fields; the supplier is set.
inline void addRow(shell::testing::Plant& p, const QString& table, const QString& docuno, const Values& values) {
  auto t = xb::Container::open(p.kdbf()).openTable(table);
  xb::Row row = t->blankRow();
  for (int i = 0; i < t->fields().size(); ++i) {
    const QString name = t->fields()[i].name.toUpper();
    if (name == "DOCUNO") row.values[i] = docuno;
    if (name == "NAP") row.values[i] = QStringLiteral("동해골재");
    if (auto it = values.find(name); it != values.end()) row.values[i] = it->second;
  }
  t->append(row);
}

// A started plant whose JONG holds `kinds`.
struct KindPlant : shell::testing::Plant {
  explicit KindPlant(const QList<Kind>& kinds) {
    start();
    xb::WorkArea& jong = area(4);
    for (const Kind& k : kinds) {
      jong.appendBlank();
      jong.replace("code", QString::fromLatin1(k.code));
      jong.replace("name", QString::fromUtf8(k.name));
      for (int i = 0; i < k.upper.size(); ++i) {
        jong.replace("SA" + QString::number(i + 1), k.upper[i]);
        jong.replace("HA" + QString::number(i + 1), k.lower[i]);
      }
    }
    if (!jong.tableUpdate(false).ok) throw std::runtime_error("JONG not written");
  }

  void addRow(const QString& table, const QString& docuno, const Values& values) {
    testing::addRow(*this, table, docuno, values);
  }

  // A field as another reader of the table sees it.
  double stored(const QString& table, const QString& field, int recno = 1) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    return t->read(recno).values[t->fieldIndex(field)].toDouble();
  }
};

using shell::testing::openShown;

}  // namespace aggregate::testing
