// The tables of the cement, mortar, fly ash and slag tests.
#include "schema/table_parts.h"

namespace schema {

void addBinderTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
