#pragma once
// The chart workbenches' computations, without widgets or tables: the
// generated chart rows (over an injected uniform source, so tests script the
// draws), the entry checks, the statistics of a run on the engine of
// stats.h, the chart's scale and drawing data, and the point editing.
// Family::Xrs is the workbench of the X-Rs chart (ga_xrs), Family::Xr that
// of the X-R chart (GA_XRS1).
//
// Order of the draws, one fresh u each: per point its deviation (all points
// first); then per row the selector, the jitter and, only when the guard
// fires, the guard's u. The point editing draws selector 1, selector 2, the
// jitter and again the guard's u when it fires.
#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "plant/charts/drawing.h"
#include "plant/charts/rows.h"
#include "plant/charts/stats.h"

namespace charts {

// Uniform in [0, 1).
using Uniform = std::function<double()>;
Uniform systemUniform();

inline constexpr int kMaxBenchRows = 700;
// The cross-section factor of the strength re-rounding.
inline constexpr double kSection = 100 * 3.14159 / 4;

// What differs between the two workbenches' generation.
struct GenerationRules {
  Family family;
  double centreShare;   // m = mean + rr * centreShare
  double offsetShare;   // readings m -/+ rr * offsetShare
  double guardBase;     // w = u + guardBase
  double guardOuter;    // guard triple m - w + outer, m - inner, m + w + outer
  double guardInner;
  bool slumpHalves;     // slump readings lowered to a multiple of 0.5
  bool meanAfterLoad;   // strength means taken again after the re-rounding
};
const GenerationRules& generationRules(Family family);

struct BenchRow {
  double ss281 = 0, ss282 = 0, ss283 = 0, xxave = 0;
};

struct GenerationInput {
  Family family = Family::Xrs;
  int kind = kStrength;
  int j = 1;
  double mean = 0, cv = 0;
  int count = 0;
  double gesu1 = 0;  // X-R only: the amplitude is divided by it
};

struct Generation {
  std::vector<double> deviations;  // RAVE.rr, zero-sum
  std::vector<BenchRow> rows;
};

// The spread of the deviations: X-Rs B = mean x CV / 100 x 3 / 2, X-R A =
// mean x CV x 3 / 100 / gesu1 (0 when gesu1 is not positive).
double amplitude(const GenerationInput& in);
// Deviations with every third one positive, brought to a zero sum.
std::vector<double> deviations(const GenerationInput& in, const Uniform& u);
Generation generate(const GenerationInput& in, const Uniform& u);

// Selector class of the reading table: 0 even, 1 odd and no multiple of 3,
// 2 an odd multiple of 3.
int selectorClass(int s);
// The three readings around m by class, with the offset of each class's
// outer readings and the jitter e; (J) readings to j decimals, the single
// one to 1 decimal.
std::array<double, 3> threeReadings(int cls, double m, double offset, double e, int j);
// ROUND(ROUND(v x A / 100, 1) / A x 100, 1): the strength a load to 0.1 gives.
double throughLoad(double v);
// v lowered to a multiple of 0.5.
double lowerToHalf(double v);

// The entries the checks read, as the last run took them.
struct BenchEntries {
  double uul = 0, lll = 0, mean = 0, cv = 0, gesu1 = 0;
  int count = 0;
  QString designation, docuno;
};
// The field a failed check sends the focus to.
enum class EntryField { Lower, Mean, Count, Cv, Designation, Docuno, Gesu1 };
struct EntryProblem {
  QString message;
  EntryField focus;
};
inline const QString kPressEnter = QStringLiteral("ENTER 키를 치십시오");
// The checks of the chart drawing in their order.
std::optional<EntryProblem> chartCheck(const BenchEntries& e);
// Before a generation: the same, with the count 1 to 700 and, for the X-R
// workbench, a coefficient above 0.
std::optional<EntryProblem> generationCheck(Family family, const BenchEntries& e);

// The point value the chart step writes: X-Rs the listed mean (over the
// entered values) to j decimals, X-R by the kind's rule.
double chartPoint(Family family, int kind, int j, const BenchRow& r);

// One statistics run over the rows (their xxave as they stand).
struct BenchStats {
  Stats s;
  std::vector<double> ranges;        // RR per row as the run writes it
  std::optional<double> shownUcl;    // "U.C.L": the unrounded mean
  std::optional<double> shownLcl;
  std::optional<double> cv;          // "변동계수"
  std::optional<double> surcharge;   // "할증계수"
};
struct BenchStatsInput {
  Family family = Family::Xrs;
  int kind = kStrength, j = 1;
  double gesu1 = 0, gesu2 = 0, uul = 0, lll = 0;
  int classes = 0;  // a typed class count, 0 for INT(SQRT(n))
};
BenchStats benchStats(const BenchStatsInput& in, const std::vector<BenchRow>& rows);

// The chart's scale: nothing when fewer than two points are counted or the
// points are all equal.
namespace bench {
inline constexpr double left = 10, right = 790, top = 10, bottom = 150, centre = 80;
inline constexpr double histoX = 600, histoTop = 300, histoStep = 15, countX = 565, midX = 530;
// Where the histogram may draw: right of the row list, left of the entries
// and buttons, down to the list's foot. Its mid-value labels stand at the
// area's left, a row's labels are 14 high.
inline const QRectF histoArea{midX, histoTop, 800 - midX, 770 - histoTop};
inline constexpr double rowHeight = 14;
}  // namespace bench
struct ChartScale {
  double xStep = 0, yStep = 0, avr = 0;
  int points = 0;
};
std::optional<ChartScale> chartScale(const Stats& s);
QPointF pointPosition(const ChartScale& sc, int q, double value);  // q from 0

// What one chart drawing shows.
struct Circle {
  QPointF at;
  double radius;
  QColor colour;
};
struct BenchDrawing {
  std::vector<DrawnLine> lines;
  std::vector<DrawnText> labels;  // point numbers, class mid-values and counts
  std::vector<QRectF> bars;
  std::vector<Circle> circles;
};
namespace benchColours {
inline const QColor frame{255, 255, 255}, centre{255, 0, 0}, limit{128, 255, 255}, data{0, 0, 255},
    number{255, 0, 0}, mid{255, 255, 128}, count{255, 0, 0}, bar{0, 255, 255}, mark{255, 0, 128}, press{255, 0, 0},
    message{0, 255, 0};
}
// points are XRS_DATA, the values the chart step wrote; marks circle lo <= v < hi.
// The histogram keeps its rows' spacing and bars' lengths where they fit in
// histoArea and is drawn smaller where they do not; a limit line beyond the
// plot's frame is drawn on it.
BenchDrawing benchDrawing(const Stats& s, const std::vector<double>& points, double gesu1, int kind, double markLo,
                          double markHi, const QRectF& histoArea = bench::histoArea);

// A press at (x, y): the point number (0 or less selects no row) and the new value.
struct Press {
  int p = 0;
  double v = 0;
};
Press pressAt(const ChartScale& sc, double x, double y);
// The edited row's readings and value for the new value v.
BenchRow editPoint(int kind, int j, double v, const Uniform& u);

// The notice of generated rows on the window and every print.
inline const QString kGeneratedNotice = QStringLiteral("생성 데이타 (측정값 아님)");

}  // namespace charts
