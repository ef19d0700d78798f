/*
 * Computes the concrete mix quantities and writes the printed basis as text lines under PRT keys.
 * sections1to5 covers strength, materials, water-cement ratio, sand ratio and water; section6
 * covers three trial batches with the corrections leading from each to the next; section7 covers
 * three specimens varied around the third batch. Quantities are formed in steps, with many factors
 * passed through asText at the width they are printed with, so the order of the steps and those
 * widths decide the last digits. The two batch sections use separate quantity functions whose
 * steps differ, and one cannot replace the other.
 */
#include "mix/basis/report.h"
#include "mix/basis/numbers.h"

#include <cmath>

#include "platform/num/date.h"
#include "platform/num/num.h"

namespace basis {

namespace {

using numbers::r;
using numbers::safeDiv;
QString sp(int n) { return numbers::blanks(n); }
// Volumes of 100 L or more keep their third digit where two are written.
QString vol2(double v) { return fmt(v, std::abs(v) >= 100 ? 3 : 2); }
// The volume as its printed text reads, so that a calculation starts from the same figure as the
// line on the page.
double vol2Value(double v) { return readNum(vol2(v)); }
// The digits are section, two-digit item and batch: key(3, 5, 2) is PRT3052 and key(3, 12, 1) is
// PRT3121. Padding the item keeps the digits apart. The section is that of the key, not of the
// heading: the chapter headed 6 is written under 3 and the one headed 7 under 4.
QString key(int section, int item, int batch) {
  return QStringLiteral("PRT%1%2%3").arg(section).arg(item, 2, 10, QLatin1Char('0')).arg(batch);
}
QString k(int i) { return QString::number(i); }

}  // namespace

// Each quantity builds on those before it. With v 30, w 170, wc 50, sa 40, ccbij 3, ssbiju 2.5,
// gbiju 2.6, vvv 4.5 and aadq 0.5: ww = 170 x 30 / 1000 = 5.1, cw = 5.1 / 0.5 = 10.2, cv = 10.2 /
// 3 = 3.4, av = 30 x 4.5 / 100 = 1.35, gv = 30 - 5.1 - 3.4 - 1.35 = 20.15, sv = 8.06, gravelVolume
// = 12.09, sandMass = 20.15, gravelMass = 31.434 and admix = 10.2 x 0.005 = 0.051.
BatchQty trialQuantities(double v, double w, double wc, double sa, const Densities& d) {
  BatchQty q;
  q.ww = r(asText(w, 3, 0) * asText(v, 3, 0) / 1000, 2);
  q.cw = r(safeDiv(asText(q.ww, 4, 2), asText(wc / 100, 5, 3)), 2);
  q.cv = r(safeDiv(asText(q.cw, 4, 2), asText(d.ccbij, 5, 2)), 2);
  q.av = r(asText(v, 3, 0) * asText(d.vvv, 4, 1) / 100, 2);
  // The aggregate gets the volume left over by water, cement and air. The water's mass is
  // subtracted as a volume because a kilogram of water fills one litre.
  q.gv = r(vol2Value(v) - asText(q.ww, 4, 2) - asText(q.cv, 4, 2) - asText(q.av, 4, 2), 2);
  q.sv = r(q.gv * sa / 100, 2);
  // Left as the plain difference, where specimenQuantities passes it through r; gravelMass below
  // is formed from the same plain difference.
  q.gravelVolume = q.gv - q.sv;
  q.sandMass = r(q.sv * d.ssbiju, 3);
  q.gravelMass = r((q.gv - q.sv) * d.gbiju, 3);
  // aadq is a percentage of the cement mass. The division by 100 comes before asText, so the four
  // decimals apply to the fraction, 0.0050 for 0.5 %.
  q.admix = r(asText(q.cw, 4, 2) * asText(d.aadq / 100, 6, 4), 4);
  return q;
}

// The same chain as trialQuantities, but with other figures carried between the steps. The air
// starts from the volume as printed, and the sand and gravel steps take volumes, sand ratio and
// densities through asText, where the trial version multiplies some of them as they are. With
// figures that need no shortening both give the same result; otherwise the last digit can differ,
// so a change to one must not be copied to the other unchecked.
BatchQty specimenQuantities(double v, double w, double wc, double sa, const Densities& d) {
  BatchQty q;
  q.ww = r(asText(w, 3, 0) * asText(v, 3, 0) / 1000, 2);
  q.cw = r(safeDiv(asText(q.ww, 4, 2), asText(wc / 100, 5, 3)), 2);
  q.cv = r(safeDiv(asText(q.cw, 4, 2), asText(d.ccbij, 4, 2)), 2);
  q.av = r(vol2Value(v) * asText(d.vvv, 4, 1) / 100, 2);
  // Cement volume and air are formed again here from cw, ccbij, v and vvv as they stand; cv and av
  // do not enter. The numbers agree with the trial example when nothing is shortened: 30 - 5.1 -
  // 3.4 - 1.35 = 20.15.
  q.gv = r(v - q.ww - r(safeDiv(q.cw, d.ccbij), 2) - r(v * d.vvv / 100, 2), 2);
  q.sv = r(asText(q.gv, 5, 2) * asText(sa, 4, 1) / 100, 2);
  // Already passed through r here, so the gravel mass below starts from this figure and not from
  // the plain difference.
  q.gravelVolume = r(asText(q.gv, 5, 2) - q.sv, 2);
  q.sandMass = r(asText(q.sv, 5, 2) * asText(d.ssbiju, 4, 2), 3);
  q.gravelMass = r(q.gravelVolume * asText(d.gbiju, 4, 2), 3);
  q.admix = r(asText(q.cw, 4, 2) * asText(d.aadq / 100, 6, 4), 4);
  return q;
}

// Writes the heading and, for each batch, items 2 to 15 with the quantities and the measured
// result. Batches 1 and 2 go on with items 16 to 27, the corrections towards the next batch; batch
// 3 closes with items 16 and 17. Its items 18 to 27 are not touched, so whatever out already held
// under those keys stays.
void section6(const TrialBatches& t, const BatchFactors& f, const Densities& d, Lines& out) {
  out[QStringLiteral("PRT3011")] = sp(2) + QStringLiteral("6. 시방배합 산출 및 조정");
  const QString in7 = sp(7), in9 = sp(9);
  for (int i = 0; i < 3; ++i) {
    // i indexes the arrays from 0; K is the batch number from 1 that stands in the keys and texts.
    const int K = i + 1;
    const double v = t.mi[i];
    // The water-cement ratio is the same f.wcp for all three batches; volume, water and sand ratio
    // are the batch's own.
    const BatchQty q = trialQuantities(v, t.wa[i], f.wcp, t.sa[i], d);
    auto set = [&](int item, const QString& s) { out[key(3, item, K)] = s; };
    set(2, sp(5) + k(K) + QStringLiteral(") 제") + k(K) + QStringLiteral(" 시험배치"));
    set(3, in7 + QStringLiteral("W/C = ") + fmt(f.wcp, 5, 1) + QStringLiteral("% , S/A=") + fmt(t.sa[i], 4, 1) +
               QStringLiteral("% , W=") + fmt(t.wa[i], 3) + QStringLiteral("Kg"));
    set(4, in7 + QStringLiteral("콘크리트") + fmt(v, 3) + QStringLiteral("L 를 만들기 위한 재료량"));
    set(5, in7 + QStringLiteral(" 1) 물 의    질       량 :") + fmt(t.wa[i], 3) + "x" + fmt(v, 3) +
               QStringLiteral("/1000 =") + fmt(q.ww, 4, 2) + QStringLiteral("   Kg/m3 "));
    set(6, in7 + QStringLiteral(" 2) 시 멘 트 질       량 :") + fmt(q.ww, 4, 2) + " / " + fmt(f.wcp / 100, 5, 3) + "=" +
               fmt(q.cw, 4, 2) + QStringLiteral("     Kg/m3 "));
    set(7, in7 + QStringLiteral(" 3) 시 멘 트 절 대 용 적 :") + fmt(q.cw, 4, 2) + "/" + fmt(d.ccbij, 5, 2) + "=" +
               fmt(q.cv, 4, 2) + QStringLiteral("    L  "));
    set(8, in7 + QStringLiteral(" 4) 갇 힌    공  기   량 :") + fmt(v, 3) + "x" + fmt(d.vvv, 4, 1) +
               QStringLiteral("/100 =") + fmt(q.av, 4, 2) + QStringLiteral("    % "));
    set(9, in7 + QStringLiteral(" 5) 골 재 의 절 대 용 적 :") + vol2(v) + "-" + fmt(q.ww, 4, 2) + "-" + fmt(q.cv, 4, 2) +
               "-" + fmt(q.av, 4, 2) + "=" + fmt(q.gv, 5, 2) + QStringLiteral("   L     "));
    set(10, in7 + QStringLiteral(" 6) 모 래 의 절 대 용 적 :") + fmt(q.gv, 5, 2) + "x" + fmt(t.sa[i], 4, 1) + "% =" +
                fmt(q.sv, 5, 2) + QStringLiteral("   L   "));
    // For the text of the gravel line alone: the sand volume is formed with 3 where q.sv has 2.
    // The mass lines keep to q.sv, so s3 reaches no stored quantity.
    const double s3 = r(q.gv * t.sa[i] / 100, 3);
    set(11, in7 + QStringLiteral(" 7) 자 갈 의 절 대 용 적 :") + fmt(q.gv, 5, 2) + "-" + fmt(s3, 5, 2) + "=" +
                fmt(q.gv - s3, 5, 2) + QStringLiteral("   L  "));
    set(12, in7 + QStringLiteral(" 8) 모 래 의 질       량 :") + fmt(q.sv, 5, 2) + "x" + fmt(d.ssbiju, 4, 2) + "=" +
                fmt(q.sandMass, 6, 3) + QStringLiteral("  Kg/m3  "));
    set(13, in7 + QStringLiteral(" 9) 자 갈 의 질       량 :") + fmt(q.gv - q.sv, 5, 2) + "x" + fmt(d.gbiju, 4, 2) +
                "=" + fmt(q.gravelMass, 6, 3) + QStringLiteral("  Kg/m3   "));
    set(14, in7 + QStringLiteral("10) 혼 화 제 질       량 :") + fmt(q.cw, 4, 2) + "x" + fmt(d.aadq / 100, 6, 4) +
                "=" + fmt(q.admix, 6, 4) + QStringLiteral("  Kg/m3  "));
    set(15, in7 + QStringLiteral("*결과 =슬럼프: ") + fmt(t.sl[i], 4) + QStringLiteral(" , 공기량: ") +
                fmt(t.ar[i], 4, 1) + QStringLiteral(" ,워커빌리티: ") + t.bi[i]);
    // The third batch is the accepted one and has no successor. The continue is needed as well as
    // the closing text: the code below reads batch i + 1, which would be a fourth.
    if (K == 3) {
      set(16, in7 + QStringLiteral("위 시험 결과 슬럼프가 ") + fmt(t.sl[i], 3) +
                  QStringLiteral("mm로 물의 양과 공기량이 양호"));
      set(17, in7 + QStringLiteral("하고 워커빌리티가 양호하므로 단위수량 및 공기량에 의한 S/A 보정은 하지 않는다"));
      continue;
    }
    // Sand ratio and water of the next batch are inputs. The corrections below explain the step to
    // them and do not produce it, so changing a formula here changes the text but not the next
    // batch.
    const int n = i + 1;
    // The slump is in mm and the factor is a percentage for each 10 mm, hence 10 x 100 = 1000. For
    // a target of 150, a measured 130, sss 1.2 and 170 kg: 20 x 1.2 = 24, and 24 x 170 / 1000 =
    // 4.08 kg.
    const double slw = r(r((f.sslmp - t.sl[i]) * f.sss, 2) * t.wa[i] / 1000, 2);
    // Positive when the measured air is above pyar: 5.5 against 4.5 with aair 3 and 170 kg gives 1
    // x 3 x 170 / 100 = 5.1 kg.
    const double aw = r((t.ar[i] - t.pyar) * f.aair * t.wa[i] / 100, 2);
    const double as = r((t.ar[i] - t.pyar) * f.aair1, 1);
    // Water for the change in sand ratio up to the next batch: from 40 to 42 with jjan 1.5 is 3
    // kg.
    const double sw = r((t.sa[n] - t.sa[i]) * f.jjan, 1);
    // The part of the step in sand ratio that the air does not account for, worked back from the
    // next batch: from 40 to 42 with an air part of 0.5 leaves 1.5, which the text puts down to
    // workability.
    const double wadj = t.sa[n] - t.sa[i] - as;
    set(16, in7 + QStringLiteral("위 시험 결과 슬럼프가 ") + fmt(t.sl[i], 4) +
                QStringLiteral("mm로 물의 양과 공기량이 불량"));
    set(17, in7 + QStringLiteral("하고 워커빌리티가 불량하므로 단위수량 및 공기량에 따라 S/A를 보정한다"));
    set(18, in7 + QStringLiteral("<단위수량 보정>"));
    set(19, in9 + QStringLiteral("①슬럼프에  의한 W보정=(") + fmt(f.sslmp, 5) + "-" + fmt(t.sl[i], 5) +
                QStringLiteral(")/10 x") + fmt(f.sss, 4, 1) + "x" + fmt(t.wa[i], 5) + QStringLiteral("/100 =") +
                fmt(slw, 5, 1) + QStringLiteral(" Kg"));
    set(20, in9 + QStringLiteral("② 공기량에  의한 W 보정  :  (") + fmt(t.ar[i], 4, 1) + "-(" + fmt(t.pyar, 4, 1) +
                QStringLiteral("))/1 x") + fmt(f.aair, 4, 1) + "x " + fmt(t.wa[i], 5) + QStringLiteral("/100=") +
                fmt(aw, 5, 1) + QStringLiteral(" Kg"));
    set(21, in9 + QStringLiteral("③ S/a 변동에 의한 W 보정  :  ( ") + fmt(t.sa[n], 5, 1) + " - " + fmt(t.sa[i], 5, 1) +
                QStringLiteral(" ) / 1 x ") + fmt(f.jjan, 4, 1) + " = " + fmt(sw, 5, 1) + QStringLiteral(" Kg "));
    set(22, in7 + QStringLiteral("<S/A 보정>"));
    // The value as formed: the minus of the label is part of the text.
    set(23, in9 + QStringLiteral("① 공 기 량  보정  :  -(") + fmt(t.ar[i], 4, 1) + "-(" + fmt(t.pyar, 4, 1) +
                QStringLiteral("))/1 x") + fmt(f.aair1, 4, 1) + "=" + fmt(as, 4, 1) + QStringLiteral(" % "));
    set(24, in9 + QStringLiteral("②S/A변동 보정:워커빌리티가 거칠어서 S/A보정를 ") + fmt(wadj, 4, 1) +
                QStringLiteral("%조정 함"));
    set(25, in7 + QStringLiteral("♧ 보 정  결  과  "));
    set(26, in9 + QStringLiteral("(1)  S / A  :") + fmt(t.sa[n], 4, 1) + QStringLiteral(" % "));
    set(27, in9 + QStringLiteral("(2) 단위수량:") + fmt(t.wa[n], 3) + QStringLiteral(" Kg "));
  }
}

// Varies the third trial batch into three specimens, writes their lines and returns them. The
// water-cement ratios come ready from t.wc; sand ratio and water move with the distance from
// number, so the specimen with that number keeps the batch's own. In each round u is drawn once
// for the air and at least once for the slump, also when generate is false, so the sequence of
// draws does not depend on that flag. Reordering the draws changes the results of a seeded source.
std::array<Specimen, 3> section7(const TrialBatches& t, const BatchFactors& f, const Densities& d, int number,
                                 const std::array<double, 3>& gusl, bool generate, const Uniform& u, Lines& out) {
  out[QStringLiteral("PRT4011")] = sp(4) + QStringLiteral("위 시험배치 결과가 소요의 품질을 만족하므로 W/C를 5%씩 증감하여");
  out[QStringLiteral("PRT4021")] = sp(4) + QStringLiteral("공시체를 제작하고 28일 압축강도와 W/C의 관계를 구한다");
  out[QStringLiteral("PRT4031")] = sp(2) + QStringLiteral("7. 공 시 체 제 작");
  const QString in7 = sp(7);
  std::array<Specimen, 3> sp3;
  // Declared outside the loop because it accumulates: each specimen's air is the one before it
  // plus u() * 0.3. From 4.5 with draws of 0.5, 0.2 and 0.9 it becomes 4.65, 4.71 and 4.98.
  double air = t.ar[2];
  for (int i = 0; i < 3; ++i) {
    const int K = i + 1;
    // With number 2 this is -1, 0 and 1. A sand ratio of 40 then becomes 39, 40 and 41, and with
    // jjan 1.5 a water of 170 becomes 168.5, 170 and 171.5 before r.
    const double dd = K - number;
    Specimen& s = sp3[i];
    s.wc = t.wc[i];
    s.sa = t.sa[2] + dd;
    s.wa = r(t.wa[2] + f.jjan * dd, 0);
    air += u() * 0.3;
    s.air = air;
    const double v = t.mi[i];
    const BatchQty q = specimenQuantities(v, s.wa, s.wc, s.sa, d);
    // The batch's cement mass formed straight from the ratio in percent, 5.1 / 50 x 100 = 10.2.
    // q.cw goes through the ratio as a fraction of three decimals instead, and the printed lines
    // show that one.
    s.cement = r(safeDiv(q.ww, s.wc) * 100, 2);
    double rr = u();
    // A source that never lands in (0.5, 1) must not hang the recalculation.
    for (int n = 0; !(rr > 0.5 && rr < 1) && n < 1000; ++n) rr = u();
    // The loop can end on a good draw or on its count, so the range is tested again; 0.75 is the
    // middle of it.
    if (!(rr > 0.5 && rr < 1)) rr = 0.75;
    // The slump handed in stands unless new ones are to be generated.
    s.slump = gusl[i];
    if (generate) {
      // The first specimen falls below the third batch's slump and the other two lie above it, the
      // last by twice the draw. With 150 and a draw of 0.75 in each round, g is 148.5, 150.75 and
      // 151.5 before downTo5. Since rr lies between 0.5 and 1, the distances are 1 to 2, 0.5 to 1
      // and 1 to 2.
      const double g = K == 1 ? t.sl[2] - 2 * rr : K == 2 ? t.sl[2] + rr : t.sl[2] + 2 * rr;
      s.slump = downTo5(g);
    }
    auto set = [&](int item, const QString& x) { out[key(4, item, K)] = x; };
    set(4, sp(5) + k(K) + QStringLiteral(") 제") + k(K) + QStringLiteral(" 시험배치"));
    set(5, in7 + QStringLiteral("W/C = ") + fmt(s.wc, 5, 1) + QStringLiteral("% , S/A=") + fmt(s.sa, 4, 1) +
               QStringLiteral("% , W=") + fmt(s.wa, 3) + QStringLiteral("Kg"));
    set(6, in7 + QStringLiteral("콘크리트") + fmt(v, 3) + QStringLiteral("L 를 만들기 위한 재료량"));
    set(7, in7 + QStringLiteral("물 의    질       량:") + fmt(s.wa, 3) + "x" + fmt(v, 3) + QStringLiteral("/1000 =") +
               fmt(q.ww, 4, 2) + QStringLiteral("   Kg/m3"));
    set(8, in7 + QStringLiteral("시 멘 트 질       량:") + fmt(q.ww, 4, 2) + " / " + fmt(s.wc / 100, 5, 3) + "=" +
               fmt(q.cw, 4, 2) + QStringLiteral("     Kg/m3"));
    set(9, in7 + QStringLiteral("시 멘 트 절 대 용 적 :") + fmt(q.cw, 4, 2) + "/" + fmt(d.ccbij, 5, 3) + "=" +
               fmt(q.cv, 4, 2) + QStringLiteral("    L  "));
    set(10, in7 + QStringLiteral("갇 힌    공  기   량:") + fmt(v, 3) + "x" + fmt(d.vvv, 4, 1) + QStringLiteral("/100 =") +
                fmt(q.av, 4, 2) + QStringLiteral("    % "));
    set(11, in7 + QStringLiteral("골 재 의 절 대 용 적:") + vol2(v) + "-" + fmt(q.ww, 4, 2) + "-" + fmt(q.cv, 4, 2) + "-" +
                fmt(q.av, 4, 2) + "=" + fmt(q.gv, 5, 2) + QStringLiteral("   L    "));
    set(12, in7 + QStringLiteral("모 래 의 절 대 용 적:") + fmt(q.gv, 5, 2) + "x" + fmt(s.sa, 4, 1) + "% =" +
                fmt(q.sv, 5, 2) + QStringLiteral("   L   "));
    set(13, in7 + QStringLiteral("자 갈 의 절 대 용 적:") + fmt(q.gv, 5, 2) + "-" + fmt(q.sv, 5, 2) + "=" +
                fmt(q.gravelVolume, 5, 2) + QStringLiteral("   L    "));
    set(14, in7 + QStringLiteral("모 래 의 질       량:") + fmt(q.sv, 5, 2) + "x" + fmt(d.ssbiju, 4, 2) + "=" +
                fmt(q.sandMass, 6, 3) + QStringLiteral("  Kg/m3  "));
    set(15, in7 + QStringLiteral("자 갈 의 질       량:") + fmt(q.gravelVolume, 5, 2) + "x" + fmt(d.gbiju, 4, 2) + "=" +
                fmt(q.gravelMass, 6, 3) + QStringLiteral("  Kg/m3  "));
    set(16, in7 + QStringLiteral("혼 화 제 질       량:") + fmt(q.cw, 4, 2) + "x" + fmt(d.aadq / 100, 6, 4) + "=" +
                fmt(q.admix, 6, 4) + QStringLiteral("  Kg/m3  "));
    set(17, in7 + QStringLiteral("♧ 시 험  결  과  :"));
    set(18, QStringLiteral("    슬  럼 프  : ") + fmt(s.slump, 4));
    set(19, QStringLiteral("    공  기 량  : ") + fmt(s.air, 4, 1) + QStringLiteral(" %"));
    set(20, QStringLiteral("   워커빌리티  :  양호 "));
  }
  return sp3;
}

// Writes the lines of the first five chapters and returns the strength, its factor and the two
// sums. Most figures come ready in the input; only the strength, when a deviation is given, and
// the sums are worked out here. APR, LWC1 and LWC2 are read back from out by later lines, so they
// have to be set before them.
ReportStrength sections1to5(const ReportInput& in, Lines& out) {
  ReportStrength res;
  // Strength and factor pass through unchanged when pjpc is 0; otherwise both are replaced below.
  res.bgado = in.bgado;
  res.hjs = in.hjs;
  const double s = in.pjpc, hc = in.hc;
  const StrengthFactors ft;
  auto set = [&](const char* name, const QString& x) { out[QString::fromLatin1(name)] = x; };

  set("APR", in.adm != 0 ? QStringLiteral("AE 감수제 표준형(시멘트질량 x ") + fmt(in.aadq[0], 4, 2) + QStringLiteral(" %)") : sp(50));
  set("APR1", in.adm1 != 0 ? QStringLiteral("고성능 AE 감수제(저발열,시멘트질량 x ") + fmt(in.aadq[1], 4, 2) + QStringLiteral(" %)")
                           : sp(51));
  set("APR2", in.adm2 != 0 ? QStringLiteral("AE 감수제 지연형(시멘트질량 x ") + fmt(in.aadq[2], 4, 2) + QStringLiteral(" %)")
                           : sp(51));
  set("LWC1", QStringLiteral("W/C값은 위의 2가지를 모두 만족 해야"));
  set("LWC2", in.wcp >= 55 ? QStringLiteral("하나 경제성을 고려하여 압축강도에 소요되는 ")
                           : QStringLiteral("하나 구조물을 고려하여 압축강도에 소요되는"));
  set("TITLE", QStringLiteral("  콘크리트 배합 산출자료"));

  QString s1, s2;
  // No deviation is given: the strength shown is hc times the factor plus aaod, so 24, 1.2 and 1
  // give 29.8. Only the text is formed here, and res.bgado keeps the value handed in.
  if (s == 0) {
    s1 = fmt(r(hc * in.hjs + in.aaod, 1), 5, 1);
  } else {
    s1 = fmt(hc + s * ft.ft1, 5, 1);
    s2 = fmt((hc - ft.ft2) + s * ft.ft3, 5, 1);
    // The larger of the two formulas governs. They are compared as their printed texts read, so
    // the result is exactly one of the figures on the page: texts of 30.0 and 28.5 give 30. The
    // factor is then a result and not an input, 30 / 24 = 1.25.
    res.bgado = std::max(readNum(s1), readNum(s2));
    res.hjs = safeDiv(res.bgado, hc);
  }
  const QString in7 = sp(7), in8 = sp(8);
  set("PRT101", in7 + QStringLiteral("배  합   명: ") + in.gmax + "-" + fmt(hc, 4, 1) + "-" + fmt(in.sslmp, 3) + sp(4) +
                    QStringLiteral("설계일자:") + num::dtoc(in.ssdate) + QStringLiteral(" , 설계자:") + in.ssMan +
                    QStringLiteral(" ,종류:") + in.tno.trimmed());
  set("PRT102", in7 + QStringLiteral("1.설 계 조 건 "));
  // The single formula needs one line and the pair needs three. PRT104 and PRT105 are set empty in
  // the first case, so that no text from an earlier calculation stays in them.
  if (s == 0) {
    set("PRT103", in8 + QStringLiteral("1) 배합강도 Fcr=Fck x ") + fmt(res.hjs, 4, 2) + "= " + s1 + QStringLiteral("N/㎟ "));
    set("PRT104", QString());
    set("PRT105", QString());
  } else {
    set("PRT103", in8 + QStringLiteral("1) 배합강도 Fcr=Fck") + fmt(ft.ft1, 4, 2) + "s : " + fmt(hc, 3) + "+" +
                      fmt(ft.ft1, 4, 2) + "x" + fmt(s, 4, 2) + "=" + s1 + QStringLiteral("N/㎟ "));
    set("PRT104", sp(20) + QStringLiteral("Fcr=(Fck-") + fmt(ft.ft2, 4, 2) + ")+" + fmt(ft.ft3, 4, 2) + "s : " + "(" +
                      fmt(hc, 3) + "-" + fmt(ft.ft2, 4, 2) + ")+" + fmt(ft.ft3, 4, 2) + " x" + fmt(s, 4, 2) + "=" + s2 +
                      QStringLiteral("N/㎟ "));
    set("PRT105", sp(20) + QStringLiteral("배합강도 결정   위 값중 큰 값 적용: Fcr =") + fmt(res.bgado, 5, 1) +
                      QStringLiteral("N/㎟ "));
  }
  set("PRT106", in8 + QStringLiteral("2)   굵은골재최대치수       ") + in.gmax + QStringLiteral(" m/m "));
  set("PRT107", in8 + QStringLiteral("3)   슬     럼     프       ") + fmt(in.sslmp, 3) + QStringLiteral(" mm "));
  set("PRT108", in8 + QStringLiteral("4)   공     기     량       ") + fmt(in.vv, 4, 1) + QStringLiteral("± 1.5 % "));
  set("PRT109", in8 + QStringLiteral("5)   혼     화     제       ") + out.value(QStringLiteral("APR")));
  set("PRT110", in7 + QStringLiteral("2.재  료  시  험 결 과") + sp(59));
  const char* sandNames[3] = {"PRT111", "PRT112", "PRT113"};
  // Both %1 of the first text take the same number. A share of 0 prints as blanks, while the
  // density is printed either way.
  for (int i = 0; i < 3; ++i)
    set(sandNames[i], in8 + QStringLiteral("%1)   잔 골 재(%1) 밀도       ").arg(i + 1) + fmt(in.ssbijuN[i], 4, 2) +
                          QStringLiteral(",  S%1사용량:").arg(i + 1) +
                          (in.ssNpro[i] == 0 ? sp(4) : fmt(in.ssNpro[i], 4, 1)) + "%");
  // The numbering goes on at 4 after the three sands. A size of 0 marks an unused entry, and its
  // density is then left blank.
  for (int i = 0; i < 2; ++i)
    set(i == 0 ? "PRT114" : "PRT115", in8 + QStringLiteral("%1) ").arg(i + 4) + fmt(in.ggjong[i], 2) +
                                          QStringLiteral(" mm  골재 밀도       ") +
                                          (in.ggjong[i] == 0 ? sp(4) : fmt(in.ggbiju[i], 4, 2)));
  // One cement line, numbered n + 5 so that the first follows the sands and gravels as 6. A
  // density of 0 means the slot is unused, and density and share are both blanked to their usual
  // width. The first cement has no share of its own and gets the rest: with 20, 10 and 0 for the
  // others it is 100 - 30 = 70.
  auto binder = [&](int ind, int n, double dens, double share) {
    const QString d = dens == 0 ? sp(5) : fmt(dens, 4, 2), sh = dens == 0 ? sp(5) : fmt(share, 4, 1);
    return sp(ind) + QStringLiteral("%1)   시 멘 트%2 밀도         ").arg(n + 5).arg(n) + d +
           QStringLiteral(",  C%1사용량:").arg(n) + sh + "%";
  };
  set("PRT116", binder(8, 1, in.ccbij[0], 100 - in.hhsy[0] - in.hhsy[1] - in.hhsy[2]));
  set("PRT1161", binder(7, 2, in.ccbij[1], in.hhsy[0]));
  set("PRT1162", binder(7, 3, in.ccbij[2], in.hhsy[1]));
  set("PRT1163", binder(7, 4, in.ccbij[3], in.hhsy[2]));
  set("PRT117", in8 + QStringLiteral("10)   잔골재 조 립 율        ") + fmt(in.ssfm, 4, 2));
  set("PRT118", QString());
  set("PRT119", in7 + QStringLiteral("3. 물-시멘트 비 (W/C비)") + sp(58));

  // Picks the formula and wording for the water-cement ratio; in.wcp itself is printed and not
  // calculated in either branch. Both branches set every key from PRT120 to PRT130, empty where
  // they have nothing to say, so switching the choice leaves no line of the other behind. A line
  // added to one needs its counterpart in the other.
  if (in.building) {
    set("PRT120", sp(5) + QStringLiteral("1) 압축강도에 소요되는 물-시멘트비(W/C)"));
    set("PRT121", in7 + QStringLiteral("W/C= ") + fmt(in.bbja, 4, 2) + QStringLiteral("/(F/K +") + fmt(in.bbmo, 4, 2) +
                      QStringLiteral(")  에서 구하고 할증계수는 ") + fmt(res.hjs, 4, 2) + QStringLiteral(" 으로 한다"));
    // aaod belongs to the sum only when the strength was formed with it. With a deviation the
    // factor is the strength divided by hc, so the product alone leads back to it: 24 x 1.25 = 30.
    if (s == 0)
      set("PRT122", in7 + QStringLiteral("28일강도= ") + fmt(hc, 3) + " x " + fmt(res.hjs, 4, 2) + "+" +
                        fmt(in.aaod, 4, 1) + "=" + fmt(res.bgado, 5, 1) + QStringLiteral("N/㎟"));
    else
      set("PRT122", in7 + QStringLiteral("28일강도= ") + fmt(hc, 3) + " x " + fmt(res.hjs, 4, 2) + "=" +
                        fmt(res.bgado, 5, 1) + QStringLiteral("N/㎟"));
    set("PRT123", sp(9) + QStringLiteral("W/C = ") + fmt(in.bbja, 4, 2) + "/(" + fmt(res.bgado, 5, 1) + "/" +
                      fmt(in.kkgd1, 4, 1) + "+" + fmt(in.bbmo, 4, 2) + QStringLiteral(") x100  =") + fmt(in.wcp, 5, 1) + "%");
    set("PRT124", QString());
    set("PRT125", sp(5) + QStringLiteral("2) 내구성에 소요되는 물-시멘트비(W/C)"));
    set("PRT126", sp(9) + QStringLiteral("기상작용이 심하고 동결융해가 때때로 반복되며 단면이 얇은 경우"));
    set("PRT127", sp(9) + QStringLiteral("W/C = 55%"));
    set("PRT128", sp(5) + QStringLiteral("3) 수밀성에 소요되는 물-시멘트비는 W/C = 50 % 이하를 표준으로 한다"));
    set("PRT129", sp(5) + QStringLiteral("W/C값은 위의 모두를 만족 해야하나 구조물을 고려하여"));
    set("PRT130", sp(5) + QStringLiteral("압축강도에 소요되는 ") + fmt(in.wcp, 5, 1) + QStringLiteral(" %  로 결정한다"));
  } else {
    // Formula and result are kept under TWCPR1 and TWCPR2 as well as within PRT120 and PRT121; the
    // other branch leaves those two names alone.
    const QString t1 = QStringLiteral("  : a)") + fmt(in.bunmo, 4, 1) + QStringLiteral("/(F -") + fmt(in.bunja, 4, 1) +
                       QStringLiteral(")x100  에서 구한다  ");
    const QString t2 = QStringLiteral("  W/C = ") + fmt(in.bunmo, 4, 1) + "/(" + fmt(res.bgado, 5, 2) + "-" +
                       fmt(in.bunja, 4, 1) + ") =" + fmt(in.wcp, 5, 1) + "%" + sp(9);
    set("TWCPR1", t1);
    set("TWCPR2", t2);
    set("PRT120", in8 + QStringLiteral("1)   압축강도에 소요되는 W/C비   ") + t1);
    set("PRT121", sp(41) + t2);
    set("PRT122", in8 + QStringLiteral("2)   수밀성에 소요되는 W/C비는 50 % 이하를 표준으로 한다"));
    set("PRT123", sp(89));
    set("PRT124", in8 + QStringLiteral("3)   최종 결정  W/C비   ") + out.value(QStringLiteral("LWC1")));
    set("PRT125", sp(41) + out.value(QStringLiteral("LWC2")) + " ");
    set("PRT126", sp(41) + fmt(in.wcp, 5, 1) + QStringLiteral(" % 로 결정한다"));
    for (const char* n : {"PRT127", "PRT128", "PRT129", "PRT130"}) set(n, QString());
  }

  // The corrections carry their own sign, so they are simply added: 42 with corrections of 0.5 and
  // -1.5 gives 41. The printed sum puts each in brackets for that reason and runs over PRT210 to
  // PRT212.
  res.prsa = in.gisa + in.safm + in.sasl + in.sawc + in.saar + in.nnc1 + in.kkc1 + in.ssc1;
  // The water is summed the same way, from giwa and six corrections. Both sums go back as they
  // are, while the lines show them as fmt writes them.
  res.prwa = in.giwa + in.wasl + in.waar + in.wasa + in.nnc + in.kkc + in.ssc;
  const QString in5 = sp(5);
  set("PRT201", sp(2) + QStringLiteral("4. 잔골재 율(S/A)"));
  set("PRT202", in5 + QStringLiteral(" 굵은골재 최대치수: ") + in.gmax + QStringLiteral("m/m 일때 S/A=") + fmt(in.gisa, 4, 1) +
                    " %");
  set("PRT203", in5 + QStringLiteral("1) 모래조립율에 대한 보정치= (") + fmt(in.wcsa, 4, 2) + " - " + fmt(in.ppfm, 4, 2) +
                    QStringLiteral(")/0.1 x") + fmt(in.mmfm, 3, 1) + "=" + fmt(in.safm, 5, 2) + " %");
  // The slump term is the offset the corrections were formed with.
  set("PRT204", in5 + QStringLiteral("2) SLUMP에 대한 보정 = (") + fmt(in.sslmp, 3) + "+" + fmt(in.sso, 3) + "-" +
                    fmt(in.ppsl, 3) + QStringLiteral(")/10 x") + fmt(in.sssj, 4, 2) + "=" + fmt(in.sasl, 5, 2) + " %");
  set("PRT205", in5 + QStringLiteral("3) W/C에 대한 보정= (") + fmt(in.wcp, 5, 1) + "-" + fmt(in.ppwc, 5, 1) +
                    QStringLiteral(")/5 x") + fmt(in.mmul, 4, 1) + "=" + fmt(in.sawc, 4, 2) + " %");
  set("PRT206", in5 + QStringLiteral("4) 공기량 보정= -") + fmt(in.aair1, 4, 1) + " x " + fmt(in.prsair, 4, 1) + "=" +
                    fmt(in.saar, 5, 2) + " %");
  set("PRT207", in5 + QStringLiteral("5) 부순돌 이므로 ") + fmt(in.nnc1, 4, 2) + " %");
  set("PRT208", in5 + QStringLiteral("6) 쇄  사 이므로 ") + fmt(in.ssc1, 4, 2) + " %");
  set("PRT209", in5 + QStringLiteral("7) 워커빌리티보정") + fmt(in.kkc1, 4, 2) + " %");
  set("PRT210", in5 + QStringLiteral("S/A = ") + fmt(in.gisa, 5, 2) + "+(" + fmt(in.safm, 5, 2) + ")+(");
  set("PRT211", fmt(in.sasl, 5, 2) + ")+(" + fmt(in.sawc, 5, 2) + ")+(" + fmt(in.saar, 5, 2) + ")+(");
  set("PRT212", fmt(in.nnc1, 5, 2) + ")+(" + fmt(in.ssc1, 5, 2) + ")+(" + fmt(in.kkc1, 5, 2) + ") =" +
                    fmt(res.prsa, 5, 1) + " %");
  set("PRT213", sp(2) + QStringLiteral("5. 단위수량 (W)"));
  set("PRT214", in5 + QStringLiteral("굵은골재 최대치수: ") + in.gmax + QStringLiteral("m/m 일때 W=") + fmt(in.giwa, 4, 1) +
                    " Kg");
  set("PRT215", in5 + QStringLiteral("1) SLUMP에 대한 보정 = (") + fmt(in.sslmp, 3) + "+" + fmt(in.sso, 3) + "-" +
                    fmt(in.ppsl, 3) + QStringLiteral(")/10 x") + fmt(in.sss, 4, 1) + QStringLiteral("/100 x") +
                    fmt(in.pwa, 4, 1) + " =" + fmt(in.wasl, 5, 2) + "Kg");
  set("PRT216", in5 + QStringLiteral("2) S/A에 대한 보정=(") + fmt(in.pysa, 4, 1) + "-" + fmt(in.gisa, 4, 1) +
                    QStringLiteral(")   x ") + fmt(in.jjan, 4, 1) + "=" + fmt(in.wasa, 5, 2) + " Kg");
  set("PRT217", in5 + QStringLiteral("3) 공기량에 대한 보정= (-") + fmt(in.aair, 4, 1) + "x" + fmt(in.prwair, 4, 1) +
                    QStringLiteral("/100) x ") + fmt(in.pwa, 4, 1) + "= " + fmt(in.waar, 5, 2) + QStringLiteral(" ㎏"));
  set("PRT218", in5 + QStringLiteral("4) 부순돌 이므로 ") + fmt(in.nnc, 5, 2) + " Kg");
  set("PRT219", in5 + QStringLiteral("5) 쇄  사 이므로 ") + fmt(in.ssc, 5, 2) + " Kg");
  set("PRT220", in5 + QStringLiteral("6) 워커빌리티보정") + fmt(in.kkc, 5, 2) + " Kg");
  set("PRT221", in5 + QStringLiteral("W = ") + fmt(in.pwa, 5, 2) + "+(" + fmt(in.wasl, 5, 2) + ")+(" + fmt(in.wasa, 5, 2) +
                    ")+(" + fmt(in.waar, 5, 2) + ")+(" + fmt(in.nnc, 5, 2) + ")+(" + fmt(in.ssc, 5, 2) + ")+(" +
                    fmt(in.kkc, 5, 2) + ")=" + fmt(res.prwa, 3) + " Kg");
  return res;
}

}  // namespace basis
