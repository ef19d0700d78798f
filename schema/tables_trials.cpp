// The tables of the W/C and S/A trial chain (SATEST, STTEST, STIP).
#include "schema/table_parts.h"

namespace schema {

void addTrialTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
