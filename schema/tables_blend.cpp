// The tables of the combined aggregate gradings (HAPSUNG, HAPSUN25).
#include "schema/table_parts.h"

namespace schema {

void addBlendTables(QList<TableDef>& t) {
  // S1's masses JR, S2's JAN, the pan last; BI and BI1 the shares of the
  // blend in per cent. Everything computed is worked out again, never stored.
  const QString K = kTestContainer;
  const Field grams = N("", 7, 1), ratio = N("", 6, 2);
  t.push_back({K, {}, "HAPSUNG", testHeader() + numbered("JR", 1, 8, grams) + numbered("JAN", 1, 8, grams) +
                                     like(ratio, {"BI", "BI1"}),
               {},
               "header as L_CONTROL; CHAE 40 as a plant name; JR1..JR8, JAN1..JAN8 N7.1 (mask 99999.9, grams); "
               "BI, BI1 N6.2 (per cent)"});
  t.push_back({K, {}, "HAPSUN25", testHeader() + numbered("JR", 1, 10, grams) + numbered("JAN", 1, 10, grams) +
                                      like(ratio, {"BI", "BI1"}) + QList<Field>{N("USE_CHK", 1)},
               {},
               "header as HAPSUNG; JR1..JR10, JAN1..JAN10 N7.1; BI, BI1 N6.2; USE_CHK N1 (the list's tick, 0 or 1)"});

  // The graph work tables of the workstation, one row per sieve, shaped as
  // GR_CURVE: S1, S2 and the blend (and a spare for the gravels).
  Field chartObject{QStringLiteral("GEN1"), FieldType::Memo, 4, 0};
  chartObject.binary = true;
  for (const char* name : {"HAP_CUV", "HAP_CUV1", "HAP_CUV2", "GHAP_CUV", "GHAP_CUV0", "GHAP_CUV1", "GHAP_CUV2"})
    t.push_back({{}, "GRDBF", name, {N("체크기", 6, 2), N("상한", 5, 1), N("하한", 5, 1), N("통과율", 5, 1), chartObject}, {},
                 "as GR_CURVE: 체크기 N6.2, limits and passing N5.1, GEN1 binary memo"});
}

}  // namespace schema
