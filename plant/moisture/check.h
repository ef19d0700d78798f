#pragma once
// The sand moisture check PYOCHK without widgets: the chart datasheet of a
// document's four masses and the workstation's chart table PYOCHK1.
#include <QString>
#include <array>

#include "platform/chart/chart.h"

namespace xb {
class WorkArea;
}

namespace moisture {

// Row 1 the moistures " 3", " 6", " 9", "12", row 2 the masses in seven
// characters with two decimals; each cell after a TAB, each row ended by CR LF.
QString checkDatasheet(const std::array<double, 4>& masses);

// The chart object both general fields are installed with.
chart::Chart installedCheckChart();

// <ws>/GRDBF/PYOCHK1 made when missing, and its row with both chart objects
// when it has none. Returns the table's path.
QString installCheckTable(const QString& workstationFolder);

// The first row of the chart table: `docuno`, and the datasheet sent to the
// chart objects of gen1 and gen2 (an empty or unreadable field gets the
// installed object).
void storeCheckChart(xb::WorkArea& work, const QString& docuno, const QString& datasheet);

}  // namespace moisture
