// The tables of the mix design basis document (NASATEST).
#include "schema/table_parts.h"

namespace schema {

namespace {

QList<Field> perBatch(std::initializer_list<const char*> bases, const Field& shape) {
  QList<Field> out;
  for (const char* b : bases) out += numbered(b, 1, 3, shape);
  return out;
}

}  // namespace

void addBasisTables(QList<TableDef>& t) {
  const Field strength = N("", 6, 2);
  QList<Field> doc = {C("DOCUNO", 10), D("TDATE"),     C("TYPE", 12),    C("MSX", 2),     N("SNO", 4),
                      C("GU", 10),     C("TNO", 15),   C("SJEJO", 40),   C("GJEJO", 40),  C("AJEJO", 40),
                      C("NAP", 50),    N("USE_CHK", 1), N("PJPC", 6, 2), N("PYAR", 5, 2), N("SHUB", 6, 2),
                      N("GHUB", 6, 2), N("SPYO", 6, 2), N("GPYO", 6, 2), N("MOSLMP", 6, 1), N("WCSA", 6, 2),
                      N("PYOWA", 5, 1), N("GIWA", 5, 1), N("PYOSA", 4, 1), N("GISA", 4, 1), N("CHWC", 4, 1),
                      N("GIWC", 4, 1), N("MOSTR", 6, 1), N("BO", 5, 1),  N("LWA", 5, 1),   N("TSL", 6, 1),
                      N("GV", 4, 1),   N("TE1", 1),     N("NUMBER", 1)};
  doc += perBatch({"SU", "MI"}, N("", 7, 1));
  doc += perBatch({"WC", "SA", "AR"}, N("", 6, 2));
  doc += perBatch({"WA", "SL"}, N("", 6, 1));
  doc += numbered("BI", 1, 3, C("", 4));
  doc += perBatch({"SCE", "SSD", "SGR", "SAD", "SWA", "BCE", "BSD", "BGR", "BAD", "BWA"}, N("", 9, 2));
  for (const char* i : {"1", "2", "3"})
    doc += numbered((QByteArray("S") + i).constData(), 1, 3, strength);
  doc += {N("MOWC", 6, 2), N("MOCE", 7, 1), N("MOWA", 6, 1)};
  doc += perBatch({"GUWC", "GUSA"}, N("", 6, 2));
  doc += perBatch({"GUWA", "GUSL"}, N("", 6, 1));
  doc += numbered("GUCE", 1, 3, N("", 8, 2));
  doc += {N("MAX_STR", 6, 2), N("MIN_STR", 6, 2), N("MAX_WC", 6, 2), N("MIN_WC", 6, 2)};
  t.push_back({kTestContainer, {}, "NASATEST", doc, {},
               "masks: PYOWA GIWA N5.1 (999.9), PYOSA GISA CHWC GIWC N4.1 (99.9), SNO N4 (9999); TYPE C12 as "
               "CONMIX; GU C10 (size, strength in 3, slump in 2); strengths N6.2; batch amounts N9.2 (grams of "
               "admixture for 100 L and more)"});
  // The formula constants of each document sit beside the documents so every
  // workstation computes the same W/C.
  t.push_back({kTestContainer, {}, "NASATE1",
               {C("DOCUNO", 10), N("분자", 8, 3), N("분모", 8, 3), N("토목A", 8, 3), N("토목B", 8, 3)}, {},
               "DOCUNO as NASATEST; constants N8.3 (0.61, 0.28, -20, 25)"});

  QList<Field> copy = {C("DOCUNO", 10)};
  copy += perBatch({"WC", "SA"}, N("", 6, 2));
  copy += perBatch({"WA", "GUSL"}, N("", 6, 1));
  copy += numbered("S1", 1, 3, strength);
  t.push_back({{}, QStringLiteral("PDBF"), "NASATEST", copy, {}, "one row: the print copy, widths as NASATEST"});
  t.push_back({{}, QStringLiteral("PDBF"), "GRAPHWC",
               {N("RR", 6, 2), N("WC", 6, 2), {QStringLiteral("GEN1"), FieldType::Memo, 4, 0}, N("CW", 6, 3),
                N("GR_CHK", 1), N("목표WC", 6, 2)},
               {},
               "ten rows, four used: RR WC as NASATEST; GEN1 memo for the chart datasheet; CW N6.3 as the fit"});
}

}  // namespace schema
