/*
 * Computes a concrete mix from a design snapshot, a requested size, strength and slump, and the
 * rules of one of three variants. calculate builds a Calc, whose run looks up the band rows, then
 * derives in turn the target strength, W/C, S/A and unit water, and finally binders and
 * aggregates; each stage reads what the earlier ones left in the shared MixResult. A band that is
 * missing is filled in by appending a row to the caller's snapshot and passing it to the
 * DesignSink, so later lookups can find it. Current replaces unusable values with fixed defaults
 * and raises flag, while the other variants follow their own fallbacks.
 */
#include "mix/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/num/num.h"

namespace mix {

namespace {

using num::round;

QString s51(double x) { return num::str(x, 5, 1); }

// A quotient whose divisor is 0 is 0: nothing infinite reaches a table.
double ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// Holds references to the caller's snapshot, input and sink, so it must not outlive the call to
// calculate. size is the number parsed from in.ggm and is set at the start of run, before a band
// can be looked up.
struct Calc {
  DesignSnapshot& snap;
  const MixInput& in;
  DesignSink& sink;
  const VariantInput& var;
  MixResult r;
  double size = 0;

  bool current() const { return var.variant == Variant::Current; }
  bool given() const { return var.variant == Variant::Given; }

  QString d() const { return in.ggm + QStringLiteral("mm 강도") + s51(in.hc); }
  QString k() const {
    return in.ggm + QStringLiteral("-") + s51(in.hc) + QStringLiteral("-") + num::str(in.sslmp, 3);
  }
  QString strength3() const { return num::str(in.hc, 3); }

  void missingLine(Band b) {
    const QString S = snap.series;
    if (b == Band::FLY) {
      sink.log(S + QStringLiteral("번 혼화재(FLYASH)데이타에") + in.ggm + QStringLiteral("mm") + s51(0) +
               QStringLiteral("~") + s51(0) + QStringLiteral("사이 데이타 없음(") + k() + QStringLiteral(")"));
      // FLY returns early with its own wording, which is why its entry in the table below is
      // empty. That table is indexed by the Band value and must keep the enum's order.
      return;
    }
    static const char* const begins[] = {"번 설계기본데이타(S/A,물 입력)에", "번 변동계수 데이타에", "",
                                         "번 건축공식 데이타에",            "번 토목공식 데이타에", "번 슬럼프보정 데이타에",
                                         "번 G1,G2,G3 사용량 데이타에",     "번 공기량데이타에",    "번 온도보정 데이타에"};
    sink.log(S + QString::fromUtf8(begins[int(b)]) + d() + QStringLiteral("에 해당하는 데이타 없음(") + k() +
             QStringLiteral(")"));
  }

  void screenMissing(Band b) {
    if (b == Band::MIXDATA) {
      r.screenLines << QStringLiteral(" [S/A,물]에서") + in.ggm + QStringLiteral("골재-강도") + strength3() +
                           QStringLiteral("의 DATA입력를 확인 하싶시요 ");
      return;
    }
    const char* tail = nullptr;
    switch (b) {
      case Band::BDGS: tail = "할증계수입력을 확인 하싶시요 "; break;
      case Band::FLY: tail = "C2,C3사용량을 확인 하싶시요 "; break;
      case Band::DESLW2: tail = "SLUMP보정을 확인 하싶시요 "; break;
      case Band::DEAIRON: tail = "공기량 보정을 확인 하싶시요 "; break;
      case Band::TEAIRON: tail = "온도보정을 확인 하싶시요 "; break;
      default: return;  // DEWCIP and TEWCIP are completed without a line; TESLW2 has its own
    }
    r.screenLines << strengthLine(QString::fromUtf8(tail));
  }
  QString strengthLine(const QString& tail) const {
    return QStringLiteral(" ") + in.ggm + QStringLiteral("골재-강도") + strength3() + QStringLiteral("의 ") + tail;
  }

