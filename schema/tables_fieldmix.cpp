// The tables of the field mix reports (HJBHAP, HJBHAP1, HJBHAP2) and of the
// field mix with batch limits (NHJBHAP and its print rows).
#include "schema/table_parts.h"

namespace schema {

// Builds two long field lists step by step, f for HJBHAP and n for NHJBHAP, and appends the
// definitions to t. Both start from the test header and share the names of the moisture, overlap
// and HMULT fields, but widths and codes differ elsewhere, so a column of the same name is not
// always interchangeable. The list n is used twice, which keeps the print rows in step with the
// table.
void addFieldMixTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  QList<Field> f = testHeader();
  f += QList<Field>{C("HJANG", 40), D("JDATE"), C("MSX", 2), N("SNO", 6), C("TYPE", 12), N("BP", 1),
                    C("T_HH", 2),   C("T_MM", 2), N("M3", 6, 2), N("HON", 1)};
  f += like(N("", 5, 1), {"PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"});
  // The gravel number runs slowest: G1S1, G1S2, G1S3, G2S1 and so on to G4S3, twelve fields.
  for (int g = 1; g <= 4; ++g)
    for (int s = 1; s <= 3; ++s) f.push_back(N(QStringLiteral("G%1S%2").arg(g).arg(s).toUtf8().constData(), 5, 1));
  // Twelve more fields with the letters turned round, S1G1 to S3G4. S1G2 and G2S1 are separate
  // columns, so neither loop can replace the other.
  for (int s = 1; s <= 3; ++s)
    for (int g = 1; g <= 4; ++g) f.push_back(N(QStringLiteral("S%1G%2").arg(s).arg(g).toUtf8().constData(), 5, 1));
  f += QList<Field>{N("AD", 1), C("HW_CODE", 4), C("ADJONG", 40)};
  // Numbering starts at 0, so this makes fifteen fields, HMULT0 to HMULT14.
  f += numbered("HMULT", 0, 14, N("", 5, 2));
  f += QList<Field>{N("SLUG", 3, 1), N("SAIR", 3, 1), N("HAIR", 3, 1), C("BIGO", 60),
                    N("WC", 6, 2),   N("SA", 6, 2),   N("UTW", 8, 1)};
  t.push_back({K, {}, "HJBHAP", f, {},
               "header as L_CONTROL; SNO 6 as MDESIGN.CODE; moisture and overlaps N5.1 (%); HMULT N5.2; "
               "SLUG, SAIR, HAIR N3.1 (mask 9.9); T_HH, T_MM C2; BP 1 or 2; UTW N8.1"});

  // Several rows per document, one mix each, with its batch limits.
  QList<Field> n = testHeader();
  // M3 is N4.2 here and ends at 9.99, against 999.99 in HJBHAP. BP also has other codes, 0 and 1
  // instead of 1 and 2, so it cannot be copied over unchanged.
  n += QList<Field>{C("MSX", 2), N("SNO", 6), C("TYPE", 12), N("M3", 4, 2), C("TIME", 5), N("SLUG", 3, 1),
                    N("BP", 1), N("HON", 1)};
  n += like(N("", 5, 1), {"PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"});
  for (int g = 1; g <= 4; ++g)
    for (int s = 1; s <= 3; ++s) n.push_back(N(QStringLiteral("G%1S%2").arg(g).arg(s).toUtf8().constData(), 5, 1));
  for (int s = 1; s <= 3; ++s)
    for (int g = 1; g <= 4; ++g) n.push_back(N(QStringLiteral("S%1G%2").arg(s).arg(g).toUtf8().constData(), 5, 1));
  n += numbered("HMULT", 0, 14, N("", 5, 2));
  // AR, SI and HJ run over the same numbers 1 to 23, and the P_ fields below over 1 to 4; a longer
  // run needs the same new end in each of its lists.
  n += numbered("AR", 1, 23, N("", 5, 1));
  n += numbered("SI", 1, 23, C("", 5));
  n += numbered("HJ", 1, 23, C("", 5));
  n += numbered("AD_CHK", 1, 4, C("", 2));
  n += numbered("P_SI", 1, 4, C("", 5));
  n += numbered("P_HJ", 1, 4, C("", 5));
  n += numbered("P_AR", 1, 4, N("", 5, 1));
  n += QList<Field>{N("WC", 6, 2), N("SA", 6, 2), N("UTW", 8, 1)};
  const char* note =
      "header as L_CONTROL; M3 N4.2 (mask 9.99); TIME C5 (HH:MM or HHMM); BP 0 grading applied, 1 not; "
      "AR1..AR23 tolerances %; SI, HJ, P_SI, P_HJ C5 number texts; AD_CHK C2 (1..10)";
  t.push_back({K, {}, "NHJBHAP", n, {}, note});
  t.push_back({{}, "PDBF", "NHJBHAP", n, {}, "the fields of NHJBHAP"});
}

}  // namespace schema
