// The tables of the production reports.
#include "schema/table_parts.h"

namespace schema {

void addProductionTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
