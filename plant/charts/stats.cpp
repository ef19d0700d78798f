/*
 * Turns the row means and ranges of a chart document into statistics, control limits, histogram
 * classes and the tab-separated texts for the chart pages. computeStats does the summary and calls
 * classify for the histogram; for X-Rs it borrows mean range and limits from pageStats, so window
 * and printed page agree. The text functions then cut the rows into pages of kPagePoints. The
 * functions keep no state, and a statistic that cannot be computed stays an empty optional, which
 * callers test before use.
 */
#include "plant/charts/stats.h"

#include <algorithm>
#include <cmath>

#include "platform/num/num.h"

namespace charts {

double throughText(double v, int width, int decimals) { return num::val(num::str(v, width, decimals)); }

// A 0 is not skipped here: 24, 25 and 0 give a range of 25.
double subgroupRange(double a, double b, double c, int j) {
  const double x = throughText(a, 5, j), y = throughText(b, 5, j), z = throughText(c, 5, j);
  return throughText(std::max({x, y, z}) - std::min({x, y, z}), 4, j);
}

double pointValue(int kind, int j, double a, double b, double c) {
  const double m = (a + b + c) / 3;
  if (kind == kStrength) return num::round(m, 1);
  if (kind == kSlump) return num::round(m - num::mod(m, 0.5), j);
  return num::round(m, j);
}

// Only positive values are counted, so 24, 0 and 26 give 50 / 2 = 25. The sum takes all three,
// which agrees as long as none is negative.
double enteredMean(int j, double a, double b, double c) {
  int k = 0;
  for (double v : {a, b, c})
    if (v > 0) ++k;
  return k == 0 ? 0 : num::round((a + b + c) / k, j);
}

std::vector<double> movingRanges(const std::vector<double>& means) {
  // The leading 0 keeps each range at the index of its row, as the R chart needs. It adds nothing
  // to the sum, but it makes the smallest X-Rs range 0.
  std::vector<double> r(means.size(), 0.0);
  for (size_t k = 1; k < means.size(); ++k) r[k] = std::fabs(means[k - 1] - means[k]);
  return r;
}

// The small addend keeps a root that falls just short of a whole number from being cut to the one
// below; 24 gives 4 and 25 gives 5.
int classCount(int n) { return n > 0 ? int(std::sqrt(double(n)) + 1e-9) : 0; }

bool classCountAccepted(int typed) { return typed >= 2 && typed <= kMaxClasses; }

// computeStats passes the index already rounded to two decimals, so 1.328 arrives as 1.33 and gets
// the second grade. The blanks pad the texts and belong to them.
QString gradeText(double cp) {
  if (cp >= 1.67) return QStringLiteral("넘칠 정도로 충분하다");
  if (cp >= 1.33) return QStringLiteral("충   분   하   다   ");
  if (cp >= 1.00) return QStringLiteral("그런데로  괜찮다    ");
  if (cp >= 0.67) return QStringLiteral("부  족   하  다     ");
  return QStringLiteral("대단히  부족하다    ");
}

std::optional<double> surchargeFactor(double v) {
  // At V = 5 the second term wins, 1.095 against 1.0; at V = 10 the first does, 1.214 against
  // 1.209. The first denominator reaches zero sooner, at V = 33.3.
  const double d1 = 1 - 3 * v / 100, d2 = 1 - 1.732 * v / 100;
  if (d1 <= 0 || d2 <= 0) return std::nullopt;
  return std::max(0.85 / d1, 1 / d2);
}

int widthDecimals(int kind) { return kind == kFineness ? 3 : 2; }

int valueDecimals(int kind) { return kind == kFineness ? 2 : 1; }

namespace {

// Bounds are compared as decimals, so a mean equal to a bound is on it.
double bound(double x) { return num::round(x, 6); }

// Half a unit of the chart's last decimal.
double halfUnit(int kind) { return kind == kFineness ? 0.005 : 0.05; }

// With means from 20 to 28 and 5 classes of strength, the width is 8 / 4 = 2, the origin 20 - 1 +
// 0.05 = 19.05 and the upper bounds 21.05, 23.05, 25.05 and 27.05, so 28 falls in class 5. Fewer
// than two classes or equal means leave the width empty and the counts at 0.
void classify(Stats& s, const std::vector<double>& means, int kind) {
  s.counts.assign(size_t(std::max(s.classes, 0)), 0);
  if (s.classes < 2 || s.n == 0 || s.max == s.min) return;
  const double w = num::round((s.max - s.min) / (s.classes - 1), widthDecimals(kind));
  // A very small spread can round to a width of 0, which would give classes without extent.
  if (w <= 0) return;
  s.width = w;
  // The origin sits below the smallest mean, so that it is counted.
  double origin = s.min - w / 2 + halfUnit(kind);
  // For a narrow width the half unit outweighs half the width: 0.05 would put the origin 0.025
  // above the smallest mean.
  if (bound(origin) >= bound(s.min)) origin = s.min - halfUnit(kind);
  s.origin = origin;
  std::vector<double> uppers;
  // The last class gets no bound, so a search that runs off the end yields index classes - 1,
  // still inside counts. upper() reads width and origin, which must be set by now.
  for (int q = 1; q < s.classes; ++q) uppers.push_back(bound(s.upper(q)));
  for (double m : means) {
    // The first class whose upper bound the mean does not pass; a mean past
    // the last bound (the width rounded down) still lands in the last class.
    const auto it = std::lower_bound(uppers.begin(), uppers.end(), bound(m));
    ++s.counts[size_t(it - uppers.begin())];
  }
  s.counted = int(means.size());
  s.maxCount = *std::max_element(s.counts.begin(), s.counts.end());
}

}  // namespace

Stats computeStats(const StatsInput& in) {
  Stats s;
  s.n = int(in.means.size());
  if (s.n == 0) return s;
  // X-Rs works out its ranges from the means and ignores those passed in.
  const std::vector<double> ranges = in.rules == Rules::Xrs ? movingRanges(in.means) : in.ranges;
  s.max = *std::max_element(in.means.begin(), in.means.end());
  s.min = *std::min_element(in.means.begin(), in.means.end());
  for (double m : in.means) s.sum += m;
  s.avr = s.sum / s.n;
  double sq = 0;
  for (double m : in.means) sq += (m - s.avr) * (m - s.avr);
  s.std = std::sqrt(sq / s.n);
  if (!ranges.empty()) {
    s.rmax = *std::max_element(ranges.begin(), ranges.end());
    s.rmin = *std::min_element(ranges.begin(), ranges.end());
  }
  for (double r : ranges) s.rsum += r;

  // The surcharge uses the unrounded coefficient of variation, not the rounded cv. A mean of 0
  // would divide by zero and leaves both empty.
  if (in.rules == Rules::Xrs && s.avr != 0) {
    s.cv = num::round(s.std / s.avr * 100, 1);
    s.surcharge = surchargeFactor(s.std / s.avr * 100);
  }
  if (in.rules == Rules::Xr) {
    // The X-R window computes as it goes: the mean range over n and the
    // limits about the mean itself. Only its printed page rounds them.
    s.ravr = s.rsum / s.n;
    s.ucl = s.avr + in.gesu1 * *s.ravr;
    s.lcl = s.avr - in.gesu1 * *s.ravr;
    s.rucl = in.gesu2 * *s.ravr;
  } else {
    // X-Rs: the limits of its printed pages, so that the window, the chart
    // pages and the histogram show one mean range and one pair of limits.
    const PageStats page = pageStats(in.rules, in.kind, in.means, ranges, in.gesu1);
    // A single X-Rs row has no moving range, so mean range and limits stay empty. s.avr keeps its
    // unrounded value, while the limits are built about the rounded one.
    if (page.ravr && s.n >= 2) {
      s.ravr = page.ravr;
      s.ucl = page.ucl;
      s.lcl = page.lcl;
      s.rucl = in.gesu2 * *s.ravr;
    }
  }

  s.classes = std::min(in.classes > 0 ? in.classes : classCount(s.n), kMaxClasses);
  classify(s, in.means, in.kind);

  // The X-Rs index takes the deviation to 1 decimal.
  const double sd = in.rules == Rules::Xrs ? num::round(s.std, 1) : s.std;
  s.limitsGiven = (in.uul > 0 || in.lll > 0) && in.uul >= 0 && in.lll >= 0;
  // An X-Rs deviation of 0.04 rounds to 0, so the index stays empty although limits were given.
  if (s.limitsGiven && sd > 0) {
    double cp;
    // With one limit the distance from the mean is set against three deviations: mean 27, lower
    // limit 21 and deviation 1.5 give 6 / 4.5 = 1.33. With both, the whole span is set against
    // six.
    if (in.uul == 0)
      cp = (s.avr - in.lll) / (3 * sd);
    else if (in.lll == 0)
      cp = (in.uul - s.avr) / (3 * sd);
    else
      cp = (in.uul - in.lll) / (6 * sd);
    s.cp = num::round(cp, 2);
    s.grade = gradeText(*s.cp);
  }
  return s;
}

QString midLabel(const Stats& s, int q, int kind) {
  // mid() dereferences the width, so this test has to come first.
  if (!s.width) return QString();
  return num::str(s.mid(q), 5, widthDecimals(kind)).trimmed();
}

PageStats pageStats(Rules rules, int kind, const std::vector<double>& means, const std::vector<double>& ranges,
                    double gesu1) {
  PageStats p;
  p.n = int(means.size());
  if (p.n == 0) return p;
  const int d = valueDecimals(kind);
  for (double m : means) p.sum += m;
  for (double r : ranges) p.rsum += r;
  const double mean = p.sum / p.n;
  double sq = 0;
  for (double m : means) sq += (m - mean) * (m - mean);
  p.std = std::sqrt(sq / p.n);
  p.avr = num::round(mean, d);
  // X-Rs means 24, 25 and 23 have moving ranges 0, 1 and 2, and the mean range is 3 / 2 = 1.5. The
  // limits are built from the rounded mean and mean range and are not rounded again.
  const int divisor = rules == Rules::Xrs ? p.n - 1 : p.n;
  if (divisor > 0) {
    p.ravr = num::round(p.rsum / divisor, d);
    p.ucl = *p.avr + gesu1 * *p.ravr;
    p.lcl = *p.avr - gesu1 * *p.ravr;
  }
  return p;
}

// No rows still make one page; 31 rows fill one and 32 need a second.
int pageCount(int n) { return n <= 0 ? 1 : (n + kPagePoints - 1) / kPagePoints; }

int pageFirst(int p) { return (p - 1) * kPagePoints + 1; }

// Of 40 rows page 2 starts at row 32 and holds 9; a page past the end holds none.
int pageRows(int n, int p) {
  const int first = pageFirst(p);
  if (n < first) return 0;
  return std::min(kPagePoints, n - first + 1);
}

QString sheetLine(const QStringList& cells) {
  QString out;
  // The tab comes before each cell, so the first column of a line stays empty.
  for (const QString& c : cells) out += QLatin1Char('\t') + c;
  return out + QStringLiteral("\r\n");
}

QString rowCell(int row) { return row < 1000 ? num::str(row, 3, 0) : QString::number(row); }

namespace {

QStringList rowCells(int n, int p) {
  QStringList out;
  for (int i = 0; i < pageRows(n, p); ++i) out << rowCell(pageFirst(p) + i);
  return out;
}

// Row numbers start at 1 and the vector at 0, hence the - 1; v must hold at least n values.
QStringList valueCells(const std::vector<double>& v, int n, int p, int kind) {
  QStringList out;
  for (int i = 0; i < pageRows(n, p); ++i) out << num::str(v[size_t(pageFirst(p) - 1 + i)], 5, valueDecimals(kind));
  return out;
}

// Centre line and limits are single values, repeated once per point so that their lines have as
// many cells as the row numbers.
QStringList repeated(const std::optional<double>& v, int k, int kind) {
  const QString cell = v ? num::str(*v, 5, valueDecimals(kind)) : QString();
  QStringList out;
  out.reserve(k);
  for (int i = 0; i < k; ++i) out << cell;
  return out;
}

}  // namespace

QString xChartText(const PageStats& s, const std::vector<double>& means, int p, int kind) {
  const int n = int(means.size()), k = pageRows(n, p);
  return sheetLine(rowCells(n, p)) + sheetLine(valueCells(means, n, p, kind)) + sheetLine(repeated(s.avr, k, kind)) +
         sheetLine(repeated(s.ucl, k, kind)) + sheetLine(repeated(s.lcl, k, kind));
}

QString rChartText(const PageStats& s, const std::vector<double>& ranges, int p, int kind) {
  const int n = int(ranges.size()), k = pageRows(n, p);
  return sheetLine(rowCells(n, p)) + sheetLine(valueCells(ranges, n, p, kind)) + sheetLine(repeated(s.ravr, k, kind));
}

QString histogramText(const Stats& s, int kind) {
  const int d = kind == kStrength ? 1 : kind == kFineness ? 3 : 2;
  QStringList mids, counts;
  // Without a width there are no mid-values, and the result is two lines with no cells.
  if (s.width)
    for (int q = 1; q <= s.classes; ++q) {
      mids << num::str(s.mid(q), 5, d);
      counts << num::str(s.counts[size_t(q - 1)], 3, 0);
    }
  return sheetLine(mids) + sheetLine(counts);
}

}  // namespace charts
