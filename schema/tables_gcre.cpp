// The tables of the cylinder register and its prints.
#include "schema/table_parts.h"

namespace schema {

namespace {

// GONGNO, NUMBER and LOT as the lot list has them, so that a lot link copies
// them by name; the test dates are dates here, strengths there.
QList<Field> localRegisterFields() {
  return testHeader() + QList<Field>{C("GONGNO", 10), D("DAY7"), D("DAY28"), N("NUMBER", 3), C("MSX", 2),
                                     N("SNO", 4), C("TYPE", 12)};
}

// The shipping register's row as the print rows keep it.
QList<Field> shippingRegisterFields() {
  return QList<Field>{C("DOCUNO", 10), D("CDATE"),   D("CDAT7"),     D("CDATE28"),  C("MSX", 10),   C("SNO", 10),
                      C("TYPE", 30),   C("SAHO", 40), C("HYUN", 40), C("POSI1", 30), C("REMK", 40),  C("CNO", 10),
                      C("NAME", 20),   C("TIME", 8),  N("LUBE", 6, 2), N("CLUBE", 8, 2), C("LOT", 7), N("SLUMP", 5, 1),
                      N("CAIR", 3, 1), N("CONDO", 4, 1), N("AONDO", 4, 1), N("YUM", 6, 3), N("SINUM", 3)} +
         numbered("STR7", 1, 3, N("", 6, 1)) + numbered("STR28", 1, 3, N("", 6, 1)) +
         QList<Field>{C("CMAN", 20), C("C_CODE", 4), C("HMAN", 20)};
}

}  // namespace

void addGcreTables(QList<TableDef>& t) {
  t.push_back({kTestContainer, {}, "GCRE2", localRegisterFields(), {},
               "header as L_CONTROL; GONGNO C10, NUMBER N3, LOT C10 as L_CONTROL's; DAY7, DAY28 dates"});
  t.push_back({{}, "PDBF", "GCRE2", localRegisterFields(), {}, "the fields of GCRE2"});
  t.push_back({{}, "PDBF", "GCRE", shippingRegisterFields(), {},
               "the shipping register's columns, widths as the embedded register's"});
}

}  // namespace schema
