// The tables of the surface moisture log.
#include "schema/table_parts.h"

namespace schema {

void addMoistureTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
