#pragma once
// For the field mix screens' tests: a plant with the standard mix table,
// two admixture products and the documents of one form's table.
#include <gtest/gtest.h>

#include <map>

#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace fieldmix {
namespace {

using Values = std::map<QString, QVariant>;

void appendTo(const QString& file, const QString& table, const Values& v) {
  auto t = xb::Container::open(file).openTable(table);
  xb::Row row = t->blankRow();
  for (int i = 0; i < t->fields().size(); ++i)
    if (auto it = v.find(t->fields()[i].name.toLower()); it != v.end()) row.values[i] = it->second;
  t->append(row);
}

// A mix of the standard mix table open in `md`, written at once.
inline void addMixRow(xb::WorkArea& md, const QString& series, double code, const std::map<QString, double>& q) {
  md.appendBlank();
  md.replace("MSX", series);
  md.replace("CODE", code);
  for (const auto& [f, v] : q) md.replace(f, v);
  if (md.buffering() != xb::Buffering::None) md.tableUpdate(false);
}

struct FieldMixPlant : shell::testing::Plant {
  explicit FieldMixPlant(const QList<Values>& docs, const QString& form = "HJBHAP") : form_(form) {
    for (const Values& d : docs) appendTo(kdbf(), form, d);
    const QString sdbf = schema::containerPath(data(), schema::kMasterContainer);
    appendTo(sdbf, "HONHWA", {{"code", "0001"}, {"name", "감수제A"}});
    appendTo(sdbf, "HONHWA", {{"code", "0002"}, {"name", "고성능B"}});
    start();
    addMix("1", 7, {{"G25", 1000}, {"SAND", 800}, {"CEMENT", 320}, {"WATER", 160}, {"ADM", 3.2}, {"WC", 50},
                    {"SA", 44.4}});
    addMix("1", 8, {{"G19", 1000}, {"SAND", 800}, {"WATER", 160}});  // no G1 nor G2: a mortar to the form
  }
  void addMix(const QString& series, double code, const std::map<QString, double>& q) { addMixRow(area(50), series, code, q); }
  double stored(int recno, const QString& field) {
    auto t = xb::Container::open(kdbf()).openTable(form_);
    return t->read(recno).values[t->fieldIndex(field)].toDouble();
  }
  QString storedText(const QString& file, const QString& table, int recno, const QString& field) {
    auto t = xb::Container::open(file).openTable(table);
    return t->read(recno).values[t->fieldIndex(field)].toString().trimmed();
  }
  QString form_;
};

}  // namespace
}  // namespace fieldmix
