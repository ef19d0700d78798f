#pragma once
// The older sand surface-moisture log PYO without widgets: eight container
// readings in four pairs, both moisture formulas, each pair's test error and
// mean, the rapid meter's readings, and the reverse entry that regenerates a
// pair's readings from a typed mean.
#include <QList>
#include <QString>
#include <array>

#include "plant/moisture/log.h"

namespace xb {
class WorkArea;
}

namespace moisture {

constexpr int kSandReadings = 8, kSandPairs = 4;

struct SandReading {
  QString time;
  double a = 0, b = 0, c = 0;  // container + water, sample, container + water + sample (g)
  double ps = 0;               // P1 as stored
};

struct SandLog {
  std::array<SandReading, kSandReadings> readings;
  std::array<double, 3> gs{};  // densities S1..S3; only gs1 enters the calculation
  std::array<double, 4> ex{};  // meter: morning ex1, ex2, afternoon ex3, ex4
};

// One reading's results, each carried on as the number its text reads back as.
struct ReadingResult {
  double d = 0, e = 0, p1 = 0, p2 = 0;
  QString dText, eText, p1Text, p2Text;  // cdx (6.1), cex (6.2), cfx (6.1), cgx (6.1)
};
struct PairResult {
  double r = 0, x = 0;
  QString rText, xText;  // crr, cav (6.1)
};

struct SandResults {
  std::array<ReadingResult, kSandReadings> readings;
  std::array<PairResult, kSandPairs> pairs;
  std::array<QString, 2> lText, mText;  // clx1, clx2, cmx1, cmx2 (5.2)
  std::array<QString, 3> gsText;        // ss1..ss3 (5.3)
  // cdx1..ss3 by name, for the report variables.
  QList<std::pair<QString, QString>> texts() const;
};

ReadingResult sandReading(double a, double b, double c, double density);
PairResult sandPair(const ReadingResult& first, const ReadingResult& second);

// Every reading with gs1, the pairs, the meter and the density texts; ps1..ps8
// become the readings' P1.
SandResults recalculateSand(SandLog& log);

// The reverse entry of pair `pair` (1..4) for mean `x` and error `r` with
// density `g` (the form passes gs1 for S1 and S3, gs2 for S2 and S4): the
// timed readings' B raised by 30·u at one decimal, C solved
// for the targets x - round(r/2, 1) and that + r; the pair shown again with
// `g`, its readings' ps set to their P1.
struct PairRedisplay {
  ReadingResult first, second;
  PairResult pair;
};
PairRedisplay reverseSandPair(SandLog& log, int pair, double x, double r, double g, const Draw& draw);

// The log of the area's current row, and back (readings, ps, densities, meter).
SandLog readSandLog(const xb::WorkArea& a);
// The readings of `log` that differ from the current row of `a`.
QList<std::pair<QString, QVariant>> sandLogChanges(const xb::WorkArea& a, const SandLog& log);
// Writes them: a form's step only; a person's derived readings go as one
// entry of sandLogChanges().
void writeSandLog(xb::WorkArea& a, const SandLog& log);

// The report variables of PYO, blank texts of their widths.
QStringList sandReportNames();

}  // namespace moisture
