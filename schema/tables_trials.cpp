// The tables of the W/C and S/A trial chain (SATEST, STTEST, STIP).
#include "schema/table_parts.h"

namespace schema {

// Adds SATEST, STTEST and STIP, then calls addWsachkTables() for the WSACHK group. A caller that
// also ran that function itself would list its five tables twice.
void addTrialTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  // Unnamed shapes, one for each kind of quantity. Some are equal today, such as density and dose,
  // yet changing one leaves the other's fields alone.
  const Field density = N("", 5, 2), dose = N("", 5, 2), moisture = N("", 6, 2), ratio = N("", 5, 1);
  const Field measured = N("", 5, 1), water = N("", 5), volume = N("", 5), batch = N("", 6, 1);
  const Field name = C("", 40);

  QList<Field> sa{C("DOCUNO", 10), D("TDATE"), C("NAP", 50)};
  sa += like(name, {"CJEJO", "SJEJO", "GJEJO", "AJEJO"});
  sa += like(density, {"CBIJ", "SBIJ", "GBIJ"});
  sa << N("HON", 5, 2) << N("SPYO", 6, 2) << N("GPYO", 6, 2) << N("WCSA", 5, 2) << N("SAW", 5, 1)
     << N("LSA", 5, 1) << N("LWA", 5) << N("TSL", 5, 1);
  // The endings are "0", "01" and "02", which numbered() cannot produce from a range. Each pass
  // adds nine fields, so the trials take 27 in all, grouped by trial.
  for (const char* suffix : {"0", "01", "02"}) {
    // Works on a copy, so the shared shape keeps its empty name for the next field. f("WC", ratio)
    // gives WC0 on the first pass and WC01 on the second.
    auto f = [&](const char* base, const Field& shape) {
      Field x = shape;
      x.name = QString::fromUtf8(base) + QString::fromUtf8(suffix);
      return x;
    };
    sa << f("SU", volume) << f("MI", batch) << f("WC", ratio) << f("SA", ratio) << f("WA", water)
       << f("SL", measured) << f("AR", measured) << f("TE", measured) << f("BI", C("", 20));
  }
  sa << N("USE_CHK", 1);
  t.push_back({K, {}, "SATEST", sa, {},
               "densities and the admixture dose N5.2; surface moisture N6.2, signed (a dry aggregate is "
               "negative); W/C and S/A N5.1; volumes N5, batch volume N6.1; unit water N5; names C40"});

  QList<Field> st{C("DOCUNO", 10), D("TDATE"), N("CEK", 6, 1), N("GGM", 4), N("PSL", 5, 1)};
  st += like(dose, {"SFM", "GFM", "SHU", "GHU"});
  st += like(N("", 6, 3), {"SYM", "GYM"});
  st += like(moisture, {"SPY", "GPY"});
  st += like(density, {"CBIJ", "SBIJ", "GBIJ"});
  st << N("HON", 5, 2) << N("SU", 5) << N("MMI", 6, 1) << N("SA", 5, 1) << N("WA", 5) << N("WWCSA", 5, 1);
  st += numbered("WC", 1, 6, ratio);
  st << N("GWC", 5, 1) << N("GSA1", 5, 1) << N("GWA1", 5, 1) << N("GSA2", 5, 1) << N("GWA2", 5, 1)
     << N("USE_CHK", 1);
  t.push_back({K, {}, "STTEST", st, {},
               "PSL, SA, WA as SATEST's TSL, LSA, LWA, which replace them; W/C and the rule steps N5.1; "
               "densities, fineness moduli, absorption and dose N5.2; chloride N6.3; surface moisture N6.2"});

  QList<Field> ip{C("DOCUNO", 10), C("TNO", 15), D("TDATE"), C("NAP", 50)};
  ip += numbered("WC", 1, 6, ratio);
  ip << N("CEK", 6, 1);
  // Two ages, six rows and three specimens give 36 fields, from S711, S712, S713, S721 up to S863.
  // The digits after the S are age, row and specimen in that order. Each is a single digit, which
  // keeps the names unambiguous.
  for (const char* age : {"S7", "S8"})
    for (int row = 1; row <= 6; ++row)
      for (int sp = 1; sp <= 3; ++sp)
        ip << N((QByteArray(age) + QByteArray::number(row) + QByteArray::number(sp)).constData(), 5, 1);
  ip += numbered("SL", 1, 6, measured);
  ip += numbered("AR", 1, 6, measured);
  ip += numbered("ON", 1, 6, measured);
  ip << N("USE_CHK", 1);
  t.push_back({K, {}, "STIP", ip, {}, "W/C N5.1; K and strengths one decimal (N6.1, N5.1); slump, air, "
                                      "temperature N5.1"});
  // Defined further down, so this call relies on a declaration from the included header.
  addWsachkTables(t);
}

