// The tables of the aggregate deleterious substances and washing tests (JUMTO, YUHAE, YUM, YUNSUK, NO200). The acceptance reports import some of
// their fields by document number (lab/aggregate/import.cpp): those keep
// their names and widths.
#include "schema/table_parts.h"

namespace schema {

void addDeleteriousTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  const QList<Field> testHeader = schema::testHeader();
  const Field percent1 = N("", 5, 1), percent2 = N("", 6, 2), chloride = N("", 6, 4);
  t.push_back({K, {}, "JUMTO", testHeader + like(percent2, {"JUMTO1", "JUMTO2", "JBI"}), {},
               "clay lumps N6.2 (two decimals)"});
  t.push_back({K, {}, "YUNSUK", testHeader + like(percent1, {"YUNSUK", "YUNSUK1", "GIJUN"}), {},
               "soft particles N5.1 (one decimal)"});
  t.push_back({K, {}, "YUM", testHeader + like(chloride, {"YUMAVE1", "YUMAVE2", "KIJUN"}), {},
               "chloride N6.4 (as L_CONTROL.YUM)"});
  t.push_back({K, {}, "NO200", testHeader + like(percent2, {"NO2001", "NO2002", "GIBIJU"}), {},
               "passing 0.08 mm N6.2"});
}

}  // namespace schema