  // The row the missing-row rule appends, seeded from the series' first 25 mm
  // row (else its first row, else zeros).
  DesignRow copiedRow(Band b) const {
    // Fields other than the three set at the end are carried over: for size 40, a 25 mm row with
    // AA 1.5 gives a row for 40 mm, strengths 0 up to 50, still with AA 1.5.
    const QList<DesignRow>& rows = snap.rows(b);
    DesignRow row;
    auto at25 = std::find_if(rows.begin(), rows.end(), [](const DesignRow& x) { return x["SIZE"] == 25; });
    if (at25 != rows.end())
      row = *at25;
    else if (!rows.isEmpty())
      row = rows.first();
    row.set("SIZE", size);
    row.set("IHGD", 0);
    row.set("MHGD", 50);
    return row;
  }

  // An earlier run's appended row for this size (band 0 to 50): a strength of
  // 50 or more never falls in it, and appending it again would only pile up rows.
  int earlierAppended(Band b) const {
    const QList<DesignRow>& rows = snap.rows(b);
    for (int i = 0; i < rows.size(); ++i)
      if (rows[i]["SIZE"] == size && rows[i]["IHGD"] == 0 && rows[i]["MHGD"] == 50) return i;
    return -1;
  }

  // The snapshot comes first so the running calculation can use the row whatever the sink does
  // with it. The longer list also makes bandAt drop its remembered misses.
  void append(Band b, const DesignRow& row, bool commit) {
    snap.rows(b).push_back(row);
    sink.appended(b, row, commit);
  }

  // The band row of table b, completed by the missing-row rule when absent.
  DesignRow band(Band b) {
    // Returns a copy, so rows appended later cannot change or invalidate what the caller holds. In
    // Current a miss raises flag and logs a line even when a row from an earlier run is then
    // reused; the variants take their own path without either.
    QList<DesignRow>& rows = snap.rows(b);
    const int at = snap.bandAt(b, size, in.hc);
    if (at >= 0) return rows[at];
    if (!current()) return variantMissing(b);
    r.flag = 1;
    missingLine(b);
    const int earlier = earlierAppended(b);
    if (b == Band::MIXDATA) {
      if (earlier >= 0) return rows[earlier];
      DesignRow zero;
      zero.set("SIZE", size);
      zero.set("IHGD", 0);
      zero.set("MHGD", 50);
      // Four zero rows are added and committed at once, unlike the other tables, whose single row
      // is left uncommitted. The zeros then reach the guards in sandAndWater, which put in a base
      // S/A of 49 and water of 188.
      for (int i = 0; i < 4; ++i) append(b, zero, true);
      return zero;
    }
    if (earlier >= 0) return rows[earlier];
    DesignRow row;
    if (b == Band::DEWCIP || b == Band::TEWCIP) {
      row.set("SIZE", size);
      row.set("IHGD", 0);
      row.set("MHGD", 50);
      row.set("AA", b == Band::DEWCIP ? 0.34 : -10);
      row.set("BB", b == Band::DEWCIP ? 0.61 : 10);
      if (b == Band::DEWCIP) row.set("CC", 32);
    } else {
      row = copiedRow(b);
    }
    append(b, row, false);
    return row;
  }

  // gaesan11 / gaesan2: a copy of the 25 mm row, committed, then the first
  // row whose band holds the strength whatever its size.
  DesignRow variantMissing(Band b) {
    // The row returned need not be the one just appended. For 40 mm at strength 24, an existing 25
    // mm row covering 18 to 27 comes earlier in the list and wins. When no band holds the
    // strength, an empty row is returned and its fields count as zero.
    if (given()) screenMissing(b);
    append(b, copiedRow(b), true);
    const QList<DesignRow>& rows = snap.rows(b);
    for (const DesignRow& x : rows)
      if (x["IHGD"] <= in.hc && in.hc < x["MHGD"]) return x;
    return {};
  }

  // Reads a table-wide switch from the first row regardless of size and strength; an empty table
  // gives 0, which means the formula is off.
  double firstOf(Band b, const char* field) const {
    const QList<DesignRow>& rows = snap.rows(b);
    return rows.isEmpty() ? 0.0 : rows.first()[QString::fromLatin1(field)];
  }

