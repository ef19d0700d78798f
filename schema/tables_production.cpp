// The tables of the production reports: the daily record SENGSAN and the
// workstation's print rows, month copy and month totals.
#include "schema/table_parts.h"

namespace schema {

namespace {

// The sixteen materials' stock fields (G1-G4, S1-S3, C1-C3, A1-A6): opening,
// receipts, consumption, closing; and the seven aggregates' unit masses.
const char* const kUnits[] = {"U2", "U4", "U19", "U13", "US", "US1", "US2"};
// The column order is a rule that code below relies on: sengsanFields() writes the four names of a
// row side by side, and the month totals pick column 2, the consumption. The names follow no
// common pattern, so they are listed rather than generated.
const char* const kStock[][4] = {
    {"J5", "I5", "OJ", "B51"},    {"J4", "I4", "SJ", "B41"},     {"J19", "I19", "M19", "B19"},
    {"J13", "I13", "M13", "B13"}, {"JS", "IS", "MJ", "BM1"},     {"JS1", "IS1", "MS", "BM2"},
    {"JS2", "IS2", "MS1", "BM3"}, {"JC", "IC", "CJ", "BC1"},     {"JC1", "IC1", "CS", "BC2"},
    {"JC2", "IC2", "CC2", "BC3"}, {"JA", "IA", "AJ", "BA1"},     {"JA1", "IA1", "BJ", "BA2"},
    {"JA2", "IA2", "CA3", "BA3"}, {"JA3", "IA3", "CA4", "BA4"},  {"JA4", "IA4", "CA5", "BA5"},
    {"JA5", "IA5", "CA6", "BA6"},
};

// Builds the one layout used by SENGSAN, its print rows and IMPAN, so a field added here reaches
// the three tables together. After the test header come 125 fields, 64 of them from kStock.
QList<Field> sengsanFields() {
  QList<Field> f = testHeader();
  f += QList<Field>{C("MSX", 2), N("SNO", 6), C("TYPE", 12), N("M3", 8, 2), N("H", 6, 2), N("V", 9, 1),
                    C("MM1", 6), N("USE_CHK", 1), N("HON", 1), N("BP", 1)};
  f += like(N("", 5, 1), {"PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"});
  // Runs G1S1, G1S2, G1S3, G2S1 and so on to G4S3. The next loop gives the reverse names, S1G1 to
  // S3G4, so G1S2 and S2G1 are two different fields.
  for (int g = 1; g <= 4; ++g)
    for (int s = 1; s <= 3; ++s) f.push_back(N(QStringLiteral("G%1S%2").arg(g).arg(s).toUtf8().constData(), 5, 1));
  for (int s = 1; s <= 3; ++s)
    for (int g = 1; g <= 4; ++g) f.push_back(N(QStringLiteral("S%1G%2").arg(s).arg(g).toUtf8().constData(), 5, 1));
  f += numbered("HMULT", 0, 9, N("", 5, 2));
  f += QList<Field>{N("WC", 6, 2), N("SA", 6, 2), N("UTW", 8, 1)};
  for (const char* u : kUnits) f.push_back(N(u, 6, 0));
  // Flattens the table row by row: J5, I5, OJ, B51, then J4, I4, SJ, B41.
  for (const auto& m : kStock)
    for (const char* name : m) f.push_back(N(name, 12, 2));
  return f;
}

// A process control row: the batch's mix and correction settings, moisture
// and overlaps, 22 material rows (set, weighed, error, verdict, tolerance),
// the report's admixture slots and the three pages' fields.
QList<Field> gongjungFields() {
  // Shared by GONGJUNG and its two print tables. It adds 216 fields to the test header. Some names
  // also occur in sengsanFields() with another shape, such as M3 with N6.2 here and N8.2 there, so
  // the two lists are not interchangeable.
  QList<Field> f = testHeader();
  f += QList<Field>{C("MSX", 2), N("SNO", 6), C("TYPE", 12), N("BP", 1), N("AD", 1), N("HON", 1), N("M3", 6, 2),
                    N("SLUG", 4, 1)};
  // Fifteen factors, HMULT0 to HMULT14, where SENGSAN has ten.
  f += numbered("HMULT", 0, 14, N("", 5, 2));
  f += QList<Field>{N("WC", 6, 2), N("SA", 6, 2), N("UTW", 8, 1)};
  f += like(N("", 5, 1), {"PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"});
  for (int g = 1; g <= 4; ++g)
    for (int s = 1; s <= 3; ++s) f.push_back(N(QStringLiteral("G%1S%2").arg(g).arg(s).toUtf8().constData(), 5, 1));
  for (int s = 1; s <= 3; ++s)
    for (int g = 1; g <= 4; ++g) f.push_back(N(QStringLiteral("S%1G%2").arg(s).arg(g).toUtf8().constData(), 5, 1));
  // Material row k is spread over five parallel families: SIL, SIR, OC, PA and GI with the ending
  // k. Row 7, for instance, is SIL7, SIR7, OC7, PA7 and GI7. The five ranges must keep the same
  // upper bound, 22, or some rows would lack a part.
  f += numbered("SIL", 1, 22, C("", 6));
  f += numbered("SIR", 1, 22, C("", 6));
  f += numbered("OC", 1, 22, C("", 4));
  f += numbered("PA", 1, 22, C("", 10));
  f += numbered("GI", 1, 22, N("", 5, 1));
  // The admixture slots work the same way with four rows: AD_CHK and the five P_ families share
  // the endings 1 to 4.
  f += numbered("AD_CHK", 1, 4, C("", 2));
  f += numbered("P_SIL", 1, 4, C("", 6));
  f += numbered("P_SIR", 1, 4, C("", 6));
  f += numbered("P_OC", 1, 4, C("", 4));
  f += numbered("P_GI", 1, 4, N("", 5, 1));
  f += numbered("P_PA", 1, 4, C("", 10));
  // The digits in these names are not slot numbers in a run, and widths differ within a stem (TI1
  // is C5, TI5 is C8), so each field is spelled out.
  f += QList<Field>{C("TI1", 5),   C("CH1", 4),   C("FM1", 4),   C("FM2", 4),  C("MAN1", 20), C("MAN5", 20),
                    C("JO1", 60),  C("TYP1", 12), C("NAP1", 50), C("CAR1", 4), C("TI5", 8),   C("SEC1", 8),
                    C("SEC9", 4),  C("TI9", 5),   C("TI13", 5),  C("TI17", 5), C("TYP2", 12), C("NAP2", 50),
                    C("CAR2", 4),  C("TI21", 5),  N("ONDO", 4, 1), N("YUM", 6, 4), N("AIR", 4, 1), N("SL", 5, 1),
                    C("BI1", 60)};
  return f;
}

}  // namespace

void addProductionTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  t.push_back({K, {}, "SENGSAN", sengsanFields(), {},
               "header as L_CONTROL; one row per mix of the day; stock fields N12.2 (opening J.., receipts I.., "
               "consumption, closing B..); unit masses U.. N6; MM1 the report month YYYYMM"});
  t.push_back({{}, "PDBF", "SENGSAN", sengsanFields(), {}, "the fields of SENGSAN: the daily report's print rows"});
  t.push_back({{}, "PDBF", "IMPAN", sengsanFields(), {}, "the fields of SENGSAN: the month's rows in mix-code order"});
  t.push_back({K, {}, "GONGJUNG", gongjungFields(), {},
               "header as L_CONTROL; SIL/SIR C6 (AD2-AD10 set values 5 wide), OC C4 whole %, PA as wide as the "
               "verdict words, GI N5.1; times C5 (hh:mm) and C8 (hh:mm:ss), SEC9 C4, TI17 C5"});
  // GONGJUN and GONGJUN1 differ from GONGJUNG by a single last character; only the latter sits in
  // the test container.
  t.push_back({{}, "PDBF", "GONGJUN", gongjungFields(), {}, "the fields of GONGJUNG: the left-hand print rows"});
  t.push_back({{}, "PDBF", "GONGJUN1", gongjungFields(), {}, "the fields of GONGJUNG: the right-hand print rows"});
  // M3 is two digits wider than in SENGSAN, since it holds a sum: up to 9999999.99 against
  // 99999.99.
  QList<Field> totals{D("TDATE"), C("TYPE", 12), N("M3", 10, 2)};
  // Takes the consumption name of each material, OJ, SJ, M19 and so on, giving sixteen totals
  // under the names SENGSAN uses.
  for (const auto& m : kStock) totals.push_back(N(m[2], 12, 2));
  t.push_back({{}, "PDBF", "MPAN", totals, {}, "the month's totals, one row per run of equal designation"});
  QList<Field> batch{C("SAHO", 40), C("법인코드", 4), D("DATE"), C("TIME", 8), N("BP", 1), C("SNO", 10),
                     C("CNO", 10), C("TYPE", 30), C("MSX", 10), N("M3", 6, 2)};
  batch += like(N("", 8, 1), {"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "C3", "W1", "W2"});
  batch += like(N("", 8, 2), {"AD1", "AD2", "AD3", "AD4", "AD5", "AD6", "AD7", "AD8", "AD9", "AD10"});
  t.push_back({{}, "KDBF", "GUBUN2", batch, {},
               "the batch chosen for the process control report, alone; SAHO first, then the batching view's "
               "columns (weighed kg N8.1, admixtures N8.2)"});
}

}  // namespace schema
