/*
 * Works out the basis sheet of one designation and hands it to the screens' publics. sheetValues
 * cuts the designation, takes the required strength, finds the size's strength line, moves S/A and
 * unit water from the centre row to the line's W/C, and then derives cement, admixtures and the
 * explaining texts. The numbers and the texts come from the same rounded steps, so a change in one
 * rounding shows in both. A size without a usable strength line ends the calculation early with
 * `refused` set. publishSheet then spreads the values over named variables, and chartDatasheet
 * formats chart data independently of all this.
 */
#include "mix/standard/sheet.h"

#include <cmath>

#include "mix/standard/series_tables.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"

namespace standard {

namespace {

double r(double x, int n) { return num::round(x, n); }
QString str(double v, int w, int d) { return num::str(v, w, d); }

}  // namespace

// The cut is by position after trimming, so the parts keep inner blanks: "25- 24-15" gives "25", "
// 24" and "15". In series 0 the strength and slump are four wide: "20-4.50-15.0" gives "4.50" and
// "15.0".
DesignationParts cutDesignation(const QString& type, bool seriesZero) {
  const QString t = type.trimmed();
  if (seriesZero) return {text::substr(t, 1, 2), text::substr(t, 4, 4), text::substr(t, 9, 4)};
  return {text::substr(t, 1, 2), text::substr(t, 4, 3), text::substr(t, 8, 2)};
}

SheetValues sheetValues(const SpecBasics& b, const SeriesTables& t, const SeriesResult& res, const BasisValues& v,
                        bool seriesZero, const SheetIn& in) {
  const TrialBasics& tb = b.trial;
  const Entries& e = in.entries;
  SheetValues s;
  // Places that no admixture fills keep the bare label AD and the amount 0.
  for (QString& l : s.labels) l = QStringLiteral("AD");
  // 3. The designation's parts.
  const DesignationParts p = cutDesignation(in.type, seriesZero);
  s.ggm = p.size, s.hc = p.strength, s.sl = p.slump;
  const double fck = num::val(p.strength), slump = num::val(p.slump);
  // 4-6. Required strength and the formula's W/C.
  const BandValues h = bandLookup(t.hgesu, fck, p.size);
  s.hj = str(h.first, 5, 2);
  s.bae = requiredStrengthTerms(fck, h.second);
  const double fr = requiredStrength(fck, h.second);
  s.bk = str(fr + tb.wc.aod, 5, 1);
  const double F = r(fr + tb.wc.aod, 1);
  // Both divisions are guarded, so a zero kgd1 or denominator gives W/C 0. With F 24, kgd1 32,
  // ksu2 0.34 and ksu1 0.61: 24 / 32 + 0.34 = 1.09, and 0.61 / 1.09 * 100 prints as 56.0.
  const double denom = tb.wc.kgd1 == 0 ? 0 : F / tb.wc.kgd1 + tb.wc.ksu2;
  const double wcFormula = denom == 0 ? 0 : tb.wc.ksu1 / denom * 100;
  s.kkk = QStringLiteral("F = - (") + str(b.tge1, 6, 2) + QStringLiteral(") + ") + str(b.tge2, 5, 2) +
          QStringLiteral("C/W  or W/C = { ") + str(tb.wc.ksu1, 6, 2) + QStringLiteral(" / [ ( F / K ) + ") +
          str(tb.wc.ksu2, 6, 2) + QStringLiteral(" ] } 에서 W/C = ") + str(wcFormula, 4, 1) +
          QStringLiteral(" %를 취함.");
  // 8. The size's line; sizes other than 25 and 40 take the 20 mm one.
  const int i = lineIndex(p.size);
  const StrengthLine& line = res.lines[i];
  s.gbiju = tb.gbij[i];
  s.ww = v.sizes[i].wc;
  s.sa = v.sizes[i].trials[kTrialCount - 1].sa;
  s.kkk1 = s.bk + QStringLiteral(" = ") + str(line.a, 6, 2) + QStringLiteral(" + ") + str(line.b, 6, 2) +
           QStringLiteral(" C/W    W/C= ") + str(in.mixWc, 4, 1);
  // The line is solved for W/C further down as b / (F - a), so F equal to a would divide by zero
  // and b = 0 would give W/C 0. What was set above stays in the result; s1, c1 and ss1 remain 0.
  if (line.b == 0 || F == line.a) {
    s.refused = QStringLiteral("%1mm : 28일강도가 두 개 이상 입력되지 않아 직선식이 없습니다. 규격별 근거를 인쇄할 수 없습니다.")
                    .arg(sizeText(i));
    return s;
  }
  // 9-10. The row's base and break point, the two W/C.
  const int row = i + 1;
  const SpecArrays& a = res.arrays;
  const double kc1 = a.BWR.num(row, 2), ks1 = a.SAB.num(row, 2), wrow = r(a.WCB.num(row, 2), 1);
  const double wb = e.wb, up = e.rUp, down = e.rDown, mul = tb.mul;
  // S/A at the break point wb: `mul` points for every 5 of W/C away from the row's own W/C. From
  // 50 to 55 with mul 1, 40 becomes 41.
  const double ks2 = r(ks1 + (wb - wrow) / 5 * mul, 0);
  // With positive rates and mul, moving from the row's W/C to wb lowers the water on either side,
  // and pc1 below raises it again with the distance from wb. The break point is thus the low point
  // of the water curve.
  const double kc2 = wb <= wrow ? r(kc1 + (ks2 - ks1) * up, 0) : r(kc1 + (ks1 - ks2) * down, 0);
  s.wrow = wrow;
  s.wf = denom == 0 ? 0 : r(wcFormula, 1);
  // The line F = a + b * C/W solved for W/C in percent: a 0, b 12 and F 24 give 50.
  const double ww1 = r(line.b / (F - line.a) * 100, 1);
  // 11-12. S/A and unit water.
  const double dsl = slump - tb.sm1;
  const double twc = r((ww1 - wb) / 5 * mul, 1);
  const double ps1 = r(ks2 + twc, 0), tsl = r(dsl * e.ssj, 1);
  s.s1 = r(ps1 + tsl, 0);
  // The slump's S/A change is rounded to whole points before it is turned into water, while tsl
  // keeps one decimal for S/A. A change of 3.5 counts as 4 here, so with jan 1.5 it adds 6.0 of
  // water.
  const double bsa = r(dsl * e.ssj, 0), ksa = r(twc, 0);
  // The rate is chosen by the formula's W/C (s.wf), the distance by the strength line's W/C
  // through ksa.
  const double pc1 = wb <= s.wf ? r(kc2 + std::abs(ksa) * up, 0) : r(kc2 + std::abs(ksa) * down, 0);
  const double wsl = r(pc1 * dsl * tb.ss / 100, 1), wsa = r(r(bsa, 0) * tb.jan, 1);
  // wbbw is added after the rounding, so a fractional setting stays visible in c1.
  s.c1 = r(pc1 + wsl + wsa, 0) + e.wbbw;
  // 13-14. The derivation texts.
  s.kkk2 = str(ks1, 4, 1) + QStringLiteral("+(") + str(r((wb - wrow) / 5 * mul, 1) + twc, 5, 1) + QStringLiteral("+") +
           str(tsl, 5, 1) + QStringLiteral(" )=") + str(s.s1, 4, 0);
  s.kkk3 = str(kc1, 3, 0) + QStringLiteral("+(") + str(pc1 - kc2, 4, 1) + QStringLiteral("+") + str(wsl, 4, 1) +
           QStringLiteral("+") + str(wsa, 4, 1) + QStringLiteral("+") + str(e.wbbw, 3, 1) + QStringLiteral(" ) =") +
           str(s.c1, 3, 0);
  // 15-16. Cement and up to four admixtures.
  s.ss1 = ww1 == 0 ? 0 : r(s.c1 / ww1 * 100, 0);
  // `place` moves on just for admixtures with a multiplier, so the used ones close up: multipliers
  // at 1, 3 and 7 fill the first three places. A fifth used admixture is left out.
  int place = 0;
  for (int n = 0; n < 10 && place < 4; ++n) {
    if (b.multiplier[n] == 0) continue;
    s.labels[place] = QStringLiteral("AD%1").arg(n + 1);
    s.amounts[place] = r(s.ss1 * b.dosage[n] / 100 * b.multiplier[n], 2);
    ++place;
  }
  // 17. The dosage the mix code names by its first digit.
  const qint64 code = qint64(r(in.code, 0));
  // The first digit of a code from 1000 up is 1 to 9, and smaller codes take 10, so d - 1 stays
  // within the ten dosages. 2105 reads dosage[1], 105 reads dosage[9].
  const int d = code >= 1000 ? QString::number(code).left(1).toInt() : 10;
  s.aadq = b.dosage[d - 1];
  return s;
}

// s1, c1 and ss1 get no variable of their own; s1 and c1 reach the sheet inside kkk2 and kkk3. W1
// and W2 receive the row's W/C and the formula's W/C.
void publishSheet(vars::Registry& g, const SheetValues& s) {
  const QList<QPair<QString, QVariant>> v{
      {"GGM", s.ggm},   {"HC", s.hc},       {"SL", s.sl},     {"HJ", s.hj},     {"BK", s.bk},
      {"kkk", s.kkk},   {"kkk1", s.kkk1},   {"kkk2", s.kkk2}, {"kkk3", s.kkk3}, {"GBIJU", s.gbiju},
      {"WW", s.ww},     {"SA", s.sa},       {"W1", s.wrow},   {"W2", s.wf},     {"AADQ", s.aadq}};
  for (const auto& [n, x] : v) put(g, n, x);
  for (int k = 0; k < 4; ++k) {
    put(g, QStringLiteral("bae%1").arg(k + 1), s.bae[k]);
    put(g, QStringLiteral("P_AT%1").arg(k + 1), s.labels[k]);
    put(g, QStringLiteral("P_AD%1").arg(k + 1), s.amounts[k]);
  }
}

QString chartDatasheet(const std::array<double, 4>& wc, const std::array<double, 4>& strength) {
  QString out;
  // Plots against C/W, so 65 becomes 100 / 65 = 1.538. A W/C of 0 has no reciprocal and leaves
  // five blanks, which keeps the column in place.
  for (double w : wc) out += u'\t' + (w == 0 ? QStringLiteral("     ") : str(100 / w, 5, 3));
  out += QStringLiteral("\r\n");
  for (double f : strength) out += u'\t' + str(f, 5, 1);
  out += QStringLiteral("\r\n");
  return out;
}

}  // namespace standard
