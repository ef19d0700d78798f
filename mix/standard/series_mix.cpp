/*
 * Turns a series' basics, tables and trial entries into its result tables and strength lines, and
 * then into the mix of a single designation. computeSeries must run first: designation reads the
 * line of its size and column 2 of the W/C tables from that result. S/A and water both move along
 * two straight slopes that meet at a break W/C, and the helpers at the top hold that rule. Values
 * are rounded at each step, so regrouping a formula can change the printed figures.
 */
#include "mix/standard/series_mix.h"

#include <cmath>

#include "platform/num/num.h"

namespace standard {

namespace {

double r(double x, int n) { return num::round(x, n); }

// W/C steps of the slump table rows (cm above the base slump) and of the
// W/C-wise columns (% around the 25 mm W/C).
constexpr double kSlumpSteps[4] = {0, 4, 7, 10};
constexpr double kWcSteps[6] = {-15, -10, -5, 0, 5, 10};
// S/A changes by `mul` for every 5 points of W/C.
constexpr double kWcPerMul = 5;

// The water of a point of S/A `sa` from the break point (sStar, wStar): the
// upper rate at or above the break W/C, the lower one below it.
double waterAt(double wStar, double sStar, double sa, bool atOrAbove, const Entries& e) {
  // Each rate multiplies the distance from the break S/A. From 170 at S/A 45, S/A 47 with rUp 1.5
  // gives 173 above the break; below it, S/A 43 with rDown 2 gives 174.
  return atOrAbove ? r(wStar + (sa - sStar) * e.rUp, 0) : r(wStar + (sStar - sa) * e.rDown, 0);
}

struct BreakPoint {
  double sa = 0, water = 0;
};
// The break point of a size from its adjusted S/A and W, against `ref`.
BreakPoint breakPoint(double sa, double water, double ref, double mul, const Entries& e) {
  // This is waterAt run backwards. With S/A 45 and water 170 at ref 50, wb 55, mul 1 and rDown 2,
  // the break lies at S/A 46 and water 168; from there waterAt leads back to 170. `wb <= ref` must
  // stay the same test as its callers use for the side.
  BreakPoint p;
  p.sa = r(sa + (e.wb - ref) / kWcPerMul * mul, 0);
  p.water = e.wb <= ref ? r(water + (p.sa - sa) * e.rUp, 0) : r(water + (sa - p.sa) * e.rDown, 0);
  return p;
}

}  // namespace

// ---- arrays ----

MemArray::MemArray(const QString& n, int r, int c) : name(n), rows(r), cols(c) {
  cells = QVariantList(size(), 0.0);
}

// Indices start at 1 and cells are stored row by row: (2, 3) of an 8 column array is cell 10. Zero
// columns means a plain list with a stride of 1. Only the flat index is checked, so j has to stay
// within the row; an index outside the cells reads as 0.
double MemArray::num(int i, int j) const {
  const int k = (i - 1) * (cols ? cols : 1) + (j - 1);
  return k >= 0 && k < cells.size() ? cells[k].toDouble() : 0.0;
}

QString MemArray::text(int i, int j) const {
  const int k = (i - 1) * (cols ? cols : 1) + (j - 1);
  return k >= 0 && k < cells.size() ? cells[k].toString() : QString();
}

// Writing outside the cells is ignored, as reading there gives the empty value.
void MemArray::set(int i, int j, const QVariant& v) {
  const int k = (i - 1) * (cols ? cols : 1) + (j - 1);
  if (k >= 0 && k < cells.size()) cells[k] = v;
}

bool MemArray::operator==(const MemArray& o) const {
  if (name != o.name || rows != o.rows || cols != o.cols || cells.size() != o.cells.size()) return false;
  for (int k = 0; k < cells.size(); ++k) {
    const QVariant &a = cells[k], &b = o.cells[k];
    // A text never equals a number, even "0" and 0, while numbers are compared exactly and
    // whatever their numeric type.
    const bool at = a.typeId() == QMetaType::QString, bt = b.typeId() == QMetaType::QString;
    if (at != bt) return false;
    if (at ? a.toString() != b.toString() : a.toDouble() != b.toDouble()) return false;
  }
  return true;
}

SpecArrays::SpecArrays()
    : XX("XX", 3, 8), YY("YY", 3, 8), ARP("ARP", 3, 8), SLP("SLP", 3, 8), WKP("WKP", 3, 8), WCB("WCB", 3, 4),
      SAB("SAB", 3, 4), BSL("BSL", 4, 9), BAI("BAI", 6, 6), BWR("BWR", 3, 8), WWB("WWB", 3, 0) {
  // The constructors fill every cell with 0; clear() then puts blanks where texts belong.
  clear();
}

// Saving, loading and clearing all walk this list, so an array missing from it would be neither
// stored nor reset. The const version must keep the same order.
QList<MemArray*> SpecArrays::all() { return {&XX, &YY, &ARP, &SLP, &WKP, &WCB, &SAB, &BSL, &BAI, &BWR, &WWB}; }
QList<const MemArray*> SpecArrays::all() const {
  return {&XX, &YY, &ARP, &SLP, &WKP, &WCB, &SAB, &BSL, &BAI, &BWR, &WWB};
}

void SpecArrays::clear() {
  for (MemArray* a : all()) a->cells = QVariantList(a->size(), 0.0);
  WKP.cells = QVariantList(WKP.size(), kBlank6);
  // Columns 2 to 4 and 7 to 9 hold entered texts; 1, 5 and 6 hold computed numbers and stay 0.
  for (int k = 1; k <= 4; ++k)
    for (int c : {2, 3, 4, 7, 8, 9}) BSL.set(k, c, kBlank4);
  for (int row = 4; row <= 6; ++row)
    for (int k = 1; k <= 6; ++k) BAI.set(row, k, kBlank4);
}

Entries::Entries() {
  for (auto& row : slumpRows) row.fill(kBlank4);
  for (auto& col : wcColumns) col.fill(kBlank4);
}

// ---- lines ----

StrengthLine fitLine(const std::array<double, 4>& cw, const std::array<double, 4>& strength) {
  // Least squares over the points that have a strength. C/W 1.5 and 2.5 with strengths 20 and 40
  // give d = 1, a = -10 and b = 20, so F = -10 + 20 C/W.
  StrengthLine l;
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int j = 0; j < 4; ++j) {
    // A strength of 0 means no result yet; the negated test drops a NaN as well.
    if (!(strength[j] > 0)) continue;
    ++l.points;
    sx += cw[j];
    sy += strength[j];
    sxx += cw[j] * cw[j];
    sxy += cw[j] * strength[j];
  }
  const double n = l.points, d = n * sxx - sx * sx;
  // Two points at one C/W give no line either.
  if (l.points < 2 || d == 0) return l;
  l.a = r((sxx * sy - sx * sxy) / d, 2);
  l.b = r((n * sxy - sx * sy) / d, 2);
  return l;
}

