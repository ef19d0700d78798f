#pragma once
// The chart statistics, without widgets or tables: point values and ranges,
// the summary over a document's rows (means, ranges, limits, deviation,
// classes, capability and its grade, surcharge), the chart-page texts handed
// to the chart objects and the histogram text. Two rule sets: X-R (subgroup
// ranges, mean range over n) and X-Rs (moving ranges, mean range over n - 1).
// The chart workbench reuses these.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace charts {

enum class Rules { Xr, Xrs };

// Chart kind (NUM): 1 slump, 2 air, 3 fineness modulus, 4 strength.
inline constexpr int kSlump = 1, kAir = 2, kFineness = 3, kStrength = 4;
inline constexpr int kMaxClasses = 30;

// A value through the number text of `width` with `decimals`: decimals go
// first when it is too wide, and a whole part that does not fit reads as 0.
double throughText(double v, int width, int decimals);
// The X-R subgroup range: each value through a text of 5, the range through
// one of 4, both with `j` decimals.
double subgroupRange(double a, double b, double c, int j);
// The point of a row: the mean of the three (always over three) to 1 decimal
// for strength, lowered to a multiple of 0.5 and to `j` decimals for slump,
// to `j` decimals otherwise (the X-R screen's rule).
double pointValue(int kind, int j, double a, double b, double c);
// The X-Rs point of a row: the mean its list shows, over the values that were
// entered (a 0 is no value), to `j` decimals; 0 when none was.
double enteredMean(int j, double a, double b, double c);
// The X-Rs moving ranges: |x(k-1) - x(k)|, the first 0.
std::vector<double> movingRanges(const std::vector<double>& means);

// INT(SQRT(n)).
int classCount(int n);
// A typed class count is taken from 2 to 30.
bool classCountAccepted(int typed);
// Twenty-byte grade texts by the bounds 1.67 / 1.33 / 1.00 / 0.67, each upper
// bound excluded.
QString gradeText(double cp);
// The larger of 0.85 / (1 - 3V/100) and 1 / (1 - 1.732V/100); nothing when
// a denominator is zero or negative.
std::optional<double> surchargeFactor(double v);

struct StatsInput {
  Rules rules = Rules::Xr;
  int kind = kStrength;
  std::vector<double> means;   // XXAVE per row, stored order
  std::vector<double> ranges;  // RR per row (X-Rs: the moving ranges)
  double gesu1 = 0, gesu2 = 0; // the document's limit coefficients
  double uul = 0, lll = 0;     // limits of the characteristic, 0 not given
  int classes = 0;             // the class count in force; 0 takes INT(SQRT(n))
};

// A statistic that cannot be had from the rows is empty.
struct Stats {
  int n = 0;
  double sum = 0, max = 0, min = 0, avr = 0, std = 0;
  double rsum = 0, rmax = 0, rmin = 0;
  std::optional<double> ravr;
  std::optional<double> ucl, lcl, rucl;
  int classes = 0;
  std::optional<double> width;       // 계급폭
  std::optional<double> origin;      // MIN_GUGAN
  std::vector<int> counts;           // CNT(1..classes)
  int counted = 0;                   // 데이타개수
  int maxCount = 0;                  // MAX_DATA
  bool limitsGiven = false;          // a capability index is due (a positive limit, none negative)
  std::optional<double> cp;          // empty too when the deviation is 0
  QString grade;                     // "" while cp is empty
  std::optional<double> cv;          // X-Rs: STD / AVR * 100, 1 decimal
  std::optional<double> surcharge;   // X-Rs
  // Bounds of class q (1..classes), empty without a width.
  double lower(int q) const { return *origin + *width * (q - 1); }
  double upper(int q) const { return *origin + *width * q; }
  double mid(int q) const { return (lower(q) + upper(q)) / 2; }
};

Stats computeStats(const StatsInput& in);

// Decimals of class width and mid-values: 3 for the fineness modulus, else 2.
int widthDecimals(int kind);
// Mid-value text as the screen labels it: 5 wide, trimmed.
QString midLabel(const Stats& s, int q, int kind);

// What a chart page prints: its centre line and limits, the same on every page.
struct PageStats {
  int n = 0;
  double std = 0, sum = 0, rsum = 0;
  std::optional<double> avr, ravr, ucl, lcl;
};
// X-Rs: the mean range over n - 1; X-R: over n, as its screen shows it.
// Both rounded to the chart's printed decimals, the centre line too.
PageStats pageStats(Rules rules, int kind, const std::vector<double>& means, const std::vector<double>& ranges,
                    double gesu1);

inline constexpr int kPagePoints = 31;
int pageCount(int n);
// First row (from 1) and row count of page p (from 1).
int pageFirst(int p);
int pageRows(int n, int p);

// One line of a chart data text: each cell a TAB and the text, CR LF at its end.
QString sheetLine(const QStringList& cells);
// The value width of the charts: 5 with 1 decimal, 2 for the fineness modulus.
int valueDecimals(int kind);
// The X chart text of page p: row numbers, points, CL, UCL, LCL; an empty
// statistic leaves its line's cells blank. The R chart text: row numbers,
// ranges, R-bar.
QString xChartText(const PageStats& s, const std::vector<double>& means, int p, int kind);
QString rChartText(const PageStats& s, const std::vector<double>& ranges, int p, int kind);
// Row number cell: 3 wide; from 1000 on the number as it is.
QString rowCell(int row);

// The histogram text: class mid-values (5 wide; 1 decimal for strength, 2
// for slump and air, 3 for the fineness modulus), then the counts (3 wide).
QString histogramText(const Stats& s, int kind);

}  // namespace charts
