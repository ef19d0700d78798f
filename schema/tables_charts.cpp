// The tables of the control charts (XRSCHART, XRSCHART1).
#include "schema/table_parts.h"

namespace schema {

void addChartTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
