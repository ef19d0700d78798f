#pragma once
// 그래프인쇄: the trial W/C charts of a series' basis report, one free table
// per size (GWC1 20 mm, GWC2 25 mm, GWC3 40 mm) in the workstation's PDBF,
// four rows each and the chart object in the first row.
#include <QString>

#include "platform/chart/chart.h"

namespace shell {
class Runtime;
}

namespace standard {

struct SpecArrays;

// The chart object a new table gets: strength against C/W.
chart::Chart trialChart(int size);
// Makes the table with its four rows and chart object when it is missing or
// empty; an existing table with rows is left as it is. Returns its path.
QString installTrialChart(const QString& workstationFolder, int size);
// The three tables installed and open, shared, under their aliases GWC1 ..
// GWC3: in areas 27 .. 29 where those are free, else in free areas, so that
// no other screen's table stands in for them.
void openTrialCharts(shell::Runtime& rt);
// Writes YY and WCB of the three sizes into the open tables' four rows and
// each datasheet into the chart object, and publishes the chart objects as
// gen1 .. gen3 for the basis report.
void 그래프인쇄(shell::Runtime& rt, const SpecArrays& a);

}  // namespace standard
