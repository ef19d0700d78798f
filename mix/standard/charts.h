#pragma once
// 그래프인쇄: the trial W/C charts of a series' basis report, one free table
// per size (GWC1 20 mm, GWC2 25 mm, GWC3 40 mm) in the workstation's PDBF,
// four rows each and the chart object in the first row.
#include <QString>

#include "platform/chart/chart.h"

namespace vars {
class Registry;
}

namespace standard {

struct SpecArrays;

// The chart object a new table gets: strength against C/W.
chart::Chart trialChart(int size);
// Makes the table with its four rows and chart object when it is missing or
// empty; an existing table with rows is left as it is. Returns its path.
QString installTrialChart(const QString& workstationFolder, int size);
// Writes YY and WCB of the three sizes into their tables and each datasheet
// into the chart object. The tables are opened alone; a refusal throws.
void 그래프인쇄(const QString& workstationFolder, const SpecArrays& a);

// The three chart objects as the publics gen1 .. gen3 of the basis report.
void publishCharts(vars::Registry& g, const QString& workstationFolder);

}  // namespace standard
