#pragma once
// For the concrete screens' tests: a started plant, rows written into the
// test-record and master tables as another workstation would, and a form
// opened as the menu opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <map>
#include <memory>

#include "frame/baseform.h"
#include "frame/test_screen.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace concrete::testing {

using Values = std::map<QString, QVariant>;

struct ConcretePlant : shell::testing::Plant {
  ConcretePlant() { start(); }

  // A row of a KVQC_KDBF table with the given fields (names in upper case).
  void addRow(const QString& table, const Values& values) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = values.find(t->fields()[i].name.toUpper()); it != values.end()) row.values[i] = it->second;
    t->append(row);
  }
  void addAdmixtures(int n) {
    auto t = xb::Container::open(schema::containerPath(data(), schema::kMasterContainer)).openTable("HONHWA");
    for (int k = 1; k <= n; ++k) {
      xb::Row row = t->blankRow();
      row.values[0] = QString::number(k).rightJustified(4, QLatin1Char('0'));
      row.values[1] = QStringLiteral("혼화제%1").arg(k);
      t->append(row);
    }
  }
  // A field as another reader of the table sees it.
  QVariant stored(const QString& table, const QString& field, int recno = 1) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    return t->read(recno).values[t->fieldIndex(field)];
  }
  // Another workstation deletes a row of a KVQC_KDBF table.
  void deleteElsewhere(const QString& table, int recno) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    xb::Row row = t->read(recno);
    row.deleted = true;
    t->write(recno, row);
  }
  QVariant storedMaster(const QString& table, const QString& field, int recno) {
    auto t = xb::Container::open(schema::containerPath(data(), schema::kMasterContainer)).openTable(table);
    return t->read(recno).values[t->fieldIndex(field)];
  }
};

using shell::testing::openShown;

// Types into a box and leaves it for `away`.
using frame::testing::type;

}  // namespace concrete::testing
