#pragma once
// The second-series design tables in their work areas (MDAT 63 .. MDES 69):
// a series' row found over all rows whatever restriction another screen
// left, ensured with its initial values, committed as a whole buffer; and
// what the trial batch computation reads from them.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "mix/standard/trial30.h"

namespace shell {
class Runtime;
}
namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace standard {

inline constexpr int kMdatArea = 63, kBchArea = 64, kGsaArea = 65, kGwArea = 66, kFlyArea = 67, kHgesuArea = 68,
                     kMdesArea = 69;

xb::WorkArea* area(shell::Runtime& rt, int n);

// A field of a row by record number, 0 or empty when there is none; a text
// field (the material texts of BCH) is read by its numeric value.
double fieldNumber(const xb::WorkArea& wa, int recno, const QString& field);
QString fieldText(const xb::WorkArea& wa, int recno, const QString& field);

// The first live row (entry order, any filter ignored, pending appends
// included) of the series and, when `sizeField` is given, of that size text.
// 0 when none. Rows other workstations appended since the table was read
// are among them.
int findRow(xb::WorkArea& wa, const QString& series, const QString& sizeField = {}, const QString& size = {});
// findRow and go there; false (the pointer left alone) when there is none.
bool goSeries(xb::WorkArea& wa, const QString& series, const QString& sizeField = {}, const QString& size = {});

using Initial = QList<QPair<QString, QVariant>>;
// goSeries, or a new row with the series and `initial` made current: found
// or appended under the table lock, the new row written at once, so that a
// series has one such row whichever workstation came first. Returns true
// when the row was appended; when the lock is refused the user is told
// (naming the screen titled `screen` and the series) and nothing is appended.
bool ensureRow(xb::WorkArea& wa, const QString& series, const Initial& initial = {}, const QString& sizeField = {},
               const QString& size = {}, const QString& screen = {});

// The three GSA rows (21, 8) and the three GW rows (kgd, sls of the 40 mm
// GSA row) of the series. Returns the number of rows appended.
int ensureSizeRows(shell::Runtime& rt, const QString& series);

// Every pending change of the table. A refusal is told naming the screen
// (its title, `screen`) and the series, never the table; the edits stay
// buffered for the next commit.
bool commitTable(shell::Runtime& rt, int area, const QString& series, const QString& screen = {});

// Restricts a design table to the series (the lookups' visible rows).
void restrictTo(xb::WorkArea& wa, const QString& series);

// What the trial batches read of the series.
TrialBasics readBasics(shell::Runtime& rt, const QString& series);
SeriesTables readTables(shell::Runtime& rt, const QString& series);
TrialCells readCells(shell::Runtime& rt, const QString& series);

// A public of the screens: set when it exists, declared when not.
void put(vars::Registry& g, const QString& name, const QVariant& v);

// Field names of a trial cell: AIR20, SLM20, WK_20, WKS20 ...
QString cellField(const char* prefix, int trial, int size);

}  // namespace standard
