/*
 * Does the arithmetic behind a mix's design basis, from the designation and required strength
 * through W/C, corrections and batches to the strength line and its charts. The functions share no
 * state: inputs come as arguments, results go back by value, and random draws come from the
 * caller's Uniform. Many steps round a value or pass it through its fixed-width text, and later
 * steps go on with the shortened value, so moving or dropping a rounding changes the figures that
 * follow.
 */
#include "mix/basis/calc.h"
#include "mix/basis/numbers.h"

#include <cmath>

#include "platform/num/num.h"

namespace basis {

namespace {

using numbers::blanks;
using numbers::r;
using numbers::safeDiv;

}  // namespace

QString fmt(double v, int width, int decimals) { return num::str(v, width, decimals); }
double readNum(const QString& text) { return num::val(text); }
// The round trip through text limits v to what is printed: 28.456 at width 5 with 2 places comes
// back as 28.46.
double asText(double v, int width, int decimals) { return readNum(fmt(v, width, decimals)); }

// -- designation ---------------------------------------------------------

Designation parseDesignation(const QString& type) {
  // The place of the second dash tells two layouts apart. 25-24-150 has it at index 5: strength
  // 24, slump 150 / 10 = 15. The padded form that buildDesignation makes, 25-  24- 15, has it at
  // index 7: the strength is read from four characters and the slump is 15 as written.
  Designation d;
  d.sizeText = type.left(2);
  d.size = readNum(d.sizeText);
  if (type.size() > 7 && type.at(7) == QLatin1Char('-'))
    d.fck = readNum(type.mid(3, 4));
  else
    d.fck = readNum(type.mid(3, 2));
  if (type.size() > 5 && type.at(5) == QLatin1Char('-'))
    d.slump = readNum((QStringLiteral("00") + type).right(3)) / 10;
  else
    d.slump = readNum(type.right(3));
  return d;
}

// Strengths above 100 are divided by 10, so 240 is written as 24; below 10 one decimal is kept, as
// in 4.5. The strength is always asked for at width 4, which puts the second dash at index 7 after
// a two-digit size, where parseDesignation looks for it.
QString buildDesignation(const QString& gmax, double hcgd, double slmp) {
  QString strength;
  if (hcgd > 100)
    strength = fmt(hcgd / 10, 4);
  else if (hcgd < 10)
    strength = fmt(hcgd, 4, 1);
  else
    strength = fmt(hcgd, 4);
  return gmax.trimmed() + QLatin1Char('-') + strength + QLatin1Char('-') + fmt(slmp, 3);
}

// Same layout as buildDesignation, but the strength is never divided by 10 and the decimal is kept
// just below 5: 4.5 stays 4.5, while 7 is written whole.
QString walkDesignation(const QString& gmax, double hcgd, double slmp) {
  const QString strength = hcgd < 5 ? fmt(hcgd, 4, 1) : fmt(hcgd, 4);
  return gmax.trimmed() + QLatin1Char('-') + strength + QLatin1Char('-') + fmt(slmp, 3);
}

double leadingSize(const QString& designation) {
  // -1 marks a text that is empty or does not start with a digit, so it cannot be mistaken for a
  // size of 0.
  if (designation.isEmpty() || !designation.at(0).isDigit()) return -1;
  return readNum(designation);
}

// -- strength and W/C ----------------------------------------------------

RequiredStrength requiredStrength(double fck, double s, double hjs, double aaod,
                                  const StrengthFactors& f) {
  RequiredStrength out;
  // Without a deviation the strength is scaled by hjs and raised by aaod; the two formulas below
  // are not used.
  if (s == 0) {
    out.fcr = r(fck * hjs + aaod, 1);
    return out;
  }
  // Both candidates are cut to two places before the larger is taken. With fck 24, s 4 and factors
  // 1.34, 3.5 and 2.33 they are 29.36 and 20.5 + 9.32 = 29.82, so fcr is 29.82.
  out.s1 = asText(fck + s * f.ft1, 5, 2);
  out.s2 = asText((fck - f.ft2) + s * f.ft3, 5, 2);
  out.fcr = std::max(out.s1, out.s2);
  return out;
}

double buildingWc(double bunja, double bunmo, double k, double fcr) {
  // k divides the strength, so a k of 0 returns 0 before the division. With bunja 0.61, bunmo
  // 0.28, k 45 and fcr 27 the result is 0.61 / (0.6 + 0.28) x 100 = 69.3.
  if (k == 0) return 0;
  return r(safeDiv(bunja, fcr / k + bunmo) * 100, 1);
}

// Solves fcr = a + b x C/W for W/C: with a -20, b 25 and fcr 30 it is 25 / 50 x 100 = 50.
double civilWc(double a, double b, double fcr) { return r(safeDiv(b, fcr - a) * 100, 1); }

TrialWc trialWc(double wcp) {
  TrialWc t;
  // A ratio below 10 is taken as not given and replaced by 50, which puts the three trials at 45,
  // 50 and 55.
  t.giwc = wcp < 10 ? 50 : wcp;
  t.wc1 = t.giwc - 5;
  t.wc2 = t.giwc;
  t.wc3 = t.giwc + 5;
  t.lower = fmt(t.wc1, 5, 1);
  t.upper = fmt(t.wc3 + 5, 5, 1);
  return t;
}

// Keeps the accepted constant and recomputes its partner so that the formula gives strength f at
// W/C w. With A accepted at -20, f 30 and w 50, C/W is 2 and B becomes (30 + 20) / 2 = 25. The
// last two cases invert buildingWc in the same way; constants not recomputed are returned as they
// came.
Constants solveConstant(Constant accepted, const Constants& c, double w, double f, double k) {
  Constants out = c;
  const double cw = safeDiv(100, w);
  switch (accepted) {
    case Constant::A:
      out.b = r(safeDiv(f - c.a, cw), 1);
      break;
    case Constant::B:
      out.a = r(f - c.b * cw, 1);
      break;
    case Constant::Bunja:
      out.bunmo = r(c.bunja * cw - safeDiv(f, k), 2);
      break;
    case Constant::Bunmo:
      out.bunja = r(safeDiv(safeDiv(f, k) + c.bunmo, cw), 2);
      break;
  }
  return out;
}

// -- corrections ---------------------------------------------------------

Corrections corrections(const CorrectionInput& in) {
  Corrections c;
  const double dSlump = in.slump + in.sso - in.ppsl;
  // Sizes 25 and 40 have their own air figure; any other size takes the one for 19.
  c.prsair = in.size == 25 ? in.aair25 : in.size == 40 ? in.aair40 : in.aair19;
  c.safm = r((in.ssfm - in.ppfm) / 0.1 * in.mmfm, 2);
  c.sasl = r(dSlump / 10 * in.sssj, 2);
  // mmul applies to each 5 points of W/C: a wcp of 50 against a ppwc of 55 gives -1 x mmul.
  c.sawc = r((in.wcp - in.ppwc) / 5 * in.mmul, 2);
  c.saar = r(-in.aair1 * c.prsair, 2);
  c.sagi = in.nnc1 + in.kkc1 + in.ssc1;
  // Must be complete before the water side, because wasa charges water for the change in sand
  // ratio from psa to this rounded value.
  c.pysa = r(in.psa + c.sasl + c.sawc + c.safm + c.saar + c.sagi, 1);
  c.wasl = r(dSlump * in.sss / 1000 * in.pwa, 2);
  c.waar = r(-c.prsair * in.aair / 100 * in.pwa, 2);
  c.wasa = r((c.pysa - in.psa) * in.jjan, 2);
  c.wagi = in.nnc + in.kkc + in.ssc;
  c.pywa = r(in.pwa + c.wasl + c.waar + c.wasa + c.wagi, 0);
  // The same sums as pysa and pywa without their final rounding. wasa inside prwa still rests on
  // the rounded pysa, so the two water figures differ by that last rounding alone.
  c.prsa = in.psa + c.safm + c.sasl + c.sawc + c.saar + in.nnc1 + in.kkc1 + in.ssc1;
  c.prwa = in.pwa + c.wasl + c.waar + c.wasa + in.nnc + in.kkc + in.ssc;
  return c;
}

// -- trial batch ---------------------------------------------------------

Batch trialBatch(const BatchInput& in) {
  Batch b;
  // 180 of water at a W/C of 45 gives 400 of cement; the rounded figure is used from here on.
  b.c = r(safeDiv(in.wa, in.wc) * 100, 0);
  // The volume left for aggregate, with a unit of water filling a unit of volume. With su 955,
  // cement 400 at density 3.15 and water 180, 955 - 127.0 - 180 leaves 648.0, which sa then
  // divides between sand and gravel.
  const double v = in.su - safeDiv(b.c, in.ccbij) - in.wa;
  b.s = r(v * in.sa / 100 * in.ssbiju1, 0);
  b.g = r(v * (1 - in.sa / 100) * in.gbiju, 0);
  b.a = r(b.c * in.aadq / 100, 2);
  b.gWet = r(b.g * (1 + in.gpyo / 100), 0);
  b.sWet = r(b.s * (1 + in.spyo / 100), 0);
  // The moisture added to sand and gravel is taken off the water, so the batch keeps its total up
  // to rounding. The shares are worked on the dry masses s and g, not on the wet ones.
  b.wWet = r(in.wa - b.s * in.spyo / 100 - b.g * in.gpyo / 100, 0);
  b.bWater = r(b.wWet * in.mi / 1000, 1);
  b.bCement = r(b.c * in.mi / 1000, 1);
  b.bSand = r(b.sWet * in.mi / 1000, 1);
  b.bGravel = r(b.gWet * in.mi / 1000, 1);
  // Not divided by 1000 like the others, which leaves the admixture in grams: 4 kg per cubic metre
  // in a batch of 30 litres is 120 g.
  b.bAdmixGrams = r(b.a * in.mi, 1);
  return b;
}

// -- specified mix -------------------------------------------------------

SpecifiedMix specifiedMix(const SpecifiedInput& in) {
  SpecifiedMix m;
  const double mowa = in.wa3;
  m.b = r(safeDiv(in.wa3, in.chwc) * 100, 1);
  for (int i = 0; i < 3; ++i) m.c[i + 1] = r(m.b * in.hhsy[i] / 100, 0);
  // The first binder takes the remainder, so the four add up to b whatever the rounding. With b
  // 400 and shares of 10, 20 and 0 the others are 40, 80 and 0, and this one is 280.
  m.c[0] = m.b - m.c[1] - m.c[2] - m.c[3];
  for (int i = 0; i < 4; ++i) {
    // A binder without a density counts as no volume instead of dividing by zero.
    m.cv[i] = in.ccbij[i] == 0 ? 0 : r(m.c[i] / in.ccbij[i], 2);
    m.binderVolume += m.cv[i];
  }
  m.airVolume = 1000 * in.vvv / 100;
  // The aggregate fills what is left of 1000 litres after water, binders and air; an error in any
  // of those goes straight into the sand and gravel masses.
  m.aggVolume = 1000 - mowa - m.binderVolume - m.airVolume;
  m.sandVolume = m.aggVolume * in.pyosa / 100;
  m.coarseVolume = m.aggVolume - m.sandVolume;
  m.sandMass = r(m.sandVolume * in.ssbiju, 3);
  m.coarseMass = r(m.coarseVolume * in.gbiju, 3);
  // ccsy is multiplied in as a fraction, while the sand shares in ssNpro are percentages and are
  // divided by 100.
  for (int i = 0; i < 4; ++i) m.ing[i] = r(m.coarseMass * in.ccsy[i], 0);
  // Each sand is weighed with its own density, so the three need not add up to sandMass, which
  // uses the single density ssbiju.
  for (int i = 0; i < 3; ++i) m.ins[i] = r(m.sandVolume * in.ssbijuN[i] * in.ssNpro[i] / 100, 0);

  const QString in7 = blanks(7);
  QStringList& p = m.page5;
  p << blanks(2) + QStringLiteral("10. 시방배합의 결정");
  p << blanks(4) + QStringLiteral(" 위 시험결과 소요 콘크리트 배합은 다음과 같다");
  p << in7 + QStringLiteral("W/C = ") + fmt(in.chwc, 5, 1) + QStringLiteral("% , S/A=") + fmt(in.pyosa, 4, 1) +
           QStringLiteral("% , W=") + fmt(mowa, 5, 1) + QStringLiteral("Kg/m3");
  const QString wOverC = fmt(mowa, 4, 2) + QLatin1Char('/') + fmt(in.chwc / 100, 5, 3);
  p << in7 + QStringLiteral("C1 질량=") + wOverC + QLatin1Char('-') + fmt(m.c[1], 4) + QLatin1Char('-') +
           fmt(m.c[2], 3) + QLatin1Char('-') + fmt(m.c[3], 4) + QLatin1Char('=') + fmt(m.c[0], 4) +
           QStringLiteral(" Kg");
  for (int i = 1; i < 4; ++i)
    p << in7 + QStringLiteral("C%1 질량=").arg(i + 1) + wOverC + QLatin1Char('x') + fmt(in.hhsy[i - 1] / 100, 5, 2) +
             QLatin1Char('=') + fmt(m.c[i], 4) + QStringLiteral(" Kg");
  for (int i = 0; i < 4; ++i)
    p << in7 + QStringLiteral("C%1 절대용적=").arg(i + 1) + fmt(m.c[i], 5) + QLatin1Char('/') + fmt(in.ccbij[i], 4, 2) +
             QLatin1Char('=') + fmt(m.cv[i], 4, 2) + QStringLiteral(" L");
  p << in7 + QStringLiteral("갇힌공기량(") + fmt(in.vvv, 4, 1) + QStringLiteral("%)= 1000 x") + fmt(in.vvv, 4, 1) +
           QStringLiteral("/100=") + fmt(m.airVolume, 4, 2) + QStringLiteral(" L");
  p << in7 + QStringLiteral("골재의절대용적=1000 -") + fmt(mowa, 5, 1) + QLatin1Char('-') + fmt(m.binderVolume, 5, 2) +
           QLatin1Char('-') + fmt(m.airVolume, 5, 2) + QLatin1Char('=') + fmt(m.aggVolume, 6, 1) + QStringLiteral(" L");
  p << in7 + QStringLiteral("모래의절대용적=") + fmt(m.aggVolume, 6, 2) + QLatin1Char('x') + fmt(in.pyosa, 4, 1) +
           QStringLiteral("% /100 =") + fmt(m.sandVolume, 6, 2) + QStringLiteral(" L");
  p << in7 + QStringLiteral("자갈의절대용적=") + fmt(m.aggVolume, 6, 2) + QLatin1Char('-') + fmt(m.sandVolume, 6, 2) +
           QLatin1Char('=') + fmt(m.coarseVolume, 6, 2) + QStringLiteral(" L");
  // A first share below 100 means that the sand is mixed, and each gets its own line. Otherwise
  // one line and two blank ones are written; either way three lines are used and the lines after
  // them keep their places.
  if (in.ssNpro[0] < 100) {
    for (int i = 0; i < 3; ++i)
      p << in7 + QStringLiteral("모래%1의 질량=").arg(i + 1) + fmt(m.sandVolume, 6, 2) + QLatin1Char('x') +
               fmt(in.ssNpro[i] / 100, 4, 1) + QLatin1Char('x') + fmt(in.ssbijuN[i], 4, 2) + QLatin1Char('=') +
               fmt(m.ins[i], 7) + QStringLiteral(" Kg");
  } else {
    p << in7 + QStringLiteral("모래의 질량=") + fmt(m.sandVolume, 6, 2) + QLatin1Char('x') + fmt(in.ssbiju, 4, 2) +
             QLatin1Char('=') + fmt(m.sandMass, 7) + QStringLiteral(" Kg");
    p << in7 << in7;
  }
  p << in7 + QStringLiteral("자갈의 질량=") + fmt(m.coarseVolume, 6, 2) + QLatin1Char('x') + fmt(in.gbiju, 4, 2) +
           QLatin1Char('=') + fmt(m.coarseMass, 7) + QStringLiteral(" Kg");
  for (int i = 0; i < 4; ++i) {
    // The product is worked from the two printed texts so that the line checks by hand: a b of
    // 400.4 prints as 400, and with 0.0100 gives 4.00. ina further down uses b itself.
    const QString bt = fmt(m.b, 3), dt = fmt(in.aadq[i] / 100, 6, 4);
    p << in7 + QStringLiteral("A%1 질량=").arg(i + 1) + bt + QLatin1Char('x') + dt + QLatin1Char('=') +
             fmt(readNum(bt) * readNum(dt), 6, 2) + QStringLiteral(" Kg");
  }

  m.inw2 = r(in.pyowa * in.ww2 / 100, 0);
  // The first water is the remainder, so the two parts add up to pyowa after rounding.
  m.inw1 = in.pyowa - m.inw2;
  // b has one decimal and the other binders are whole, so the remainder in c[0] can carry a
  // decimal that is dropped here.
  m.fcem = r(m.c[0], 0);
  m.fly1 = r(m.c[1], 0);
  m.fly2 = r(m.c[2], 0);
  m.fly3 = r(m.c[3], 0);
  for (int i = 0; i < 4; ++i) m.ina[i] = r(m.b * in.aadq[i] / 100 * in.mmult[i], 2);
  // Adds up the rounded masses, so the total agrees with the figures it is made of. The admixtures
  // in ina are not included.
  m.utw = m.inw1 + m.inw2 + m.fcem + m.fly1 + m.fly2 + m.fly3 + m.ins[0] + m.ins[1] + m.ins[2] + m.ing[0] +
          m.ing[1] + m.ing[2] + m.ing[3];
  return m;
}

// -- generation ----------------------------------------------------------

double downTo5(double v) { return v - num::mod(v, 5); }

// Batches 1 and 3 are set first, from the unrounded and the rounded corrections, and the middle
// one is then fitted between them. Five draws are taken in a fixed order; moving a draw changes
// the batches for a given sequence.
Generated generateBatches(const GenerationInput& in, const Uniform& u) {
  Generated g;
  const double sign = u() < 0.5 ? -1 : 1;
  // The slump is cut down to a multiple of 5, so 163 becomes 160.
  g.sl[0] = downTo5(in.sslmp + sign * in.bo * u());
  g.ar[0] = in.air - 0.5 * u();
  g.sa[0] = in.prsa;
  const double w1 = in.prwa;
  g.wa[0] = w1;
  // All three batches get the same volume without air: a vvv of 4.5 percent leaves 1000 - 45 =
  // 955.
  g.su.fill(1000 - 10 * in.vvv);
  g.ar[1] = in.air + 0.3 * u();
  g.sl[2] = downTo5(num::intPart(in.sslmp + in.lwa * u()));
  g.ar[2] = in.air;
  g.sa[2] = in.pyosa;
  const double w3 = in.pyowa;
  g.wa[2] = w3;
  // The middle sand ratio lies halfway: 44 and 46 give 45.
  g.sa[1] = in.prsa + (in.pyosa - in.prsa) / 2;

  const double wTrial = r((g.sa[1] - g.sa[0]) * in.jjan, 1) + r((g.sl[2] - g.sl[0]) * in.sss / 1000 * w1, 1) +
                        r((g.ar[0] - in.air) * w1 * in.aair / 100, 1) + w1;
  const double aTrial = r((g.ar[1] - in.air) * wTrial * in.aair / 100, 1);
  // The part of the water step to batch 3 that sand ratio and air do not explain is turned into a
  // slump difference, and the middle slump is set off from batch 3's by it.
  const double shift = safeDiv((w3 - wTrial) - (g.sa[2] - g.sa[1]) * in.jjan - aTrial, in.sss / 1000 * wTrial);
  g.sl[1] = downTo5(num::intPart(g.sl[2] - shift));

  // Recomputed from the final slump of batch 1; wTrial was an estimate used to choose the middle
  // slump and is not kept.
  const double w2 = r(w1 + r(r((in.sslmp - g.sl[0]) * in.sss, 1) * w1 / 1000, 1) +
                          r((g.ar[0] - in.air) * in.aair * w1 / 100, 1) + r((g.sa[1] - g.sa[0]) * in.jjan, 1),
                      0);
  g.wa[1] = w2;
  const double w3b = w2 + r(r(r((in.sslmp - g.sl[1]) * in.sss, 1) * w2 / 1000, 1) +
                                r((g.sa[2] - g.sa[1]) * in.jjan, 1) + r((g.ar[1] - in.air) * in.aair * w2 / 100, 1),
                            1);
  if (in.aair != 0) g.ar[1] += r(safeDiv(w3b - in.pyowa, in.aair * w2), 1);
  return g;
}

// -- fit -----------------------------------------------------------------

Fit fitStrengthLine(const std::array<double, 3>& w, const std::array<double, 3>& f, double target,
                    double tsl) {
  // Least squares through three points of C/W against strength. W/C of 45, 50 and 55 give C/W 2.2,
  // 2.0 and 1.8; with strengths 35, 30 and 25 the sums are 12.08, 6, 182 and 90, so d is 0.24, A
  // is -20 and B is 25. A target of 30 then needs C/W 2.000, a W/C of 50.0.
  Fit o;
  for (int i = 0; i < 3; ++i) o.cw[i] = r(safeDiv(100, w[i]), 1);
  const auto& c = o.cw;
  o.aa = fmt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2], 7, 4);
  o.a = fmt(c[0] + c[1] + c[2], 5, 2);
  o.aM = fmt(c[0] * f[0] + c[1] * f[1] + c[2] * f[2], 7, 2);
  o.M = fmt(f[0] + f[1] + f[2], 6, 1);
  // The sums are read back from their texts, so each printed line follows from the figures printed
  // above it. With unrounded sums A and B could differ from what the page shows.
  const double aa = readNum(o.aa), a = readNum(o.a), aM = readNum(o.aM), M = readNum(o.M);
  const double d = 3 * aa - a * a;
  // A flat or degenerate fit shows asterisks, which read back as 0.
  const double inf = std::numeric_limits<double>::infinity();
  o.A = fmt(d == 0 ? inf : (aa * M - a * aM) / d, 10, 4);
  o.B = fmt(d == 0 ? inf : (3 * aM - a * M) / d, 10, 4);
  const double A = readNum(o.A), B = readNum(o.B);
  o.cwt = fmt(B == 0 ? inf : (target - A) / B, 6, 3);
  const double cwt = readNum(o.cwt);
  o.wcBox = fmt(cwt == 0 ? inf : 100 / cwt, 5, 1);

  auto c4 = [&](int i) { return fmt(c[i], 4, 2); };
  auto f4 = [&](int i) { return fmt(f[i], 4, 1); };
  const QString ft = fmt(target, 5, 1);
  const QString den = QStringLiteral(")}/{( 3 x ") + o.aa + QStringLiteral(") - (") + o.a + QLatin1Char('x') + o.a +
                      QStringLiteral(")} = ");
  QStringList l;
  l << QStringLiteral(" [aa] = ") + c4(0) + "x" + c4(0) + " + " + c4(1) + "x" + c4(1) + " + " + c4(2) + "x" + c4(2) +
           "= " + o.aa;
  l << QStringLiteral(" [a]  = ") + c4(0) + "+" + c4(1) + "+" + c4(2) + " = " + o.a;
  l << QStringLiteral(" [aM] = ") + c4(0) + "x" + f4(0) + " + " + c4(1) + "x" + f4(1) + " + " + c4(2) + "x" + f4(2) +
           " = " + o.aM;
  l << QStringLiteral(" [M]  = ") + f4(0) + " + " + f4(1) + " + " + f4(2) + " = " + o.M;
  l << QStringLiteral(" [A]  = {(") + o.aa + " x " + o.M + ") - (" + o.a + " x " + o.aM + den + o.A;
  l << QStringLiteral(" [B]  = {(3 x ") + o.aM + " ) - (" + o.a + " x " + o.M + den + o.B;
  l << ft + " = " + o.A + " + " + o.B + " x C/W";
  l << QStringLiteral(" C/W = (") + ft + " - (" + o.A + "))/" + o.B + " = " + o.cwt;
  l << blanks(10);
  // The W/C printed here is the caller's tsl, not the wcBox worked out above.
  l << QStringLiteral(" W/C = 1 / ") + o.cwt + " x 100 =" + fmt(tsl, 5, 1);
  o.nn = l.join(QLatin1Char('\r'));
  return o;
}