QString lineCaption(int size, const StrengthLine& l) {
  return QStringLiteral(" %1mm : F = ").arg(sizeText(size)) + num::str(l.a, 6, 2) + QStringLiteral(" + ") +
         num::str(l.b, 6, 2) + QStringLiteral(" C/W");
}

// ---- the series ----

SeriesResult computeSeries(const SpecBasics& b, const SeriesTables& t, const TrialCells& cells, const Entries& e,
                           const SpecArrays& loaded) {
  SeriesResult res;
  const TrialBasics& tb = b.trial;
  // Steps 2 to 4: the thirty-litre computation's base and trial steps.
  res.trials = trialBatches(tb, t, cells);
  for (int i = 0; i < kSizeCount; ++i) {
    res.wc[i] = res.trials.base[i].wc.wc;
    res.ks[i] = res.trials.carriedSa[i];
    res.kc[i] = res.trials.carriedWater[i];
  }
  // Index 2 is the 40 mm size. Its W/C is the origin for the S/A steps of all three sizes,
  // including the 25 mm tables.
  res.wref = res.wc[2];
  const double wref = res.wref, mul = tb.mul;
  SpecArrays& a = res.arrays;
  // Starting from the loaded arrays keeps the cells not written below, such as columns 5 to 8 of
  // XX and BWR.
  a = loaded;

  // Step 6: the slump table of the 25 mm mix.
  const double s25 = res.ks[1], w25 = res.kc[1];
  for (int k = 1; k <= 4; ++k) {
    const double d = kSlumpSteps[k - 1];
    // Both water columns are rounded from this unrounded figure. With water 170, ss 1.2 and a step
    // of 4 it is 178.16: column 1 shows 178, and an S/A rise of 2 at jan 1.5 makes column 6 181.
    // The first row keeps the base values as they are.
    const double raised = w25 * (1 + d * tb.ss / 100);
    const double sa = k == 1 ? s25 : r(s25 + d * e.ssj, 0);
    a.BSL.set(k, 1, k == 1 ? w25 : r(raised, 0));
    a.BSL.set(k, 5, sa);
    a.BSL.set(k, 6, k == 1 ? w25 : r(raised + (sa - s25) * tb.jan, 0));
    for (int c = 0; c < 3; ++c) {
      // The six entries of a row are split: the first three go to columns 2 to 4, the rest to 7 to
      // 9.
      a.BSL.set(k, 2 + c, e.slumpRows[k - 1][c]);
      a.BSL.set(k, 7 + c, e.slumpRows[k - 1][3 + c]);
    }
  }

  // Step 7: the W/C-wise table around the 25 mm W/C.
  const BreakPoint p25 = breakPoint(s25, w25, wref, mul, e);
  for (int k = 1; k <= 6; ++k) {
    const double w = r(res.wc[1] + kWcSteps[k - 1], 1);
    const double sa = w == 0 ? 0.0 : r(s25 + (w - wref) / kWcPerMul * mul, 0);
    a.BAI.set(1, k, w);
    a.BAI.set(2, k, sa);
    // A 25 mm W/C of 15 or less pushes the first column to 0 or below; such a column gets no water
    // and blank entries.
    const bool shown = w > 0;
    a.BAI.set(3, k, shown ? waterAt(p25.water, p25.sa, sa, e.wb <= w, e) : 0.0);
    for (int c = 0; c < 3; ++c) a.BAI.set(4 + c, k, shown ? e.wcColumns[k - 1][c] : kBlank4);
  }

  // Steps 8 and 9: the W/C series of each size, its points and its line.
  for (int i = 0; i < kSizeCount; ++i) {
    const int row = i + 1;
    const BreakPoint p = breakPoint(res.ks[i], res.kc[i], wref, mul, e);
    std::array<double, 4> cw{}, strength{};
    for (int j = 1; j <= 4; ++j) {
      // Column 2 is the size's own W/C, with +10 before it and -10 and -20 after it; 54.1 gives
      // 64.1, 54.1, 44.1 and 34.1. designation depends on that place.
      const double w = r(res.wc[i] + 10 - 10 * (j - 1), 1);
      const double sa = r(res.ks[i] + (w - wref) / kWcPerMul * mul, 0);
      a.WCB.set(row, j, w);
      a.SAB.set(row, j, sa);
      a.BWR.set(row, j, waterAt(p.water, p.sa, sa, e.wb <= w, e));
      // A W/C of 0 gets C/W 0 instead of a division by zero.
      cw[j - 1] = w == 0 ? 0.0 : r(100 / w, 3);
      const Point& pt = e.points[i][j - 1];
      strength[j - 1] = pt.strength;
      a.XX.set(row, j, cw[j - 1]);
      a.SLP.set(row, j, pt.slump);
      a.ARP.set(row, j, pt.air);
      a.WKP.set(row, j, pt.workability);
      a.YY.set(row, j, pt.strength);
    }
    res.lines[i] = fitLine(cw, strength);
    res.captions[i] = lineCaption(i, res.lines[i]);
  }
  a.WWB.set(1, e.wb);
  a.WWB.set(2, e.rUp);
  a.WWB.set(3, e.rDown);
  return res;
}

