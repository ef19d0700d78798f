// The tables of the phone book.
#include "schema/table_parts.h"

namespace schema {

void addPhonebookTables(QList<TableDef>& t) { (void)t; }

}  // namespace schema
