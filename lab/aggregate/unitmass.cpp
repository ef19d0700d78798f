/*
 * Computes unit mass, solids and voids from the weighings of one or two trials, with mean texts
 * and verdicts, and publishes the results as registry variables. Recalculation also writes to the
 * work area: it clamps water temperatures and stores the water density before reading those fields
 * back for the means, so the order of steps matters. A reverse calculation goes from a stored
 * surface-dry unit mass to the gross weighing, using the same density lookup and rounded factor.
 * The densities and absorptions can be loaded from another table, and a second, similar
 * calculation serves the BUSUNIP sheet.
 */
#include "lab/aggregate/unitmass.h"

#include "lab/aggregate/density.h"
#include "lab/aggregate/import.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

namespace {

QString f(const char* stem, int trial) { return QString::fromLatin1(stem) + QString::number(trial); }
// A zero divisor yields 0, so an empty trial gives a factor of 0 instead of infinity.
double quotient(double a, double b) { return b == 0 ? 0 : a / b; }

// Width and decimals of a mean text. The tenth entry, {6, 1, 6, 3}, prints one trial with one
// decimal but the mean of two with three.
struct Format {
  int w1, d1, w2, d2;  // one trial, two trials
};
// P1 .. P14
const Format kMeanFormats[14] = {{6, 3, 6, 3}, {6, 3, 6, 3}, {6, 3, 6, 3}, {4, 1, 4, 1}, {6, 2, 7, 5},
                                 {8, 2, 8, 4}, {6, 2, 6, 2}, {6, 1, 6, 3}, {4, 2, 4, 2}, {6, 1, 6, 3},
                                 {4, 2, 4, 2}, {5, 1, 5, 1}, {4, 1, 4, 1}, {4, 1, 4, 1}};

}  // namespace

// Each step works on the rounded result before it. With cwwt 12, cwt 2, wunit 1, gcsw 18, hubsu 1
// and biju 2.6: water 10, factor 0.1, unit 1.6, ssd 1.616, solids 62.2, voids 37.8.
UnitMassTrial unitMassTrial(double cwwt, double cwt, double wunit, double gcsw, double hubsu, double biju) {
  UnitMassTrial t;
  t.water = cwwt - cwt;
  t.factor = num::round(quotient(wunit, t.water), 4);
  t.unit = num::round((gcsw - cwt) * t.factor, 3);
  t.ssd = num::round(t.unit * (1 + hubsu / 100), 3);
  t.solids = biju == 0 ? 0 : num::round(t.unit / biju * (100 + hubsu), 1);
  // Taken from the rounded solids so that the two shown figures add up to 100. Without a density,
  // solids are 0 and voids 100.
  t.voids = num::round(100 - t.solids, 1);
  return t;
}

UnitMassResult recalcUnitMass(xb::WorkArea& doc, const QList<WaterRow>& water) {
  UnitMassResult r;
  r.jjong = doc.get("AGG").toString().contains(QStringLiteral("잔"));
  for (int k = 1; k <= 2; ++k) put(doc, f("WAT_ON", k), clampedTemperature(numberOf(doc, f("WAT_ON", k))));
  // A nonzero CWWT2 is what makes a second trial; its other fields are not consulted. Without it
  // trial[1] keeps its initial values, which still go to GUNIT2 and the registry.
  r.twoTrials = numberOf(doc, "CWWT2") != 0;
  for (int k = 1; k <= (r.twoTrials ? 2 : 1); ++k) {
    // No band: the stored unit mass of water stands, and the density follows it.
    const double wunit = waterDensity(water, numberOf(doc, f("WAT_ON", k))).value_or(numberOf(doc, f("WUNIT", k)));
    put(doc, f("WUNIT", k), wunit);
    put(doc, f("WMIL", k), wunit);
    r.trial[k - 1] = unitMassTrial(numberOf(doc, f("CWWT", k)), numberOf(doc, f("CWT", k)), wunit,
                                   numberOf(doc, f("GCSW", k)), numberOf(doc, f("HUBSU", k)),
                                   numberOf(doc, f("BIJU", k)));
  }
  put(doc, "GUNIT1", r.trial[0].ssd);
  put(doc, "GUNIT2", r.trial[1].ssd);

  // Reads the document again, so the means see the clamped temperatures and the water densities
  // stored above.
  auto both = [&](const char* stem) { return std::pair{numberOf(doc, f(stem, 1)), numberOf(doc, f(stem, 2))}; };
  const UnitMassTrial &a = r.trial[0], &b = r.trial[1];
  // The order is that of P1 to P14 and of kMeanFormats. Positions 9 (surface-dry unit mass) and 12
  // (solids) are also picked out by index for the verdicts.
  const std::pair<double, double> values[14] = {
      both("CWWT"),         both("CWT"),           {a.water, b.water}, both("WAT_ON"),     both("WUNIT"),
      {a.factor, b.factor}, both("GCSW"),          {a.unit, b.unit},   both("HUBSU"),      {a.ssd, b.ssd},
      both("BIJU"),         both("WMIL"),          {a.solids, b.solids}, {a.voids, b.voids}};
  double mean[14];
  for (int i = 0; i < 14; ++i) {
    const Format& fm = kMeanFormats[i];
    mean[i] = r.twoTrials ? (values[i].first + values[i].second) / 2 : values[i].first;
    r.means << (r.twoTrials ? num::str(mean[i], fm.w2, fm.d2) : num::str(mean[i], fm.w1, fm.d1));
  }
  // The surface-dry unit mass is judged at its three decimals also with one
  // trial, whose mean text shows only one.
  const double ssd = r.twoTrials ? num::val(r.means[9]) : a.ssd;
  r.failUnit = !(ssd >= numberOf(doc, "GIBIJU"));
  // Judged on the printed text, hence at one decimal. The negated comparison makes a value that
  // cannot be compared a failure.
  r.failSolids = !(num::val(r.means[12]) >= numberOf(doc, "GIHUB"));
  return r;
}

