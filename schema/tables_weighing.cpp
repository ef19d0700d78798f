// The tables of the batch weighing records (DONG, WCON), the older sand
// moisture log they list (PYO), and the workstation tables the weighing
// forms make when they open them (the tolerance row and the print rows).
#include "schema/table_parts.h"

namespace schema {

namespace {

// The header a weighing record carries: no sampling, place or kind.
QList<Field> weighingHeader() {
  return {C("DOCUNO", 10), D("TDATE"),   C("TNO", 15),    C("LOT", 10),   C("NAP_CODE", 4),
          C("NAP", 50),    C("M_CODE", 4), C("MAN", 20), C("H_CODE", 4), C("HMAN", 20)};
}

// Mix, batch, moisture and overlap fields both records share.
QList<Field> batchFields() {
  // Both records get these fields with the same widths and order; a change here reaches every
  // table built from dongFields() or wconFields(), the work tables included.
  QList<Field> f{C("CNO", 12), C("TYPE", 20), C("MSX", 2), N("SNO", 6), C("TI", 5), N("M3", 4, 2),
                 N("BP", 1),   N("HON", 1)};
  f += like(N("", 5, 1), {"PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"});
  // The name carries the order of the pair: this loop gives G1S1, G1S2, G1S3, G2S1 up to G4S3, the
  // next one S1G1, S1G2 up to S3G4. G1S2 and S2G1 are separate columns.
  for (int g = 1; g <= 4; ++g)
    for (int s = 1; s <= 3; ++s) f.push_back(N(QStringLiteral("G%1S%2").arg(g).arg(s).toUtf8().constData(), 5, 1));
  for (int s = 1; s <= 3; ++s)
    for (int g = 1; g <= 4; ++g) f.push_back(N(QStringLiteral("S%1G%2").arg(s).arg(g).toUtf8().constData(), 5, 1));
  // This run starts at 0, so it makes fifteen columns, HMULT0 to HMULT14.
  f += numbered("HMULT", 0, 14, N("", 5, 2));
  f += QList<Field>{N("WC", 6, 2), N("SA", 6, 2), N("UTW", 8, 1)};
  return f;
}

// Verdict texts: room for the installation's words (four bytes by default).
const Field kVerdict = C("", 10);

// Three tables are built on this list: DONG of the container, the print row in PDBF and the import
// table in PDATA. A field added here appears in all three.
QList<Field> dongFields() {
  QList<Field> f = weighingHeader() + batchFields();
  // AD is a single digit here, while WCON uses the same name for an N6.2 field, so code that
  // handles both records cannot treat it alike.
  f += QList<Field>{N("USE_CHK", 3), N("AD", 1)};
  f += like(N("", 4), {"GO1", "GO2", "GO3", "GO4", "SA1", "SA2", "SA3"});
  f += like(N("", 6, 1), {"CE1", "CE2", "CE3", "WA1", "WA2"});
  f += numbered("AE", 1, 10, N("", 5, 2));
  f.push_back(N("CE4", 6, 1));
  f += numbered("SU", 1, 23, C("", 6));
  f += numbered("PA", 1, 23, kVerdict);
  f += numbered("AD_CHK", 1, 4, C("", 2));
  f += numbered("P_SU", 1, 4, C("", 6));
  f += numbered("P_GE", 1, 4, N("", 6, 2));
  f += numbered("P_PA", 1, 4, kVerdict);
  f += numbered("P_AR", 1, 4, N("", 5, 1));
  return f;
}

QList<Field> wconFields() {
  QList<Field> f = weighingHeader() + batchFields();
  f += QList<Field>{C("TIME", 8), N("AJ", 1), N("SLUG", 4, 1)};
  // Masses here go up to 99999.9, where the N4 columns of DONG stop at 9999.
  f += like(N("", 7, 1), {"G1", "G2", "G3", "G4", "S", "S2", "S3", "C", "FLY", "C3", "W1", "W2"});
  f.push_back(N("AD", 6, 2));
  f += numbered("AD", 1, 9, N("", 6, 2));
  f.push_back(N("C4", 7, 1));
  f += numbered("SS", 1, 23, C("", 6));
  f += numbered("EE", 1, 23, N("", 5));
  f += numbered("PAN", 1, 23, kVerdict);
  f += numbered("GI", 1, 23, N("", 5, 1));
  f += numbered("O", 1, 23, C("", 10));
  f += QList<Field>{N("DWI", 8, 1), N("GIUT", 8, 1), N("ERR", 6, 1), N("T", 4), N("UT", 4), N("JT", 4)};
  f.push_back(C("JOPA", 10));
  f.push_back(C("TPA", 10));
  f += numbered("AD_CHK", 1, 4, C("", 2));
  f += numbered("P_SS", 1, 4, C("", 6));
  f += numbered("P_GI", 1, 4, N("", 5, 1));
  f += numbered("P_EE", 1, 4, N("", 5));
  f += numbered("P_PAN", 1, 4, kVerdict);
  f += numbered("P_O", 1, 4, C("", 10));
  f += numbered("P_GE", 1, 4, N("", 7, 2));
  return f;
}

}  // namespace

// These tables leave the container empty and fill the second member instead. A table name alone
// does not identify one: DONG occurs three times here, in KDBF with the tolerances and in PDBF and
// PDATA with weighing records.
QList<TableDef> weighingWorkTables() {
  QList<TableDef> t;
  // The two limits of one material share a number, AR5 with AL5, though they stand 27 columns
  // apart.
  t.push_back({{}, "KDBF", "DONG", numbered("AR", 1, 27, N("", 5, 1)) + numbered("AL", 1, 27, N("", 5, 1)), {},
               "the weighing tolerances in %: one row, upper AR and lower AL per material index"});
  // The three extra fields follow the full record, so the columns before them match those of DONG
  // one for one.
  t.push_back({{}, "PDBF", "DONG",
               dongFields() + QList<Field>{C("S_PA", 10), C("J_PA", 10), N("CNTNUM", 3)}, {},
               "the fields of DONG; S_PA and J_PA as wide as the verdict fields"});
  t.push_back({{}, "PDBF", "WCON", wconFields(), {}, "the fields of WCON"});
  t.push_back({{}, "PDATA", "DONG", dongFields(), {}, "the shipping import's work table: the fields of DONG"});
  return t;
}

void addWeighingTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  t.push_back({K, {}, "DONG", dongFields(), {},
               "weighing header; M3 N4.2 (mask 9.99); TI C5 (XX:XX); USE_CHK N3 (999); weighed G and S N4 (9999), "
               "C and W N6.1, AE N5.2 (99.99); SU C6; verdicts C10; HMULT N5.2"});
  t.push_back({K, {}, "WCON", wconFields(), {},
               "as DONG for the header and batch; weighed masses N7.1, admixtures N6.2; SS C6; EE N5 (whole %); "
               "GI N5.1; O C10; DWI, GIUT N8.1; ERR N6.1; T, UT, JT N4 (seconds); verdicts C10"});
  QList<Field> pyo = testHeader();
  pyo += numbered("TIME", 1, 8, C("", 5));
  // Gives AX1..AX8, then BX1..BX8, then CX1..CX8: 24 columns, each run finished before the next
  // begins.
  for (const char* p : {"AX", "BX", "CX"}) pyo += numbered(p, 1, 8, N("", 7, 1));
  pyo += numbered("PS", 1, 8, N("", 5, 1));
  pyo += numbered("GS", 1, 3, N("", 6, 3));
  pyo += numbered("EX", 1, 4, N("", 6, 2));
  // PPS1 and PPS2 need names of their own, since the run of eight above already takes PS1 and PS2.
  pyo += QList<Field>{C("DX1", 5), C("DX2", 5), C("BIGO", 60), N("PPS1", 5, 1), N("PPS2", 5, 1)};
  t.push_back({K, {}, "PYO", pyo, {},
               "header as L_CONTROL; times C5 (XX:XX); masses N7.1 (g); P1 N5.1; densities N6.3; meter N6.2"});
}

}  // namespace schema
