#pragma once
// 시방배합인쇄 on the tables: the series' entries stored in MDAT, the trial
// basis in BCH, the memory files, and every designation row of the series in
// MDESIGN (work area 50) rewritten from the series computation.
#include <QString>
#include <QStringList>

#include "mix/standard/basis_values.h"
#include "mix/standard/series_mix.h"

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

inline constexpr int kMdesignArea = 50;

// The series' basics: MDAT's row and the sand shares of BCH's row.
SpecBasics readSpecBasics(shell::Runtime& rt, const QString& series);
// The series code of the memory files: msx of the series' MDAT row, else the
// series number.
QString seriesCode(shell::Runtime& rt, const QString& series);

struct SeriesRun {
  SeriesResult result;
  QString fault;             // the series could not be computed: its rows are left
  QStringList noLine;        // sizes ("20mm") without a strength line: their rows are left
  QStringList refused;       // rows whose lock was refused ("코드 12 (25- 24-15)")
  QString memoryError;       // a memory file that could not be written
  int rows = 0, written = 0; // rows of the series, rows rewritten
};

// Steps 1 to 10 and every designation row of the series. Every row is
// computed before any is written; a refused row is told, the others are
// written. Publishes KS20 .. KC40, AKE20 .. BKE40 and the arrays.
SeriesRun runSpecified(shell::Runtime& rt, const QString& series, const Entries& e);

// The entries as the screen shows them after a reset: the settings of the
// series' MDAT row and the cells of its memory files.
Entries entriesFrom(const SpecArrays& a, double ssj, double wbbw);
Entries savedEntries(shell::Runtime& rt, const QString& series);

// prbogo: the series computation, then the design-basis values published.
struct BasisRun {
  SeriesRun run;
  BasisValues values;
  SpecBasics basics;
  SeriesTables tables;
};
BasisRun prbogo(shell::Runtime& rt, const QString& series, const Entries& e);

// d2 .. ctw: the quantities of the mix the area stands on (zeros past the end
// or without an area), for the basis sheet.
void storeMixPublics(vars::Registry& g, const xb::WorkArea* mixes);

// 규격별인쇄 on the tables: the basis values, then the sheet of the mix the
// area of MDESIGN stands on, published; the refusal text when the size has
// no strength line (told by the caller).
struct SheetRun {
  SeriesRun run;
  QString refused;
};
SheetRun prepareSheet(shell::Runtime& rt, const QString& series, const Entries& e);

// What the screen's status line says after a run; empty when all went.
QString statusText(const SeriesRun& run);

}  // namespace standard