// Inverts unitMassTrial: GUNIT 1.616 with HUBSU 1, factor 0.1 and CWT 2 gives 1.616 / 1.01 / 0.1 +
// 2 = 18.
bool reverseUnitMass(xb::WorkArea& doc, const QList<WaterRow>& water, int trial) {
  if (trial == 2 && numberOf(doc, "CWWT2") == 0) return false;
  const int k = trial;
  const double wunit = waterDensity(water, numberOf(doc, f("WAT_ON", k))).value_or(numberOf(doc, f("WUNIT", k)));
  put(doc, f("WUNIT", k), wunit);
  put(doc, f("WMIL", k), wunit);
  const double cwt = numberOf(doc, f("CWT", k));
  const double factor = num::round(quotient(wunit, numberOf(doc, f("CWWT", k)) - cwt), 4);
  const double swell = 1 + numberOf(doc, f("HUBSU", k)) / 100;
  // Either zero would be a divisor below. GCSW is then left alone, though WUNIT and WMIL have
  // already been written.
  if (factor == 0 || swell == 0) return false;
  put(doc, f("GCSW", k), numberOf(doc, f("GUNIT", k)) / swell / factor + cwt);
  return true;
}

// Must name exactly what publishUnitMass sets.
QStringList unitMassPublics() {
  QStringList p{"v_G1", "v_G2", "F1", "F2", "v_G3", "v_G4", "v_G5", "v_G6", "v_G7", "v_G8", "v_G9", "v_G10",
                "PAN",  "PAN1", "jjong"};
  for (int i = 1; i <= 14; ++i) p << QStringLiteral("P%1").arg(i);
  return p;
}

// In the v_G pairs the odd number is trial 1 and the even one trial 2.
void publishUnitMass(vars::Registry& g, const UnitMassResult& r, const QString& good, const QString& nogood) {
  const UnitMassTrial &a = r.trial[0], &b = r.trial[1];
  g.set("v_G1", a.water);
  g.set("v_G2", b.water);
  g.set("F1", a.factor);
  g.set("F2", b.factor);
  g.set("v_G3", a.unit);
  g.set("v_G4", b.unit);
  g.set("v_G5", a.ssd);
  g.set("v_G6", b.ssd);
  g.set("v_G7", a.solids);
  g.set("v_G8", b.solids);
  g.set("v_G9", a.voids);
  g.set("v_G10", b.voids);
  g.set("PAN", r.failUnit ? nogood : good);
  g.set("PAN1", r.failSolids ? nogood : good);
  g.set("jjong", r.jjong ? 1 : 0);
  for (int i = 0; i < r.means.size(); ++i) g.set(QStringLiteral("P%1").arg(i + 1), r.means[i]);
}

// Looks at the start of the kind, unlike jjong, which accepts its syllable anywhere in the text.
QString densitySource(const QString& agg) {
  const QString first = text::left(agg, 2);
  return first == QStringLiteral("잔") || first == QStringLiteral("부") ? QStringLiteral("SAND") : QStringLiteral("AGG40");
}

