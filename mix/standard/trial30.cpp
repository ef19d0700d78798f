/*
 * Calculates the trial batches of a series for the three aggregate sizes. baseMix derives a size's
 * starting S/A, water and W/C from the design tables, trialStep corrects them from one trial's
 * measurements, and batch30 turns a mix into material amounts. trialBatches ties them together:
 * S/A and water are carried from trial to trial per size, so trials must run in order.
 * Intermediate values are rounded at fixed places and feed the next step rounded, so moving a
 * rounding changes results.
 */
#include "mix/standard/trial30.h"

#include <algorithm>
#include <cmath>

#include "platform/num/num.h"

namespace standard {

namespace {

double r(double x, int n) { return num::round(x, n); }

// Base values of the S/A corrections: fineness modulus 2.8 in steps of 0.1,
// water-cement ratio 55 in steps of 5.
constexpr double kBaseFm = 2.8, kFmStep = 0.1, kBaseWc = 55, kWcStep = 5;

// A 4-character note text; an overflow would print asterisks, so none.
QString noteText(double v, int decimals) {
  if (!std::isfinite(v)) return {};
  const QString s = num::str(v, 4, decimals);
  return s.contains(QLatin1Char('*')) ? QString() : s;
}

}  // namespace

QString sizeText(int size) {
  static const char* const k[kSizeCount] = {"20", "25", "40"};
  return QString::fromLatin1(k[size]);
}

// Size number plus trial index: trial index 2 of the 25 mm size is 27.
int cellNumber(int trial, int size) {
  static const int k[kSizeCount] = {20, 25, 40};
  return k[size] + trial;
}

bool batch30(const TrialBasics& b, double unitWater, double sa, double wc, double share, int size, Batch30& out) {
  // Cleared first, so a refused call leaves zeros and not an earlier batch.
  out = {};
  if (wc == 0 || !std::isfinite(wc)) return false;
  // 0.03 scales the water to the batch volume of 30 used below: 175 gives 5.25, and at W/C 50 the
  // binder is 10.5. A share of 20 splits that into 2.1 mineral and 8.4 cement.
  const double w = r(unitWater, 0) * 0.03;
  out.water = r(w, 3);
  const double binder = w / wc * 100;
  out.binder = r(binder, 3);
  out.mineral = r(binder * share / 100, 3);
  out.cement = out.binder - out.mineral;
  out.chemical = r(out.binder * b.adq1 / 100, 4);
  // A density of 0 counts as no volume instead of dividing by zero.
  const double cementVol = b.cbij == 0 ? 0.0 : out.cement / b.cbij;
  const double mineralVol = b.hsy == 0 ? 0.0 : out.mineral / b.hsy;
  // What is left for aggregate out of 30. vv1 is taken as a percentage, so 4.5 takes off 0.3 * 4.5
  // = 1.35.
  out.volume = r(30 - 0.3 * b.vv1 - out.water - r(cementVol + mineralVol, 3), 3);
  // S/A splits the volume, not the mass; both parts are rounded to three decimals before they are
  // multiplied by their density.
  out.sand = r(r(out.volume * sa / 100, 3) * b.sbij, 3);
  out.coarse = r(r(out.volume * (100 - sa) / 100, 3) * b.gbij[size], 3);
  return true;
}

std::array<double, 4> requiredStrengthTerms(double f, double s) {
  return {r(0.85 * f + 3 * s, 1), r(f + 3 * s / std::sqrt(3.0), 1), r(f + 1.34 * s, 1),
          r((f - 3.5) + 2.33 * s, 1)};
}

double requiredStrength(double f, double s) {
  // The largest of the four terms governs. For f 24 and s 2 they are 26.4, 27.5, 26.7 and 25.2, so
  // 27.5 is required.
  const auto t = requiredStrengthTerms(f, s);
  return *std::max_element(t.begin(), t.end());
}

BaseMix baseMix(const TrialBasics& b, const SeriesTables& t, int size) {
  BaseMix m;
  const QString z = sizeText(size);
  for (const SaRow& row : t.gsa) {
    // The first row of the size counts. Without one, strength, slump and chs keep their initial
    // values.
    if (row.size.trimmed() != z) continue;
    m.strength = row.hkgd;
    m.slump = row.sl;
    m.chs = row.chs;
    break;
  }
  m.w0 = unitWater(t.gw, m.strength, z, m.slump);
  m.deviation = bandLookup(t.hgesu, m.strength, z).second;
  m.share = bandLookup(t.fly, m.strength, z).first;
  m.fcr = requiredStrength(m.strength, m.deviation);
  m.wc = waterCementRatio(b.wc, m.fcr);
  // Leaves S/A and water at their initial values, as both corrections need the W/C.
  if (!m.wc.ok()) return m;
  const double c = m.wc.wc;
  // The measured terms are rounded to 0.1 one by one and the sum to a whole number. With mul 1, a
  // W/C of 50 gives (50 - 55) / 5 = -1.0.
  m.saCorrection = r(r((b.sfm - kBaseFm) / kFmStep * b.mfm, 1) + r((c - kBaseWc) / kWcStep * b.mul, 1) +
                         r((b.av[size] - b.vv) * b.air1, 1) + b.js[size] + b.ssa[size],
                     0);
  m.sa = m.chs + m.saCorrection;
  m.carriedSa = int(r(m.sa, 0));
  // The air difference is taken the other way round than for S/A: with a positive b.air, air above
  // vv lowers the water. Each point of S/A correction adds `jan`.
  m.unitWater = r(m.w0 + r(m.w0 * (b.vv - b.av[size]) * b.air / 100, 1) + r(m.saCorrection * b.jan, 1) +
                      b.jw[size] + b.sw[size],
                  0);
  // Already rounded to a whole number, so the cast cuts nothing off.
  m.carriedWater = int(m.unitWater);
  return m;
}

TrialStep trialStep(const TrialBasics& b, int carriedSa, int carriedWater, const TrialCell& cell) {
  TrialStep s;
  const double k = carriedSa, u = carriedWater;
  s.sa = int(r(k + r((cell.air - b.vv) * b.air1, 1) + cell.saCorrection, 0));
  // The difference of the rounded S/A, so water follows the change really carried. From S/A 42 and
  // water 175, with air at vv, a correction of 1, slump 10 against 8, ss 1.2 and jan 1.5: S/A 43,
  // water 175 - 4.2 + 1.5 = 172.3, carried as 172.
  s.change = s.sa - k;
  s.airWater = r(u * (b.vv - cell.air) * b.air / 100, 1);
  s.slumpWater = r(u * (b.sm1 - cell.slump) * b.ss / 100, 1);
  s.unitWater = int(r(u + s.slumpWater + s.airWater + r(s.change * b.jan, 1), 0));
  return s;
}

TrialRun trialBatches(const TrialBasics& b, const SeriesTables& t, const TrialCells& cells) {
  TrialRun run;
  auto fail = [&](WcFault f) {
    // Keeps the first fault met; a later size's fault does not replace it.
    if (run.ok()) run.fault = f;
  };
  for (int i = 0; i < kSizeCount; ++i) {
    BaseMix& m = run.base[i];
    m = baseMix(b, t, i);
    run.carriedSa[i] = m.carriedSa;
    run.carriedWater[i] = m.carriedWater;
    ResultRow& row = run.rows[i];
    if (!m.wc.ok()) {
      fail(m.wc.fault);
      // One size's fault does not stop the others; its row simply stays unfilled.
      continue;
    }
    row.wc = m.wc.wc;
    row.sa = m.sa;
    row.valid = batch30(b, m.unitWater, m.sa, m.wc.wc, m.share, i, row.batch);
  }
  // The last size is 40 mm. Its W/C and mineral share are used for the trial rows of all three
  // sizes.
  const BaseMix& last = run.base[kSizeCount - 1];
  const bool c40ok = last.wc.ok();
  run.c40 = last.wc.wc;
  run.p40 = last.share;
  for (int trial = 0; trial < kTrialCount; ++trial) {
    for (int i = 0; i < kSizeCount; ++i) {
      // A size without a base mix has nothing to correct.
      if (!run.base[i].wc.ok()) continue;
      const TrialStep s = trialStep(b, run.carriedSa[i], run.carriedWater[i], cells[trial][i]);
      run.carriedSa[i] = s.sa;
      run.carriedWater[i] = s.unitWater;
      // Placed after the carrying, so S/A and water still move through the trials when the 40 mm
      // size has no W/C; the rows alone stay empty.
      if (!c40ok) continue;
      // Rows 0 to 2 hold the base mixes, then three rows follow per trial: trial index 1 of the 25
      // mm size is row 3 * 2 + 1 = 7.
      ResultRow& row = run.rows[kSizeCount * (trial + 1) + i];
      row.wc = run.c40;
      row.sa = s.sa;
      row.valid = batch30(b, s.unitWater, s.sa, run.c40, run.p40, i, row.batch);
    }
  }
  run.tgk = {noteText(b.sfm, 2), c40ok ? noteText(run.c40, 2) : QString(), noteText(b.sm1, 1),
             noteText(b.vv, 1)};
  return run;
}

QString faultMessage(const QString& series, WcFault fault) {
  if (fault == WcFault::None) return {};
  // The series is shown by its number, so "01" and "1" give the same message.
  return QStringLiteral("%1번 배합: %2 값이 0이므로 계산할 수 없습니다.")
      .arg(seriesNumber(series))
      .arg(wcFaultName(fault));
}

}  // namespace standard
