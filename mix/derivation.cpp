/*
 * Turns a computed mix into the words and figures of a design sheet and its printed report. derive
 * works through numbered steps, taking most quantities as the engine left them and working out a
 * few itself: the required strength, the binder volumes and the admixture amounts. Each step
 * writes into the boxes, captions or results of one Derivation. The order matters near the end,
 * because the result row reads its texts back out of results. A caller gets the coarse density
 * from sheetDensity and puts it into SheetInput before calling derive.
 */
#include "mix/derivation.h"

#include <algorithm>

#include "platform/num/num.h"

namespace mix {

namespace {

// Pads on the left to the width w, so 814 at width 4 gives " 814". The padding is part of the
// finished lines, and changing a width shifts the printed text.
QString f(double v, int w, int d = 0) { return num::str(v, w, d); }
QString sp(int n) { return QString(n, QLatin1Char(' ')); }

}  // namespace

// The size text is parsed and compared with the stored sizes as exact doubles. When several kinds
// have the same size, the lowest index wins.
double sheetDensity(const Basics& b, const QString& ggm) {
  const double size = num::val(ggm);
  for (int i = 0; i < 4; ++i)
    if (b.ggjong[i] == size) return b.ggbiju[i];
  return b.ggbiju[0];
}

const QStringList& sheetResultNames() {
  // Built once on the first call, so the returned reference stays valid for later callers. The
  // names are case sensitive: KKK1 to KKK14 and kkk15 to kkk18 are separate spellings, and derive
  // must use them exactly as listed.
  static const QStringList n = [] {
    QStringList l{"kk", "kk1", "KKK", "kkk15", "kkk16", "kkk17", "kkk171", "kkk18", "CTW", "CTS", "CT", "TH", "TN",
                  "TN1", "WT", "WT1", "DN", "DC", "DC1", "WAD", "WAD1", "WAD2", "WAD3", "BGADO", "SS1", "SS2",
                  "MS", "AIRSA", "WWA", "wc_wa", "KKK19", "SS3", "FLY1", "HC", "SSLMP", "GGM", "GGBIJU"};
    // These ranges mirror the keys derive builds with arg(). The D names start at 2 because derive
    // stores aggregate i under D(i + 2).
    for (int i = 1; i <= 14; ++i) l << QStringLiteral("KKK%1").arg(i);
    for (int i = 2; i <= 5; ++i) l << QStringLiteral("D%1").arg(i);
    for (int i = 1; i <= 4; ++i)
      l << QStringLiteral("CCV%1").arg(i) << QStringLiteral("P_AT%1").arg(i) << QStringLiteral("P_AD%1").arg(i);
    return l;
  }();
  return n;
}

Derivation derive(const MixResult& r, const Basics& b, const SheetInput& in) {
  Derivation d;
  QHash<QString, QVariant>& o = d.results;
  auto box = [&d](const char* name, const QString& t) { d.boxes.insert(QString::fromLatin1(name), t); };
  auto cap = [&d](const char* name, const QString& t) { d.captions.insert(QString::fromLatin1(name), t); };
  const double hc = in.hc, s = r.hhvgs, t = r.aaod;
  // A density of 0 counts as not entered and gets a default. The same value goes to Text19 and to
  // the cement volume in step 10, so the sheet shows the density that was used.
  const double cementDensity = b.ccbij[0] == 0 ? 3.15 : b.ccbij[0];
  const double sandDensity = b.ssbiju == 0 ? 2.65 : b.ssbiju;
  o["HC"] = hc, o["SSLMP"] = in.sslmp, o["GGM"] = in.ggm, o["GGBIJU"] = in.ggbiju;
  // These three get blank or zero entries so that the result set holds each name in
  // sheetResultNames.
  o["KKK19"] = QString(), o["SS3"] = QString(), o["FLY1"] = 0;

  // 1. admixture positions
  QString at[4];
  // Places that step 13 does not fill keep the bare "AD" and the amount 0.
  double ad[4] = {0, 0, 0, 0};
  for (QString& x : at) x = QStringLiteral("AD");
  // 2. design basics
  box("Text16", f(r.vvv, 3, 1));
  box("Text17", f(hc, 3));
  box("Text18", f(r.kkgd1, 5, 1));
  box("Text19", f(cementDensity, 4, 2));
  box("Text20", f(sandDensity, 4, 2));
  box("Text21", f(in.ggbiju, 4, 2));
  box("Text22", f(b.ssfm, 4, 2));
  // 3. required strength
  double bgado = 0;
  // A deviation above 0 selects the two-candidate strength. Otherwise the strength is the class
  // value times the surcharge factor, plus the temperature correction.
  if (s > 0) {
    const QString ss1 = f(hc + s * in.ft1 + t, 5, 1), ss2 = f((hc - in.ft2) + s * in.ft3 + t, 5, 1);
    // The larger candidate is taken from the printed texts, so bgado is already rounded to one
    // decimal. With hc 24, s 4.0 and t 0 the candidates are 29.36 and 29.82, shown as 29.4 and
    // 29.8, and bgado becomes 29.8 rather than 29.82.
    bgado = std::max(num::val(ss1), num::val(ss2));
    const QString ms = f(bgado, 5, 1);
    o["SS1"] = ss1, o["SS2"] = ss2, o["MS"] = ms;
    cap("C1", QStringLiteral("배합강도 Fcr=Fck+1.34s+온도보정 =") + f(hc, 4, 1) + "+1.34x" + f(s, 4, 2) + "+" + f(t, 4, 1) +
                  "=" + ss1 + "MPa");
    cap("C2", sp(9) + QStringLiteral("Fcr=(Fck-3.5)+2.33s+온도보정 = (") + f(hc, 4, 1) + "-3.5)+2.33x" + f(s, 4, 2) + "+" +
                  f(t, 4, 1) + "=" + ss2 + "MPa");
    cap("C3", sp(9) + QStringLiteral("배합강도결정 위 값중 큰값 적용:Fcr =") + ms + "MPa ");
    // The factor is printed with one decimal, so 1.34 appears as "1.3s", while ss1 was computed
    // with the full factor.
    o["kk"] = QStringLiteral("배합강도 Fcr=Fck+") + f(in.ft1, 3, 1) + QStringLiteral("s+온도보정=") + f(hc, 4, 1) + "+" +
              f(in.ft1, 3, 1) + "x" + f(s, 4, 2) + "+" + f(t, 4, 1) + "=" + ss1 + "MPa ";
    o["kk1"] = QStringLiteral("Fcr=(Fck-") + f(in.ft2, 3, 1) + ")+" + f(in.ft3, 3, 1) + QStringLiteral("s+온도보정=(") +
               f(hc, 4, 1) + "-" + f(in.ft2, 3, 1) + ")+" + f(in.ft3, 3, 1) + "x" + f(s, 4, 2) + "+" + f(t, 4, 1) + "=" +
               ss2 + QStringLiteral("MPa 배합강도:위값중 큰값적용 Fcr =") + ms + "MPa ";
  } else {
    // Unlike the other branch, this value stays unrounded: 1.10 x 24 + 0 gives 26.4. Only its text
    // is cut to one decimal.
    bgado = r.hjs * hc + t;
    o["SS1"] = QString(), o["SS2"] = QString(), o["MS"] = QString();
    const QString tail = f(hc, 4, 1) + " x" + f(r.hjs, 4, 2) + "+" + f(t, 4, 1) + "=" + f(bgado, 5, 1) + "MPa ";
    cap("C1", QStringLiteral("배합강도 Fcr=Fck x 할증계수+온도보정= ") + tail);
    cap("C2", QString());
    cap("C3", QString());
    o["kk"] = QStringLiteral("배합강도: Fcr=Fck x 할증계수+온도보정 = ") + tail;
    // Three spaces, not an empty string; the blank line has a width of its own.
    o["kk1"] = sp(3);
  }
  o["BGADO"] = bgado;
  // 4. the air value is the class value the calculation took
  const double airsa = r.aair19 + r.aair25 + r.aair40;
  o["AIRSA"] = airsa;
  // 5. water-cement ratio
  if (r.ggun == 0) {
    cap("C5", QStringLiteral("W/C= -") + f(r.bbjat, 5, 1) + "+" + f(r.bbmot, 5, 1) + QStringLiteral("x C/W  에서  W/C="));
    // nmm rescales the coefficients for the report, while the caption above prints them undivided.
    // It must not be 0. The minus sign is fixed text, so a stored -10 prints as "--10.0".
    o["KKK"] = QStringLiteral("W/C= -") + f(r.bbjat / in.nmm, 5, 1) + "+" + f(r.bbmot / in.nmm, 5, 1) +
               QStringLiteral("x C/W에서 W/C=") + f(r.wcp, 4, 1) + " %";
  } else {
    // bbja is a fraction and is shown as a percentage, 0.61 as 61. With strength 26.4, k 32 and
    // 0.34 the line reads 61 / (26.4 / 32 + 0.34) = 52.4 %. The final figure is the engine's wcp,
    // not a result recomputed here.
    const QString b100 = f(r.bbja * 100, 2);
    cap("C5", "W/C=" + b100 + "/[Fcr/k+" + f(r.bbmo, 4, 2) + "]=" + b100 + "/[(" + f(bgado, 5, 1) + "+" + f(t, 3, 1) +
                  ")/" + f(r.kkgd1, 3) + "+" + f(r.bbmo, 4, 2) + "]=" + f(r.wcp, 4, 1) + " %");
    o["KKK"] = "W / C = " + b100 + " / [ Fck/k + " + f(r.bbmo, 4, 2) + " ] = " + b100 + " / [ ( " + f(bgado, 5, 1) +
               " + " + f(t, 3, 1) + " ) / " + f(r.kkgd1 / in.nmm, 5, 1) + " + " + f(r.bbmo, 4, 2) + " ] = " +
               f(r.wcp, 4, 1) + " %";
  }
  // 6. S/A lines
  const double slump = in.sslmp + r.sso;
  // Formatted once and used in both the boxes and the report lines, so the two show the same
  // digits.
  const QString smp = f(r.sasl, 6, 1), wpc = f(r.sawc, 6, 1), fmj = f(r.safm, 6, 1);
  cap("C6", "S=So+s=" + f(in.sslmp, 4) + "+" + f(r.sso, 4) + "=" + f(slump, 4) + " mm");
  cap("C7", QStringLiteral("굵은골재최대치수") + in.ggm + QStringLiteral("㎜ 일때의  S / A: %"));
  box("Text26", f(r.psa, 5, 1));
  cap("C8", QStringLiteral("슬럼프(S)에 대한보정    (") + f(slump, 4, 1) + " - " + f(r.ppsl, 4, 1) + ") /10 x " +
                f(r.sssj, 4, 1) + "%  ");
  box("Text27", smp);
  cap("C9", QStringLiteral("W / C   에 대한 보정    (") + f(r.wcp, 4, 1) + " - " + f(r.ppwc, 4, 1) + ") / 5 x " +
                f(r.mmul, 4, 1) + " % ");
  box("Text28", wpc);
  cap("C10", QStringLiteral("조립율(FM)에대한 보정   (") + f(b.ssfm, 4, 2) + " - " + f(r.ppfm, 4, 2) + ") /0.1x" +
                 f(r.mmfm, 5, 1) + " %");
  box("Text29", fmj);
  cap("C11", QStringLiteral("쇄석사용에 대한 보정    ( 3  ∼  5 ) % "));
  box("Text30", f(r.nnc1, 5, 1));
  cap("C12", QStringLiteral("부순모래에 대한 보정    ( 2  ∼  3 ) % "));
  box("Text31", f(r.ssc1, 5, 1));
  cap("C13", QStringLiteral("WORKABILITY대한 보정    ( -  3 )     % "));
  box("Text32", f(r.kkc1, 5, 1));
  cap("C14", QStringLiteral("공기량  1% 에 대한보정   ") + f(r.aair1, 4, 1) + " x " + f(airsa, 5, 2) + " % " + sp(18) +
                 f(r.saar, 5, 1) + " % ");
  box("Text33", f(r.saar, 5, 1));
  // 7. S/A report lines
  o["KKK1"] = "( " + f(slump, 4, 1) + " - " + f(r.ppsl, 4, 1) + ") x " + f(r.sssj, 4, 1) + sp(7) + "%" + sp(36) + smp +
              "   % ";
  o["KKK2"] = "( " + f(r.wcp, 4, 1) + " - " + f(r.ppwc, 4, 1) + ") / 5 x " + f(r.mmul, 4, 1) + sp(3) + "%" + sp(34) +
              wpc + "   % ";
  o["KKK3"] = "( " + f(b.ssfm, 4, 2) + " - " + f(r.ppfm, 4, 2) + ") / 0.1 x " + f(r.mmfm, 5, 1) + sp(3) + "%" +
              sp(30) + fmj + "   % ";
  o["KKK4"] = "- " + f(r.aair1, 4, 2) + " x " + f(r.prwair, 5, 2) + sp(3) + "%" + sp(49) + f(r.saar, 5, 1) + "   %";
  // 8. unit-water lines
  const double wwa = r.jjan, wcWa = r.wasa;
  o["WWA"] = wwa, o["wc_wa"] = wcWa;
  const QString wsmp = f(r.wasl, 7, 1);
  cap("C15", QStringLiteral("굵은 골재 최대치수에 따른  단위수량(Ww): ㎏/㎥"));
  box("Text34", f(r.pwa, 5, 1));
  cap("C16", QStringLiteral("슬럼프(S)에 대한보정    (") + f(slump, 4) + "-" + f(r.ppsl, 4) + ")/10 x" + f(r.sss, 4, 1) +
                 "% x" + f(r.pwa, 5, 1) + QStringLiteral(" ㎏ "));
  box("Text35", wsmp);
  cap("C17", QStringLiteral("쇄석 사용에   대한보정  ( 9  ∼  15 )  ㎏  "));
  box("Text36", f(r.nnc, 5, 1));
  cap("C18", QStringLiteral("잔골재율 1%에 대한보정  (") + f(r.psa, 4, 1) + "-" + f(r.dds1, 4, 1) + ") x " + f(wwa, 4, 1) +
                 QStringLiteral(" ㎏ "));
  box("Text37", f(wcWa, 5, 1));
  cap("C19", QStringLiteral("부순 모래에  대한 보정  ( 6  ∼  9 )   ㎏  "));
  box("Text38", f(r.ssc, 5, 1));
  cap("C20", QStringLiteral("공기량  1% 에 대한보정  ") + f(airsa, 4, 1) + " x " + f(r.pwa, 5, 1) + "x" + f(r.aair, 4, 1) +
                 QStringLiteral("/100  ㎏ "));
  box("Text39", f(r.waar, 5, 1));
  // 9. unit-water and binder report lines
  o["KKK5"] = "( " + f(slump, 4) + " - " + f(r.ppsl, 4) + " )/10 x " + f(r.sss, 4, 1) + " % x " + f(r.pwa, 5, 1) +
              QStringLiteral(" ㎏") + sp(24) + wsmp + QStringLiteral("  ㎏   ");
  o["KKK6"] = "+/- ( " + f(r.psa, 4, 1) + " - " + f(r.dds1, 4, 1) + " ) x " + f(wwa, 4, 1) + QStringLiteral("    ㎏") +
              sp(30) + f(wcWa, 5, 1) + QStringLiteral("  ㎏   ");
  o["KKK7"] = "- " + f(r.prwair, 4, 1) + " x " + f(r.pwa, 5, 1) + " x " + f(r.aair, 4, 1) +
              QStringLiteral(" / 100      ㎏") + sp(28) + f(r.waar, 5, 1) + QStringLiteral("  ㎏ ");
  // A ratio of 0 prints 0 instead of dividing by it. In the worked example 161 / 52.4 x 100 is
  // 307.3, printed as 307.
  o["KKK8"] = QStringLiteral(" 단위시멘트량 ( Cw = W / ( W / C )  = ") + f(r.ddc1, 6) + " / " + f(r.wcp, 4, 1) +
              "   x 100 =" + f(r.wcp == 0 ? 0 : r.ddc1 / r.wcp * 100, 5) + QStringLiteral("  ㎏/㎥");
  // The amount is passed in and not recomputed from the printed factors, so the line ends with the
  // engine's own quantity. For 161, 52.4 and a share of 80 % it shows 246.
  auto binderLine = [&](double share, double amount) {
    return f(r.ddc1, 6) + " / " + f(r.wcp, 4, 1) + " x " + f(share, 5, 1) + "%   x 100 =" + f(amount, 5) +
           QStringLiteral("  ㎏/㎥");
  };
  // Cement takes whatever share the three other binders leave, for example 80 when they add up to
  // 20.
  o["kkk15"] = binderLine(100 - r.hhsy[0] - r.hhsy[1] - r.hhsy[2], r.cem);
  o["kkk16"] = binderLine(r.hhsy[0], r.fly);
  o["kkk17"] = binderLine(r.hhsy[1], r.fly2);
  o["kkk171"] = binderLine(r.hhsy[2], r.fly3);
  // 10. binder volumes
  const double dens[] = {cementDensity, b.ccbij[1], b.ccbij[2], b.ccbij[3]};
  const double amounts[] = {r.cem, r.fly, r.fly2, r.fly3};
  QString ccv[4];
  for (int i = 0; i < 4; ++i) {
    // Mass over density gives the volume. A binder without a density prints "  0" and avoids a
    // division by zero.
    ccv[i] = dens[i] == 0 ? f(0, 3) : f(amounts[i] / dens[i], 3);
    o[QStringLiteral("CCV%1").arg(i + 1)] = ccv[i];
  }
  // Air is a percentage of a cubic metre, so times 10 turns it into litres: 4.5 becomes 45.0. With
  // 78, 28 and 161 for binders and water the deduction is 312, and (1000 - 312) x 54.5 % x 2.65
  // gives the 994 on the first aggregate line.
  const QString volumes = ccv[0] + "+" + ccv[1] + "+" + ccv[2] + "+" + ccv[3] + "+" + f(r.ddc1, 6) + " + " +
                          f(r.vvv * 10, 4, 1);
  // 11. aggregate lines; a kind without quantity has no line
  for (int i = 0; i < 4; ++i) {
    QString line;
    if (r.g[i] != 0)
      line = " { 1000 - ( " + volumes + ")} " + " x " + f(100 - r.dds1, 4, 1) + "% x " + f(b.ggbiju[i], 4, 2) + " x " +
             f(r.ccsy[i] * 100, 5, 1) + "% = " + f(r.g[i], 5) + QStringLiteral("  ㎏/㎥ ");
    // Stored even when empty, so KKK9 to KKK12 exist for each mix. ccsy is a fraction and is
    // multiplied by 100 above, while ssNpro in the sand lines is printed as a percentage already.
    o[QStringLiteral("KKK%1").arg(9 + i)] = line;
  }
  // The third sand line goes under kkk18, outside the KKK run. Sand lines are written for a zero
  // quantity too.
  const char* sandNames[] = {"KKK13", "KKK14", "kkk18"};
  for (int i = 0; i < 3; ++i)
    o[QString::fromLatin1(sandNames[i])] = " {1000-( " + volumes + " } " + " x " + f(r.dds1, 4, 1) + "% x " +
                                           f(sandDensity, 4, 2) + " x " + f(b.ssNpro[i], 5, 1) + "% = " + f(r.s[i], 5) +
                                           QStringLiteral("  ㎏/㎥ ");
  // 12. result texts
  o["CTW"] = f(r.wcp, 4, 1), o["CTS"] = f(r.pysa, 4, 1), o["CT"] = f(r.cem, 4), o["WT"] = f(r.bowat1, 4);
  o["WT1"] = f(r.bowat2, 4), o["TH"] = f(r.fly, 4), o["TN"] = f(r.fly2, 4), o["TN1"] = f(r.fly3, 4);
  o["DN"] = f(r.s[0], 4), o["DC"] = f(r.s[1], 4), o["DC1"] = f(r.s[2], 4);
  for (int i = 0; i < 4; ++i) o[QStringLiteral("D%1").arg(i + 2)] = f(r.g[i], 4);
  // Taken by plain index from admBatched, independently of the places found in step 13.
  o["WAD"] = f(r.admBatched[0], 4, 2), o["WAD1"] = f(r.admBatched[1], 4, 2);
  o["WAD2"] = f(r.admBatched[2], 4, 2), o["WAD3"] = f(r.admBatched[3], 4, 2);
  // 13. the first four admixtures in use
  int pos = 0;
  // Only a multiplier of 0 skips an admixture; one with a dose of 0 still takes a place.
  // Multipliers 0, 1, 1, 0, 1, 2 fill the places with AD2, AD3, AD5 and AD6, and later ones are
  // dropped.
  for (int k = 1; k <= 10 && pos < 4; ++k) {
    if (b.mmult[k - 1] == 0) continue;
    at[pos] = QStringLiteral("AD%1").arg(k);
    // The dose is a percentage of tcem, scaled by the multiplier and rounded to two decimals: 307
    // x 0.8 / 100 x 1 gives 2.46.
    ad[pos] = num::round(r.tcem * b.aadq[k - 1] / 100 * b.mmult[k - 1], 2);
    ++pos;
  }
  for (int i = 0; i < 4; ++i) {
    o[QStringLiteral("P_AT%1").arg(i + 1)] = at[i];
    o[QStringLiteral("P_AD%1").arg(i + 1)] = ad[i];
  }
  // 14. result row
  box("Text24", o["CTW"].toString());
  box("Text25", o["CTS"].toString());
  const char* gBoxes[] = {"Text1", "Text2", "Text3", "Text4"};
  for (int i = 0; i < 4; ++i) box(gBoxes[i], o[QStringLiteral("D%1").arg(i + 2)].toString());
  box("Text5", o["DN"].toString());
  box("Text6", o["DC"].toString());
  box("Text40", o["DC1"].toString());
  box("Text7", o["CT"].toString());
  box("Text8", o["TH"].toString());
  box("Text9", o["TN"].toString());
  box("Text41", o["TN1"].toString());
  box("Text10", o["WT"].toString());
  box("Text11", o["WT1"].toString());
  const char* adBoxes[] = {"Text12", "Text13", "Text14", "Text15"};
  // The amounts are held as numbers in results, so they are formatted here; an unused place shows
  // "0.00".
  for (int i = 0; i < 4; ++i) box(adBoxes[i], f(ad[i], 4, 2));
  return d;
}

}  // namespace mix
