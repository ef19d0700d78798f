#pragma once
// The unit water and S/A rows of a series in MIXDATA (work area 55) as the
// screen pmda shows and stores them: the nine band values of rows 1 to 4,
// the thirteen corrections of one row, and YUN_INPUT1.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QWidget;

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
}

namespace mix {

inline constexpr int kMixdataArea = 55;

// The band boxes of a line, in screen order, and their fields.
const QStringList& bandBoxes();   // 골재, 이상, 미만, wc, fm, sa, wa, sl, ar
const QStringList& bandFields();  // SIZE, IHGD, MHGD, PWC, PFM, PSA, PWA, PSL, PAR
// The correction panel's boxes and their fields.
const QStringList& panelBoxes();   // slSa, SLWA, arsa, arwa, fmsa, wcsa, sawa, cgsa, cgwa, cssa, cswa, wosa, wowa
const QStringList& panelFields();  // SSJ, SS, AIR1, AIR, MFM, MUL, JAN, NC1, NC, SC1, SC, KC1, KC

using BandLine = std::array<double, 9>;
using Corrections = std::array<double, 13>;

// YUN_INPUT1: appends a record to the area and makes it current; standing on
// a row, the record is a copy of it, past the end a blank one.
void YUN_INPUT1(xb::WorkArea& wa);

// Rows of the series in table order, buffered ones included.
std::vector<int> seriesRecnos(xb::WorkArea& wa, const QString& series);

enum class Locked { Done, Refused };

// disp_value: under the table lock, the series filled up to five rows (a
// seed row 25 / 0 / 50 when it has none, then copies of the line shown
// last) and lines 1 to 4 read; committed and unlocked.
Locked disp_value(shell::Runtime& rt, const QString& series, std::array<BandLine, 4>& lines);
// The box showing value i of a line or the panel: named in the question.
using BoxOf = std::function<QWidget*(int)>;
// save_value: line k (1..4) into row k of the series (appended under the
// table lock when the series is shorter). Only the values that differ from
// what their box showed (`shown`) are written, each at once, asked about
// where another workstation changed it; `shown` then holds the row as the
// file has it.
Locked save_value(shell::Runtime& rt, const QString& series, int k, const BandLine& line, BandLine& shown,
                  const BoxOf& boxOf = nullptr);
// The band values of committed row k; zeros when the series is shorter.
BandLine readLine(shell::Runtime& rt, const QString& series, int k);
// disp_보정값: the corrections of committed row k; zeros when the series is shorter.
Corrections readCorrections(shell::Runtime& rt, const QString& series, int k);
// save_보정값: the panel into row k of the series, as save_value does.
Locked saveCorrections(shell::Runtime& rt, const QString& series, int k, const Corrections& c, Corrections& shown,
                       const BoxOf& boxOf = nullptr);
// The old kgf/cm² bounds of the series' rows (100 or more) in MPa; left in
// the buffer for the display's commit.
int convertBounds(shell::Runtime& rt, const QString& series);

}  // namespace mix
