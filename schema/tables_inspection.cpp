// The tables of the intermediate inspection and the product inspection reports (CUNIT, RCHK, RCHK2, RCHK3).
#include "schema/table_parts.h"

namespace schema {

namespace {

// Entry masks: 999.9 MPa, 999 mm, 99.9 %, 9.9999 kg/m3, 99.9 C.
Field strength() { return N("", 5, 1); }
// Whole millimetres up to 999. Only RCHK2 takes its slumps from here; RCHK3 spells out SL as N3,
// and XBAR keeps one decimal for its means, so a new width has to be carried to them by hand.
Field slump() { return N("", 3); }
// Serves the three samples of RCHK2 and A1..A3 of XBAR; the single AIR fields elsewhere repeat
// N4.1 themselves.
Field air() { return N("", 4, 1); }
Field chloride() { return N("", 6, 4); }
Field temperature() { return N("", 4, 1); }

// G has room for 20 characters although TYPE has 12. CUNIT has no G and therefore lists the other
// three fields itself.
QList<Field> mixFields() { return {C("MSX", 2), N("SNO", 4), C("TYPE", 12), C("G", 20)}; }

// The standards typed on a report row; Z1 is the designation's slump.
QList<Field> standards() {
  // Shared by RCHK, RCHK2 and RCHK3, so a change reaches all three. SH4 and Z4 are not included
  // because RCHK does without them; the other two add them after this list.
  return {N("Z1", 3), N("SH1", 3), N("Z2", 4, 1), N("SH2", 4, 1), N("Z3", 6, 4)};
}

// One row holds three samples side by side: the first has the plain name, the others the suffix 2
// or 3, as in SL, SL2, SL3.
QList<Field> rchk2Fields() {
  QList<Field> f = testHeader() + mixFields() +
                   QList<Field>{C("GONGNO", 10), C("CTIME", 4),  C("CNO", 4),     C("PRD_DATE", 10), C("BALDATE", 5),
                                C("GER", 40),    N("BP", 1),     C("HW_CODE", 4), C("BIGO", 40),     N("HON", 5, 1)} +
                   standards() + QList<Field>{N("SH4", 4, 1), N("Z4", 4, 1)};
  f += like(slump(), {"SL", "SL2", "SL3"});
  f += like(air(), {"AIR", "AIR2", "AIR3"});
  f += like(chloride(), {"YUM", "YUM2", "YUM3"});
  f += like(temperature(), {"ONDO", "ONDO2", "ONDO3"});
  f += numbered("S7", 1, 3, strength());
  // Here S281 to S283 are stems, one per sample, and the specimen number follows: S2811 to S2813,
  // S2821 to S2823, S2831 to S2833. In RCHK and RCHK3 S281 is itself a specimen's field, so
  // copying strengths by name does not work between those rows and this one.
  for (const char* s : {"S281", "S282", "S283"}) f += numbered(s, 1, 3, strength());
  // The means are text of five characters, enough for 999.9, and unlike a number they can be left
  // blank without reading as zero.
  f += QList<Field>{C("AV7", 5), C("AV281", 5), C("AV282", 5), C("AV283", 5), D("DATE7"), D("DATE28")};
  return f;
}

// The row of a single sample, with the strengths named S71..S73 and S281..S283 as in RCHK.
QList<Field> rchk3Fields() {
  return testHeader() + mixFields() +
         QList<Field>{C("GONGNO", 10), C("CTIME", 4), C("CNO", 4), N("SL", 3), N("AIR", 4, 1), N("YUM", 6, 4),
                      N("ONDO", 4, 1)} +
         standards() + QList<Field>{N("SH4", 4, 1), N("Z4", 4, 1)} + numbered("S7", 1, 3, strength()) +
         numbered("S28", 1, 3, strength()) +
         QList<Field>{C("AV7", 5), C("AV28", 5), C("PAN", 6), D("DATE7"), D("DATE28"), C("HW_CODE", 4),
                      C("BIGO", 40), C("CNO1", 4)};
}

QList<Field> xbarFields() {
  // Three stems look alike but give distinct names: S28 makes S281..S283, S makes S1..S3, and SS28
  // makes SS281..SS283. addChartTables copies this whole list, adds RR and uses it for XBAR1 and
  // the chart print rows, so a field added here turns up there too.
  return QList<Field>{C("DOCUNO", 10), D("TDATE"), C("G", 20), C("TYPE", 12), D("CDATE"), D("DATE28")} +
         numbered("S28", 1, 3, strength()) + QList<Field>{N("SL", 5, 1)} + numbered("S", 1, 3, N("", 5, 1)) +
         QList<Field>{N("AIR", 4, 1)} + numbered("A", 1, 3, air()) + numbered("FM", 1, 3, N("", 5, 2)) +
         QList<Field>{N("XAVE", 5, 1)} + numbered("SS28", 1, 3, N("", 6, 2)) +
         QList<Field>{N("XXAVE", 6, 2), N("NO", 4),
                      // Rows the chart workbench made or moved; no reading of them was measured.
                      {QStringLiteral("GENERATED"), FieldType::Logical, 1, 0}};
}

}  // namespace

// Stands outside the unnamed namespace because addConcreteTables calls it to complete RCHK. Its
// names must not repeat those already listed there, which is why the extra temperature is ONDO1
// beside ONDO.
QList<Field> rchkOwnFields() {
  return QList<Field>{C("CTIME", 4), C("CNO", 4),  C("GONGNO", 10), C("GUMLOT", 10), C("GULHAP", 20),
                      C("GER", 40),  N("ONDO1", 4, 1)} +
         standards() + numbered("HAJU7", 1, 3, N("", 6)) + numbered("HAJU28", 1, 3, N("", 6)) +
         QList<Field>{C("AV7", 5),    C("AV28", 5), C("HAAV7", 6), C("HAAV28", 6), D("DATE7"), D("DATE28"),
                      C("PAN", 6),    C("HW_CODE", 4), C("BIGO", 40), N("BP", 1)};
}

// Must run after addConcreteTables, because the print rows of RCHK are copied from the definition
// found in t; without it the loop adds nothing and reports nothing. It must also run before
// addChartTables, which looks up XBAR in the same way. The loop walks a copy of t, since push_back
// on the list being walked could invalidate its iterators.
void addInspectionTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  // SL is text because its unit shows only in the way it was typed: 180 is millimetres, 18.0
  // centimetres. Turned into a number, the two could no longer be told apart.
  t.push_back({K, {}, "CUNIT",
               testHeader() + QList<Field>{C("MSX", 2), N("SNO", 4), C("TYPE", 12)} +
                   QList<Field>{C("Y", 8),         C("YS", 8),        N("YVOL", 6, 2),  C("EE", 5),
                                N("ON", 4, 1),     C("TIME1", 5),     N("LOWON", 4, 1), N("HIGHON", 4, 1),
                                C("PANA", 6),      N("ON2", 4, 1),    C("TIME2", 5),    N("LOWON2", 4, 1),
                                N("HIGHON2", 4, 1), C("PANB", 6),     N("GUK", 4, 1),   N("JUKTOT", 7, 1),
                                N("GONG", 7, 1),   C("SL", 5),        N("AIR", 4, 1),   C("CNO", 4),
                                N("BP", 1),        N("AVE", 6, 4)},
               {},
               "Y, YS C8 (kg as typed, 99.999), EE C5 (%); YVOL N6.2 litres; temperatures N4.1 (99.9); "
               "JUKTOT, GONG N7.1 (99,999.9 kg); SL C5 (three digits, or centimetres with a point); TIME1/2 C5"});
  t.push_back({K, {}, "RCHK2", rchk2Fields(), {},
               "three samples: SL/SL2/SL3 N3, AIR.. N4.1, YUM.. N6.4, ONDO.. N4.1; S2811..S2833 (sample, "
               "specimen) N5.1; AV7, AV281..AV283 C5; PRD_DATE C10 (9999.99.99); BALDATE C5; HON N5.1"});
  t.push_back({K, {}, "RCHK3", rchk3Fields(), {}, "as RCHK without the loads, with SH4/Z4 N4.1; CNO1 C4"});
  // DTOS turns the date into eight digits, year first, so that the text key sorts by date within a
  // document and then by G. The parts have fixed widths, 10 + 8 + 20 = 38 characters, and a search
  // key has to be padded to match.
  t.push_back({K, {}, "XBAR", xbarFields(), {{QStringLiteral("XRS_IDX"), QStringLiteral("DOCUNO+DTOS(TDATE)+G")}},
               "the chart rows the inspections read by TDATE: S1..S3 N5.1 mm, A1..A3 N4.1, SS281..SS283 N6.2 (two decimals for the fineness modulus); "
               "GENERATED L: made by the chart workbench, never offered to an inspection"});
  // The workstation's print rows, made when a form opens them.
  for (const TableDef& d : QList<TableDef>(t))
    if (d.container == K && d.name == u"RCHK") t.push_back({{}, "PDBF", "RCHK", d.fields, {}, "the fields of RCHK"});
  // The print rows call the same function as the table, so both layouts stay equal.
  t.push_back({{}, "PDBF", "RCHK2", rchk2Fields(), {}, "the fields of RCHK2"});
  t.push_back({{}, "PDBF", "RCHK3", rchk3Fields(), {}, "the fields of RCHK3"});
}

}  // namespace schema
