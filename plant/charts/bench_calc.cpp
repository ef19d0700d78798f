/*
 * Makes chart rows from uniform draws, checks entries, computes a run's statistics and turns them
 * into drawing data. generate takes one deviation per row, spreads three readings around the
 * shifted mean and rounds them by kind. benchStats hands finished rows to computeStats, and
 * chartScale derives from the result the scale that pointPosition and pressAt share, so a press
 * maps back to the value drawn there; editPoint builds a row for such a value. No state is carried
 * between calls except what the caller's Uniform holds, so the order of draws decides the result.
 */
#include "plant/charts/bench_calc.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "platform/num/num.h"

namespace charts {

Uniform systemUniform() {
  return [] { return QRandomGenerator::global()->generateDouble(); };
}

const GenerationRules& generationRules(Family family) {
  // The values stand in the field order of GenerationRules, so a new field goes into both rows at
  // the same place. X-Rs moves the centre by the whole deviation and the readings by half of it;
  // X-R does the reverse.
  static const GenerationRules xrs{Family::Xrs, 1.0, 0.5, 2, 1, 2, false, true};
  static const GenerationRules xr{Family::Xr, 0.5, 1.0, 1, 0, 1, true, false};
  return family == Family::Xrs ? xrs : xr;
}

// cv is a percentage. A mean of 24 with a cv of 10 gives 3.6 for X-Rs, and for X-R with a gesu1 of
// 2 also 3.6.
double amplitude(const GenerationInput& in) {
  if (in.family == Family::Xrs) return in.mean * in.cv / 100 * 3 / 2;
  if (in.gesu1 <= 0) return 0;
  return in.mean * in.cv * 3 / 100 / in.gesu1;
}

// The side that outweighs the other is shifted by an equal share per row. With an amplitude of 2
// and three draws of 0.5 the values are -1, -1, 1 and total -1; each negative one gets 0.5 back,
// giving -0.5, -0.5, 1.
std::vector<double> deviations(const GenerationInput& in, const Uniform& u) {
  const double a = amplitude(in);
  const int decimals = in.kind == kFineness ? 2 : 1;
  std::vector<double> rr;
  double total = 0;
  int plus = 0, minus = 0;
  // The count is capped at kMaxBenchRows; zero or less gives an empty list, and generate then
  // makes no rows.
  for (int c = 1; c <= std::min(in.count, kMaxBenchRows); ++c) {
    const double d = num::round(u() * a, decimals);
    const bool positive = c % 3 == 0;
    rr.push_back(positive ? d : -d);
    total += rr.back();
    ++(positive ? plus : minus);
  }
  // Each row is tested by its sign when visited; a deviation of 0 stays.
  if (total > 0 && plus > 0) {
    for (double& r : rr)
      if (r > 0) r -= total / plus;
  } else if (total < 0 && minus > 0) {
    for (double& r : rr)
      if (r < 0) r -= total / minus;
  }
  return rr;
}

int selectorClass(int s) {
  if (s % 2 == 0) return 0;
  return s % 3 == 0 ? 2 : 1;
}

// Before rounding the three readings sum to 3m in each class, as the jitter parts cancel. Class 0
// with m 24, o 1, e 0.4 and one decimal gives 23.1, 25.1, 23.8. Class 2 is class 1 with the first
// two readings swapped.
std::array<double, 3> threeReadings(int cls, double m, double o, double e, int j) {
  using num::round;
  switch (cls) {
    case 0: return {round(m - o + e / 4, j), round(m + o + e / 4, j), round(m - e / 2, 1)};
    case 1: return {round(m + o - e / 4, j), round(m + e / 2, 1), round(m - o - e / 4, j)};
    default: return {round(m + e / 2, 1), round(m + o - e / 4, j), round(m - o - e / 4, j)};
  }
}

// Only strengths that a load with one decimal can produce come out: 24.0 gives a load of 18.8 and
// returns as 23.9.
double throughLoad(double v) { return num::round(num::round(v * kSection / 100, 1) / kSection * 100, 1); }

double lowerToHalf(double v) { return v - num::mod(v, 0.5); }

namespace {

// Steps of 0.1 whose reach depends on the kind: up to 0.4 for kSlump, 0.2 for kAir, 0.5 for
// kFineness and 1.0 for the rest.
double generationJitter(int kind, double u) {
  switch (kind) {
    case kSlump: return std::floor(u * 5) / 10;
    case kAir: return std::floor(u * 3) / 10;
    case kFineness: return std::floor(u * 6) / 10;
    default: return num::round(u, 1);
  }
}

// True when at least one reading lies farther from m than limit; a reading exactly on the limit
// passes.
bool spread(const std::array<double, 3>& y, double m, double limit) {
  return std::any_of(y.begin(), y.end(), [&](double r) { return std::fabs(r - m) > limit; });
}

// Differences below the fields' precision are no spread.
constexpr double kTolerance = 1e-9;

}  // namespace

Generation generate(const GenerationInput& in, const Uniform& u) {
  const GenerationRules& g = generationRules(in.family);
  Generation out;
  out.deviations = deviations(in, u);
  for (double r : out.deviations) {
    // s runs from 0 to 14, which gives class 0 eight chances in 15, class 1 five and class 2 two.
    // Each draw has a statement of its own, since the order of draws among a call's arguments
    // would not be fixed.
    const int s = int(std::floor(u() * 15));
    const double e = generationJitter(in.kind, u());
    const double m = in.mean + r * g.centreShare;
    std::array<double, 3> y = threeReadings(selectorClass(s), m, r * g.offsetShare, e, in.j);
    if (spread(y, m, 3 + kTolerance)) {
      // Replaces all three readings. With u at 0.5 X-Rs gets m - 1.5, m - 2, m + 3.5, which
      // average m; X-R gets m - 1.5, m - 1, m + 1.5, which average a third below m.
      const double w = u() + g.guardBase;
      y = {m - w + g.guardOuter, m - g.guardInner, m + w + g.guardOuter};
    }
    if (g.slumpHalves && in.kind == kSlump)
      for (double& v : y) v = lowerToHalf(v);
    BenchRow row{y[0], y[1], y[2], 0};
    // Taken from the readings as already rounded or lowered, so it can differ from m. X-R slumps
    // of 8.5, 8 and 8 average 8.17 and are listed as 8.
    const double mean = (y[0] + y[1] + y[2]) / 3;
    if (in.kind == kStrength)
      row.xxave = num::round(mean, 1);
    else if (g.slumpHalves && in.kind == kSlump)
      row.xxave = num::round(lowerToHalf(mean), in.j);
    else
      row.xxave = num::round(mean, in.j);
    out.rows.push_back(row);
  }
  // Strengths are re-rounded once all rows exist, without further draws. X-R keeps the mean taken
  // before this step, X-Rs takes it again.
  if (in.kind == kStrength)
    for (BenchRow& r : out.rows) {
      r.ss281 = throughLoad(r.ss281);
      r.ss282 = throughLoad(r.ss282);
      r.ss283 = throughLoad(r.ss283);
      if (g.meanAfterLoad) r.xxave = num::round((r.ss281 + r.ss282 + r.ss283) / 3, 1);
    }
  return out;
}

std::optional<EntryProblem> chartCheck(const BenchEntries& e) {
  // Zero counts as not entered. One limit is enough, and the first failing check decides the
  // message and the focus.
  if (e.uul == 0 && e.lll == 0) return EntryProblem{QStringLiteral("상한값이나 하한값을 입력 하세요!!"), EntryField::Lower};
  if (e.mean == 0) return EntryProblem{QStringLiteral("평균값을 입력 하세요!!"), EntryField::Mean};
  if (e.count == 0) return EntryProblem{QStringLiteral("데이타개수를 입력 하세요!!"), EntryField::Count};
  if (e.cv == 0) return EntryProblem{QStringLiteral("변동계수를 입력 하세요!!"), EntryField::Cv};
  if (e.designation.trimmed().isEmpty()) return EntryProblem{QStringLiteral("규격명을 입력 하세요!!"), EntryField::Designation};
  if (e.docuno.trimmed().isEmpty()) return EntryProblem{QStringLiteral("시험번호를 입력 하세요!!"), EntryField::Docuno};
  return std::nullopt;
}

std::optional<EntryProblem> generationCheck(Family family, const BenchEntries& e) {
  BenchEntries c = e;
  // A count the generation cannot take is asked for again.
  if (c.count < 1 || c.count > kMaxBenchRows) c.count = 0;
  if (auto p = chartCheck(c)) return p;
  if (family == Family::Xr && e.gesu1 <= 0)
    return EntryProblem{QStringLiteral("계수(X/R)를 입력 하세요!!"), EntryField::Gesu1};
  return std::nullopt;
}

double chartPoint(Family family, int kind, int j, const BenchRow& r) {
  if (family == Family::Xrs) return enteredMean(j, r.ss281, r.ss282, r.ss283);
  return pointValue(kind, j, r.ss281, r.ss282, r.ss283);
}

BenchStats benchStats(const BenchStatsInput& in, const std::vector<BenchRow>& rows) {
  BenchStats b;
  StatsInput si;
  si.rules = in.family == Family::Xrs ? Rules::Xrs : Rules::Xr;
  si.kind = in.kind;
  si.gesu1 = in.gesu1;
  si.gesu2 = in.gesu2;
  si.uul = in.uul;
  si.lll = in.lll;
  si.classes = in.classes;
  for (const BenchRow& r : rows) {
    si.means.push_back(r.xxave);
    if (in.family == Family::Xr) si.ranges.push_back(subgroupRange(r.ss281, r.ss282, r.ss283, in.j));
  }
  // X-Rs ranges run between successive means, X-R ranges within a row; computeStats is given
  // ranges for X-R alone.
  b.ranges = in.family == Family::Xrs ? movingRanges(si.means) : si.ranges;
  b.s = computeStats(si);
  if (b.s.n == 0) return b;
  if (b.s.ravr) {
    b.shownUcl = b.s.avr + in.gesu1 * *b.s.ravr;
    b.shownLcl = b.s.avr - in.gesu1 * *b.s.ravr;
  }
  // An average of 0 leaves both values unset, as they divide by it. The surcharge is looked up
  // from the unrounded percentage, not from the rounded cv.
  if (b.s.avr != 0) {
    b.cv = num::round(b.s.std / b.s.avr * 100, 1);
    b.surcharge = surchargeFactor(b.s.std / b.s.avr * 100);
  }
  return b;
}

std::optional<ChartScale> chartScale(const Stats& s) {
  if (s.counted < 2 || s.max == s.min) return std::nullopt;
  ChartScale sc;
  sc.points = s.counted;
  sc.xStep = (bench::right - bench::left) / (s.counted - 1);
  // A deviation as large as the whole range fills half the height, so points stay inside the frame
  // on either side of the average. A range of 7 gives 140 / 14 = 10 units of height per unit of
  // value.
  sc.yStep = (bench::bottom - bench::top) / (2 * std::fabs(s.max - s.min));
  sc.avr = s.avr;
  return sc;
}

QPointF pointPosition(const ChartScale& sc, int q, double value) {
  // y grows downwards, so larger values get a smaller y: at a yStep of 10, a value 2 above the
  // average stands at 80 - 20 = 60.
  return {bench::left + q * sc.xStep, bench::centre - (value - sc.avr) * sc.yStep};
}

BenchDrawing benchDrawing(const Stats& s, const std::vector<double>& points, double gesu1, int kind, double markLo,
                          double markHi, const QRectF& histoArea) {
  using namespace bench;
  BenchDrawing d;
  const auto sc = chartScale(s);
  if (!sc) return d;
  auto line = [&d](double x1, double y1, double x2, double y2, const QColor& c) {
    d.lines.push_back({QLineF(x1, y1, x2, y2), c});
  };
  // Guards the indexing below when fewer points are passed than the statistics counted.
  const int n = std::min(sc->points, int(points.size()));
  line(left, top, right, top, benchColours::frame);
  line(left, bottom, right, bottom, benchColours::frame);
  auto grid = [&] {
    for (int q = 0; q < n; ++q) line(left + q * sc->xStep, top, left + q * sc->xStep, bottom, benchColours::frame);
  };
  grid();
  for (int q = 0; q < n; ++q)
    d.labels.push_back({QPointF(left + q * sc->xStep - 5, 160), QString::number(q + 1), benchColours::number});
  line(left, centre, right, centre, benchColours::centre);
  if (s.ravr) {
    // Limits the points' scale puts past the frame stand on it, not over the list below.
    const double off = std::min(std::fabs(gesu1 * *s.ravr * sc->yStep), centre - top);
    line(left, centre + off, right, centre + off, benchColours::limit);
    line(left, centre - off, right, centre - off, benchColours::limit);
  }
  for (int q = 0; q + 1 < n; ++q)
    d.lines.push_back({QLineF(pointPosition(*sc, q, points[size_t(q)]), pointPosition(*sc, q + 1, points[size_t(q + 1)])),
                       benchColours::data});
  // Added a second time after the data lines, so the grid also lies over them when the list is
  // painted in order.
  grid();
  if (s.width && s.classes > 0) {
    const double mid = histoArea.left(), count = mid + (countX - midX), barLeft = mid + (histoX - midX);
    // Moves the rows up by at most one step before squeezing them. In the default area 31 classes
    // start from 291 at the full step of 15; 40 start from 285 with a step of 11.775.
    const double top = std::max(histoArea.top() - histoStep, std::min(histoTop, histoArea.bottom() - rowHeight - histoStep * s.classes));
    const double step = std::min(histoStep, (histoArea.bottom() - rowHeight - top) / s.classes);
    // The 6 leaves room for the 5 added to each bar. chartScale has already ruled out fewer than
    // two counted points, so the first division is sound.
    const double unit = std::min(700.0 / (s.counted - 1), (histoArea.right() - barLeft - 6) / std::max(s.maxCount, 1));
    for (int q = 1; q <= s.classes; ++q) {
      const double y = top + step * q;
      const int c = s.counts[size_t(q - 1)];
      d.labels.push_back({QPointF(mid, y), midLabel(s, q, kind), benchColours::mid});
      d.labels.push_back({QPointF(count, y), QStringLiteral("(%1)").arg(c), benchColours::count});
      // An empty class is skipped, as the added 5 would otherwise draw a bar for it.
      if (c > 0) d.bars.push_back(QRectF(QPointF(barLeft, y), QPointF(barLeft + unit * c + 5, y + 10)));
    }
  }
  for (int q = 0; q < n; ++q) {
    const double v = points[size_t(q)];
    if (v >= markLo && v < markHi) d.circles.push_back({pointPosition(*sc, q, v), 3, benchColours::mark});
  }
  return d;
}

// Inverts pointPosition, rounding to the nearest point and to 0.1. With an xStep of 60, a yStep of
// 10 and an average of 24, a press at (132, 60) gives point 3 and value 26. A number beyond the
// last point is not cut here.
Press pressAt(const ChartScale& sc, double x, double y) {
  Press p;
  p.v = num::round((bench::centre - y) / sc.yStep + sc.avr, 1);
  p.p = int(num::round((x - bench::left) / sc.xStep, 0)) + 1;
  return p;
}

BenchRow editPoint(int kind, int j, double v, const Uniform& u) {
  const int s1 = int(std::floor(u() * 20));
  // Drawn even when class 1 uses s1 instead, so the number of draws before the guard stays the
  // same.
  const int s2 = int(std::floor(u() * 10));
  const double e = kind == kStrength ? std::floor(u() * 10) : std::floor(u() * 10) / 10;
  const int cls = selectorClass(s1);
  std::array<double, 3> y = threeReadings(cls, v, cls == 1 ? s1 : s2, e, j);
  if (spread(y, v, 10 + kTolerance)) {
    // w lies from 2 to below 12. With u at 0.3 it is 5 and the readings are v - 4, v - 2, v + 6,
    // which still average v.
    const double w = 10 * u() + 2;
    y = {v - w + 1, v - 2, v + w + 1};
  }
  for (double& r : y) {
    if (kind == kSlump) r = lowerToHalf(r);
    if (kind == kStrength) r = num::round(r, 0);
  }
  BenchRow row{y[0], y[1], y[2], 0};
  // The stored value follows the adjusted readings and may miss v: strengths of 24, 25 and 27 give
  // 25.
  const double mean = (y[0] + y[1] + y[2]) / 3;
  if (kind == kStrength)
    row.xxave = num::round(mean, 0);
  else if (kind == kSlump)
    row.xxave = num::round(lowerToHalf(mean), 1);
  else
    row.xxave = num::round(mean, j);
  return row;
}

}  // namespace charts
