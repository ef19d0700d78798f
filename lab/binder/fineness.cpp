/*
 * Works out the cement fineness sheet from one document's readings. finenessReadings collects the
 * fields, finenessSheet derives two bed volumes, their agreement, the masses to weigh and three
 * forms of the specific surface, and publish hands these to the registry. Results are rounded on
 * the way, and later steps use the rounded values, so the order of the steps affects the last
 * digits.
 */
#include "lab/binder/fineness.h"

#include <cmath>

#include "platform/num/num.h"
#include "platform/vars/vars.h"

namespace binder {

FinenessReadings finenessReadings(const Fields& doc) {
  auto f = [&](const char* name) { return reading(doc(QString::fromLatin1(name))); };
  FinenessReadings r;
  r.cell1 = f("cell1"), r.cell2 = f("cell2"), r.su1 = f("su1"), r.su2 = f("su2");
  r.cime1 = f("cime1"), r.cime2 = f("cime2"), r.scime1 = f("scime1"), r.scime2 = f("scime2");
  r.d = f("s_mil1");
  r.rhoS = f("pmil"), r.rho = f("smil"), r.epsS = f("pgigon"), r.eps = f("sgigon");
  r.tS = f("pnak"), r.t = f("snak"), r.etaS = f("pjum"), r.eta = f("sjum");
  r.sS = f("ppyo"), r.b = f("gesu");
  return r;
}

// The root is rounded before it enters a product, so the specific surface follows the rounded
// factors and not the full roots.
double r3(double x) { return num::round(root(x * x * x), 3); }
double r2(double t) { return num::round(root(t), 2); }

// The limit itself agrees: 1.8000 and 1.8050 differ by 0.0050 and pass, while 1.8051 fails.
bool volumesAgree(double v1, double v2) {
  // Rounded again so that the binary difference of two 4-decimal values is
  // compared as the decimal it stands for (0.0050000000000003 is 0.0050).
  return num::round(std::fabs(num::round(v1, 4) - num::round(v2, 4)), 4) <= 0.005;
}

FinenessSheet finenessSheet(const FinenessReadings& in) {
  FinenessSheet s;
  s.wa1 = in.su1 - in.cell1;
  s.wa2 = in.su2 - in.cell2;
  s.wb1 = in.scime1 - in.cime1;
  s.wb2 = in.scime2 - in.cime2;
  s.v1 = num::round(ratio(s.wa1 - s.wb1, in.d), 4);
  s.v2 = num::round(ratio(s.wa2 - s.wb2, in.d), 4);
  s.error = num::round(std::fabs(s.v1 - s.v2), 4);
  s.verdict = volumesAgree(s.v1, s.v2) ? kPass : kFail;
  // The mean is taken from the two volumes already rounded to four decimals, and both masses below
  // use this rounded mean.
  s.v = num::round((s.v1 + s.v2) / 2, 4);
  s.ws = num::round(in.rhoS * s.v * (1 - in.epsS), 4);
  s.w = num::round(in.rho * s.v * (1 - in.eps), 4);
  // Both products are kept unrounded because two results share them: s divides them as they are,
  // and s2 first multiplies in the roots of etaS and eta. s1 uses just the standard surface and
  // the two times.
  const double top = in.sS * in.rhoS * (in.b - in.epsS) * r3(in.eps) * r2(in.t);
  const double bottom = in.rho * (in.b - in.eps) * r3(in.epsS) * r2(in.tS);
  s.s = num::round(ratio(top, bottom), 1);
  s.s1 = num::round(ratio(in.sS * r2(in.t), r2(in.tS)), 1);
  s.s2 = num::round(ratio(top * root(in.etaS), bottom * root(in.eta)), 1);
  return s;
}

QStringList finenessPublics() {
  return {"c_vol1", "c_vol2", "ocha", "pyun", "si_wei1", "si_wei2", "sspyo", "sspyo1", "sspyo2",
          "종합_pan", "p1", "p2", "p3"};
}

void publish(vars::Registry& g, const FinenessSheet& s) {
  g.set(QStringLiteral("c_vol1"), s.v1);
  g.set(QStringLiteral("c_vol2"), s.v2);
  g.set(QStringLiteral("ocha"), s.error);
  g.set(QStringLiteral("pyun"), s.v);
  g.set(QStringLiteral("si_wei1"), s.ws);
  g.set(QStringLiteral("si_wei2"), s.w);
  g.set(QStringLiteral("sspyo"), s.s);
  g.set(QStringLiteral("sspyo1"), s.s1);
  g.set(QStringLiteral("sspyo2"), s.s2);
  g.set(QStringLiteral("종합_pan"), s.verdict);
}

}  // namespace binder