QString basisExplanation() {
  const QStringList l = {
      QStringLiteral(" 물시멘트비(W/C)와 28일 압축강도(F)의 관계는 세 배치의"),
      QStringLiteral(" 시험결과로부터 회귀분석(최소자승법)으로 구한다."),
      QStringLiteral(" 각 배치의 C/W를 a1,a2,a3, 강도를 M1,M2,M3라 하면"),
      QStringLiteral(" F = A + B x C/W 의 상수 A, B를 구하여 목표강도에 대한 W/C를 정한다."),
      blanks(30),
      QStringLiteral(" A = {[aa] x [M] - [a] x [aM]} / {3[aa] - [a]x[a]}"),
      QStringLiteral(" B = {3 x [aM] - [a] x [M]} / {3[aa] - [a]x[a]}"),
      QStringLiteral(" 여기서"),
      QStringLiteral("   [aa] = a1x a1 + a2 x a2 + a3 x a3"),
      QStringLiteral("   [a]  = a1 + a2 + a3"),
      QStringLiteral("   [aM] = a1 x M1 + a2 x M2 + a3 x M3"),
      QStringLiteral("   [M]  = M1 + M2 + M3"),
  };
  // Each line ends in a carriage return, the last one included; the text made by fitStrengthLine
  // has them between lines and none at the end.
  QString out;
  for (const QString& s : l) out += s + QLatin1Char('\r');
  return out;
}

