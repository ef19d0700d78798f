#pragma once
// The W/B-strength chart of the mix design document's page 6: the chart
// object in gen1 of graphwc's first row, and its datasheets.
#include <QString>

#include "platform/chart/chart.h"

namespace basis {

class DesignDb;

// Every control of the screen takes this size when the chart is drawn; one
// fixed font instead of measuring which of two the desktop has.
inline constexpr int kDesignFontPoints = 7;

// "엑셀": the chart of the document's three levels and its target, stored as
// a new chart object in gen1 of graphwc's first row.
chart::Chart 엑셀(DesignDb& db);
// After typed strengths: the datasheet of graphwc's rows by W/B descending
// replaces the data of the chart in gen1 (its format kept). Returns it.
QString 그래프데이타작성(DesignDb& db);

}  // namespace basis
