// The tables of the field mix reports (HJBHAP, HJBHAP1, HJBHAP2).
#include "schema/table_parts.h"

namespace schema {

void addFieldMixTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  QList<Field> f = testHeader();
  f += QList<Field>{C("HJANG", 40), D("JDATE"), C("MSX", 2), N("SNO", 6), C("TYPE", 12), N("BP", 1),
                    C("T_HH", 2),   C("T_MM", 2), N("M3", 6, 2), N("HON", 1)};
  f += like(N("", 5, 1), {"PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"});
  for (int g = 1; g <= 4; ++g)
    for (int s = 1; s <= 3; ++s) f.push_back(N(QStringLiteral("G%1S%2").arg(g).arg(s).toUtf8().constData(), 5, 1));
  for (int s = 1; s <= 3; ++s)
    for (int g = 1; g <= 4; ++g) f.push_back(N(QStringLiteral("S%1G%2").arg(s).arg(g).toUtf8().constData(), 5, 1));
  f += QList<Field>{N("AD", 1), C("HW_CODE", 4), C("ADJONG", 40)};
  f += numbered("HMULT", 0, 14, N("", 5, 2));
  f += QList<Field>{N("SLUG", 3, 1), N("SAIR", 3, 1), N("HAIR", 3, 1), C("BIGO", 60),
                    N("WC", 6, 2),   N("SA", 6, 2),   N("UTW", 8, 1)};
  t.push_back({K, {}, "HJBHAP", f, {},
               "header as L_CONTROL; SNO 6 as MDESIGN.CODE; moisture and overlaps N5.1 (%); HMULT N5.2; "
               "SLUG, SAIR, HAIR N3.1 (mask 9.9); T_HH, T_MM C2; BP 1 or 2; UTW N8.1"});
}

}  // namespace schema