// -- chart ---------------------------------------------------------------

namespace {
// With the factors applied in chartFrame these come to 233 / 1.5 x 1.8 = 279.6 along the axis for
// one of C/W, and 170 / 300 x 1.5 = 0.85 for one of strength.
constexpr double kXUnit = 233 / 1.5, kYUnit = 170.0 / 300;
// Off the form: a point that cannot be picked.
constexpr double kNowhere = -1e9;
}  // namespace

double batchMean(double s1, double s2, double s3, int d) { return r((s1 + s2 + s3) / 3, d); }

ChartFrame chartFrame(const std::array<double, 3>& w, const std::array<double, 3>& f, double mostr,
                      double chwc) {
  ChartFrame fr;
  // The offsets anchor the chart to the data: the third strength lies 60 x 0.85 = 51 above P2_Y,
  // and the first batch 0.60 x 279.6 = 167.8 to the right of P1_X.
  fr.yOffset = f[2] - 60;
  fr.xOffset = safeDiv(100, w[0]) - 0.60;
  auto place = [&](int i, double F, double wc) {
    fr.y[i] = ChartFrame::P2_Y - (F - fr.yOffset) * kYUnit * 1.5;
    // A W/C of 0 has no C/W, so the point is put out of reach instead of dividing by zero.
    fr.x[i] = wc == 0 ? kNowhere : ChartFrame::P1_X + (100 / wc - fr.xOffset) * kXUnit * 1.8;
  };
  for (int i = 0; i < 3; ++i) place(i, f[i], w[i]);
  // Index 3 is the target; pick reports it as 4.
  place(3, mostr, chwc);
  return fr;
}

