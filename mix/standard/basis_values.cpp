/*
 * Turns a finished series computation into the figures of the basis report, then publishes them as
 * named variables. basisValues works in report order: strength table, base values with their
 * chained trials for each size, W/C table, correlations, and the water and S/A tables. It touches
 * no registry, so its result can be checked alone; publishBasis does no computing beyond
 * formatting the correlations. Figures are rounded at each step, not just at the end, so moving a
 * rounding changes later results.
 */
#include "mix/standard/basis_values.h"

#include <algorithm>
#include <cmath>

#include "platform/num/num.h"
#include "platform/vars/vars.h"

namespace standard {

namespace {

double r(double x, int n) { return num::round(x, n); }
QString str(double v, int w, int d) { return num::str(v, w, d); }

// A name already known is set and a new one declared, so publishing a second series simply
// replaces the first one's values.
void put(vars::Registry& g, const QString& name, const QVariant& v) {
  if (g.exists(name))
    g.set(name, v);
  else
    g.declare(name, v);
}

// The fixed slump water of the basis report: 1.2 % of W per cm.
constexpr double kReportSlumpRate = 1.2;

// One trial: the starting S/A and water corrected for measured air and slump. With S/A 44, water
// 170, target air 4.5 and slump 8, nothing measured, and rates -0.5, 3 and 1.5, S/A is 44 + 2.3,
// so 46. Water is 170 + 16.3 + 23.0 + 3.0, so 212.
BasisTrial trial(const TrialBasics& b, double sa, double water, const TrialCell& c) {
  BasisTrial t;
  t.startSa = sa;
  t.startWater = water;
  const double airSa = (c.air - b.vv) * b.air1;
  t.airSa = str(airSa, 4, 1);
  t.sa = r(sa + r(airSa, 1) + c.saCorrection, 0);
  const double airWater = r(water * (b.vv - c.air) * b.air / 100, 1);
  const double slumpWater = r(water * (b.sm1 - c.slump) * kReportSlumpRate / 100, 1);
  t.airWater = str(airWater, 4, 1);
  t.slumpWater = str(slumpWater, 5, 1);
  // Uses the rounded S/A from above: the water follows the whole points S/A really moved, here 2 x
  // 1.5, and not the 2.3 before rounding.
  t.water = r(water + slumpWater + airWater + r((t.sa - sa) * b.jan, 1), 0);
  return t;
}

}  // namespace

const std::array<double, kBasisStrengths>& basisStrengths() {
  static const std::array<double, kBasisStrengths> f{15, 18, 21, 24, 27, 30, 35, 40, 16};
  return f;
}

const std::array<double, kSlumpClasses>& slumpClasses() {
  static const std::array<double, kSlumpClasses> c{5, 8, 10, 12, 15, 18, 21};
  return c;
}

std::optional<double> correlation(const std::array<double, 4>& x, const std::array<double, 4>& y) {
  double mx = 0, my = 0;
  for (int j = 0; j < 4; ++j) mx += x[j] / 4, my += y[j] / 4;
  double sxx = 0, syy = 0, sxy = 0;
  for (int j = 0; j < 4; ++j) {
    sxx += (x[j] - mx) * (x[j] - mx);
    syy += (y[j] - my) * (y[j] - my);
    sxy += (x[j] - mx) * (y[j] - my);
  }
  // Four equal values on either side leave no spread to divide by, so there is no coefficient. The
  // means need no such check, as the count is fixed at four.
  if (sxx == 0 || syy == 0) return std::nullopt;
  return sxy / std::sqrt(sxx * syy);
}

BasisValues basisValues(const SpecBasics& sb, const SeriesTables& t, const TrialCells& cells, const SeriesResult& res,
                        const QList<DesignationRow>& rows) {
  const TrialBasics& b = sb.trial;
  BasisValues v;
  v.title = QStringLiteral("콘크리트시방배합설계내역");
  v.stitle = QStringLiteral("Ⅰ. 원재료의 품질   ");
  // 3. The strength table, every strength looked up for size 20.
  for (int k = 0; k < kBasisStrengths; ++k) {
    const double f = basisStrengths()[k];
    const BandValues h = bandLookup(t.hgesu, f, QStringLiteral("20"));
    const double s = h.second, fcr = requiredStrength(f, s);
    const double F = r(fcr + b.wc.aod, 1);
    StrengthRow& row = v.strengths[k];
    row.bd = str(s, 5, 2);
    row.hj = str(h.first, 5, 2);
    row.bk = str(fcr + b.wc.aod, 5, 1);
    // A zero denom also stands for a zero kgd1, so both cases print four blanks, as wide as the
    // figure. For 16 MPa with F 22.6, kgd1 32, ksu2 0.34 and ksu1 0.61, denom is 1.04625 and W/C
    // 58.3.
    const double denom = b.wc.kgd1 == 0 ? 0 : F / b.wc.kgd1 + b.wc.ksu2;
    row.wc = denom == 0 ? QStringLiteral("    ") : str(b.wc.ksu1 / denom * 100, 4, 1);
    row.wa = F + sb.tge1 == 0 ? QStringLiteral("    ") : str(sb.tge2 / (F + sb.tge1) * 100, 4, 1);
  }
  // 4-8. Base values and the three trials of each size.
  for (int i = 0; i < kSizeCount; ++i) {
    const BaseMix& m = res.trials.base[i];
    BasisSize& z = v.sizes[i];
    z.chs = m.chs;
    z.uwat = m.w0;
    z.wc = m.wc.wc;
    // T is the total S/A correction; the three computed terms are rounded to one decimal before
    // they are added. At W/C 56, with sfm 2.8, mul 1, air on target and the table terms 0, only
    // the W/C term counts: 1 / 5 gives 0.2, and S/A 44 stays 44.
    const double T = r((b.sfm - 2.8) / 0.1 * b.mfm, 1) + r((z.wc - 55) / 5 * b.mul, 1) +
                     r((b.av[i] - b.vv) * b.air1, 1) + b.js[i] + b.ssa[i];
    z.bsa = r(T, 1);
    z.ks = r(z.chs + T, 0);
    // Water follows T in whole points: a T of 0.2 rounds to 0 and adds no water, while 0.6 would
    // add one full jan.
    const double U = r(z.uwat * (b.vv - b.av[i]) * b.air / 100, 1) + r(r(T, 0) * b.jan, 1) + b.jw[i] + b.sw[i];
    z.kc = r(z.uwat + U, 0);
    z.bw = r(U, 1);
    z.wa = r(z.kc * 0.03, 3);
    z.cm = z.wc == 0 ? 0 : r(z.wa / z.wc * 100, 3);
    // The trials form a chain: the first starts from the corrected base values, each later one
    // from the result before it, so their order matters.
    double sa = z.ks, water = z.kc;
    for (int n = 0; n < kTrialCount; ++n) {
      BasisTrial& tr = z.trials[n];
      tr = trial(b, sa, water, cells[n][i]);
      // The first trial's batch is the size's own wa and cm, so its batch fields stay 0. From
      // water 212 and W/C 56 the second trial gets 6.36 water and 11.357 cement.
      if (n > 0) {
        tr.batchWater = r(tr.startWater * 0.03, 3);
        tr.batchCement = z.wc == 0 ? 0 : r(tr.batchWater / z.wc * 100, 3);
      }
      sa = r(tr.sa, 0);
      water = r(tr.water, 0);
    }
  }
  // 9. The W/C-wise table as text.
  const MemArray& bai = res.arrays.BAI;
  // A row's figures share one format: a value too wide for four characters
  // widens the row rather than losing its decimal beside the others.
  const int places[] = {1, 0, 0};
  for (int row = 1; row <= 3; ++row) {
    const int dec = places[row - 1];
    // The width is settled over the whole row before a cell is printed. Zeros do not count towards
    // it and become blanks of that same width, which keeps the columns aligned.
    int width = 4;
    for (int k = 1; k <= 6; ++k)
      if (bai.num(row, k) != 0) width = std::max(width, int(QString::number(bai.num(row, k), 'f', dec).size()));
    for (int k = 1; k <= 6; ++k)
      v.bwp[row - 1][k - 1] = bai.num(row, k) == 0 ? QString(width, QLatin1Char(' ')) : str(bai.num(row, k), width, dec);
  }
  for (int k = 1; k <= 6; ++k)
    for (int row = 4; row <= 6; ++row) v.bwp[row - 1][k - 1] = bai.text(row, k);
  // 10. The correlation of each size's four points.
  for (int i = 0; i < kSizeCount; ++i) {
    std::array<double, 4> x{}, y{};
    for (int j = 0; j < 4; ++j) x[j] = res.arrays.XX.num(i + 1, j + 1), y[j] = res.arrays.YY.num(i + 1, j + 1);
    v.correlation[i] = correlation(x, y);
  }
  // 11. Water and S/A of the designation rows by slump class and strength.
  for (int i = 0; i < kSizeCount; ++i)
    for (int c = 0; c < kSlumpClasses; ++c)
      for (int k = 0; k < kBasisStrengths; ++k) {
        QString cell = QStringLiteral("        ");
        // The first matching row wins. slmp is held at ten times the class, so 80 meets class 8,
        // and the match is exact. Water 181 with S/A 46 gives " 181: 46", eight characters like
        // the blank cell.
        for (const DesignationRow& d : rows)
          if (d.gmax.trimmed() == sizeText(i) && d.hcgd == basisStrengths()[k] && d.slmp == slumpClasses()[c] * 10) {
            cell = str(d.water + d.water2, 4, 0) + u':' + str(d.sa, 3, 0);
            break;
          }
        v.stt[i][c][k] = cell;
      }
  return v;
}

void publishBasis(vars::Registry& g, const BasisValues& v) {
  put(g, QStringLiteral("TITLE"), v.title);
  put(g, QStringLiteral("stitle"), v.stitle);
  for (int k = 0; k < kBasisStrengths; ++k) {
    const QString n = QString::number(k + 1);
    put(g, "BD_" + n, v.strengths[k].bd);
    put(g, "HJ_" + n, v.strengths[k].hj);
    put(g, "BK_" + n, v.strengths[k].bk);
    put(g, "WC_" + n, v.strengths[k].wc);
    put(g, "WA_" + n, v.strengths[k].wa);
  }
  static const char* const base[] = {"1", "2", "4"};
  for (int i = 0; i < kSizeCount; ++i) {
    const BasisSize& z = v.sizes[i];
    const int zn = QString(sizeText(i)).toInt();
    // The size and the size plus one give two families of names: KS25 is a starting S/A and KS26 a
    // resulting one. With the trial suffix, KS262 is the result of the third trial at 25 mm.
    const QString s = QString::number(zn), s1 = QString::number(zn + 1);
    put(g, QStringLiteral("CHS") + base[i], z.chs);
    put(g, QStringLiteral("UWAT") + base[i], z.uwat);
    put(g, QStringLiteral("W") + base[i], z.wc);
    put(g, "KS" + s, z.ks);
    put(g, "BSA" + s, z.bsa);
    put(g, "KC" + s, z.kc);
    put(g, "BW" + s, z.bw);
    put(g, "WA" + s, z.wa);
    put(g, "CM" + s, z.cm);
    // Trial n's names carry no suffix, then "1", then "2".
    for (int n = 0; n < kTrialCount; ++n) {
      const BasisTrial& t = z.trials[n];
      const QString suffix = n == 0 ? QString() : QString::number(n);
      // The first trial's starting values are already published as the size's own KS and KC, so
      // only later trials add theirs.
      if (n > 0) {
        put(g, "KS" + s + suffix, t.startSa);
        put(g, "KC" + s + suffix, t.startWater);
        put(g, "WA" + s + suffix, t.batchWater);
        put(g, "CM" + s + suffix, t.batchCement);
      }
      put(g, "A_" + s + suffix, t.airSa);
      put(g, "A_" + s1 + suffix, t.airWater);
      put(g, "S_" + s1 + suffix, t.slumpWater);
      put(g, "KS" + s1 + suffix, t.sa);
      put(g, "KC" + s1 + suffix, t.water);
    }
  }
  // The tables go row by row into one list: the layouts read BWP(n).
  QVariantList bwp;
  for (const auto& row : v.bwp)
    for (const QString& c : row) bwp << c;
  put(g, QStringLiteral("BWP"), bwp);
  static const char* const rx[] = {"RXRR", "RXRR1", "RXRR2"};
  for (int i = 0; i < kSizeCount; ++i)
    put(g, QString::fromLatin1(rx[i]), v.correlation[i] ? str(*v.correlation[i], 6, 3) : QStringLiteral("      "));
  static const char* const stt[] = {"STT", "STT1", "STT2"};
  for (int i = 0; i < kSizeCount; ++i) {
    // Nine strengths to a slump class: counting from 0, class 15 at 24 MPa lies at 4 x 9 + 3 = 39.
    // Changing either count moves the cells a layout reads.
    QVariantList table;
    for (const auto& row : v.stt[i])
      for (const QString& c : row) table << c;
    put(g, QString::fromLatin1(stt[i]), table);
  }
}

}  // namespace standard
