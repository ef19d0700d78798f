// The tables of the fly ash and slag powder tests (FLYAS, SLAG1, SLAG, GANG).
#include "schema/table_parts.h"

namespace schema {

void addAshTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
