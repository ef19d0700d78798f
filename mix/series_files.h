#pragma once
// The older one-file-per-series design tables: their names, the loader
// db_mix1 (working copies in the program folder's MDBF, refreshed from the
// masters under PATH2 in server mode) and the two calculations over them,
// gaesan11 and gaesan2.
#include <QString>
#include <QStringList>

#include "mix/engine.h"

namespace shell {
class Runtime;
}

namespace mix {

// The tables in the order the loader opens them, and their work areas.
const QStringList& seriesTables();
int seriesArea(const QString& table);  // 11 MDATA .. 23 WCSA
inline constexpr int kSeriesMixArea = 15;

// "MIXDATA12": the table followed by the series number. Only the series 1
// to 20 have files; any other text is refused (xb::Error), so that a series
// never turns into another file's name.
QString seriesFileName(const QString& table, const QString& series);

// The workstation's working copy MDBF\<table><n> of a series, as found on
// disk. One the workstation does not have yet is made from the plant's own
// design data: the rows of that series in the mix container's table of the
// same name (none: an empty file for the series to be entered in). Throws
// xb::Error when it can be neither found nor made (no data folder, no such
// table in it).
QString workingCopy(shell::Runtime& rt, const QString& table, const QString& series);

// Local mode: the data folder is the developer set-up's own (drive C, or
// SEVER_DATA beside the program folder). Otherwise the masters are copied.
bool localMode(shell::Runtime& rt);

// db_mix1: the twelve working copies open in their areas, chg1..chg4 from
// the old map SDBF\PP, the design variables declared; the snapshot the two
// calculations run on.
DesignSnapshot db_mix1(shell::Runtime& rt, const QString& series);

// gaesan11 on the current row of area 15; nothing committed. A mix of a size
// no coarse aggregate has is not written and area 15 moves one row on.
MixResult gaesan11(shell::Runtime& rt, DesignSnapshot& snap, const MixInput& in);
// gaesan2 from a given base water and S/A; writes no mix anywhere (band rows
// a series lacks are still appended). Its screen lines are in the result.
MixResult gaesan2(shell::Runtime& rt, DesignSnapshot& snap, const MixInput& in, double baseWater, double baseSa);

}  // namespace mix
