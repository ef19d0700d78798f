/*
 * Reads the water table into temperature bands and settles which temperature a lookup uses.
 */
#include "lab/aggregate/water.h"

#include "platform/xbase/workarea.h"

namespace aggregate {

QList<WaterRow> waterRows(xb::WorkArea& table) {
  QList<WaterRow> rows;
  const int ondo = table.fieldPos(QStringLiteral("ONDO")) - 1, wt = table.fieldPos(QStringLiteral("UNIT_WT")) - 1;
  // Entry order by record number, not the area's index order.
  for (int recno : table.liveRecnos())
    rows.push_back({ondo >= 0 ? table.valueAt(recno, ondo).toDouble() : 0, wt >= 0 ? table.valueAt(recno, wt).toDouble() : 0});
  table.goTop();
  return rows;
}

// A row covers its own temperature up to, but not including, the next row's; the last row only
// closes the band before it.
std::optional<double> waterDensity(const QList<WaterRow>& rows, double t) {
  for (int i = 0; i + 1 < rows.size(); ++i)
    if (rows[i].ondo <= t && t < rows[i + 1].ondo) return rows[i].unitWt;
  return std::nullopt;
}

// 4 and 30 themselves are kept; 3 becomes 20, not 4.
double clampedTemperature(double t) { return t < 4 || t > 30 ? 20 : t; }

double sandTemperature(double t) { return t == 0 ? 20 : t; }

}  // namespace aggregate
