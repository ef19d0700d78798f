// The tables of the fly ash and slag powder tests (FLYAS, SLAG1, SLAG, GANG).
#include "schema/table_parts.h"

namespace schema {

namespace {

// The moisture and loss-on-ignition rows, GANG and its print rows alike.
QList<Field> gangFields() {
  // The point and a sign count in the width: N9.4 ends at 9999.9999, N7.2 at 9999.99 and N6.2 at
  // 999.99.
  const Field mass = N("", 9, 4), percent = N("", 7, 2), limit = N("", 6, 2);
  // Two halves of the same build: three masses, a percentage, its limit. Only the limits are
  // numbered across the halves, GI1 and GI2; the other names all end in 1.
  return testHeader() + like(mass, {"WEI1", "CWEI1", "HWEI1"}) + like(percent, {"SUB1"}) + like(limit, {"GI1"}) +
         like(mass, {"GWEI1", "BWEI1", "GHWEI1"}) + like(percent, {"GANG1"}) + like(limit, {"GI2"});
}

}  // namespace

void addAshTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  const Field percent = N("", 7, 2);

  // BUN1 and BUN2 have two decimals but BUN3 and BUN4 only one, so the four can't come from a
  // single numbered() call.
  t.push_back({K, {}, "FLYAS",
               testHeader() + QList<Field>{N("GUBUN", 1)} + like(N("", 6, 3), {"BIJ1", "BIJ2"}) +
                   like(percent, {"BUN1", "BUN2"}) + like(N("", 7, 1), {"BUN3", "BUN4"}) +
                   like(percent, {"DANWI1", "DANWI2", "STR1", "STR2", "STR3", "STR4", "ISAN1", "ISAN2", "SUB1", "SUB2",
                                  "KANG1", "KANG2"}),
               {},
               "header as L_CONTROL; GUBUN N1 (kind 1 or 2, 0 unset); density N6.3, the Blaine surface N7.1 "
               "(cm2/g in the thousands), the percentages N7.2"});

  QList<Field> readings;
  // The item number and the reading number are joined without a separator: item 1 gives S11 to
  // S13, item 13 gives S131 to S133. Names stay distinct because the reading is always exactly the
  // last digit, so S111 is item 11, reading 1.
  for (int item = 1; item <= 13; ++item) readings += numbered(QString("S%1").arg(item).toLatin1().constData(), 1, 3, C("", 10));
  // Four decimals, more than SLAG keeps for the same names except YUM: 2.9143 fits BIJ1 here, but
  // BIJ1 in SLAG has room for 2.914.
  const Field result = N("", 10, 4);
  t.push_back({K, {}, "SLAG1",
               testHeader() + QList<Field>{N("GUBUN", 1)} + readings + numbered("BIJ", 1, 3, result) +
                   numbered("ST7", 1, 3, result) + numbered("ST28", 1, 3, result) + numbered("ST91", 1, 3, result) +
                   numbered("FLOW", 1, 3, result) + numbered("GAM", 1, 3, result),
               {},
               "header as L_CONTROL; GUBUN N1; the 39 readings S11..S133 C10 as typed; the 18 results N10.4, "
               "which the means are taken over"});

  // GUBUN needs two places because the sign of -1 takes one; the N1 of FLYAS and SLAG1 could not
  // hold it.
  t.push_back({K, {}, "SLAG",
               testHeader() + QList<Field>{N("GUBUN", 2)} + numbered("BIJ", 1, 3, N("", 6, 3)) +
                   numbered("PYOM", 1, 3, N("", 7, 1)) + numbered("ST7", 1, 3, percent) +
                   numbered("ST28", 1, 3, percent) + numbered("ST91", 1, 3, percent) +
                   numbered("FLOW", 1, 3, percent) + numbered("MGO", 1, 3, percent) + numbered("SO3", 1, 3, percent) +
                   numbered("GAM", 1, 3, percent) + numbered("YUM", 1, 3, N("", 7, 4)),
               {},
               "header as L_CONTROL; GUBUN N2 (a typed -1 is kept until it is replaced by 1); density N6.3, "
               "specific surface N7.1, the percentages N7.2, chloride ion N7.4"});

  t.push_back({K, {}, "GANG", gangFields(), {},
               "header as L_CONTROL; masses B, C, E, F and the losses D, G N9.4 (grams to 0.1 mg); moisture A "
               "and loss on ignition H N7.2; limits N6.2"});
  // Built by the same function as the stored table, so the two layouts stay equal. It comes after
  // that table, so find("GANG") returns the stored one; this one has an empty container and is
  // left out of tablesOf(kTestContainer).
  t.push_back({{}, "PDBF", "GANG", gangFields(), {}, "the fields of GANG: the print rows of the work sheet"});
}

}  // namespace schema
