// The tables of the combined aggregate gradings (HAPSUNG, HAPSUN25).
#include "schema/table_parts.h"

namespace schema {

void addBlendTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
