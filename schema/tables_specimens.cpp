// The tables of the specimen register and its prints.
#include "schema/table_parts.h"

namespace schema {

void addSpecimenTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
