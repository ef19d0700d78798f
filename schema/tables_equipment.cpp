// The tables of the plant equipment checks (MISUNG, MTRUCK, RECONJU, JUNG, JUNG1, JUNG2).
#include "schema/table_parts.h"

namespace schema {

void addEquipmentTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
