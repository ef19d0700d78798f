#pragma once
// For the inspection screens' tests: a started plant, rows written as another
// workstation would, and typing into a form's boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <map>

#include "frame/baseform.h"
#include "frame/test_screen.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace inspection::testing {

using Values = std::map<QString, QVariant>;

struct InspectionPlant : shell::testing::Plant {
  InspectionPlant() { start(); }

  void addRowTo(const QString& container, const QString& table, const Values& values) {
    auto t = xb::Container::open(schema::containerPath(data(), container)).openTable(table);
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = values.find(t->fields()[i].name.toUpper()); it != values.end()) row.values[i] = it->second;
    t->append(row);
  }
  void addRow(const QString& table, const Values& values) { addRowTo(schema::kTestContainer, table, values); }
  // A mix of MDESIGN; the open area 50 reads it again.
  void addMix(const QString& series, int code, double utw, double water = 0) {
    addRowTo(schema::kMixContainer, "MDESIGN",
             {{"MSX", series}, {"CODE", double(code)}, {"UTW", utw}, {"WATER", water}});
    if (xb::WorkArea* md = rt->session().area(50)) md->refresh();
  }
  void addAdmixtures(int n) {
    for (int k = 1; k <= n; ++k)
      addRowTo(schema::kMasterContainer, "HONHWA",
               {{"CODE", QString::number(k).rightJustified(4, QLatin1Char('0'))}, {"NAME", QStringLiteral("혼화제%1").arg(k)}});
  }
  QVariant stored(const QString& table, const QString& field, int recno = 1) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    return t->read(recno).values[t->fieldIndex(field)];
  }
  int rows(const QString& table) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    return t->recordCount();
  }
};

using shell::testing::openShown;

// Types into a box and leaves it for `away`.
using frame::testing::type;

}  // namespace inspection::testing