DensityLoad loadDensity(xb::Session& session, const DensityOpener& open, xb::WorkArea& doc, const QString& ddocuno,
                        const DensityPick& pick, const DensityWrite& write) {
  DensityLoad out;
  out.table = densitySource(doc.get("AGG").toString());
  // Remembered so that the document's area can be selected again however the load ends.
  const int docArea = doc.number();
  xb::WorkArea& src = session.use(open(out.table), out.table, kDensityArea);
  // The first matching row from the top wins; recno stays 0 when none matches.
  for (src.goTop(); !src.eof(); src.skip(1))
    if (documentMatches(src.get("DOCUNO").toString(), ddocuno)) {
      out.recno = src.recno();
      break;
    }
  if (out.recno == 0) {
    // The search has run to the end, so going back to the top both tests for an empty table and
    // gives pick a row to start from.
    src.goTop();
    if (src.eof()) {
      out.how = DensityLoad::How::Empty;
    } else {
      // No pick function counts as a choice not made.
      out.recno = pick ? pick(src) : 0;
      out.how = out.recno > 0 ? DensityLoad::How::Picked : DensityLoad::How::NotChosen;
    }
  }
  if (out.copied()) {
    // pick may have moved the row pointer, so the chosen row is addressed by number.
    src.go(out.recno);
    const double v[4] = {numberOf(src, "BIJUNG1"), numberOf(src, "BIJUNG2"), numberOf(src, "HUBSU1"),
                         numberOf(src, "HUBSU2")};
    const QList<std::pair<QString, QVariant>> values{
        {QStringLiteral("BIJU1"), v[0]}, {QStringLiteral("BIJU2"), v[1]}, {QStringLiteral("HUBSU1"), v[2]},
        {QStringLiteral("HUBSU2"), v[3]}};
    // A write callback replaces the direct entry entirely, including its end-of-file check.
    if (write) {
      write(values);
    } else if (!doc.eof()) {
      // Every value loaded is written, also one equal to what the row held.
      QList<xb::WorkArea::EntryField> fields;
      // Fields the document does not have are skipped.
      for (const auto& [field, value] : values)
        if (const int pos = doc.fieldPos(field)) fields.push_back({pos, value, doc.get(pos)});
      doc.enter(fields);
    }
  }
  if (docArea > 0) session.select(docArea);
  return out;
}

// ---- BUSUNIP ----

ShapeResult recalcShape(xb::WorkArea& doc, const QList<WaterRow>& water) {
  ShapeResult r;
  for (int k = 1; k <= 2; ++k) put(doc, f("W_ON", k), clampedTemperature(numberOf(doc, f("W_ON", k))));
  const bool second = numberOf(doc, "CWWT2") != 0;
  // Without a band WUNIT keeps its stored value. Trial 2's density is refreshed just when CWWT2 is
  // filled.
  for (int k = 1; k <= (second ? 2 : 1); ++k)
    if (const auto rho = waterDensity(water, numberOf(doc, f("W_ON", k)))) put(doc, f("WUNIT", k), *rho);
  const QString density[2] = {QStringLiteral("AA2"), QStringLiteral("BB2")};
  // Runs for both trials regardless of CWWT2; an all-zero second trial comes out as zeros through
  // quotient.
  for (int i = 0; i < 2; ++i) {
    const int k = i + 1;
    const double cwt = numberOf(doc, f("CWT", k));
    r.water[i] = numberOf(doc, f("CWWT", k)) - cwt;
    r.factor[i] = num::round(quotient(numberOf(doc, f("WUNIT", k)), r.water[i]), 4);
    r.unit[i] = num::round((numberOf(doc, f("GCSW", k)) - cwt) * r.factor[i], 3);
    // Left unrounded and without absorption, unlike unitMassTrial: 1.6 over a density of 2.5 gives
    // 64.
    r.solids[i] = quotient(r.unit[i], numberOf(doc, density[i])) * 100;
  }
  // The order of the pairs is the numbering of p1 to p10.
  const std::pair<double, double> pairs[10] = {
      {numberOf(doc, "CWWT1"), numberOf(doc, "CWWT2")}, {numberOf(doc, "CWT1"), numberOf(doc, "CWT2")},
      {r.water[0], r.water[1]},                         {numberOf(doc, "W_ON1"), numberOf(doc, "W_ON2")},
      {numberOf(doc, "WUNIT1"), numberOf(doc, "WUNIT2")}, {r.factor[0], r.factor[1]},
      {numberOf(doc, "GCSW1"), numberOf(doc, "GCSW2")}, {r.unit[0], r.unit[1]},
      {numberOf(doc, "AA2"), numberOf(doc, "BB2")},     {r.solids[0], r.solids[1]}};
  for (int i = 0; i < 10; ++i) r.means[i] = pairMean(pairs[i].first, pairs[i].second);
  return r;
}

QStringList shapePublics() {
  QStringList p;
  for (int i = 1; i <= 8; ++i) p << QStringLiteral("v_G%1").arg(i);
  for (int i = 1; i <= 10; ++i) p << QStringLiteral("p%1").arg(i);
  return p;
}

void publishShape(vars::Registry& g, const ShapeResult& r) {
  // Each quantity takes two neighbouring numbers, one per trial: v_G1 and v_G2 are water, v_G7 and
  // v_G8 solids.
  for (int i = 0; i < 2; ++i) {
    g.set(QStringLiteral("v_G%1").arg(1 + i), r.water[i]);
    g.set(QStringLiteral("v_G%1").arg(3 + i), r.factor[i]);
    g.set(QStringLiteral("v_G%1").arg(5 + i), r.unit[i]);
    g.set(QStringLiteral("v_G%1").arg(7 + i), r.solids[i]);
  }
  for (int i = 0; i < 10; ++i) g.set(QStringLiteral("p%1").arg(i + 1), r.means[i]);
}

}  // namespace aggregate
