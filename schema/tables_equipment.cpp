// The tables of the plant equipment checks (MISUNG, MTRUCK, RECONJU, JUNG, and
// the older static-load pages' KDBF/jung with their people list SDBF/MAN).
#include "schema/table_parts.h"

namespace schema {

namespace {

// Builds the field lists of the equipment checks and appends their table definitions to t. Helper
// functions return whole runs of fields, so that a record table and its print or older counterpart
// come from one source and cannot drift apart. MISUNG, MTRUCK and RECONJU open with the test
// header and the mix fields, while the two JUNG tables take a short header of their own followed
// by the generated scale fields.
QList<Field> mixFields() { return {C("MSX", 2), N("SNO", 4), C("TYPE", 12)}; }

// One truck row; the print rows carry the same fields.
QList<Field> truckFields() {
  return testHeader() + mixFields() +
         QList<Field>{C("T", 12), N("S1", 3), N("S2", 3), C("OCH", 4), C("PAN", 10), C("BIGO", 40)};
}

// The 234 scale fields: loads to two decimals (kg), tolerances N5.2 (per cent).
QList<Field> loadFields() {
  struct Family {
    const char *set, *reading, *tolerance;
    int scales;
  };
  // The scales add up to 4 + 3 + 3 + 2 + 6 = 18, and each brings six set loads, six readings and
  // one tolerance: 18 x 13 = 234 fields. A changed scale count alters both JUNG tables and the
  // figure in the note.
  const Family families[] = {{"SG", "G", "GIG", 4}, {"SS", "S", "GIS", 3}, {"SC", "C", "GIC", 3},
                             {"SW", "W", "GIW", 2}, {"SA", "A", "GIA", 6}};
  QList<Field> out;
  for (const Family& f : families)
    for (int j = 1; j <= f.scales; ++j) {
      const QString scale = QString::number(j);
      // The set loads come before the readings: scale 1 of the first family gives SG11 to SG16,
      // G11 to G16, then GIG1. The first digit is the scale and the last the number of the load.
      for (const char* prefix : {f.set, f.reading})
        for (int i = 1; i <= 6; ++i) {
          Field load = N("", 9, 2);
          load.name = QString::fromLatin1(prefix) + scale + QString::number(i);
          out.push_back(load);
        }
      Field tol = N("", 5, 2);
      tol.name = QString::fromLatin1(f.tolerance) + scale;
      out.push_back(tol);
    }
  return out;
}

}  // namespace

void addEquipmentTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  t.push_back({K, {}, "MISUNG",
               testHeader() + mixFields() +
                   QList<Field>{N("BP", 1), C("MIXTYPE", 20), N("MIXM3", 5, 2), N("H", 5, 2), N("SL", 3),
                                N("S", 5, 2), N("T", 3), N("STT", 3), N("ST1", 4, 1)} +
                   like(N("", 7, 3), {"V1", "V2", "C1", "C2", "B1", "B2"}) + like(N("", 5, 1), {"A1", "A2"}) +
                   QList<Field>{N("USE_CHK", 1)},
               {},
               "header as L_CONTROL; container volume, masses N7.3 (kg and litres to the gram), air N5.1, "
               "density N5.2, times N3 and the allowance N4.1 by their masks"});
  t.push_back({K, {}, "MTRUCK", truckFields(), {},
               "header as L_CONTROL; one row per truck; slumps N3 (mask 999); OCH C4 and PAN C10 as the "
               "recalculation writes them; truck number C12 and remarks C40 as typed"});
  t.push_back({{}, "PDBF", "MTRUCK", truckFields(), {}, "the fields of MTRUCK: the print rows of a document"});
  // The comma of the mask is no part of a number: 99,999.9 is stored as 99999.9, seven characters,
  // which leaves one to spare in N8.1.
  t.push_back({K, {}, "RECONJU",
               testHeader() + mixFields() +
                   QList<Field>{C("CNO", 12), C("CNO1", 12)} + like(N("", 6, 2), {"GUK", "GUK1"}) +
                   like(N("", 8, 1), {"JUKTOT", "JUKTOT1", "GONG", "GONG1"}) +
                   QList<Field>{N("YONG", 7, 1), C("TI", 5), C("BIGO", 40), N("USE_CHK", 1)},
               {},
               "header as L_CONTROL; masses N8.1 (mask 99,999.9), load volumes N6.2, unit mass N7.1; "
               "time C5 as XX:XX"});
  const QList<Field> header = {C("DOCUNO", 10), D("TDATE"), C("M_CODE", 4), C("MAN", 20)};
  t.push_back({K, {}, "JUNG", header + loadFields(), {},
               "document header and the 234 scale fields; no supplier, so the search goes by number"});
  // NAP stands between the header and the loads, so the scale fields sit one position later than
  // in the other JUNG. Rows moved between the two have to be matched by field name, not by
  // position.
  t.push_back({{}, "KDBF", "JUNG", header + QList<Field>{C("NAP", 50)} + loadFields(), {},
               "the older static-load pages' own table: the fields of JUNG"});
  t.push_back({{}, "SDBF", "MAN", {C("CODE", 4), C("NAME", 20)},
               {{QStringLiteral("코드별"), QStringLiteral("CODE")}, {QString::fromUtf8("이름별"), QStringLiteral("NAME")}},
               "the older static-load pages' people list, as the shared MAN"});
}

}  // namespace schema
