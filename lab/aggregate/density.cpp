/*
 * Turns the masses of two trials into densities and absorption, judges them, and works a typed
 * result back into the reading it implies. Recalculation reads the row through `numberOf`, writes
 * through `put`, and hands both trials to `judgeDensity`, whose result `publishDensity` passes on
 * to the report variables. Reverse entry changes one reading only, so a recalculation has to
 * follow it. `holdFields` sets state shared by every later `put`. Throughout, 0 stands for a blank
 * reading or a trial not made.
 */
#include "lab/aggregate/density.h"

#include <cmath>

#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

namespace {

double r2(double v) { return num::round(v, 2); }
double quotient(double a, double b) { return b == 0 ? 0 : a / b; }
QString mean42(double a, double b) { return num::str(pairMean(a, b), 4, 2); }

QString f(const char* stem, int trial) { return QString::fromLatin1(stem) + QString::number(trial); }

DensityReadings readingsOf(const xb::WorkArea& doc, int k) {
  return {numberOf(doc, f("GSWT", k)), numberOf(doc, f("GCSW", k)), numberOf(doc, f("DSWT", k)),
          numberOf(doc, f("CWT", k)), numberOf(doc, f("WMIL", k))};
}

}  // namespace

double numberOf(const xb::WorkArea& doc, const QString& field) {
  const QVariant v = doc.get(field);
  return v.isNull() ? 0 : v.toDouble();
}

namespace {
// Compared by address only, never dereferenced or owned. The hold goes by area and field name, not
// by row, and lasts until the next `holdFields` call replaces it.
const xb::WorkArea* heldArea = nullptr;
QSet<QString> heldNames;
}  // namespace

void holdFields(const xb::WorkArea* doc, const QSet<QString>& upperNames) {
  heldArea = upperNames.isEmpty() ? nullptr : doc;
  heldNames = upperNames;
}

void put(xb::WorkArea& doc, const QString& field, double v) {
  // Only the incoming name is upper-cased here, so a held name containing lower-case letters would
  // never match.
  if (heldArea == &doc && heldNames.contains(field.toUpper())) return;
  if (!std::isfinite(v)) v = 0;
  // As the field will hold it, so that an unchanged value leaves the row alone.
  if (const int pos = doc.fieldPos(field); pos > 0) v = num::round(v, doc.field(pos).decimals);
  const QVariant now = doc.get(field);
  // A null field fails this test even when v is 0, so a blank is stored as an explicit 0.
  if (!now.isNull() && now.toDouble() == v) return;
  doc.replace(field, v);
}

// Only a zero second value counts as missing: 0 and 2.60 give 1.30.
double pairMean(double first, double second) { return second == 0 ? first : (first + second) / 2; }

QString densityTable(DensityTest t) { return t == DensityTest::AGG40 ? QStringLiteral("AGG40") : QStringLiteral("SAND"); }

DensityTrial densityTrial(DensityTest t, const DensityReadings& r) {
  DensityTrial out;
  const double a = r.gswt, rho = r.wmil;
  if (t == DensityTest::AGG40) {
    // c is the sample's own mass in water, the basket taken off: 2410 - 520 = 1890. With b = 3000
    // and a = 2950 at 0.9982, the SSD density is 3000 / 1110 * 0.9982 = 2.70.
    const double b = r.gcsw, c = r.dswt - r.cwt;
    // The apparent density is guarded by B as the densities are.
    if (b != 0) {
      out.ovenDry = r2(quotient(a, b - c) * rho);
      out.ssd = r2(quotient(b, b - c) * rho);
      out.apparent = r2(quotient(a, a - c) * rho);
    }
    // Stands outside the guard on b, so an oven-dry mass without its SSD mass gives -100 here
    // while the densities stay 0.
    out.absorption = r2(quotient(b - a, a) * 100);
  } else {
    // The SSD mass is `dswt` here and `gcsw` is the flask with water, unlike the branch above. m +
    // b - c is the water displaced: 500 + 663.2 - 974.8 = 188.4.
    const double m = r.dswt, b = r.gcsw, c = r.cwt;
    if (b != 0) {
      out.ovenDry = r2(quotient(a, m + b - c) * rho);
      out.ssd = r2(quotient(m, m + b - c) * rho);
      out.apparent = r2(quotient(a, a + b - c) * rho);
    }
    out.absorption = r2(quotient(m - a, a) * 100);
  }
  return out;
}

