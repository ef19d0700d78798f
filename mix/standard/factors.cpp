/*
 * Turns rows of one series into design factors: a strength picks a surcharge factor from its band,
 * the raised strength gives a water-cement ratio, and that ratio spreads into four trial columns.
 * The row searches begin with the closest match and loosen step by step. Nothing is stored between
 * calls or thrown; a missing row comes back as -1 or zeros and an impossible ratio as a WcFault,
 * so check ok() before using one.
 */
#include "mix/standard/factors.h"

#include <cmath>

#include "platform/num/num.h"

namespace standard {

int seriesNumber(const QString& msx) { return int(num::val(msx)); }

namespace {

// The upper limit is excluded, so with bands 18-21 and 21-24 a value of 21 belongs to the second
// alone.
bool inBand(const BandRow& r, double v) { return r.lower <= v && v < r.upper; }

}  // namespace

int findBand(const QList<BandRow>& rows, double v, const QString& size) {
  const double z = num::val(size);
  for (int i = 0; i < rows.size(); ++i)
    if (rows[i].size == z && inBand(rows[i], v)) return i;
  for (int i = 0; i < rows.size(); ++i)
    if (inBand(rows[i], v)) return i;
  return -1;
}

BandValues bandLookup(const QList<BandRow>& rows, double v, const QString& size) {
  const int i = findBand(rows, v, size);
  if (i < 0) return {};
  return {rows[i].first, rows[i].second, true};
}

int findWater(const QList<WaterRow>& rows, double strength, const QString& size, double slump) {
  const QString z = size.trimmed();
  // Each pass returns the first match in row order, so the order of the rows decides between
  // duplicates.
  auto first = [&](auto&& match) {
    for (int i = 0; i < rows.size(); ++i)
      if (rows[i].gsize.trimmed() == z && match(rows[i])) return i;
    return -1;
  };
  int i = first([&](const WaterRow& r) { return r.kgd == strength && r.sls == slump; });
  if (i < 0) i = first([&](const WaterRow& r) { return r.kgd == strength; });
  if (i < 0) i = first([](const WaterRow&) { return true; });
  return i;
}

double unitWater(const QList<WaterRow>& rows, double strength, const QString& size, double slump) {
  const int i = findWater(rows, strength, size, slump);
  return i < 0 ? 0.0 : rows[i].uwat;
}

QString wcFaultName(WcFault f) {
  switch (f) {
    case WcFault::CementStrength: return QStringLiteral("시멘트 강도");
    case WcFault::Denominator: return QStringLiteral("물시멘트비 식의 분모");
    case WcFault::ZeroRatio: return QStringLiteral("물시멘트비");
    case WcFault::None: break;
  }
  return {};
}

WcResult waterCementRatio(const WcConstants& k, double strength) {
  if (k.kgd1 == 0) return {0, WcFault::CementStrength};
  // The strength is rounded before the division. With KSU1 0.5, KSU2 0.4, AOD 6 and KGD1 50,
  // strength 24 gives 30 / 50 + 0.4 = 1.0 and a ratio of 50.0.
  const double denom = num::round(strength + k.aod, 1) / k.kgd1 + k.ksu2;
  if (denom == 0 || !std::isfinite(denom)) return {0, WcFault::Denominator};
  const double wc = num::round(k.ksu1 / denom * 100, 1);
  if (wc == 0 || !std::isfinite(wc)) return {0, WcFault::ZeroRatio};
  return {wc, WcFault::None};
}

CwResult cw_sub(const WcConstants& k, const QList<BandRow>& hgesu, double strength, const QString& size) {
  CwResult r;
  r.factor = bandLookup(hgesu, strength, size).first;
  r.ratio = waterCementRatio(k, strength * r.factor);
  return r;
}

TrialRatios trialRatios(double base) {
  TrialRatios t;
  t.base = base;
  // Written as a negation so that NaN is refused too.
  if (!(base > 20)) {
    t.fault = WcFault::ZeroRatio;
    return t;
  }
  for (int j = 0; j < 4; ++j) {
    // Base 50 gives 60, 50, 40, 30 and the inverses 1.667, 2, 2.5, 3.333, taken from the unrounded
    // ratio.
    const double w = base + 10 - 10 * j;
    t.wc[j] = num::round(w, 1);
    t.cw[j] = num::round(100 / w, 3);
  }
  return t;
}

TrialRatios sub_pro(const WcConstants& k, const QList<BandRow>& hgesu, const QString& size) {
  const CwResult c = cw_sub(k, hgesu, kSubProStrength, size);
  if (!c.ratio.ok()) {
    TrialRatios t;
    t.fault = c.ratio.fault;
    return t;
  }
  return trialRatios(c.ratio.wc);
}

Composite composite(const QList<MaterialTexts>& materials) {
  Composite c;
  for (const MaterialTexts& m : materials) {
    const double y = num::val(m.share);
    if (!(y > 0)) continue;
    // Densities 2.60 at 60 and 2.70 at 40 add up to 1.56 + 1.08 = 2.64.
    c.density += num::val(m.density) * y / 100;
    c.fm += num::val(m.fm) * y / 100;
  }
  return c;
}

}  // namespace standard
