// The tables of the fresh concrete tests (AIR, BLTEST, CONJIL, WASH).
#include "schema/table_parts.h"

namespace schema {

void addFreshConcreteTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
