// The tables of the chemical admixture and water tests.
#include "schema/table_parts.h"

namespace schema {

void addAdmixtureTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