// ---- one designation ----

int lineIndex(const QString& gmax) {
  // Any size other than 40 and 25 uses the first line.
  const QString z = gmax.trimmed();
  if (z == QLatin1String("40")) return 2;
  if (z == QLatin1String("25")) return 1;
  return 0;
}

QString designationText(const QString& size, double strength, double slumpCm, bool seriesZero) {
  if (seriesZero)
    return size + u'-' + num::str(strength, 4, 2) + u'-' + num::str(slumpCm, 4, 2);
  return size + u'-' + num::str(strength, 3, 0) + u'-' + num::str(slumpCm, 2, 0);
}

DesignationOut designation(const SpecBasics& b, const SeriesTables& t, const SeriesResult& res, const Entries& e,
                           bool seriesZero, const DesignationIn& in) {
  // On an early return `skip` names the reason and only the fields set so far are filled, so
  // callers must look at it before using the mix.
  DesignationOut o;
  const TrialBasics& tb = b.trial;
  const QString size = in.gmax.trimmed();
  const double f = in.hcgd;
  // A slump below 25 is taken as centimetres: 15 becomes 150, while 150 stays. From here slmp is
  // in mm and sl in cm.
  o.slmp = in.slmp < 25 ? in.slmp * 10 : in.slmp;
  o.sl = o.slmp / 10;
  o.s = bandLookup(t.hgesu, f, size).second;
  const BandValues shares = bandLookup(t.fly, f, size);
  o.p2 = shares.first;
  o.p3 = shares.second;
  o.lineSize = lineIndex(size);
  const StrengthLine& line = res.lines[o.lineSize];
  o.fcr = requiredStrength(f, o.s);
  const WcResult ws = waterCementRatio(tb.wc, o.fcr);
  if (!res.ok() || !ws.ok()) {
    o.skip = RowSkip::Series;
    return o;
  }
  o.ws = ws.wc;
  const double F = r(o.fcr + tb.wc.aod, 1);
  // Without a line the design W/C has no value, and a line that gives none
  // above 0 would feed negative binders to the batching.
  if (line.b == 0 || F == line.a) {
    o.skip = RowSkip::NoLine;
    return o;
  }
  // The strength line solved for W/C: with a = -10, b = 20 and F = 30, 20 / 40 x 100 gives 50.0 %.
  o.wd = r(line.b / (F - line.a) * 100, 1);
  if (!(o.wd > 0) || !std::isfinite(o.wd)) {
    o.skip = RowSkip::NoLine;
    return o;
  }
  const int row = o.lineSize + 1;
  const SpecArrays& a = res.arrays;
  const double S = a.SAB.num(row, 2), W = a.BWR.num(row, 2), w = r(a.WCB.num(row, 2), 1);
  // The reference is the size's own W/C from column 2, because S and W were taken at that point.
  const BreakPoint p = breakPoint(S, W, w, tb.mul, e);

  // S/A: the W/C step from the break point, then the slump step.
  const double dsl = o.sl - tb.sm1;
  const double m = r((o.wd - e.wb) / kWcPerMul * tb.mul, 1);
  const double P = r(p.sa + m, 0);
  o.sa = r(P + r(dsl * e.ssj, 1), 0);
  // The water corrections use these whole-number steps, while the S/A above used one decimal.
  const double q = r(dsl * e.ssj, 0), u = r(m, 0);
  // Water: the step's size is added whichever way the W/C moved.
  const double pw = e.wb <= o.ws ? r(p.water + std::abs(u) * e.rUp, 0) : r(p.water + std::abs(u) * e.rDown, 0);
  double wt = r(pw + r(pw * dsl * tb.ss / 100, 1) + r(q * tb.jan, 1), 0);
  // Added after the rounding, so wbbw reaches the water unchanged.
  wt += e.wbbw;

  o.binder = r(wt / o.wd * 100, 0);
  const double bt = o.binder;
  const double c2 = r(bt * o.p2 / 100, 0), b1 = r(bt * o.p3 / 100, 0);
  const double c4 = 0, c5 = 0;  // no screen or lookup sets their shares
  // The first binder takes the remainder, so the parts add up to the total despite rounding: 356
  // with shares of 20 and 10 % splits into 249, 71 and 36.
  o.binders = {bt - c2 - b1 - c4 - c5, c2, b1, c4, c5};
  for (int n = 0; n < 15; ++n) o.admixtures[n] = r(bt * b.dosage[n] / 100 * b.multiplier[n], 2);

  const double densities[5] = {tb.cbij, tb.hsy, b.cbij3, b.cbij4, b.cbij5};
  double binderVolume = 0;
  for (int n = 0; n < 5; ++n)
    if (densities[n] != 0) binderVolume += o.binders[n] / densities[n];
  // Litres left for sand and gravel in a cubic metre; one percent of vv1 takes 10 litres.
  const double v = 1000 - tb.vv1 * 10 - wt - binderVolume;

  o.water2 = r(wt * b.w2pro / 100, 0);
  // Taken as the rest, so both waters add up to wt.
  o.water = wt - o.water2;
  const double sandTotal = r(v * o.sa * tb.sbij / 100, 0);
  for (int n = 0; n < 3; ++n) o.sands[n] = sandTotal * b.sandShare[n] / 100;
  // Still litres times percent, which is why each gravel line divides by 100.
  const double coarse = v * (100 - o.sa);
  const double z = num::val(size);
  // For 40 mm, csy percent of the gravel volume is 25 mm stone, weighed with its own density; the
  // other sizes use one gravel only.
  if (z == 40) {
    o.g40 = r(coarse * tb.gbij[2] / 100 * (1 - b.csy / 100), 0);
    o.g25 = r(coarse * tb.gbij[1] / 100 * b.csy / 100, 0);
  } else if (z == 20) {
    o.g20 = r(coarse * tb.gbij[0] / 100, 0);
  } else {
    o.g25 = r(coarse * tb.gbij[1] / 100, 0);
  }
  // The admixtures are not part of this mass.
  o.unitMass = o.sands[0] + o.sands[1] + o.sands[2] + o.g25 + o.g40 + o.g20 + wt + bt;
  o.type = designationText(size, f, o.sl, seriesZero);
  return o;
}

