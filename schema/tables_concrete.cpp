// The tables of the fresh and hardened concrete tests.
#include "schema/table_parts.h"

namespace schema {

void addConcreteTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
