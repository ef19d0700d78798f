/*
 * Turns weighed masses read from a work area into percentages and fixed-width texts, and sets them
 * in a variable registry. Each of the two tests runs the same way: read a struct of masses,
 * compute a result from it, publish the result. The computing steps touch neither work area nor
 * registry, so a typed value can be worked back into masses by sievedMass and moistureBack and the
 * result computed again.
 */
#include "lab/aggregate/sieve5.h"

#include "lab/aggregate/density.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

namespace {
// Rounds here already, so the mean in sieveResult is built from one-decimal percentages: 16 of 500
// enters as 3.2.
double percent(double part, double whole) { return whole == 0 ? 0 : num::round(part / whole * 100, 1); }
}  // namespace

// ---- JNO4 ----

double FiveSieveResult::mean() const { return num::val(kk); }

FiveSieveResult sieveResult(const FiveSieveReadings& in) {
  FiveSieveResult r;
  for (int i = 0; i < 5; ++i) r.v[i] = percent(in.sieved[i], in.sample[i]);
  r.kswt2 = num::str(in.sample[1], 5, 1);
  r.kcsw2 = num::str(in.sieved[1], 5, 1);
  r.k2 = num::str(r.v[1], 4, 1);
  // A second measurement lacking either mass is left out of the mean. The first gets no such test:
  // percentages of 0 and 2.8 average to 1.4.
  if (in.sample[1] == 0 || in.sieved[1] == 0) {
    r.kk = num::str(r.v[0], 7, 1);
  } else {
    // Summed in tenths, so that 2.3 and 2.4 give 2.35 and round up.
    const double tenths = num::round(r.v[0] * 10, 0) + num::round(r.v[1] * 10, 0);
    r.kk = tenths == 0 ? QString(7, QLatin1Char(' ')) : num::str(num::round(tenths / 20, 1), 7, 1);
  }
  // Must follow the averaging, whose texts it overwrites. The comparison is exact, and v[1] keeps
  // the percentage taken of the mark itself.
  if (in.sample[1] == kNoSecondMeasurement) {
    r.kk = num::str(r.v[0], 7, 1);
    r.kswt2 = r.kcsw2 = QString(7, QLatin1Char(' '));
    r.k2 = QString(4, QLatin1Char(' '));
  }
  return r;
}

double sievedMass(const FiveSieveReadings& r, int column, double pct) {
  return num::round(pct * r.sample[column] / 100, 1);
}

QString sievedField(int column) { return QStringLiteral("GCSW%1").arg(column + 1); }

FiveSieveReadings sieveReadings(const xb::WorkArea& doc) {
  FiveSieveReadings r;
  for (int i = 0; i < 5; ++i) {
    r.sample[i] = numberOf(doc, QStringLiteral("GSWT%1").arg(i + 1));
    r.sieved[i] = numberOf(doc, sievedField(i));
  }
  return r;
}

QStringList sievePublics() {
  return {"v_g1", "v_g2", "v_g3", "v_g4", "v_g5", "kswt2", "kcsw2", "k2", "kk", "GG1", "GG2", "GG3", "GG4"};
}

void publishSieve(vars::Registry& g, const FiveSieveResult& r) {
  for (int i = 0; i < 5; ++i) g.set(QStringLiteral("v_g%1").arg(i + 1), r.v[i]);
  g.set("kswt2", r.kswt2);
  g.set("kcsw2", r.kcsw2);
  g.set("k2", r.k2);
  g.set("kk", r.kk);
}

// ---- GULPYO ----

double MoistureResult::surfaceShown() const { return num::val(surface); }

MoistureResult moistureResult(const MoistureColumn& c) {
  MoistureResult r;
  r.absorption = c.d1 == 0 ? 0 : num::round((c.m1 - c.d1) / c.d1 * 100, 2);
  r.moisture = c.d2 == 0 ? 0 : num::round((c.m2 - c.d2) / c.d2 * 100, 1);
  const double base = 1 + r.absorption / 100;
  // An absorption of -100 % (dried mass, no surface-dry mass) has no surface water.
  const double s = base == 0 ? 0 : (r.moisture - r.absorption) / base;
  // Masses 2030, 2000, 2100 and 2000 give 1.50 and 5.0 %, then 3.5 / 1.015, shown as 3.4.
  r.surface = num::str(s, 4, 1);
  return r;
}

bool moistureBack(const MoistureColumn& c, double a, double s, bool absorptionTyped, MoistureBack& out) {
  // Solves the surface water formula of moistureResult for the moisture: 3.0 on an absorption of
  // 1.50 gives 3.0 * 1.015 + 1.50 = 4.545.
  const double w = s * (1 + a / 100) + a;
  if (a / 100 + 1 == 0 || w / 100 + 1 == 0) return false;
  out.moisture = w;
  out.writesD1 = absorptionTyped;
  // Filled in even when writesD1 is false, so a caller has to look at the flag before storing it.
  out.d1 = a == 0 ? 0 : num::round(c.m1 / (a / 100 + 1), 1);
  out.d2 = w == 0 ? 0 : num::round(c.m2 / (w / 100 + 1), 1);
  return true;
}

// The suffix follows a name that already ends in a digit: column 2 of GSWT1 is GSWT12.
QString moistureSuffix(int column) { return column == 0 ? QString() : QString::number(column); }

MoistureColumn moistureColumn(const xb::WorkArea& doc, int column) {
  const QString s = moistureSuffix(column);
  MoistureColumn c;
  c.m1 = numberOf(doc, "GSWT1" + s);
  c.d1 = numberOf(doc, "GCSW1" + s);
  c.m2 = numberOf(doc, "GSWT2" + s);
  c.d2 = numberOf(doc, "GCSW2" + s);
  return c;
}

QStringList moisturePublics() {
  QStringList p;
  for (const char* stem : {"v_g1", "v_g3", "v_g4"})
    for (int k = 0; k < 4; ++k) p << QString::fromLatin1(stem) + moistureSuffix(k);
  return p;
}

void publishMoisture(vars::Registry& g, const std::array<MoistureResult, 4>& r) {
  for (int k = 0; k < 4; ++k) {
    const QString s = moistureSuffix(k);
    g.set("v_g1" + s, r[k].absorption);
    g.set("v_g3" + s, r[k].moisture);
    g.set("v_g4" + s, r[k].surface);
  }
}

}  // namespace aggregate