// Inverts the y of chartFrame and rounds to one place, so a height on the chart reads as a
// strength. A change of scale must be made in both.
double ChartFrame::strengthAt(double py) const { return r(yOffset + (P2_Y - py) / (kYUnit * 1.5), 1); }

int ChartFrame::pick(double px, double py) const {
  // The tiny addition lets a distance of exactly 3 count despite floating-point error. The first
  // of overlapping points wins, numbered from 1, and 0 means none.
  constexpr double tol = 3 + 1e-9;
  for (int i = 0; i < 4; ++i)
    if (std::abs(px - x[i]) <= tol && std::abs(py - y[i]) <= tol) return i + 1;
  return 0;
}

double PlotPoints::xAt(double wc) const {
  const double span = axes.maxX - axes.minX;
  // An axis without extent cannot place a point, so it goes where it cannot be picked.
  return span == 0 ? kNowhere : left + (wc - axes.minX) / span * width;
}

double PlotPoints::yAt(double strength) const {
  const double span = axes.maxY - axes.minY;
  // Screen y grows downwards, so the strength is measured up from the bottom edge, top + height.
  return span == 0 ? kNowhere : top + height - (strength - axes.minY) / span * height;
}

double PlotPoints::strengthAt(double py) const {
  // Inverts yAt with rounding to one place; a plot without height answers 0.
  return height == 0 ? 0 : r(axes.minY + (top + height - py) / height * (axes.maxY - axes.minY), 1);
}