DensityResult judgeDensity(DensityTest t, const DensityTrial& t1, const DensityTrial& t2, const DensityLimits& l) {
  DensityResult r;
  r.trial[0] = t1;
  r.trial[1] = t2;
  // Rounding again drops the binary residue of the subtraction, so 2.49 against 2.51 equals a
  // tolerance of 0.02 and passes the strict comparisons below.
  auto diff = [](double a, double b) { return b == 0 ? 0 : r2(std::fabs(a - b)); };
  r.dOvenDry = diff(t1.ovenDry, t2.ovenDry);
  r.dSsd = diff(t1.ssd, t2.ssd);
  r.dApparent = diff(t1.apparent, t2.apparent);
  r.dAbsorption = diff(t1.absorption, t2.absorption);
  r.mOvenDry = mean42(t1.ovenDry, t2.ovenDry);
  r.mSsd = mean42(t1.ssd, t2.ssd);
  r.mApparent = mean42(t1.apparent, t2.apparent);
  r.mAbsorption = mean42(t1.absorption, t2.absorption);
  if (t == DensityTest::AGG40) {
    // The oven-dry density of trial 2 says whether a second trial was made;
    // with one, only trial 2 is held against the minimum.
    const bool second = t2.ovenDry != 0;
    auto fails = [&](double v1, double v2, double d) { return d > l.hubiju || (second ? v2 : v1) < l.gibiju; };
    r.failOvenDry = fails(t1.ovenDry, t2.ovenDry, r.dOvenDry);
    r.failSsd = fails(t1.ssd, t2.ssd, r.dSsd);
    r.failApparent = fails(t1.apparent, t2.apparent, r.dApparent);
  } else {
    // Unlike AGG40, a low trial 1 fails even beside a good trial 2: 2.49 and 2.51 fail a minimum
    // of 2.50. A zero in trial 2 is skipped, a zero in trial 1 is not.
    auto fails = [&](double v1, double v2, double d) { return d > l.hubiju || v1 < l.gibiju || (v2 != 0 && v2 < l.gibiju); };
    r.failOvenDry = fails(t1.ovenDry, t2.ovenDry, r.dOvenDry);
    r.failSsd = fails(t1.ssd, t2.ssd, r.dSsd);
    r.failApparent = fails(t1.apparent, t2.apparent, r.dApparent);
  }
  r.failAbsorption = r.dAbsorption > l.huhub || t1.absorption > l.gihub || t2.absorption > l.gihub;
  return r;
}

DensityResult recalcDensity(DensityTest t, xb::WorkArea& doc, const QList<WaterRow>& water) {
  DensityTrial trials[2];
  for (int k = 1; k <= 2; ++k) {
    const double won = numberOf(doc, f("WON", k));
    put(doc, f("WON", k), t == DensityTest::AGG40 ? clampedTemperature(won) : sandTemperature(won));
    // The temperature is read back after `put`, so the lookup uses what the row really holds,
    // rounded or held. Without a matching band, WMIL keeps its stored value.
    if (const auto rho = waterDensity(water, numberOf(doc, f("WON", k)))) put(doc, f("WMIL", k), *rho);
    // Must come after the WMIL write, because the readings take the water density from the row.
    trials[k - 1] = densityTrial(t, readingsOf(doc, k));
  }
  for (int k = 1; k <= 2; ++k) {
    const DensityTrial& tr = trials[k - 1];
    put(doc, f("BIJUNG", k), tr.ssd);
    // The trial number is appended to the stem, so BIJUNG11 is the oven-dry density of trial 1 and
    // BIJUNG21 the apparent density of trial 1, while BIJUNG2 is the SSD density of trial 2.
    put(doc, f("BIJUNG1", k), tr.ovenDry);
    put(doc, f("BIJUNG2", k), tr.apparent);
    put(doc, f("HUBSU", k), tr.absorption);
  }
  // A blank limit reads as 0, so a blank maximum or tolerance fails any value above 0, and a blank
  // minimum fails no density of 0 or more.
  const DensityLimits l{numberOf(doc, "GIBIJU"), numberOf(doc, "HUBIJU"), numberOf(doc, "GIHUB"),
                        numberOf(doc, "HUHUB")};
  return judgeDensity(t, trials[0], trials[1], l);
}

int trialOf(TypedResult typed) { return typed == TypedResult::Ssd1 || typed == TypedResult::Absorption1 ? 1 : 2; }

namespace {
bool density(TypedResult typed) { return typed == TypedResult::Ssd1 || typed == TypedResult::Ssd2; }
}  // namespace

