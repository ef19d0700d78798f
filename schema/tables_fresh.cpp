// The tables of the fresh concrete tests (AIR, BLTEST, CONJIL, WASH).
#include "schema/table_parts.h"

namespace schema {

namespace {

// Appends the rows of the four fresh concrete tests, and the print rows of AIR, to t. Every row
// starts with the test header and the designation fields returned here, followed by the test's own
// readings. Numbers entered through a mask are numeric fields cut to that mask, while readings to
// be kept as typed are character fields.
QList<Field> mix() { return {C("MSX", 2), N("SNO", 4), C("TYPE", 12)}; }

// A row of the acceptance record; the print rows are the same fields.
QList<Field> airFields() {
  // Both AIR tables call this function, so a field added here appears in the record and in its
  // print rows together. YUMISA and YUM use N8.6, which holds exactly 9.999999: one digit, the
  // point and six decimals.
  return testHeader() + mix() +
         QList<Field>{C("CNO", 4),      N("BP", 1),        C("TIME", 5),     N("SLISA", 3),   N("SLMI", 2),
                      N("AIRISA", 3, 1), N("AIRMI", 3, 1), N("YUMISA", 8, 6), N("CONISA", 4, 1), N("CONMI", 4, 1),
                      N("SLUMP", 3),     N("AIR", 3, 1),   N("YUM", 8, 6),   N("ONDO", 4, 1), N("USE_CHK", 1)};
}

}  // namespace

void addFreshConcreteTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  t.push_back({K, {}, "AIR", airFields(), {},
               "masks 9999, 9, 99:99, 999, 99, 9.9, 9.999999, 99.9; TYPE C12 as L_CONTROL's, the slump in its last "
               "three characters; CNO C4 (a truck number as typed)"});
  t.push_back({{}, "PDBF", "AIR", airFields(), {}, "the fields of AIR: a document's rows for its print"});

  // G13 and T5 stand outside the numbered runs because their widths differ from those of G1..G12
  // and T1..T4. L11 to L81 repeat the widths of L1 to L8 with a 1 added to the name; L4 has no
  // such partner.
  t.push_back({K, {}, "BLTEST",
               testHeader() + mix() + QList<Field>{C("SI", 40), C("SO", 40)} + numbered("G", 1, 12, C("", 10)) +
                   QList<Field>{C("G13", 2)} + numbered("T", 1, 4, C("", 2)) + QList<Field>{C("T5", 5)} +
                   numbered("O", 1, 16, C("", 8)) +
                   QList<Field>{N("L1", 8, 3),  N("L2", 8, 3),  N("L3", 9, 3),  N("L4", 8, 1),  N("L5", 8, 3),
                                N("L6", 8, 3),  N("L7", 10, 4), N("L8", 6, 2),  N("L11", 8, 3), N("L21", 8, 3),
                                N("L31", 9, 3), N("L51", 8, 3), N("L61", 8, 3), N("L71", 10, 4), N("L81", 6, 2),
                                N("GI_O", 8, 1)},
               {},
               "G1..G12 C10 (the mix as typed), G13 T1..T4 C2 (two digits), T5 C5; O1..O16 C8 (readings in cc as "
               "typed); masses N8.3 kg, L4 N8.1 cm2, L7 L71 N10.4 cc/cm2, L8 L81 N6.2 %"});

  // CL1..CL5 and CL11..CL15 come from two stems, CL and CL1, with different decimals. The first
  // run must stay below 11, or its CL11 would collide with the first field of the second run.
  t.push_back({K, {}, "CONJIL",
               testHeader() + mix() + numbered("CHK", 1, 12, N("", 10, 4)) +
                   QList<Field>{N("AVE", 8, 3), N("GICL", 6, 4)} + numbered("TI", 1, 4, C("", 5)) +
                   numbered("CL", 1, 5, N("", 8, 4)) + numbered("CL1", 1, 5, N("", 8, 3)) +
                   QList<Field>{N("AVE1", 8, 3), C("CSL", 5), C("GIGI", 40)},
               {},
               "CHK1..CHK12 N10.4 (mL, factors, C in kg/m3), GICL N6.4 (9.9999), CL1..CL5 N8.4 (%), CL11..CL15 "
               "AVE AVE1 N8.3; TI1..TI4 CSL C5 as typed, GIGI C40"});

  // The sign takes a place in the width: -100.00 is seven characters and just fills the N7.2 of
  // OC, OS, OG and OW. The unit contents MC, MS, MG and MW are whole numbers, while MWC and MSA
  // keep one decimal.
  t.push_back({K, {}, "WASH",
               testHeader() + mix() +
                   QList<Field>{C("SUSIN", 40),  N("BP", 1),      N("M1", 5, 2),   N("M2", 5, 2),   N("MA", 4, 1),
                                N("M3", 7, 2),   N("M4", 8, 3),   N("M5", 6),      N("M6", 8, 3),   N("M7", 6),
                                N("M8", 6),      N("M9", 8, 1),   N("M10", 8, 1),  N("M11", 8, 1),  N("M12", 8, 1),
                                N("M13", 8, 1),  N("M14", 6),     N("M15", 6),     N("M16", 8, 1),  N("MC", 6),
                                N("MS", 6),      N("MG", 6),      N("MW", 6),      N("MWC", 6, 1),  N("MSA", 6, 1),
                                N("OC", 7, 2),   N("OS", 7, 2),   N("OG", 7, 2),   N("OW", 7, 2),   N("OD", 6)},
               {},
               "M4 M6 N8.3 (the entry from errors writes 3 decimals); unit contents N6 kg/m3; errors N7.2 (-100.00 "
               "fits); OD N6; SUSIN C40"});
}

}  // namespace schema
