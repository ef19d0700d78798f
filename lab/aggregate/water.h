#pragma once
// The density of water by temperature (table GUNI_MIL) and the temperature
// defaults of the forms that read it. The table is reference data: read in
// its stored order, never written by a form.
#include <QList>
#include <QString>
#include <optional>

namespace xb {
class WorkArea;
}

namespace aggregate {

inline constexpr int kWaterArea = 7;
inline const QString kWaterTable = QStringLiteral("GUNI_MIL");

struct WaterRow {
  double ondo = 0, unitWt = 0;
};

// The rows in stored (record-number) order, deleted rows left out, whatever
// order the area stands in. The area's pointer is left at the top.
QList<WaterRow> waterRows(xb::WorkArea& table);

// The density of the row whose band holds t: ONDO(i) <= t < ONDO(i+1), the
// first such pair in stored order. The last row only closes the band below
// it, so a table of one row, or a temperature at or past the last row, has
// no band.
std::optional<double> waterDensity(const QList<WaterRow>& rows, double t);

// agg40, gunit, busunip: below 4 or above 30 becomes 20.
double clampedTemperature(double t);
// sand: only 0 (a blank field) becomes 20.
double sandTemperature(double t);

}  // namespace aggregate
