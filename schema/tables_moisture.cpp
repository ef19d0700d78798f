// The tables of the surface moisture logs and of the sand moisture check.
// (PYO, the older sand log, sits with the weighing records that list it.)
#include "schema/table_parts.h"

namespace schema {

namespace {

// The slot fields of the daily log, slot 1 first within each family.
QList<Field> logSlots() {
  const Field time = C("", 5), mass = N("", 7, 1), density = N("", 5, 2), percent = N("", 6, 1);
  QList<Field> f;
  f += numbered("TIME", 1, 12, time);
  for (const char* p : {"AX", "HY"}) f += numbered(p, 1, 12, percent);
  for (const char* p : {"BX", "CX", "DX"}) f += numbered(p, 1, 12, mass);
  f += numbered("BI", 1, 12, density);
  f += numbered("P", 1, 12, percent);
  f += numbered("GTIME", 1, 8, time);
  for (const char* p : {"GAX", "GHY"}) f += numbered(p, 1, 8, percent);
  for (const char* p : {"GBX", "GCX"}) f += numbered(p, 1, 8, mass);
  f += numbered("GDX", 1, 8, density);
  f += numbered("GP", 1, 8, percent);
  f += numbered("JTIME", 1, 10, time);
  for (const char* p : {"JAX", "JBX", "CHO"}) f += numbered(p, 1, 10, mass);
  f += numbered("JP", 1, 10, percent);
  return f;
}

}  // namespace

void addMoistureTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  t.push_back({K, {}, "PYO1",
               testHeader() + QList<Field>{C("GOMAN", 20), C("BINDO", 20), N("HON", 1), C("BIGO", 100)} + logSlots(),
               {},
               "header as L_CONTROL; times C5 (mask XX:XX); masses N7.1 (grams to 0.1, which the reverse entry "
               "draws to), densities N5.2, moisture and rates N6.1 (the results are kept to one decimal); HON N1 "
               "(1 SSD basis, 2 wet); BIGO C100"});
  t.push_back({K, {}, "PYO11", {C("DOCUNO", 10), D("TDATE")}, {}, "one row per log document, by DOCUNO"});

  // The sand moisture check: the masses at 3, 6, 9 and 12 % surface moisture.
  t.push_back({K, {}, "PYOCHK", testHeader() + like(N("", 7, 2), {"SS1", "SS2", "SS3", "SS4"}), {},
               "header as L_CONTROL; SS1..SS4 N7.2 (mask 9999.99), grams of sample and water"});
  // Its chart: one row, the document charted and two chart objects.
  Field chartObject{QStringLiteral("GEN1"), FieldType::Memo, 4, 0};
  chartObject.binary = true;
  Field second = chartObject;
  second.name = QStringLiteral("GEN2");
  t.push_back({{}, "GRDBF", "PYOCHK1", {C("DOCUNO", 10), chartObject, second}, {},
               "one row: DOCUNO of the charted document; GEN1, GEN2 binary memos holding the chart objects"});
}

}  // namespace schema
