// The tables of the mix-design tables of KVQC_MDBF.
#include "schema/table_parts.h"

namespace schema {

void addMixTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
