/*
 * Plain calculations behind four concrete test records, with nothing kept between calls: each
 * function takes its inputs by value or const reference and returns a filled struct. Acceptance
 * judging, bleeding and chloride stand alone, while the wash-out part works in two stages. A mix
 * lookup is first turned into fixed-width design texts, then readings are compared with the
 * numbers parsed back from those texts. The derivation from errors runs that comparison backwards,
 * from percentages to masses to readings. Zero divisors are tested beforehand, so an absent input
 * gives 0 or an empty text instead of infinity.
 */
#include "lab/concrete/fresh.h"

#include "platform/num/num.h"

namespace concrete {

namespace {

double r0(double x) { return num::round(x, 0); }
double r1(double x) { return num::round(x, 1); }
double r3(double x) { return num::round(x, 3); }

double sum(const MixValues& mix, std::initializer_list<const char*> fields) {
  double s = 0;
  for (const char* f : fields) s += mix(f);
  return s;
}

}  // namespace

// ---- AIR ----

double nominalSlump(const QString& type) { return num::val(type.trimmed().right(3)); }

AirJudgement judgeAir(const AirRow& r) {
  AirJudgement j;
  j.beSlmp = nominalSlump(r.type);
  j.beSlmp1 = r.slisa - r.slmi;
  j.beSlmp2 = r.slisa + r.slmi;
  j.slumpJudged = j.beSlmp < 200;
  if (j.slumpJudged) j.sl = (j.beSlmp1 <= r.slump && r.slump <= j.beSlmp2) ? 0 : 1;
  j.beAir1 = r.airisa - r.airmi;
  j.beAir2 = r.airisa + r.airmi;
  j.ar = (j.beAir1 <= r.air && r.air <= j.beAir2) ? 0 : 1;
  j.beYum = r.yumisa;
  j.ym = r.yum <= j.beYum ? 0 : 1;
  // Unlike slump and air, these two are the limits themselves, not a centre and a tolerance: 5 and
  // 35 accept 20.
  j.beCon1 = r.conisa;
  j.beCon2 = r.conmi;
  j.on = (j.beCon1 <= r.ondo && r.ondo <= j.beCon2) ? 0 : 1;
  j.jo = (j.sl || j.ar || j.ym || j.on) ? 1 : 0;
  return j;
}

AirWords airWords(const AirJudgement& j, const QString& good, const QString& nogood) {
  auto w = [&](int flag) { return flag ? nogood : good; };
  // Positional initialisation: the order must match the fields of AirWords.
  return {j.slumpJudged ? w(j.sl) : QString(), w(j.ar), w(j.ym), w(j.on), w(j.jo)};
}

// ---- BLTEST ----

Bleeding computeBleeding(const BleedingInput& in) {
  Bleeding b;
  // Typed text is summed by its numeric part, so "12" and "8abc" give 20; over an l4 of 10 that is
  // 2.000.
  for (const QString& o : in.o) b.v1 += num::val(o);
  if (in.l4 != 0) {
    b.l7 = b.v1 / in.l4;
    b.l71 = in.gi_o / in.l4;
    b.ll7 = num::str(b.l7, 6, 3);
    b.ll71 = num::str(b.l71, 6, 3);
  }
  b.l3 = in.l1 - in.l2;
  b.l31 = in.l11 - in.l21;
  b.ll3 = num::str(b.l3, 5, 2);
  b.ll31 = num::str(b.l31, 5, 2);
  return b;
}

// ---- CONJIL ----

namespace {

// A run counts only with A, B, F and V all entered; C and its concentration.
void titrate(const TitrationRun& r, double wat, double& c, double& yum) {
  if (r.a == 0 || r.b == 0 || r.f == 0 || r.v == 0) {
    c = yum = 0;
    return;
  }
  // Worked from the unrounded concentration, not from yum, so rounding happens once: 3.4 * 1 *
  // 1000 / 10 * 0.5 is 170, and with 175 of water c is 0.02975, kept as 0.030.
  c = r3((r.a - r.b) * r.f * 1000 / r.v * r.perMl * wat / 1000000);
  yum = r3((r.a - r.b) * r.f * 1000 / r.v * r.perMl);
}

}  // namespace

Chloride computeChloride(const ChlorideInput& in) {
  Chloride c;
  titrate(in.run1, in.wat, c.chk6, c.yum1);
  titrate(in.run2, in.wat, c.chk12, c.yum2);
  // Only run2.a decides whether the second run enters the mean.
  c.ave = in.run2.a == 0 ? c.chk6 : r3((c.chk6 + c.chk12) / 2);
  for (int i = 0; i < 5; ++i) c.conv[i] = in.cl[i] == 0 ? 0 : r3(in.cl[i] * in.wat / 100);
  const double s = c.conv[0] + c.conv[1] + c.conv[2] + c.conv[3];
  // The divisor is the position of the last nonzero entry among the first four, so a gap before it
  // still counts: 0.026, 0, 0.030, 0 is divided by 3 and gives 0.019. The fifth entry is converted
  // but stays out of the mean.
  int divisor = 1;
  for (int i = 3; i > 0; --i)
    if (c.conv[i] != 0) {
      divisor = i + 1;
      break;
    }
  c.ave1 = r3(s / divisor);
  c.judged = in.wat != 0;
  if (c.judged) {
    c.pass1 = c.ave <= in.gicl;
    c.pass2 = c.ave1 <= 0.3;
  }
  return c;
}

QString unitWaterText(double wat) { return num::str(wat, 5, 1); }

// ---- WASH ----

double throughText(double x, int width, int decimals) { return num::val(num::str(x, width, decimals)); }

namespace {

const std::initializer_list<const char*> kCement{"cement", "cement2", "cement3"};
const std::initializer_list<const char*> kSand{"sand", "sand2", "sand3"};
const std::initializer_list<const char*> kGravel{"g19", "g25", "g40", "g13"};
const std::initializer_list<const char*> kWater{"water", "water2"};

// Leaves aad and uutw empty; the two callers fill them differently.
WashDesign commonDesign(const MixValues& mix) {
  WashDesign d;
  d.c1 = num::str(sum(mix, kCement), 4, 0);
  d.s1 = num::str(sum(mix, kSand), 4, 0);
  d.g1 = num::str(sum(mix, kGravel), 4, 0);
  d.w1 = num::str(sum(mix, kWater), 4, 0);
  d.ssa = num::str(mix("sa"), 4, 1);
  d.wwc = num::str(mix("wc"), 4, 1);
  return d;
}

// 0 when the divisor is 0.
double quotient(double a, double b) { return b == 0 ? 0 : a / b; }

// The design is read back from its text, so the error refers to the rounded figure: 335 against "
// 330" gives 1.52. A zero or blank design gives 0.
double error(double result, const QString& design, int decimals) {
  const double d = num::val(design);
  if (d == 0) return 0;
  return throughText(num::round((result - d) / d * 100, decimals), 5, decimals);
}

}  // namespace

WashDesign washDesign(const MixValues& mix) {
  WashDesign d = commonDesign(mix);
  d.aad = num::str(sum(mix, {"adm", "adm1", "adm2", "adm3", "adm4", "adm5", "adm6", "adm7", "adm8", "adm9"}), 5, 2);
  d.uutw = num::str(sum(mix, kCement) + sum(mix, kSand) + sum(mix, kGravel) + sum(mix, kWater), 5, 0);
  return d;
}

WashDesign ctrlaDesign(const MixValues& mix) {
  WashDesign d = commonDesign(mix);
  d.aad = num::str(sum(mix, {"adm", "adm1", "adm2", "adm3", "adm4", "adm5"}), 4, 2);
  d.uutw = num::str(mix("utw"), 5, 0);
  return d;
}

// g13 and g19 do not count, so a mix with only g19 is a mortar here.
bool isMortarMix(const MixValues& mix) { return mix("g25") + mix("g40") == 0; }

WashResults washResults(const WashReadings& r, const WashDesign& d, int errorDecimals) {
  WashResults o;
  o.m5 = r.m3 == 0 ? 0 : r0(r.m4 / r.m3 * 1000);
  o.m7 = r.m3 == 0 ? 0 : r0(r.m6 / r.m3 * 1000);
  o.m8 = r0(o.m5 - o.m7);
  o.m11 = r.m9 - r.m10;
  // An m1 of 1 would make the divisor zero. With m1 3.15, (1330 - 915) * 3.15 / 2.15 rounds to
  // 608.
  o.m14 = (r.m1 == 0 || r.m1 == 1) ? 0 : r0((r.m12 - r.m13) * r.m1 / (r.m1 - 1));
  o.m15 = (r.m2 == 0 || r.m2 == 1) ? 0 : r0(r.m13 * r.m2 / (r.m2 - 1));
  // The remainder, so the three parts add up to m11: 2400 - (608 + 1487) = 305.
  o.m16 = o.m11 - (o.m14 + o.m15);
  o.mc = o.m11 == 0 ? 0 : r0(o.m8 * o.m14 / o.m11);
  o.ms = o.m11 == 0 ? 0 : r0(o.m8 * o.m15 / o.m11);
  o.mg = o.m7;
  o.mw = o.m11 == 0 ? 0 : r0(o.m8 * o.m16 / o.m11);
  o.mwc = o.m14 == 0 ? 0 : r1(o.m16 / o.m14 * 100);
  o.msa = (o.ms + o.mg) == 0 ? 0 : r1(o.ms / (o.ms + o.mg) * 100);
  o.oc = error(o.mc, d.c1, errorDecimals);
  o.os = error(o.ms, d.s1, errorDecimals);
  o.og = error(o.mg, d.g1, errorDecimals);
  o.ow = error(o.mw, d.w1, errorDecimals);
  o.od = throughText(o.m5 - num::val(d.uutw), 5, 0);
  return o;
}

// Inverts washResults, but each step rounds, so recalculating from the derived readings may not
// return the typed errors: zero errors on a cement of 330 give m12 1328 and m13 918, which
// recalculate to 331 and an error of 0.30.
WashDerived deriveFromErrors(const WashErrors& e, const WashReadings& kept, const WashDesign& d) {
  WashDerived out;
  WashReadings& r = out.readings;
  WashResults& o = out.results;
  r = kept;
  const double c1 = num::val(d.c1), s1 = num::val(d.s1), g1 = num::val(d.g1), w1 = num::val(d.w1);
  o.mc = r0(e.oc * c1 / 100 + c1);
  o.ms = r0(e.os * s1 / 100 + s1);
  o.mg = r0(e.og * g1 / 100 + g1);
  o.mw = r0(e.ow * w1 / 100 + w1);
  o.m5 = o.mc + o.ms + o.mg + o.mw;
  o.od = throughText(o.m5 - num::val(d.uutw), 5, 1);
  r.m4 = num::round(r.m3 * o.m5 / 1000, 3);
  r.m6 = num::round(o.mg * r.m3 / 1000, 3);
  // Taken from the rounded m6, as a later recalculation would see it.
  o.m7 = r0(quotient(r.m6, r.m3) * 1000);
  o.m8 = r0(o.m5 - o.m7);
  o.m11 = r0(r.m9 - r.m10);
  o.m14 = r0(quotient(o.mc * o.m11, o.m8));
  o.m15 = r0(quotient(o.ms * o.m11, o.m8));
  o.m16 = r0(o.m11 - (o.m14 + o.m15));
  // m13 must come before m12, which adds it back because washResults subtracts it.
  r.m13 = r0(quotient(o.m15 * (r.m2 - 1), r.m2));
  r.m12 = r0(quotient(o.m14 * (r.m1 - 1), r.m1) + r.m13);
  o.mwc = r1(quotient(o.m16, o.m14) * 100);
  o.msa = r1(quotient(o.ms, o.ms + o.mg) * 100);
  // The errors are returned as entered, cut to their field format, not recomputed from the rounded
  // masses.
  o.oc = throughText(e.oc, 5, 2);
  o.os = throughText(e.os, 5, 2);
  o.og = throughText(e.og, 5, 2);
  o.ow = throughText(e.ow, 5, 2);
  return out;
}

}  // namespace concrete
