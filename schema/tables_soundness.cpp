// The tables of the aggregate soundness and abrasion tests (ANJUNG, ANJUNG2, LOS). The acceptance reports import some of
// their fields by document number (lab/aggregate/import.cpp): those keep
// their names and widths.
#include "schema/table_parts.h"

namespace schema {

void addSoundnessTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  const QList<Field> testHeader = schema::testHeader();
  const Field percent1 = N("", 5, 1);
  for (const char* name : {"ANJUNG", "ANJUNG2"})
    t.push_back({K, {}, name, testHeader + like(percent1, {"ANJUNG", "HAPBU"}), {}, "loss in percent N5.1"});
  t.push_back({K, {}, "LOS", testHeader + like(percent1, {"LOS1", "GIBIJU"}), {}, "abrasion loss N5.1"});
}

}  // namespace schema
