// The tables of the mix design basis document (NASATEST).
#include "schema/table_parts.h"

namespace schema {

void addBasisTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
