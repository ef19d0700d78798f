// The tables of the batch weighing records.
#include "schema/table_parts.h"

namespace schema {

void addWeighingTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