// The production analysis of sampled truck loads: the documents, their print
// rows and chart table, and the two batch lists of the panel import.
void addWsachkTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  const Field percent = N("", 5, 2), kg = N("", 8, 2), strength = N("", 6, 1), rate = N("", 7, 2);
  // The header is written out here instead of coming from testHeader(), so a change to that
  // function does not reach WSACHK.
  QList<Field> w{C("DOCUNO", 10), D("TDATE"),      C("NAP_CODE", 4), C("NAP", 50), C("M_CODE", 4),
                 C("MAN", 20),    C("CMAN", 20),   C("TNO", 15),     C("LOT", 10), C("MSX", 2),
                 N("SNO", 6),     C("TYPE", 30),   N("SL", 5, 1),    N("M3", 6, 2)};
  w += like(strength, {"S281", "S282", "S283", "XAVE"});
  w << N("HON", 1);
  w += like(percent, {"PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"});
  // Outer G, inner S: G1S1, G1S2, G1S3, G2S1. The second pair of loops swaps the roles, and its
  // arguments, to give S1G1 to S3G4.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) {
      Field f = percent;
      f.name = QStringLiteral("G%1S%2").arg(i).arg(j);
      w << f;
    }
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 4; ++i) {
      Field f = percent;
      f.name = QStringLiteral("S%1G%2").arg(j).arg(i);
      w << f;
    }
  w += like(percent, {"PYO", "IPA"});
  w += numbered("SU", 1, 15, kg);
  w += numbered("HMULT", 0, 14, N("", 7, 3));
  // PA7 to PA9 do not exist, and the same gap is in AR below, while SU runs through from 1 to 15.
  // Code that loops over the slots has to skip 7, 8 and 9 for these two families.
  w += numbered("PA", 1, 6, rate) + numbered("PA", 10, 15, rate);
  w += numbered("AR", 1, 6, percent) + numbered("AR", 10, 15, percent);
  w += like(N("", 5, 1), {"WC1", "WC2", "SA1", "SA2"});
  w << N("USE_CHK", 1);
  t.push_back({K, {}, "WSACHK", w, {},
               "header as the test header (lot_input copies it); TYPE C30 as the panel's designation; M3 N6.2; "
               "strengths N6.1; moistures, overlaps and allowed errors N5.2 (the panel's two decimals); weighed "
               "kg N8.2; dilution factors N7.3; error rates N7.2; W/C and S/A N5.1"});
  // Passes the same list as the table above, so the print rows cannot drift from the documents.
  t.push_back({{}, "PDBF", "WSACHK", w, {}, "the fields of WSACHK: the print rows of the period"});
  Field chartObject{QStringLiteral("GEN1"), FieldType::Memo, 4, 0};
  // The memo holds an object's raw bytes; treating them as text could alter them.
  chartObject.binary = true;
  t.push_back({{}, "GRDBF", "WSACHK1", {N("NO", 1), chartObject}, {},
               "one installed row; GEN1 keeps the chart object's bytes in a binary memo"});

  QList<Field> batch{N("CHK", 1), C("법인코드", 4), D("DATE"), C("TIME", 8), C("SNO", 10), C("CNO", 10),
                     C("TYPE", 30), C("MSX", 10), N("M3", 6, 2)};
  // Narrower than the batch list of GUBUN2: there is no S3 here, and the admixtures stop at AD4
  // instead of AD10.
  batch += like(N("", 8, 1), {"G1", "G2", "G3", "G4", "S1", "S2", "C1", "C2", "C3", "W1", "W2"});
  batch += like(N("", 8, 2), {"AD1", "AD2", "AD3", "AD4"});
  batch += like(percent, {"SMS1", "SMS2", "SMG1", "SMG2", "S1G1", "S2G2", "G1S1", "G2S2"});
  // Both tables receive the same field list and differ only in name.
  for (const char* name : {"TBP21_DATA", "TBP22_DATA"})
    t.push_back({{}, "KDBF", name, batch, {},
                 "CHK N1, then the batch columns the import reads, as the shipping database declares them"});
}

}  // namespace schema
