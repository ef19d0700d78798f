// The tables of the intermediate inspection and the product inspection reports (CUNIT, RCHK, RCHK2, RCHK3).
#include "schema/table_parts.h"

namespace schema {

void addInspectionTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
