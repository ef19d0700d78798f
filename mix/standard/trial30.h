#pragma once
// The thirty-litre trial batches of one series: the base mix of each size
// from the design tables and the mixes after each of three trials, as plain
// functions over what the table side reads (mix/standard/factors.h for the
// lookups). The specified-mix computation reuses the base and trial steps
// without the batch masses.
#include <QList>
#include <QString>
#include <array>

#include "mix/standard/factors.h"

namespace standard {

inline constexpr int kSizeCount = 3;
inline constexpr int kTrialCount = 3;
inline constexpr int kResultRows = 12;  // base and three trials, sizes 20, 25, 40
QString sizeText(int size);             // "20", "25", "40"

// The series' MDAT values the computation uses; per-size arrays in the order
// 20, 25, 40.
struct TrialBasics {
  WcConstants wc;
  double sfm = 0, mfm = 0, mul = 0, air1 = 0, air = 0, ss = 0, jan = 0;
  double vv = 0, vv1 = 0, sm1 = 0;
  std::array<double, kSizeCount> av{}, js{}, ssa{}, jw{}, sw{};  // AVz, JSz, SSz, JWz, SWz
  double adq1 = 0, cbij = 0, hsy = 0, sbij = 0;
  std::array<double, kSizeCount> gbij{};
};

// One GSA row.
struct SaRow {
  QString size;
  double hkgd = 0, sl = 0, chs = 0;
};

// The series' design tables, already restricted to the series.
struct SeriesTables {
  QList<SaRow> gsa;
  QList<WaterRow> gw;
  QList<BandRow> hgesu, fly;
};

// What the tester recorded on one batch (AIRnn, SLMnn, WK_nn).
struct TrialCell {
  double air = 0, slump = 0, saCorrection = 0;
};
using TrialCells = std::array<std::array<TrialCell, kSizeCount>, kTrialCount>;  // [trial][size]
// The cell number of trial t (0..2) and size i (0..2): 20, 21, 22, 25 ...
int cellNumber(int trial, int size);

// The masses in kg of a 30-litre batch and its aggregate volume in litres.
struct Batch30 {
  double water = 0, binder = 0, mineral = 0, cement = 0, chemical = 0;
  double volume = 0, sand = 0, coarse = 0;
};
// False (and zero masses) when the water-cement ratio is 0. A density of 0
// adds no volume.
bool batch30(const TrialBasics& b, double unitWater, double sa, double wc, double share, int size, Batch30& out);

// Required strength: the largest of R1(0.85F + 3s), R1(F + 3s/sqrt 3),
// R1(F + 1.34s), R1(F - 3.5 + 2.33s).
std::array<double, 4> requiredStrengthTerms(double f, double s);
double requiredStrength(double f, double s);

// One size's base mix before the batch (also the specified-mix start).
struct BaseMix {
  double strength = 0, slump = 0, chs = 0, w0 = 0, deviation = 0, share = 0;
  double fcr = 0, saCorrection = 0, sa = 0, unitWater = 0;
  WcResult wc;
  int carriedSa = 0, carriedWater = 0;
};
BaseMix baseMix(const TrialBasics& b, const SeriesTables& t, int size);

// One trial step of a size from the carried S/A K and unit water U.
struct TrialStep {
  int sa = 0;        // A'
  double change = 0; // e
  double airWater = 0, slumpWater = 0;  // m, n
  int unitWater = 0; // U'
};
TrialStep trialStep(const TrialBasics& b, int carriedSa, int carriedWater, const TrialCell& cell);

struct ResultRow {
  bool valid = false;  // false: a zero value left the row blank
  double wc = 0, sa = 0;
  Batch30 batch;
};

struct TrialRun {
  std::array<ResultRow, kResultRows> rows;  // base 20, 25, 40; trial 1 20, 25, 40; ...
  std::array<QString, 4> tgk;               // TGK1..TGK4, 4 characters each (TGK2 empty when c40 is not a number)
  std::array<BaseMix, kSizeCount> base;
  std::array<int, kSizeCount> carriedSa{}, carriedWater{};  // after the third trial
  double c40 = 0, p40 = 0;
  WcFault fault = WcFault::None;  // the first zero value met
  bool ok() const { return fault == WcFault::None; }
};
TrialRun trialBatches(const TrialBasics& b, const SeriesTables& t, const TrialCells& cells);

// The one message of a run that met a zero value; empty when none.
QString faultMessage(const QString& series, WcFault fault);

}  // namespace standard
