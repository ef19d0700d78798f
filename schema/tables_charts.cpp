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
  return QList<Field>{C("DOCUNO", 10), D("TDATE"), C("G", 20)} + numbered("SS28", 1, 3, N("", 6, 2));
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
  // The X-R rows keep their subgroup range; the work copies keep either range.
  rows << N("RR", 6, 2);
  t.push_back({K, {}, "XBAR1", rows, tags, "as XBAR, and RR N6.2 the subgroup range"});
  t.push_back({K, {}, "GA_XBAR", generatedFields(), {}, "SS281..SS283 N6.2 as XBAR"});
  t.push_back({K, {}, "GA_XBAR1", generatedFields(), {}, "as GA_XBAR"});
  // The workstation's print rows and row copies, made when a chart screen opens them.
  for (const char* name : {"XBAR", "XBAR1", "IM_XBAR", "IM_XBAR1"})
    t.push_back({{}, "PDBF", name, rows, {}, "the fields of XBAR1"});
  // The chart screens' work tables: the generator's deviations and entries,
  // the histogram's class counts, and the chart objects of the prints.
  const Field chartObject{QStringLiteral("GEN1"), FieldType::Memo, 4, 0};
  for (const char* name : {"RAVE", "RAVE1"})
    t.push_back({{}, "GDBF", name,
                 {N("RR", 7, 2), N("XAVE", 7, 2), N("XCNT", 5), C("DOCUNO", 10), N("BBN", 6, 2)}, {},
                 "RR the signed deviation; XAVE XCNT DOCUNO BBN the entries, first row only"});
  for (const char* name : {"GRAVE", "GRAVE1"})
    t.push_back({{}, "GDBF", name,
                 {C("GO_GGY", 20), N("XAVE", 7, 2), N("BBN", 6, 2), N("XCNT", 5), C("DOCUNO", 10), N("G_UUU", 7, 2),
                  N("G_LLL", 7, 2)},
                 {},
                 "one row: the workbench's entries; G_UUU/G_LLL as UL/LL"});
  for (const char* name : {"GUBSU", "GUBSU1"})
    t.push_back({{}, "GDBF", name, {N("NO", 5)}, {}, "one row per class: NO the class count"});
  for (const char* name : {"XRGRAPH", "XRGRAPH1", "HISTO", "HISTO1", "RGRAPH", "RGRAPH1"})
    t.push_back({{}, "GRDBF", name, {N("NO", 3), chartObject}, {}, "one row: GEN1 the chart object (binary memo)"});
}

}  // namespace schema