int PlotPoints::pick(double px, double py) const {
  constexpr double tol = 3 + 1e-9;
  for (int i = 0; i < 4; ++i)
    if (std::abs(px - x[i]) <= tol && std::abs(py - y[i]) <= tol) return i + 1;
  return 0;
}

PlotPoints plotPoints(double left, double top, double width, double height, const ChartAxes& axes,
                      const std::array<double, 3>& w, const std::array<double, 3>& f, double mostr, double chwc) {
  PlotPoints p;
  // The rectangle and axes must be set first, because xAt and yAt read them.
  p.left = left, p.top = top, p.width = width, p.height = height, p.axes = axes;
  for (int i = 0; i < 3; ++i) p.x[i] = p.xAt(w[i]), p.y[i] = p.yAt(f[i]);
  // Without a target W/C the target is charted at W/C 0, off the axis: it
  // cannot be picked.
  p.x[3] = chwc == 0 ? kNowhere : p.xAt(chwc);
  p.y[3] = p.yAt(mostr);
  return p;
}

ChartAxes chartAxes(const std::array<double, 3>& w, const std::array<double, 3>& rr, double targetF) {
  ChartAxes a;
  // Takes the first W/C as the smallest and the last as the largest: 45 to 55 gives an axis from
  // 40 to 60.
  a.minX = num::intPart(w[0]) - 5;
  a.maxX = num::intPart(w[2]) + 5;
  const double n = num::intPart(rr[0]), m = num::intPart(targetF);
  // The top is the first strength cut down to a multiple of 5 plus 10, so 37 gives 45; rr[0] is
  // taken as the highest.
  a.maxY = n - num::mod(n, 5) + 10;
  a.minY = m + num::mod(m, 5) - 10;
  return a;
}

