#pragma once
// For the weighing screens' tests: a started plant with one mix of 2 m3
// batches and typing into a form's boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <map>

#include "frame/baseform.h"
#include "frame/test_screen.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace weighing::testing {

using Values = std::map<QString, QVariant>;

struct WeighingPlant : shell::testing::Plant {
  WeighingPlant() {
    start();
    // G1 500, G2 400, S1 800, C1 300, W1 170, AD1 3 per m3, no moisture.
    addMix("1", 7, {{"G25", 500.0}, {"G40", 400.0}, {"SAND", 800.0}, {"CEMENT", 300.0}, {"WATER", 170.0},
                    {"ADM", 3.0}, {"GMAX", "25"}, {"HCGD", 24.0}, {"SLMP", 150.0}});
  }
  void addRowTo(const QString& container, const QString& table, const Values& values) {
    auto t = xb::Container::open(schema::containerPath(data(), container)).openTable(table);
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = values.find(t->fields()[i].name.toUpper()); it != values.end()) row.values[i] = it->second;
    t->append(row);
  }
  void addMix(const QString& series, int code, Values v) {
    v["MSX"] = series;
    v["CODE"] = double(code);
    addRowTo(schema::kMixContainer, "MDESIGN", v);
    if (xb::WorkArea* md = rt->session().area(50)) md->refresh();
  }
  void addRow(const QString& table, const Values& values) { addRowTo(schema::kTestContainer, table, values); }
  // A batch of mix 7 with its number, volume 2 and its weighed G1.
  void addBatch(const QString& table, const QString& docuno, double g1 = 0) {
    Values v{{"DOCUNO", docuno}, {"MSX", "1"}, {"SNO", 7.0}, {"M3", 2.0}, {"TDATE", QDate(2026, 3, 2)}};
    v[table == u"DONG" ? "GO1" : "G1"] = g1;
    addRow(table, v);
  }
  QVariant stored(const QString& table, const QString& field, int recno = 1) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    return t->read(recno).values[t->fieldIndex(field)];
  }
  QString text(const QString& table, const QString& field, int recno = 1) {
    QString t = stored(table, field, recno).toString();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);  // a text field's padding
    return t;
  }
  int rows(const QString& table) { return xb::Container::open(kdbf()).openTable(table)->recordCount(); }
  QString good2() const { return rt->g().text("good2"); }
  QString nogood2() const { return rt->g().text("nogood2"); }
  // A limit of the tolerance row (area 8 of the open form).
  void setLimit(const QString& field, double v) {
    xb::WorkArea* wa = rt->session().area(8);
    ASSERT_NE(wa, nullptr);
    wa->replace(field, v);
  }
};

using shell::testing::openShown;

// Answers of ui::ScriptedAnswers: Yes (or No) to every question, OK to the rest.
inline ui::Answer yes(const ui::Message& m) {
  return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
}
inline ui::Answer no(const ui::Message& m) { return m.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Ok; }

// Types into a box and leaves it for `away`.
using frame::testing::type;

}  // namespace weighing::testing