QString typedField(TypedResult typed) { return f(density(typed) ? "BIJUNG" : "HUBSU", trialOf(typed)); }

QString workedBackField(DensityTest t, TypedResult typed) {
  if (!density(typed)) return f("GSWT", trialOf(typed));
  return f(t == DensityTest::AGG40 ? "DSWT" : "CWT", trialOf(typed));
}

double workedBackReading(DensityTest t, const DensityReadings& r, double won, const QList<WaterRow>& water,
                         TypedResult typed, double figure) {
  const int k = trialOf(typed);
  if (density(typed)) {
    const double d = figure;
    if (d == 0) return 0;
    if (t == DensityTest::AGG40) {
      const double rho = waterDensity(water, won).value_or(r.wmil);
      // Solves the SSD formula for the basket with sample: 520 + 3000 * (1 - 0.9982 / 2.70) =
      // 2410.9.
      return num::round(r.cwt + r.gcsw * (1 - rho / d), 1);
    }
    // The flask reverse entry uses the water density as stored.
    const double m = r.dswt;
    // The flask formula solved for `cwt`: 500 + 663.2 - 500 * 0.9982 / 2.66 = 975.6.
    return num::round(m + r.gcsw - m * r.wmil / d, 1);
  }
  const double q = figure;
  // The SSD mass, kept in a different field by each test. Absorption solved for the oven-dry mass
  // is 100 * b / (q + 100), so 3000 at 1.20 gives 2964.4.
  const double b = t == DensityTest::AGG40 ? r.gcsw : r.dswt;
  // A second trial without absorption has no oven-dry mass.
  return (k == 2 && q == 0) || q + 100 == 0 ? 0 : num::round(100 * b / (q + 100), 1);
}

void reverseDensity(DensityTest t, xb::WorkArea& doc, const QList<WaterRow>& water, TypedResult typed) {
  const int k = trialOf(typed);
  // The figure comes from the row, so the typed result must be stored before this call.
  put(doc, workedBackField(t, typed),
      workedBackReading(t, readingsOf(doc, k), numberOf(doc, f("WON", k)), water, typed, numberOf(doc, typedField(typed))));
}

// Has to stay in step with `publishDensity`: v_G5 and v_G6 belong to AGG40 alone, jong_pan1 to
// SAND alone.
QStringList densityPublics(DensityTest t) {
  if (t == DensityTest::AGG40)
    return {"v_G1", "v_G2", "v_G3", "v_G4", "v_G5", "v_G6", "G11", "G22", "G31", "G32",
            "G51",  "G61",  "P1",   "P2",   "P3",   "P4",   "pan", "pan1", "pan11", "pan2"};
  return {"v_g1", "v_g2", "v_g3", "v_g4", "g11", "g22", "g31", "g32", "g51",  "g61",
          "p1",   "p2",   "p3",   "p4",   "pan", "pan1", "pan11", "pan2", "jong_pan1"};
}

void publishDensity(vars::Registry& g, DensityTest t, const DensityResult& r, const QString& good,
                    const QString& nogood) {
  auto word = [&](bool fails) { return fails ? nogood : good; };
  const DensityTrial &a = r.trial[0], &b = r.trial[1];
  g.set("v_G1", a.ovenDry);
  g.set("v_G2", b.ovenDry);
  g.set("G11", a.ssd);
  g.set("G22", b.ssd);
  g.set("G31", a.apparent);
  g.set("G32", b.apparent);
  g.set("v_G3", a.absorption);
  g.set("v_G4", b.absorption);
  g.set("G51", r.dSsd);
  g.set("G61", r.dApparent);
  g.set("P1", r.mSsd);
  g.set("P2", r.mOvenDry);
  g.set("P3", r.mApparent);
  g.set("P4", r.mAbsorption);
  // The suffixes follow no order of the quantities: pan1 is absorption and pan11 the SSD density,
  // just as P1 is the SSD mean and P2 the oven-dry one.
  g.set("pan", word(r.failOvenDry));
  g.set("pan11", word(r.failSsd));
  g.set("pan2", word(r.failApparent));
  g.set("pan1", word(r.failAbsorption));
  if (t == DensityTest::AGG40) {
    g.set("v_G5", r.dOvenDry);
    g.set("v_G6", r.dAbsorption);
  } else {
    g.set("jong_pan1", r.anyFails() ? 1 : 0);
  }
}

}  // namespace aggregate