QString chartDatasheet(const std::array<double, 3>& w, const std::array<double, 3>& rr, double targetW,
                       double targetF) {
  const ChartAxes ax = chartAxes(w, rr, targetF);
  const QString tab = QStringLiteral("\t"), end = QStringLiteral("\r\n"), five = blanks(5);
  QString s;
  // Each row begins with a tab, which leaves its first cell empty. This row holds the x values:
  // three batches, the target W/C three times and the left edge of the axis.
  s += tab + fmt(w[0], 5, 2) + tab + fmt(w[1], 5, 2) + tab + fmt(w[2], 5, 2);
  for (int i = 0; i < 3; ++i) s += tab + fmt(targetW, 5, 1);
  s += tab + fmt(ax.minX, 5, 1) + end;
  s += tab + fmt(rr[0], 5, 1) + tab + fmt(rr[1], 5, 1) + tab + fmt(rr[2], 5, 1);
  for (int i = 0; i < 4; ++i) s += tab + five;
  s += end;
  for (int i = 0; i < 3; ++i) s += tab + five;
  // Read with the x row, these four columns trace the target: at targetW the points targetF, minY
  // and targetF, then targetF at the left edge. That draws one line down from the target and one
  // across to the strength axis.
  s += tab + fmt(targetF, 4, 1) + tab + fmt(ax.minY, 4, 1) + tab + fmt(targetF, 4, 1) + tab + fmt(targetF, 4, 1) + end;
  return s;
}

