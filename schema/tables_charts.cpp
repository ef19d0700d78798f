// The tables of the control charts (XRSCHART, XRSCHART1).
#include "schema/table_parts.h"

namespace schema {

namespace {

QList<Field> chartHeaderFields() {
  return testHeader() + QList<Field>{D("GG1"),       D("GG2"),       C("GY", 20),    C("PJ", 10),    C("CJ", 5),
                                     N("UL", 7, 2),  N("LL", 7, 2),  C("GI", 10),    C("SK", 10),    C("SG", 10),
                                     N("NNUM1", 1),  N("NNUM2", 1),  N("GESU1", 4, 2), N("GESU2", 4, 2),
                                     N("ED", 5),     C("GU", 10),    C("JA", 10),    N("USE_CHK", 1)};
}

QList<Field> generatedFields() {
  return QList<Field>{C("DOCUNO", 10), D("TDATE"), C("G", 20)} + numbered("SS28", 1, 3, N("", 6, 1));
}

}  // namespace

void addChartTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  t.push_back({K, {}, "XRSCHART", chartHeaderFields(), {},
               "the test header; GY C20 (a designation or a word), PJ C10, CJ C5, UL/LL N7.2, GI/SK/SG C10 as "
               "typed, NNUM1/NNUM2 N1, GESU1/GESU2 N4.2 (9.99), ED N5, GU/JA C10, USE_CHK N1"});
  t.push_back({K, {}, "XRSCHART1", chartHeaderFields(), {}, "as XRSCHART"});
  // XBAR1 has the row layout of XBAR, which the product inspection defines.
  QList<Field> rows;
  QList<TagDef> tags;
  for (const TableDef& d : t)
    if (d.container == K && d.name == u"XBAR") {
      rows = d.fields;
      tags = d.tags;
    }
  t.push_back({K, {}, "XBAR1", rows, tags, "as XBAR"});
  t.push_back({K, {}, "GA_XBAR", generatedFields(), {}, "SS281..SS283 N6.1 as XBAR"});
  t.push_back({K, {}, "GA_XBAR1", generatedFields(), {}, "as GA_XBAR"});
  // The workstation's print rows and row copies, made when a chart screen opens them.
  for (const char* name : {"XBAR", "XBAR1", "IM_XBAR", "IM_XBAR1"})
    t.push_back({{}, "PDBF", name, rows, {}, "the fields of XBAR"});
}

}  // namespace schema
