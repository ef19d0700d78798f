// The tables of the standard-table mix design (ymda, ypmda, yn_pmda, ymdesign).
#include "schema/table_parts.h"

namespace schema {

void addStandardTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
