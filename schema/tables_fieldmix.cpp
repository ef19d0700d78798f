// The tables of the field mix reports (HJBHAP, HJBHAP1, HJBHAP2).
#include "schema/table_parts.h"

namespace schema {

void addFieldMixTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