QList<QPair<QString, QVariant>> DesignationOut::fields(const SpecBasics& b) const {
  // Each gravel is written under two names, and G13 and GOL4 are set to 0 so that no earlier value
  // stays in the row.
  QList<QPair<QString, QVariant>> f{{"G25", g25},  {"G19", g20},        {"G40", g40},        {"G13", 0.0},
                                    {"GOL1", g25}, {"GOL2", g20},       {"GOL3", g40},       {"GOL4", 0.0},
                                    {"SAND", sands[0]}, {"SAND2", sands[1]}, {"SAND3", sands[2]}};
  static const char* const binderFields[] = {"CEMENT", "CEMENT2", "CEMENT3", "CEMENT4", "CEMENT5"};
  for (int n = 0; n < 5; ++n) f.append({QString::fromLatin1(binderFields[n]), binders[n]});
  f.append({"WATER", water});
  f.append({"WATER2", water2});
  // Admixture n goes to ADM, ADM1 ..; its multiplier to MMULT1, MMULT2,
  // MMULT3, MMULT, MMULT4 ..
  for (int n = 0; n < 15; ++n) {
    f.append({n == 0 ? QStringLiteral("ADM") : QStringLiteral("ADM%1").arg(n), admixtures[n]});
    const QString mult = n < 3 ? QStringLiteral("MMULT%1").arg(n + 1) : n == 3 ? QStringLiteral("MMULT")
                                                                              : QStringLiteral("MMULT%1").arg(n);
    f.append({mult, b.multiplier[n]});
  }
  f.append({"UTW", unitMass});
  f.append({"HHSY", p2});
  f.append({"SA", sa});
  f.append({"WC", wd});
  f.append({"TYPE", type});
  f.append({"BDGS", s});
  f.append({"MC1", fcr});
  f.append({"SLMP", slmp});
  return f;
}

}  // namespace standard
