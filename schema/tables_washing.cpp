// The tables of the 5 mm sieve, coarse surface moisture, correction factor tests and the test summary sheets.
#include "schema/table_parts.h"

namespace schema {

void addWashingTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