// -- scatter -------------------------------------------------------------

namespace {
std::array<double, 3> scatter(double v, int d, double sign, const Uniform& u) {
  std::array<double, 3> s;
  s[0] = r(v + sign * u(), d);
  s[1] = r(v - sign * u(), d);
  // The third value makes up the sum, so the mean stays v up to rounding. With v 30, one place,
  // sign 1 and draws of 0.4 and 0.7 the values are 30.4, 29.3 and 30.3, which add up to 90.
  s[2] = r(3 * v - s[0] - s[1], d);
  return s;
}
}  // namespace

// With draws from 0 to 1, scatterUp puts the first value at or above v and the second at or below;
// scatterDown swaps them.
std::array<double, 3> scatterUp(double v, int d, const Uniform& u) { return scatter(v, d, 1, u); }
std::array<double, 3> scatterDown(double v, int d, const Uniform& u) { return scatter(v, d, -1, u); }

std::array<double, 3> scatterDrag(double v, const Uniform& u) {
  auto factor = [&] {
    double n = num::intPart(10 * u());
    // Even numbers turn negative, so the deviation goes either way. A first draw of 0.75 gives 7
    // and a second of 0.5 the factor 1 + 7 x 0.5 / 500 = 1.007; draws below 1 keep it within 2
    // percent.
    if (num::mod(n, 2) == 0) n = -n;
    return 1 + n * u() / 500;
  };
  std::array<double, 3> s;
  s[0] = r(v * factor(), 1);
  s[1] = r(v * factor(), 1);
  // As in scatter, the last value restores the sum to 3 x v, so it can lie further from v than the
  // two drawn ones.
  s[2] = r(3 * v - s[0] - s[1], 1);
  return s;
}

}  // namespace basis
