// The tables of the aggregate soundness and abrasion tests (ANJUNG, ANJUNG2, LOS). The acceptance reports import some of
// their fields by document number (lab/aggregate/import.cpp): those keep
// their names and widths.
#include "schema/table_parts.h"

namespace schema {

void addSoundnessTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  const QList<Field> testHeader = schema::testHeader();
  const Field percent1 = N("", 5, 1);
  // Pile k in the fields with the suffix k + 6. The pile masses hold one
  // decimal: the back-calculation gives pile 5 (fine: every pile) a tenth.
  const Field pileMass = N("", 7, 1), grams = N("", 6, 1), count = N("", 2);
  const QList<std::pair<const char*, int>> forms{{"ANJUNG", 5}, {"ANJUNG2", 7}};
  for (const auto& [name, piles] : forms)
    t.push_back({K, {}, name,
                 testHeader + numbered("A", 7, 6 + piles, pileMass) + numbered("C", 7, 6 + piles, grams) +
                     numbered("D", 7, 6 + piles, grams) +
                     like(count, {"BU1", "HA1", "BA1", "GU1", "KI1", "BU2", "HA2", "BA2", "GU2", "KI2", "SI"}) +
                     QList<Field>{N("SIRO", 6, 1), N("NARO", 7, 2), C("SIYAK", 20)} +
                     like(percent1, {"ANJUNG", "HAPBU"}),
                 {},
                 "pile masses N7.1 (mask 99999; the back-calculation's tenth), before and after masses N6.1 (9999.9), "
                 "counts N2 (99), SIRO N6.1, NARO N7.2 (the split-particle back-calculation's two decimals), SIYAK "
                 "C20; ANJUNG and HAPBU N5.1 as imported"});
  t.push_back({K, {}, "LOS",
               testHeader + QList<Field>{C("DUNG", 1)} + numbered("WEA", 1, 9, N("", 5)) +
                   numbered("W_O", 1, 9, N("", 3)) + like(N("", 7, 1), {"GSWT01", "GSWT02", "GSWT03", "GSWT04",
                                                                       "GSWT05", "GSWT06", "GSWT07", "GSWT08",
                                                                       "GSWT09", "GSWT1", "GCSW1"}) +
                   like(percent1, {"LOS1", "GIBIJU"}),
               {},
               "grade C1; nominal masses N5 and tolerances N3 (whole grams); before-test masses, their total and the "
               "after-test mass N7.1 (10000.0 g fits); LOS1 and GIBIJU N5.1 as imported"});
}

}  // namespace schema
