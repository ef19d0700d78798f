// The tables of the fresh and hardened concrete tests.
#include "schema/table_parts.h"

namespace schema {

namespace {

// Readings as their entry masks: 999.9 MPa, 999 mm, 99.9 %, 9.9999 kg/m3.
Field strength() { return N("", 5, 1); }

// The strength certificates' row: the test-record header, then the
// conditions, the measurements and the verdict. STREP, STREP2, KANGDO and
// their print rows share it, since rows are copied into the print table by name.
QList<Field> certificateFields() {
  return testHeader() +
         QList<Field>{D("BDATE"),        C("SAHO", 50),     C("GONGNO", 10),   C("MSX", 2),
                      N("SNO", 4),       C("TYPE", 12),     N("GI_K", 5, 1),   N("GI_SL", 3),
                      N("GI_SL1", 2),    N("GI_A", 3, 1),   N("GI_A1", 3, 1),  N("GI_Y", 8, 6),
                      N("SL", 3),        N("AIR", 4, 1),    N("YUM", 6, 4)} +
         numbered("S7", 1, 3, strength()) + numbered("S2", 1, 3, strength()) +
         QList<Field>{C("PPA", 6),       C("HW_CODE", 4),   C("AD", 40),       C("GUGYK", 20),
                      C("GJ", 20),       C("PORT", 20),     N("YUNAIR11", 3, 1), N("YUNAIR12", 3, 1),
                      N("KONGSIZE0", 3), N("KONGSIZE1", 3), C("YANGSANG1", 10), C("YANGSANG2", 10),
                      C("SIREO", 20),    C("SIREOSU", 20),  C("SIJANGSO", 40), C("BIGO", 60),
                      N("ONDO", 4, 1),   C("TASL", 20)};
}

}  // namespace

void addConcreteTables(QList<TableDef>& t) {
  const QString S = kMasterContainer, K = kTestContainer;
  t.push_back({S, {}, "HONHWA", {C("CODE", 4), C("NAME", 40)}, {{QStringLiteral("코드별"), QStringLiteral("CODE")}},
               "NAME 40: an admixture product with its maker, 20 syllables"});
  const char* note =
      "header as L_CONTROL (TYPE C12 as its TYPE); masks 999.9, 999, 99, 9.9, 9.999999, 99.9, 9.9999; "
      "PPA C6 (불합격); AD 40, GUGYK 20 (a designation text), SAHO 50, BIGO 60";
  for (const char* name : {"STREP", "STREP2", "KANGDO"}) t.push_back({K, {}, name, certificateFields(), {}, note});
  t.push_back({K, {}, "CPKT",
               testHeader() + QList<Field>{C("MSX", 2), N("SNO", 4), C("TYPE", 12)} + numbered("K", 1, 6, C("", 5)) +
                   numbered("B", 1, 6, N("", 7, 5)) + numbered("H", 1, 6, N("", 8)) +
                   QList<Field>{N("GGUY1", 4, 1), N("GGUY2", 4, 1), N("GTEM", 4, 1), N("STEM", 4, 1), N("TEM", 4, 1),
                                N("SUL", 3), N("USE_CHK", 1)},
               {},
               "K1..K6 C5 (air as typed text); B1..B6 N7.5 (mask 9.99999); H1..H6 N8 (newtons, up to 9999999); "
               "GGUY1/GGUY2 N4.1 (cm); temperatures N4.1; SUL N3"});
  // What the certificates and the specimen register read of the product
  // inspection; its own form adds the rest.
  t.push_back({K, {}, "RCHK",
               testHeader() + QList<Field>{C("G", 20),   C("MSX", 2),    N("SNO", 4),  C("TYPE", 12), N("SL", 3),
                                           N("AIR", 4, 1), N("YUM", 6, 4), N("ONDO", 4, 1)} +
                   numbered("S7", 1, 3, strength()) + numbered("S28", 1, 3, strength()) +
                   QList<Field>{C("SIJANG", 40)} + rchkOwnFields(),
               {},
               "header as L_CONTROL; G C20 (the trimmed TYPE); readings as the certificates'; SIJANG C40; "
               "the inspection's own fields in tables_inspection.cpp"});
  // The print rows of the three certificates, the workstation's own.
  t.push_back({{}, "PDBF", "STREP", certificateFields(), {}, "the fields of STREP, STREP2 and KANGDO"});
}

}  // namespace schema