  void run();
  void strength();
  void waterCement();
  void waterCementVariant();
  void sandAndWater();
  void bindersAndAggregates();
};

void Calc::run() {
  size = num::val(in.ggm);
  r.flag = 0;
  // 2. base values of the band
  {
    const DesignRow m = band(Band::MIXDATA);
    r.ppwc = m["PWC"], r.ppfm = m["PFM"], r.ppsl = m["PSL"], r.sssj = m["SSJ"], r.sss = m["SS"];
    r.mmfm = m["MFM"], r.aair1 = m["AIR1"], r.aair = m["AIR"], r.mmul = m["MUL"], r.jjan = m["JAN"];
    r.nnc1 = m["NC1"], r.nnc = m["NC"], r.ssc1 = m["SC1"], r.ssc = m["SC"], r.kkc1 = m["KC1"], r.kkc = m["KC"];
    r.ppsa = r.psa = m["PSA"];
    r.ppwa = r.pwa = m["PWA"];
    // Given brings its own base S/A and water. ppsa still keeps the band's S/A, while both water
    // values are replaced.
    if (given()) {
      r.psa = var.baseSa;
      r.pwa = r.ppwa = var.baseWater;
    }
  }
  // 3. strength margin
  {
    const DesignRow x = band(Band::BDGS);
    r.hjs = x["HJGS"];
    r.hhvgs = current() ? x["HVGS"] : x["HJGS"];
  }
  // 4. replacing binders
  {
    const DesignRow x = band(Band::FLY);
    r.hhsy = {x["FLYC2"], x["FLYC3"], x["FLYC4"]};
  }
  // 5, 6. formula switches and constants
  r.ggun = firstOf(Band::DEWCIP, "GUN");
  // The constants are looked up just when the switch is on, so a table whose formula is not used
  // gets no missing row and no problem line.
  if (r.ggun == 1) {
    const DesignRow x = band(Band::DEWCIP);
    r.bbmo = x["AA"], r.bbja = x["BB"], r.kkgd1 = x["CC"];
  }
  r.ttom = firstOf(Band::TEWCIP, "TOM");
  if (r.ttom == 1) {
    const DesignRow x = band(Band::TEWCIP);
    r.bunja = r.bbjat = x["AA"];
    r.bunmo = r.bbmot = x["BB"];
  }
  // The variants need a usable W/C formula and fall back to the DEWCIP one. Given does so when a
  // single constant is zero, PerSeries when they all are, and both when neither switch is on. ttom
  // is not cleared, so a TEWCIP formula that is switched on still has the last word in
  // waterCementVariant.
  if (!current()) {
    const bool none = r.ggun != 1 && r.ttom != 1;
    const bool zeros = given() ? (r.bunja == 0 || r.bunmo == 0 || r.bbmo == 0 || r.bbja == 0 || r.kkgd1 == 0)
                               : (r.bunja == 0 && r.bunmo == 0 && r.bbmo == 0 && r.bbja == 0 && r.kkgd1 == 0);
    if (none || zeros) {
      if (given()) r.screenLines << strengthLine(QStringLiteral("W/C비 공식을 확인 하싶시요 "));
      r.gunForced = !given();
      r.ggun = 1;
      const DesignRow x = band(Band::DEWCIP);
      r.bbmo = x["AA"] == 0 ? 0.34 : x["AA"];
      r.bbja = x["BB"] == 0 ? 0.61 : x["BB"];
      r.kkgd1 = x["CC"] == 0 ? 320 : x["CC"];
    }
  }
  // 7. slump offset
  r.sso = band(Band::DESLW2)["AA"];
  // 8. coarse split
  {
    const DesignRow x = band(Band::TESLW2);
    // The table holds percentages; the fractions are multiplied by the total coarse mass at the
    // end, so 60 becomes 0.6.
    r.ccsy = {x["AA"] / 100, x["BB"] / 100, x["CC"] / 100, x["DD"] / 100};
    if (given()) r.screenLines << strengthLine(QStringLiteral("G1,G2,G3,G4 사용량을 확인 하싶시요 "));
  }
  // 9. air
  {
    const DesignRow x = band(Band::DEAIRON);
    r.vvv = x["BB"];
    const double aa = x["AA"];
    // Fills one of three size classes: 20 and below, between 20 and 40, and 40 upwards. A 25 mm
    // mix sets aair25. Current later adds the three together to get the class value back.
    if (size <= 20)
      r.aair19 = aa;
    else if (size < 40)
      r.aair25 = aa;
    else
      r.aair40 = aa;
  }
  // 10. temperature
  r.aaod = band(Band::TEAIRON)["AA"];
  // The order is fixed from here: W/C needs bgado, the S/A and water corrections need wcp, and the
  // binder amount needs both pywa and wcp.
  strength();
  if (current())
    waterCement();
  else
    waterCementVariant();
  sandAndWater();
  bindersAndAggregates();
}

void Calc::strength() {
  const double fck = in.hc, s = r.hhvgs, t = r.aaod;
  if (!current()) {
    // The larger of two margins counts. With fck 24, s 2.4 and t 0 they are 27.2 and 26.1, so 27.2
    // is used; at s 4 they are 29.4 and 29.8, and the second takes over.
    r.bgado = std::max(round(fck + 1.34 * s + t, 1), round((fck - 3.5) + 2.33 * s + t, 1));
    return;
  }
  r.bgado = round(fck * r.hjs + t, 1);
  // With a positive deviation the factor result above is replaced. Both candidates are turned into
  // one-decimal text and read back, so bgado equals exactly the figure shown in ss1 or ss2.
  // Without it, strength 24 and factor 1.15 give 27.6 at t 0.
  if (s > 0) {
    r.ss1 = s51(fck + s * snap.ft1 + t);
    r.ss2 = s51((fck - snap.ft2) + s * snap.ft3 + t);
    r.bgado = std::max(num::val(r.ss1), num::val(r.ss2));
    r.ms = s51(r.bgado);
  }
}

void Calc::waterCement() {
  const QString S = snap.series;
  r.wcp = 0;
  if (r.ggun == 1) {
    if (r.kkgd1 == 0 || r.bbmo == 0) {
      r.flag = 1;
      sink.log(S + QStringLiteral("번 건축공식") + d() + QStringLiteral("에 해당하는  시멘트강도 또는 분모값 없음(") + k() +
               QStringLiteral(")"));
    } else {
      // With bbja 0.61, bbmo 0.34, kkgd1 320 and bgado 240 this is 0.61 / (0.75 + 0.34), or 56.0
      // percent. The test above has already excluded kkgd1 0, which ratio does not cover because
      // it is an inner division.
      r.gwcp = round(ratio(r.bbja, r.bgado / r.kkgd1 + r.bbmo) * 100, 1);
      r.twcp = 0;
      r.wcp = r.gwcp;
    }
  }
  // Runs second, so it replaces the first formula's W/C when both are on; if its own constants are
  // unusable, the earlier value stays. With bunmo 215, bunja 190 and bgado 240 the result is 50.0.
  if (r.ttom == 1) {
    if (r.bgado == 0 || r.bunja == 0) {
      r.flag = 1;
      sink.log(S + QStringLiteral("번 토목공식") + d() + QStringLiteral("에 해당하는  할증계수 또는 A/B값 없음(") + k() +
               QStringLiteral(")"));
    } else {
      r.twcp = round(ratio(r.bunmo, r.bgado + r.bunja) * 100, 1);
      r.gwcp = 0;
      r.wcp = r.twcp;
    }
  }
  if (r.wcp == 0) {
    r.flag = 1;
    sink.log(S + QStringLiteral("번 ") + d() + QStringLiteral("에 해당하는  WC비가 0임(WC비 60%로 임의설정함)!(") + k() +
             QStringLiteral(")"));
    // Keeps the binder step from working with a W/C of 0, through which ratio would turn the whole
    // binder amount into 0.
    r.wcp = 60;
  }
}

// Has no checks, problem lines or default of 60: a zero divisor gives 0 through ratio, and a W/C
// of 0 then leads to a binder total of 0.
void Calc::waterCementVariant() {
  r.wcp = 0;
  if (r.ggun == 1) {
    r.gwcp = round(ratio(r.bbja, ratio(r.bgado, r.kkgd1) + r.bbmo) * 100, 1);
    r.wcp = r.gwcp;
  }
  if (r.ttom == 1) {
    r.twcp = round(ratio(r.bunmo, r.bgado + r.bunja) * 100, 1);
    r.gwcp = 0;
    r.wcp = r.twcp;
  }
}

void Calc::sandAndWater() {
  const Basics& b = snap.basics;
  // How far the wanted slump, with its table offset, lies from the band's base slump: 12 + 0 - 8
  // gives 4.
  const double slump = in.sslmp + r.sso - r.ppsl;
  // 13. WCSA
  const DesignRow& w = snap.wcsa;
  if (!given()) r.ssa1 = w["SA1"], r.wwa1 = w["WA1"], r.slsa = w["SLSA"];
  // 14. S/A corrections; the air value is the class value step 9 set.
  r.safm = round((b.ssfm - r.ppfm) / 0.1 * r.mmfm, 1);
  // mmul is the S/A change for 5 points of W/C: 55 against a base of 50 with mmul 1 adds 1.0.
  r.sawc = round((r.wcp - r.ppwc) / 5 * r.mmul, 1);
  double a = 0;
  if (current()) {
    r.sasl = round(slump / 10 * r.sssj, 1);
    r.sslsa = round(slump * r.slsa, 1);
    a = r.aair19 + r.aair25 + r.aair40;
    r.saar = round(-r.aair1 * a, 2);
  } else {
    if (size == 25 || r.ccsy[0] * 100 == 100)
      a = r.aair25;
    else if (size == 40)
      a = r.aair40;
    else
      a = r.aair19;
    r.sasl = given() ? round(slump * r.sssj, 1) : 0;
    r.sslsa = given() ? 0 : slump * r.slsa;
    r.saar = given() ? round(-r.aair1 * a, 1) : round(-r.aair1 * a, 2);
  }
  r.prsair = a;
  r.sagi = r.nnc1 + r.kkc1 + r.ssc1;
  // 15, 16. S/A of the mix
  if (current() && r.psa == 0) {
    // Set before the sum below, so the corrections apply to 49. ppsa is left as the band gave it.
    r.psa = 49;
    r.flag = 1;
  }
  r.pysa = r.dds1 = round(r.psa + r.sasl + r.sawc + r.safm + r.saar + r.sagi + r.sslsa, 1);
  // 17. water corrections, on the base water as the band gives it
  r.wasl = current() ? round(slump / 10 * r.sss / 100 * r.pwa, 1) : round(slump * r.sss / 100 * r.pwa, 1);
  // Uses pwa before the default of 188 is put in, so with a base water of 0 the slump and air
  // corrections are 0 too. Moving the guard up would change the result.
  r.waar = round(-a * r.aair / 100 * r.pwa, 1);
  r.prwair = a;
  // PerSeries takes the effect of the changed S/A on water from the WCSA table instead, through
  // wcWa below.
  r.wasa = var.variant == Variant::PerSeries ? 0 : round((r.pysa - r.psa) * r.jjan, 1);
  r.wagi = r.nnc + r.kkc + r.ssc;
  if (current()) {
    r.wcWa = r.wwa1 * (r.pysa - r.psa) / (r.ssa1 == 0 ? 1 : r.ssa1);
  } else if (!given()) {
    // WCSA has two pairs of rates, split at WC1. Below it the difference is taken the other way
    // round: with rate 1.5 per 1 and an S/A raised by 2, the correction is 3 at or above WC1 and
    // -3 under it.
    if (r.wcp >= w["WC1"])
      r.wcWa = ratio(w["WA1"] * (r.pysa - r.psa), w["SA1"]);
    else
      r.wcWa = ratio(w["WA2"] * (r.psa - r.pysa), w["SA2"]);
  }
  // 18, 19. unit water
  if (current() && r.pwa == 0) {
    r.pwa = 188;
    r.flag = 1;
  }
  r.pywa = r.ddc1 = round(r.pwa + r.wasl + r.waar + r.wasa + r.wagi + r.wcWa, 0);
}

void Calc::bindersAndAggregates() {
  const Basics& b = snap.basics;
  // 20. W/C guard
  if (current() && r.wcp <= 0) r.wcp = 50;
  // 21. binder
  r.tcem = round(ratio(r.pywa, r.wcp) * 100, 0);
  double* const flys[] = {&r.fly, &r.fly2, &r.fly3};
  // Given cuts the fraction off where the others round: 12.2 percent of 350 is 42.7, so 42 or 43.
  for (int i = 0; i < 3; ++i)
    *flys[i] = given() ? num::intPart(r.tcem * r.hhsy[i] / 100) : round(r.tcem * r.hhsy[i] / 100, 0);
  // Taken as the remainder so that the four binders always add up to tcem despite the rounding
  // above.
  r.cem = r.tcem - r.fly - r.fly2 - r.fly3;
  // 22, 23. admixtures and the water they bring
  double diluted = 0;
  for (int i = 0; i < 10; ++i) {
    r.admBatched[i] = round(r.tcem * b.aadq[i] / 100 * b.mmult[i], 2);
    r.admUndiluted[i] = round(r.tcem * b.aadq[i] / 100, 2);
    diluted += r.admBatched[i] * (b.mmult[i] - 1);
  }
  r.bowat = r.pywa - diluted;
  r.bowat2 = round(r.bowat * b.ww2 / 100, 0);
  // Also a remainder, which keeps the two waters equal to bowat after bowat2 has been rounded.
  r.bowat1 = r.bowat - r.bowat2;
  // 24. densities and binder volumes
  double sandDensity = b.ssbiju, cementDensity = b.ccbij[0];
  if (given() && sandDensity == 0)
    r.screenLines << QStringLiteral(" 모래합성밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!");
  if (given() && cementDensity == 0)
    r.screenLines << QStringLiteral(" 시멘트밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!");
  // The defaults come after the screen lines, which must still see the zero, and they stay local,
  // so the snapshot's basics are not changed. The other binders have no default; with density 0
  // their volume is 0.
  if (sandDensity == 0) sandDensity = 2.65;
  if (cementDensity == 0) cementDensity = 3.15;
  const double densities[] = {cementDensity, b.ccbij[1], b.ccbij[2], b.ccbij[3]};
  const double binders[] = {r.cem, r.fly, r.fly2, r.fly3};
  for (int i = 0; i < 4; ++i) {
    r.cv[i] = ratio(binders[i], densities[i]);
    if (var.variant == Variant::PerSeries)
      r.ccv[i] = densities[i] == 0 ? num::str(0, 9)
                                   : num::str(binders[i], 4) + QStringLiteral("/") + num::str(densities[i], 4, 2);
  }
  // 25. aggregate volume
  r.volume = 1000 - r.vvv * 10 - r.pywa - r.cv[0] - r.cv[1] - r.cv[2] - r.cv[3];
  if (current() && r.volume < 0) {
    r.volume = 650;
    r.flag = 1;
  }
  // 26. sands
  if (!current() || b.yyj == 2) {
    // Total sand by the combined density, divided by percentage afterwards. The other branch
    // weighs each sand by its own density instead.
    r.ts = round(r.volume * r.pysa * sandDensity / 100, 3);
    for (int i = 0; i < 3; ++i) r.s[i] = r.ts * b.ssNpro[i] / 100;
  } else {
    for (int i = 0; i < 3; ++i) r.s[i] = round(r.volume * r.pysa / 100 * b.ssNpro[i] / 100 * b.ssbijuN[i], 3);
  }
  if (current())
    for (double& x : r.s)
      if (x < 0) {
        x = 0;
        r.flag = 1;
      }
  // 27. S/A guard
  if (current() && r.pysa > 100) {
    r.flag = 1;
    r.pysa = 50;
  }
  // 28. coarse aggregate, by the density of the first kind of the mix's size
  r.tg = r.volume * (100 - r.pysa);
  // The first kind with exactly the mix's size decides, even if a later entry repeats that size.
  int kind = -1;
  for (int i = 0; i < 4 && kind < 0; ++i)
    if (b.ggjong[i] == size) kind = i;
  if (kind < 0) {
    if (!current()) {
      if (given())
        r.screenLines << in.ggm + QStringLiteral(" mm 에 대한 밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!");
      // Without a density the variants stop here, so the coarse amounts, unit mass and designation
      // are not computed. written tells the caller that the result is incomplete.
      r.written = false;
      return;
    }
    r.gbiju = 2.65;
    r.flag = 1;
  } else {
    r.gbiju = b.ggbiju[kind];
  }
  // tg still carries S/A as a percentage, hence the division by 100: 668.9 * 52 * 2.65 / 100 gives
  // 922.
  r.gtotal = round(r.tg * r.gbiju / 100, 0);
  // 29. split
  for (int i = 0; i < 4; ++i) {
    // Each share is rounded by itself, so the four need not add up to gtotal: 921 split in halves
    // gives 461 twice.
    r.g[i] = round(r.gtotal * r.ccsy[i], 0);
    if (current() && r.g[i] < 0) {
      r.g[i] = 0;
      r.flag = 1;
    }
  }
  // 30. unit mass
  r.utw1 = r.s[0] + r.s[1] + r.s[2] + r.g[0] + r.g[1] + r.g[2] + r.g[3] + r.cem + r.fly + r.fly2 + r.fly3 + r.pywa;
  // 31. designation
  if (current())
    r.ttype = designation(in.ggm, in.hc, in.sslmp);
  else if (given() && num::val(snap.series) == 0 && !snap.series.trimmed().isEmpty())
    r.ttype = in.ggm + QStringLiteral("-") + num::str(in.hc, 4, 2) + QStringLiteral("-") + num::str(in.sslmp, 4, 2);
  else
    r.ttype = in.ggm + QStringLiteral("-") + num::str(in.hc, 3) + QStringLiteral("-") + num::str(in.sslmp, 2);
}

}  // namespace

QString bandTable(Band b) {
  static const char* const names[] = {"MIXDATA", "BDGS",   "FLY",     "DEWCIP", "TEWCIP",
                                      "DESLW2",  "TESLW2", "DEAIRON", "TEAIRON"};
  return QString::fromLatin1(names[int(b)]);
}

// Remembers answers per table, misses included, so repeated lookups do not scan the rows again.
// Hits survive a change in row count because rows are appended at the end and the first match
// stays first. Rows edited in place leave the count unchanged and go unnoticed, so forgetBands
// must be called after such a change.
int DesignSnapshot::bandAt(Band b, double size, double fck) const {
  const QList<DesignRow>& list = rows(b);
  BandMemo& m = memo_[size_t(b)];
  if (m.rows != list.size()) {
    // Rows appended since: a miss may now be found, a hit stays the first.
    QList<Found> kept;
    for (const Found& f : m.found)
      if (f.at >= 0) kept << f;
    m.found = kept;
    m.rows = list.size();
  }
  for (const Found& f : m.found)
    if (f.size == size && f.fck == fck) return f.at;
  const int at = findBand(list, size, fck);
  m.found << Found{size, fck, at};
  return at;
}

void DesignSnapshot::forgetBands() const {
  for (BandMemo& m : memo_) m = BandMemo{};
}

// The band includes its lower limit and excludes its upper one: with rows 18 to 27 and 27 to 35,
// strength 27 belongs to the second. Returns -1 when nothing fits.
int findBand(const QList<DesignRow>& rows, double size, double fck) {
  for (int i = 0; i < rows.size(); ++i) {
    const DesignRow& x = rows[i];
    if (x["SIZE"] == size && x["IHGD"] <= fck && fck < x["MHGD"]) return i;
  }
  return -1;
}

QString designation(const QString& ggm, double fck, double slump) {
  return ggm + QStringLiteral("-") + num::str(fck, 4, 2) + QStringLiteral("-") + num::str(slump, 3);
}

QString progressDesignation(const QString& ggm, double fck, double slump) {
  QString sl = num::str(slump, 3);
  // Fills the padding with zeros, so a slump of 8 reads 008.
  sl.replace(QLatin1Char(' '), QLatin1Char('0'));
  return ggm + QStringLiteral("-") + num::str(fck, 4, 1) + QStringLiteral("-") + sl;
}

// The snapshot is not const because missing band rows are added to it; reusing it for the next mix
// lets that mix find them.
MixResult calculate(DesignSnapshot& snap, const MixInput& in, DesignSink& sink, const VariantInput& v) {
  Calc c{snap, in, sink, v, {}};
  c.run();
  return c.r;
}

MixResult gaesan1(DesignSnapshot& snap, const MixInput& in, DesignSink& sink) {
  return calculate(snap, in, sink, VariantInput{});
}

}  // namespace mix
