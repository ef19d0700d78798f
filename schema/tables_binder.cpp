// The tables of the cement, mortar, fly ash and slag tests.
#include "schema/table_parts.h"

namespace schema {

// Appends four table definitions to t, each with its fields, an empty tag list and a note on the
// widths. Unnamed prototype fields carry a type and a width, and like and numbered spread them
// over the names, so one edit to a prototype reaches several columns. The strengths list and the
// chemistry prototype serve both CEREPORT and GOROCMNT, so a change to either alters both tables.
void addBinderTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  const Field textReading = C("", 6), chemistry = N("", 6, 2);
  // Nine fields, the running number joined straight to the stem: STR31 to STR33, STR71 to STR73,
  // then STR281 to STR283.
  const QList<Field> strengths = numbered("STR3", 1, 3, textReading) + numbered("STR7", 1, 3, textReading) +
                                 numbered("STR28", 1, 3, textReading);

  t.push_back({K, {}, "CEREPORT",
               testHeader() + QList<Field>{N("GUBUN", 1), C("WT", 4), C("CHO", 6), C("JONG", 5)} + strengths +
                   QList<Field>{C("BIPYO", 6), C("OT", 6)} + like(chemistry, {"M", "C", "A", "K"}),
               {},
               "header as L_CONTROL; text readings C6 (BIPYO mask 999999, OT 9.9999), JONG C5 (HH:MM), WT C4 "
               "(mask 9.99); GUBUN N1 (kind 1-3); M, C, A, K N6.2 (mask 999.99)"});

  // The header is spelled out without testHeader, so a change to the shared header does not reach
  // CMPT. The width of K1..K9 counts the point, so N8.4 ends at 999.9999: a load of 2499999 N over
  // 2500 gives 999.9996 and fits, while 2500000 N gives 1000.0000, nine characters.
  t.push_back({K, {}, "CMPT",
               QList<Field>{C("DOCUNO", 10), D("TDATE"), C("TNO", 15), C("M_CODE", 4), C("MAN", 20), C("NAP_CODE", 4),
                            C("NAP", 50), C("JONG", 20), N("HU", 3)} +
                   numbered("H", 1, 9, N("", 8)) + numbered("K", 1, 9, N("", 8, 4)) + numbered("B", 1, 9, C("", 20)) +
                   QList<Field>{N("USE_CHK", 1)},
               {},
               "header fields as L_CONTROL; JONG C20 (mask of 20), HU N3 (mask 999); loads H1..H9 N8 (newtons), "
               "strengths K1..K9 N8.4 (a whole load over 2500 has four decimals); remarks B1..B9 C20"});

  t.push_back({K, {}, "GOROCMNT",
               testHeader() + QList<Field>{N("GORO", 1), C("CHO", 6), C("JONG", 5)} + strengths +
                   QList<Field>{C("BIPYO", 6), C("OT", 6), N("SUWA7", 5, 1), N("SUWA28", 5, 1), N("MOLTAL", 5, 1)} +
                   like(chemistry, {"M", "C", "K"}) + QList<Field>{N("HN", 4, 1), N("VGORO", 5, 1), C("WT", 6)},
               {},
               "header as L_CONTROL; GORO N1; text readings C6 (CHO mask XXXX), JONG C5 (XX:XX); heat of "
               "hydration and air content N5.1; M, C, K N6.2; HN N4.1 (1 = the limit sample); VGORO N5.1"});

  const Field mass = N("", 7, 2);
  // PJUM and SJUM need their seven decimals: an air viscosity of 0.0000181 would be stored as zero
  // with four.
  t.push_back({K, {}, "BUNMAL",
               testHeader() +
                   like(mass, {"CELL1", "CELL2", "SU1", "SU2", "WEI1", "WEI2", "SI_ZIL", "CIME1", "CIME2", "SCIME1",
                               "SCIME2", "WEI3", "WEI4"}) +
                   QList<Field>{N("S_MIL1", 5, 2), N("ON1", 4, 1), N("ON2", 5, 1), N("PMIL", 5, 2), N("SMIL", 5, 2),
                                N("PGIGON", 5, 3), N("SGIGON", 5, 3), N("PNAK", 6, 1), N("SNAK", 6, 1),
                                N("PJUM", 10, 7), N("SJUM", 10, 7), N("PPYO", 7, 1), N("SPYO", 7, 1),
                                N("GESU", 5, 3)},
               {},
               "header as L_CONTROL; masses N7.2 (grams), S_MIL1 N5.2 (mask 99.99), ON1 N4.1 (99.9), ON2 N5.1 "
               "(999.9); densities N5.2, porosities and GESU N5.3, fall times N6.1 (s), air viscosities N10.7, "
               "PPYO and SPYO N7.1"});
}

}  // namespace schema
