/*
 * Turns a standard mix into the quantities to weigh in the field, together with the report texts
 * that explain them. correct works on a copy of the document, clears the inputs of absent
 * aggregates and hands them to general or pairwise. Both build x, the corrected masses, and u, the
 * same masses with moisture in whole kilograms, and finish in water, which needs both arrays
 * complete. The forms differ in how they undo the overlaps: general solves all seven size classes
 * together, pairwise adds up the shifts of isolated gravel and sand pairs. The document is
 * assigned only at the very end, so an early return changes nothing.
 */
#include "plant/fieldmix/correction.h"

#include <cmath>

#include "platform/num/num.h"

namespace fieldmix {

namespace {

// Pads to w characters in all, d of them decimals. Decimals that do not fit are dropped: 157 at
// width 4 with one decimal prints as " 157". The tests compare these texts character by character,
// so a changed width shows.
QString s(double x, int w, int d = 0) { return num::str(x, w, d); }
double r(double x, int d) { return num::round(x, d); }
// Report texts divide by sums that may be 0; such a quotient counts as 0.
double quot(double a, double b) { return b == 0 ? 0 : a / b; }

bool dryBasis(double hon) { return hon == 1; }

// Wet mass of a corrected surface-dry mass at moisture p.
double wet(double x, double p, bool dry) {
  // The two bases differ for the same moisture: 760 at 4 % gives 760 x 1.04 = 790.4 on the dry
  // basis and 760 / 0.96 = 791.67 on the other. At 100 % the second divisor is 0 and quot returns
  // 0.
  return dry ? x * (p + 100) / 100 : quot(x, 1 - p / 100);
}

QString name(char c, int i) { return QString(QChar(c)) + QString::number(i); }

// Treats each gravel and sand as if they were the only two aggregates and solves that balance
// directly; before rounding, the two results add up to S + G. With S 800, G 1000, T 6 and J 4 the
// sand is (80000 - 6 x 1800) / 90 = 768.89, stored as 769, and the gravel 92800 / 90 = 1031.11,
// stored as 1031.
void pairValues(Result& res, const Mix& o, const Overlaps& ov) {
  for (int q = 0; q < 4; ++q)
    for (int k = 0; k < 3; ++k) {
      const double S = o[5 + k], G = o[1 + q];
      const double T = ov.passing[k][q], J = ov.retained[q][k];
      // Reaches 0 when the two overlaps add up to 100; quot then makes both masses of the pair 0.
      const double div = 100 - (J + T);
      res.sbo[q][k] = r(r(quot(100 * S - T * (S + G), div), 2), 0);
      // Rounding twice is not the same as rounding once: 768.496 becomes 768.50 and then 769,
      // where a single step would give 768.
      res.gbo[q][k] = r(r(quot(100 * G - J * (S + G), div), 2), 0);
      res.sFomBj[q][k] = "100 x " + s(S, 4) + " - " + s(T, 4, 1) + " x (" + s(S, 4) + " + " + s(G, 4) + ")";
      res.gFomBj[q][k] = "100 x " + s(G, 4) + " - " + s(J, 4, 1) + " x (" + s(S, 4) + " + " + s(G, 4) + ")";
      res.fomBm[q][k] = "100 - (" + s(J, 4, 1) + " + " + s(T, 4, 1) + ")";
    }
}

// The four admixture slots of the water texts: the first four present.
struct Slots {
  // Slots left over stay 0 and are still printed, as "( 0.00x(0.0-1))".
  double a[4]{}, b[4]{};
};
// Takes admixtures in index order and stops at four; later ones still count in the dilution water,
// which water sums over all ten. It must run after the zero multipliers are replaced, or the texts
// would show 0.0 for them.
Slots slotsOf(const Mix& o, const std::array<double, 10>& mult) {
  Slots sl;
  int n = 0;
  for (int k = 0; k < 10 && n < 4; ++k)
    if (o[13 + k] != 0) {
      sl.a[n] = o[13 + k];
      sl.b[n] = mult[k];
      ++n;
    }
  return sl;
}

// Step common to both forms' water procedures; x and u are the corrected and
// wet masses by material index 1..7.
void water(Result& res, const Mix& o, const std::array<double, 8>& x, const std::array<double, 8>& u,
           const std::array<double, 8>& p, bool dry, std::array<double, 10>& mult, bool pairwiseForm) {
  // Writes into the caller's array. Left at 0, a multiplier would make its term below negative: 1
  // kg would count as -1 kg of dilution water.
  for (double& m : mult)
    if (m == 0) m = 1;
  const double A1 = o[11], A2 = o[12], T = A1 + A2;
  double dsum = 0;
  for (int k = 0; k < 10; ++k) dsum += o[13 + k] * (mult[k] - 1);
  // The sum is rounded, not each admixture: five terms of 0.5 give 2.5 and so 3.
  const double D = r(dsum, 0);
  double sw1 = 0, sw2 = 0;
  for (int i = 1; i <= 7; ++i) {
    sw1 += x[i] * p[i] / 100;
    // u is already in whole kilograms, so this sum carries the rounding of the wet masses, while
    // sw1 comes from the moisture alone. 1000 at 4 % on the wet basis gives 1042 - 1000 = 42 here
    // and 40 in sw1.
    sw2 += u[i] - x[i];
  }
  const double SW1 = r(sw1, 1), SW2 = r(sw2, 1);
  const double SW = dry ? SW1 : SW2;

  // With neither water in the mix both stay 0, and the dilution water is not subtracted from
  // anything.
  double W1 = 0, W2 = 0, E = 0;
  if (!pairwiseForm) {
    if (A1 != 0 && A2 == 0) {
      W1 = r(A1 - SW, 1) - D;
    } else if (A1 != 0 && A2 != 0) {
      // The general form splits by shares rounded to one decimal: 150 of 180 counts as 0.8, not
      // 0.833. Only one share is used, and the other water takes the remainder, so W1 + W2 equals
      // E.
      const double r1 = r(A1 / T, 1), r2 = r(A2 / T, 1);
      if (dry) {
        E = r(T - SW1, 0) - D;
        W1 = r(E * r1, 0);
        W2 = E - W1;
      } else {
        // On the wet basis W2 is the rounded share and W1 the remainder, the reverse of the dry
        // branch, and tenths are kept.
        E = r(T - SW2, 1) - D;
        W2 = r(E * r2, 1);
        W1 = E - W2;
      }
    } else if (A2 != 0) {
      W2 = r(A2 - SW, 1) - D;
    }
  } else {
    if (A1 != 0 && A2 == 0) {
      W1 = r(r(A1 - SW, 1) - D, 0);
    } else if (A1 != 0 && A2 != 0) {
      // Here the share is not rounded: E 158 with 150 of 180 gives 131.67, so W1 is 132 and W2 26,
      // where the general form gives 126 and 32.
      E = r(r(T - SW, 1) - D, 0);
      W1 = r(E * (A1 / T), 0);
      W2 = r(E - W1, 0);
    } else if (A2 != 0) {
      W2 = r(r(A2 - SW, 1) - D, 0);
    }
  }
  res.sano[8] = W1;
  res.sano[9] = W2;
  res.h1[11] = W1;
  res.h1[12] = W2;

  const Slots sl = slotsOf(o, mult);
  // The bracket opened here is closed in imNote2, which lists slots three and four; the two texts
  // only make sense printed one after the other.
  const QString dil = "-[ (" + s(sl.a[0], 5, 2) + "x(" + s(sl.b[0], 3, 1) + "-1))+(" + s(sl.a[1], 5, 2) + "x(" +
                      s(sl.b[1], 3, 1) + "-1))";
  const double F = r(A1 - SW1, 0) - D;
  res.imNote2 = "+(" + s(sl.a[2], 5, 2) + "x(" + s(sl.b[2], 3, 1) + "-1))+(" + s(sl.a[3], 5, 2) + "x(" +
                s(sl.b[3], 3, 1) + "-1))]= " + s(F, 4, 1);
  if (A1 != 0 || A2 != 0) {
    // The water the dilution is taken from: the one water present, or the total of both, less the
    // surface water.
    const double V = (A1 != 0 && A2 == 0) ? A1 - SW : (A1 != 0 ? T - SW : A2 - SW);
    const QString v = (!pairwiseForm || (A1 != 0 && A2 == 0)) ? s(V, 5, 1) : s(V, 5);
    res.note1 = "※ 물량에서 혼화제 희석물량 뺌: 희석물량=" + v + dil;
  }
  if (A1 != 0) {
    res.note2 = pairwiseForm ? "※ W1,W2값은" + s(A1, 5) + "/" + s(T, 5) + "x100% 비율로 각각 계산 함"
                             : "※ W1,W2값은" + s(A1, 5, 1) + "/" + s(T, 5, 1) + "x100% 비율로 각각 계산 함";
  }

  if (!pairwiseForm) {
    // Only S1-S3, G1 and G2 appear in the formulas.
    auto term = [&](int i) { return s(x[i], 4) + "x" + s(p[i], 4, 1); };
    if (A1 != 0 && A2 == 0) {
      res.w1Fom1 = "W1=" + s(A1, 5, 1) + " -(" + term(5) + " % " + term(6) + " % " + term(7) + " % " + term(1) +
                   " % " + term(2) + " %)";
      res.w2Fom1 = "W2=" + s(A2, 5, 1);
    } else if (A1 == 0 && A2 != 0) {
      res.w1Fom1 = "W1=" + s(A1, 5, 1);
      res.w2Fom1 = "W2=" + s(A2, 5, 1) + " -(" + term(5) + " %+" + term(6) + " %+" + term(7) + " % " + term(1) +
                   " %+" + term(2) + " %)";
    } else if (A1 != 0 && A2 != 0) {
      res.w1Fom1 = "W1=(" + s(T, 5, 1) + "-(" + term(5) + " %+" + term(6) + " %+" + term(7) + " % " + term(1) +
                   " %+" + term(2) + " %))x" + s(A1, 5, 1) + "/ " + s(T, 5, 1);
      res.w2Fom1 = "W2=" + s(T - SW1 - D, 5, 1) + "-" + s(W1, 5, 1);
    }
  } else {
    // Shows the added moisture as wet minus corrected mass on either basis. On the dry basis this
    // can differ from the surface water used in the calculation: 1000 at 2.537 % prints 25.0 while
    // 25.4 is subtracted.
    auto e = [&](int i) { return s(u[i] - x[i], 4, 1); };
    const QString seven = e(1) + "+" + e(2) + "+" + e(3) + "+" + e(4) + "+" + e(5) + "+" + e(6) + "+" + e(7);
    if (A1 != 0 && A2 == 0) {
      res.w1Fom1 = "W1=" + s(A1, 5, 1) + " -(" + seven + ") -" + s(D, 4, 1);
      res.w2Fom1 = "W2=" + s(W2, 6);
    } else if (A1 == 0 && A2 != 0) {
      // When only the second water is present its formula goes into w1Fom2, and w2Fom1 stays
      // empty.
      res.w1Fom2 = "W2=" + s(A2, 5, 1) + " -(" + seven + ") -" + s(D, 4, 1);
      res.w1Fom1 = "W1=" + s(W1, 6);
    } else if (A1 != 0 && A2 != 0) {
      res.w1Fom1 = "W1=(" + s(T, 5, 1) + "-(" + e(5) + "+" + e(6) + "+" + e(7) + "+" + e(1) + "+" + e(2) + "+" +
                   e(3) + "+" + e(4) + ")-" + s(D, 4, 1) + ")x" + s(A1, 5) + "/ " + s(T, 5);
      res.w2Fom1 = "W2=" + s(E, 6) + "-" + s(W1, 5, 1);
    }
  }
}

// Puts gravels at 1 to 4 and sands at 5 to 7, the same indices as in Mix, so that x, u and p can
// be read with one index.
std::array<double, 8> moistures(const std::array<double, 4>& pg, const std::array<double, 3>& ps) {
  return {0, pg[0], pg[1], pg[2], pg[3], ps[0], ps[1], ps[2]};
}

}  // namespace

// A field's position is its Mix index, so inserting or moving a name shifts what every later
// quantity means. The admixtures fill 13 to 22, which is why cement4 and cement5 come after them,
// and the empty first name keeps index 0 unused.
const QList<QString>& mixFields() {
  static const QList<QString> f = {"",       "g25",    "g40",    "g19",   "g13",     "sand",    "sand2",
                                   "sand3",  "cement", "cement2", "cement3", "water", "water2",  "adm",
                                   "adm1",   "adm2",   "adm3",   "adm4",  "adm5",    "adm6",    "adm7",
                                   "adm8",   "adm9",   "cement4", "cement5"};
  return f;
}

Result general(const Mix& o, const Overlaps& ov, const std::array<double, 4>& pg, const std::array<double, 3>& ps,
               double hon, std::array<double, 10>& mult) {
  Result res;
  res.o = o;
  const bool dry = dryBasis(hon);
  const auto p = moistures(pg, ps);
  // Moisture in tenths of a percent, which is why hno below divides by 10 and by 100. For 1000 kg
  // at 2 %, jno is 20 and hno 20 kg.
  for (int i = 1; i <= 7; ++i) res.jno[i] = p[i] * 10;

  // Size classes G1-G4, S1-S3 by field aggregates; every column sums to 100.
  double a[7][8]{};
  // a[i][j] is the percentage of field aggregate j that belongs to size class i. Gravels take rows
  // and columns 0 to 3, sands 4 to 6, and column 7 holds the standard quantity each class must
  // reach.
  for (int q = 0; q < 4; ++q)
    for (int k = 0; k < 3; ++k) {
      a[q][4 + k] = ov.retained[q][k];
      a[4 + k][q] = ov.passing[k][q];
    }
  for (int j = 0; j < 7; ++j) {
    double other = 0;
    for (int i = 0; i < 7; ++i)
      if (i != j) other += a[i][j];
    // What does not move to another class stays in its own: with 6 % of G1 passing into S1, the G1
    // diagonal is 94.
    a[j][j] = 100 - other;
    a[j][7] = o[1 + j];
  }
  // Gauss-Jordan elimination in fixed order with no row exchange, so column 7 ends up holding the
  // solution. A zero or non-finite pivot ends the run before water has touched the caller's
  // multipliers.
  for (int k = 0; k < 7; ++k) {
    const double piv = a[k][k];
    if (piv == 0 || !std::isfinite(piv)) {
      Result bad;
      bad.ok = false;
      bad.error = "골재 입도 중첩값으로 현장배합을 계산할 수 없습니다 (중첩율 합계를 확인하십시오)";
      return bad;
    }
    for (int c = 0; c < 8; ++c) a[k][c] /= piv;
    for (int i = 0; i < 7; ++i) {
      if (i == k) continue;
      // The factor is copied first because the loop below overwrites a[i][k] in its first step.
      const double f = a[i][k];
      for (int c = k; c < 8; ++c) a[i][c] -= f * a[k][c];
    }
  }
  std::array<double, 8> x{};
  for (int i = 1; i <= 7; ++i) {
    // The matrix is in percent, so the solution is a hundredth of the mass. An absent material is
    // set to exactly 0.
    x[i] = o[i] == 0 ? 0 : r(100 * a[i - 1][7], 1);
    res.sano[i] = x[i];
    res.hno[i] = x[i] * res.jno[i] / 10 / 100;
    res.jno[8] += res.hno[i];
  }

  // Single-gravel texts.
  const double Gt = o[1] + o[2] + o[3];
  const double sandTotal = o[5] + o[6] + o[7];
  double rs[3];
  for (int k = 0; k < 3; ++k) rs[k] = quot(o[5 + k], sandTotal);
  res.gSibang = Gt;
  res.s1Ratio = rs[0];
  res.s2Ratio = rs[1];
  // Formed only when exactly one of G1 and G2 is present; otherwise these texts stay empty.
  if ((o[1] > 0) != (o[2] > 0) && (o[1] > 0 || o[2] > 0)) {
    const int g = o[1] > 0 ? 0 : 1;
    for (int k = 0; k < 3; ++k) {
      const double Q = o[5 + k], P = ov.passing[k][g], R = ov.retained[g][k];
      res.sNum[k] = "100x" + s(Q, 4) + "-" + s(P, 4, 1) + "x (" + s(Q, 4) + "+" + s(Gt, 4) + "x" + s(rs[k], 4, 2) + ")";
      res.sDen[k] = "100 - (" + s(R, 4, 1) + "+" + s(P, 4, 1) + ")";
    }
    const auto& R = ov.retained[g];
    res.gNum = "100x" + s(Gt, 4) + "-{" + s(R[0], 4, 1) + "x(" + s(o[5], 4) + "+" + s(Gt, 4) + "x" + s(rs[0], 4, 2) +
               ")+" + s(R[1], 4, 1) + "x(" + s(o[6], 4) + "+" + s(Gt, 4) + "x" + s(rs[1], 4, 2) + ")+" +
               s(R[2], 4, 1) + "x(" + s(o[7], 4) + "+" + s(Gt, 4) + "x" + s(rs[2], 4, 2) + ")}";
    res.gDen = "100- {(" + s(R[0], 4, 1) + "x" + s(rs[0], 4, 2) + ")+(" + s(R[1], 4, 1) + "x" + s(rs[1], 4, 2) +
               ")+(" + s(R[2], 4, 1) + "x" + s(rs[2], 4, 2) + ")}";
  }

  // Check texts.
  QString Ds[3], Dg[4];
  for (int k = 0; k < 3; ++k) Ds[k] = s(x[5 + k], 6);
  for (int q = 0; q < 4; ++q) Dg[q] = s(x[1 + q], 6);
  res.gol31 = " S1 =" + Ds[0] + " Kg/㎥ ,   S2 =" + Ds[1] + " Kg/㎥ ,   S3 =" + Ds[2] + " Kg/㎥ ";
  res.gol32 = " G1 =" + Dg[0] + " Kg/㎥ ,   G2 =" + Dg[1] + " Kg/㎥ ,   G3 =" + Dg[2] + " Kg/㎥ ,   G4 =" + Dg[3] +
              " Kg/㎥ ";
  // The figure after the equals sign is the standard quantity itself, not a sum worked out here.
  // The masses are printed without decimals, so redoing the check by hand can miss it slightly.
  for (int k = 0; k < 3; ++k) {
    const QString& D = Ds[k];
    res.sChk1[k] = " " + name('S', k + 1) + "검산: " + D + "-(" + D + "x" + s(ov.retained[0][k], 4, 1) + "% +" + D +
                   "x" + s(ov.retained[1][k], 4, 1) + "% +" + D + "x" + s(ov.retained[2][k], 4, 1) + "% +" + D + "x" +
                   s(ov.retained[3][k], 4, 1) + "% )/100]";
    res.sChk2[k] = " + (" + Dg[0] + "x" + s(ov.passing[k][0], 4, 1) + "% + " + Dg[1] + "x" +
                   s(ov.passing[k][1], 4, 1) + "% + " + Dg[2] + "x" + s(ov.passing[k][2], 4, 1) + "%+ " + Dg[3] + "x" +
                   s(ov.passing[k][3], 4, 1) + "% )/100   =  " + s(o[5 + k], 6) + " Kg/㎥";
  }
  for (int q = 0; q < 4; ++q) {
    const QString& D = Dg[q];
    res.gChk1[q] = " " + name('G', q + 1) + " 검산:" + D + "-(" + D + "x" + s(ov.passing[0][q], 4, 1) + "% +" + D +
                   "x" + s(ov.passing[1][q], 4, 1) + "% +" + D + "x" + s(ov.passing[2][q], 4, 1) + "% )/100 ";
    res.gChk2[q] = "              + (" + Ds[0] + "x" + s(ov.retained[q][0], 4, 1) + "% +" + Ds[1] + "x" +
                   s(ov.retained[q][1], 4, 1) + "%+" + Ds[2] + "x" + s(ov.retained[q][2], 4, 1) + "%)/100=" +
                   s(o[1 + q], 6, 1) + " Kg/㎥";
  }

  for (int q = 0; q < 4; ++q) {
    res.sujungG[q] = res.hg[q] = x[1 + q];
    res.fpg[q] = pg[q];
  }
  for (int k = 0; k < 3; ++k) {
    res.sujungS[k] = res.hs[k] = x[5 + k];
    res.fps[k] = ps[k];
  }
  pairValues(res, o, ov);

  std::array<double, 8> u{};
  for (int k = 0; k < 3; ++k) {
    const double X = x[5 + k], P = ps[k];
    u[5 + k] = res.pSujungS[k] = r(wet(X, P, dry), 0);
    res.sFomPy[k] = dry ? name('S', k + 1) + ":" + s(X, 6) + " x ( " + s(P, 4, 1) + "% + 100 ) / 100 "
                        : name('S', k + 1) + ":" + s(X, 6) + " / ( 1 - " + s(P, 4, 1) + "%/100 )";
  }
  for (int q = 0; q < 4; ++q) {
    const double X = x[1 + q], P = pg[q];
    u[1 + q] = res.pSujungG[q] = r(wet(X, P, dry), 0);
    res.gFomPy[q] = dry ? name('G', q + 1) + ":" + s(X, 6) + " x ( " + s(P, 4, 1) + "% + 100 ) / 100 "
                        : name('G', q + 1) + ":" + s(X, 6) + " / ( 1 - " + s(P, 4, 1) + "%/100 )";
  }

  for (int i = 1; i <= 7; ++i) {
    const bool gravel = i <= 4;
    if (gravel && o[i] == 0) {
      res.h1[i] = 0;
      res.h2wb[i] = 0;
      continue;
    }
    res.h1[i] = u[i];
    // Kept unrounded, unlike u. Sands get a value on both bases, gravels only on the wet one.
    if (!gravel || !dry) res.h2wb[i] = quot(x[i], 1 - p[i] / 100) - x[i];
  }

  res.gr = 1;
  water(res, o, x, u, p, dry, mult, false);
  return res;
}

// Of sano only the two waters are filled here, and hno and jno stay 0; callers take the corrected
// masses from sujungG and sujungS.
Result pairwise(const Mix& o, const Overlaps& ov, const std::array<double, 4>& pg, const std::array<double, 3>& ps,
                double hon, std::array<double, 10>& mult) {
  Result res;
  res.o = o;
  res.gr = 0;
  const bool dry = dryBasis(hon);
  const auto p = moistures(pg, ps);
  for (int q = 0; q < 4; ++q) res.fpg[q] = pg[q];
  for (int k = 0; k < 3; ++k) res.fps[k] = ps[k];
  pairValues(res, o, ov);

  std::array<double, 8> x{}, u{};
  for (int k = 0; k < 3; ++k) {
    const double S = o[5 + k];
    double ask = 0;
    // Adds the shifts of all four pairs, absent gravels included, so each pair's rounding counts.
    // A sand of 800.4 with no overlaps loses 0.4 four times and ends at 798.8, stored as 799.
    for (int q = 0; q < 4; ++q) ask += S - res.sbo[q][k];
    const double X = r(S - ask, 0);
    const double P = ps[k];
    x[5 + k] = res.sujungS[k] = X;
    u[5 + k] = res.pSujungS[k] = r(wet(X, P, dry), 0);
    res.sFomPy[k] = dry ? name('S', k + 1) + "=" + s(X, 6) + " x ( " + s(P, 4, 1) + "% + 100 ) / 100 "
                        : name('S', k + 1) + "=" + s(X, 6, 1) + " / ( 1 - " + s(P, 4, 1) + "%/100 )";
  }
  for (int q = 0; q < 4; ++q) {
    const double G = o[1 + q];
    double ask = 0;
    for (int k = 0; k < 3; ++k) ask += G - res.gbo[q][k];
    const double Y = r(G - ask, 0);
    const double P = pg[q];
    x[1 + q] = res.sujungG[q] = Y;
    u[1 + q] = res.pSujungG[q] = r(wet(Y, P, dry), 0);
    res.gFomPy[q] = dry ? name('G', q + 1) + "=" + s(Y, 6) + " x ( " + s(P, 4, 1) + "% + 100 ) / 100 "
                        : name('G', q + 1) + "=" + s(Y, 6) + " / ( 1 - " + s(P, 4, 1) + "%/100 )";
  }
  for (int q = 0; q < 4; ++q) {
    res.hg[q] = x[1 + q];
    if (!dry) res.h2wb[1 + q] = quot(x[1 + q], 1 - pg[q] / 100) - x[1 + q];
  }
  for (int k = 0; k < 3; ++k) res.hs[k] = x[5 + k];
  for (int i = 1; i <= 7; ++i) res.h1[i] = u[i];

  water(res, o, x, u, p, dry, mult, true);
  return res;
}

// Compares the series as numbers, so "01" matches "1". An exact code match returns at once, and
// first serves only when the loop finds none.
int pickMix(const QList<MixRow>& rows, const QString& msx, double sno) {
  const double series = num::val(msx);
  int first = -1;
  for (int i = 0; i < rows.size(); ++i) {
    if (num::val(rows[i].msx) != series) continue;
    if (first < 0) first = i;
    if (rows[i].code == sno) return i;
  }
  return first;
}

Result correct(Document& doc, const MixRow* row, int form, bool noOverlap) {
  Document d = doc;
  // The caller has already chosen the row, so this repair changes the stored series but not the
  // mix used in this run.
  if (d.msx.trimmed().isEmpty() || num::val(d.msx) == 0) d.msx = "1";
  Overlaps ov = noOverlap ? Overlaps{} : d.ov;
  std::array<double, 3> ps = d.ps;
  std::array<double, 4> pg = d.pg;

  Mix o{};
  if (row) o = row->o;
  Result res;
  res.o = o;
  // Kept aside because the form's result replaces res as a whole.
  QString message;
  if (o[1] + o[2] + o[3] + o[4] == 0) message = "골재량이 없읍니다";
  double utw = 0;
  // Sums aggregates, cements and waters; indices 13 to 22, the admixtures, are left out.
  for (int i = 1; i <= 12; ++i) utw += o[i];
  utw += o[23] + o[24];

  // An absent aggregate must not keep overlaps: they would still enter the size balance and the
  // pair divisors and shift the masses of the materials that are present.
  for (int q = 0; q < 4; ++q)
    if (o[1 + q] == 0) {
      pg[q] = 0;
      for (int k = 0; k < 3; ++k) ov.passing[k][q] = ov.retained[q][k] = 0;
    }
  for (int k = 0; k < 3; ++k)
    if (o[5 + k] == 0) {
      ps[k] = 0;
      for (int q = 0; q < 4; ++q) ov.passing[k][q] = ov.retained[q][k] = 0;
    }

  std::array<double, 10> mult = d.mult;
  int special = 0;
  if (form == GeneralForm || form == GeneralForm3) {
    res = general(o, ov, pg, ps, d.hon, mult);
  } else if (form == PairwiseForm) {
    special = 1;
    res = pairwise(o, ov, pg, ps, d.hon, mult);
  }
  // Leaves before doc is assigned, so the repaired series and the replaced multipliers are lost
  // with the copy.
  if (!res.ok) return res;
  res.message = message;
  res.special = special;
  res.utw = utw;

  d.mult = mult;
  if (row) {
    d.wc = row->wc;
    d.sa = row->sa;
  } else {
    d.wc = d.sa = 0;
  }
  d.utw = utw;
  if (!noOverlap) {
    d.ov = ov;
    d.ps = ps;
    d.pg = pg;
  }
  doc = d;
  return res;
}

}  // namespace fieldmix
