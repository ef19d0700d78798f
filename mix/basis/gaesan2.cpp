/*
 * Turns one document's inputs into a preliminary mix. The designation gives a size and a design
 * strength, these two pick rows from the band tables, the rows lead to the required strength and
 * the W/C, and those to the corrected S/A and water and at last to the weights. A failed search
 * does not stop the pass but may add a row to the snapshot, so a second pass over the same
 * snapshot can give other values.
 */
#include "mix/basis/gaesan2.h"
#include "mix/basis/numbers.h"

#include <cmath>

#include "platform/num/num.h"

namespace basis {

using mix::Band;
using mix::DesignRow;

namespace {

using numbers::r;
using numbers::safeDiv;

// Outer blanks are ignored and the first match wins.
int findMix(const QList<MixRow>& mixes, const QString& code) {
  for (int i = 0; i < mixes.size(); ++i)
    if (mixes[i].code.trimmed() == code.trimmed()) return i;
  return -1;
}

// Searches by strength alone, whatever the size. The upper bound belongs to the next row: with
// bands 18 to 24 and 24 to 30, a strength of 24 gives the second.
int bandOnly(const QList<DesignRow>& rows, double fck) {
  for (int i = 0; i < rows.size(); ++i)
    if (rows[i]["IHGD"] <= fck && fck < rows[i]["MHGD"]) return i;
  return -1;
}

// The fallback after a failed search: a copy of the series' 25 mm row (its
// first row when none) under the mix's size, then the first row of the band.
DesignRow fallback(mix::DesignSnapshot& snap, Band b, double size, double fck, mix::DesignSink& sink) {
  QList<DesignRow>& rows = snap.rows(b);
  if (!rows.isEmpty()) {
    int src = 0;
    for (int i = 0; i < rows.size(); ++i)
      if (rows[i]["SIZE"] == 25) {
        src = i;
        break;
      }
    DesignRow copy = rows[src];
    copy.set("SIZE", size);
    rows.append(copy);
    sink.appended(b, copy, false);
  }
  // The copy stands last and keeps its source's strength band, so an earlier row of another size
  // can be the one returned.
  const int at = bandOnly(rows, fck);
  return at < 0 ? DesignRow{} : rows[at];
}

}  // namespace

Gaesan2Result gaesan2(mix::DesignSnapshot& snap, const Gaesan2Input& in, mix::DesignSink& sink) {
  Gaesan2Result o;
  const mix::Basics& bs = snap.basics;
  auto tell = [&](const QString& m) {
    o.messages << m;
    sink.log(m);
  };

  const int mixAt = findMix(in.mixes, in.sno);
  if (mixAt >= 0) {
    const MixRow& m = in.mixes[mixAt];
    o.gu = m.gmax + fmt(m.hcgd, 3) + fmt(m.slmp, 2);
  }
  const QList<DesignRow>& dew = snap.rows(Band::DEWCIP);
  const QList<DesignRow>& tew = snap.rows(Band::TEWCIP);
  if (!dew.isEmpty() && dew[0]["GUN"] == 1) o.formulaOption = 1;
  // Tested second, so the civil formula wins when both flags are set.
  if (!tew.isEmpty() && tew[0]["TOM"] == 1) o.formulaOption = 2;

  // designation
  o.type = in.type;
  if (o.type.trimmed().isEmpty() && !in.mixes.isEmpty()) {
    const MixRow& m = in.mixes[mixAt >= 0 ? mixAt : 0];
    o.type = buildDesignation(m.gmax, m.hcgd, m.slmp);
  }
  o.ggu = o.type.trimmed();
  // A size of exactly 10 does not start this walk, nor does it end one: sizes 8, 10 and 25 in turn
  // give the 25 row. When no row passes, the designation stays as it was.
  if (leadingSize(o.ggu) < 10) {
    for (int i = mixAt >= 0 ? mixAt : 0; i < in.mixes.size(); ++i) {
      const MixRow& m = in.mixes[i];
      const QString t = walkDesignation(m.gmax, m.hcgd, m.slmp);
      if (leadingSize(t) > 10) {
        o.type = t;
        o.ggu = t;
        break;
      }
    }
  }
  o.d = parseDesignation(o.ggu);
  const double size = o.d.size, fck = o.d.fck;
  const QString where = o.d.sizeText + QStringLiteral("mm골재-강도") + fmt(fck, 3);

  // The row is returned by value, since an append to the same list may move its rows.
  auto lookup = [&](Band b, const QString& msg) -> DesignRow {
    const QList<DesignRow>& rows = snap.rows(b);
    const int at = mix::findBand(rows, size, fck);
    if (at >= 0) return rows[at];
    if (!msg.isEmpty()) tell(msg);
    return fallback(snap, b, size, fck, sink);
  };

  const DesignRow mx = lookup(Band::MIXDATA, QStringLiteral("[S/A,물]에서") + where + QStringLiteral("의 DATA입력를 확인 하싶시요 "));
  o.ppwc = mx["PWC"], o.ppfm = mx["PFM"], o.ppsl = mx["PSL"], o.sssj = mx["SSJ"], o.sss = mx["SS"];
  o.mmfm = mx["MFM"], o.aair1 = mx["AIR1"], o.aair = mx["AIR"], o.mmul = mx["MUL"], o.jjan = mx["JAN"];
  o.nnc1 = mx["NC1"], o.nnc = mx["NC"], o.ssc1 = mx["SC1"], o.ssc = mx["SC"], o.kkc1 = mx["KC1"], o.kkc = mx["KC"];

  {
    // The surcharge factor is read after the first search only.
    const int at = mix::findBand(snap.rows(Band::BDGS), size, fck);
    o.hjs = at >= 0 ? snap.rows(Band::BDGS)[at]["HJGS"] : 0;
    if (at < 0) {
      tell(where + QStringLiteral("의 할증계수입력을 확인 하싶시요 "));
      // The row returned is dropped and the factor stays 0 for this pass; the copy serves a later
      // one.
      fallback(snap, Band::BDGS, size, fck, sink);
    }
  }
  const DesignRow fly = lookup(Band::FLY, where + QStringLiteral("의 C2,C3사용량을 확인 하싶시요 "));
  o.hhsy = {fly["FLYC2"], fly["FLYC3"], fly["FLYC4"]};

  // The flag stands in the table's first row. Unless it is 1, that row's coefficients are taken
  // without a search. A failed search here goes to the strength band without a message or a copy.
  auto flagged = [&](Band b, const char* flag) -> std::pair<double, DesignRow> {
    const QList<DesignRow>& rows = snap.rows(b);
    if (rows.isEmpty()) return {0, DesignRow{}};
    const double f = rows[0][QString::fromLatin1(flag)];
    if (f != 1) return {f, rows[0]};
    const int at = mix::findBand(rows, size, fck);
    if (at >= 0) return {f, rows[at]};
    const int band = bandOnly(rows, fck);
    return {f, band < 0 ? DesignRow{} : rows[band]};
  };
  {
    const auto [f, row] = flagged(Band::DEWCIP, "GUN");
    o.ggun = f, o.bbmo = row["AA"], o.bbja = row["BB"], o.kkgd1 = row["CC"];
  }
  {
    const auto [f, row] = flagged(Band::TEWCIP, "TOM");
    o.ttom = f, o.bunja = row["AA"], o.bunmo = row["BB"];
  }
  // Zero coefficients in either table are enough to get here, whichever flag is set.
  if ((o.ggun == 0 && o.ttom == 0) || (o.bunja == 0 && o.bunmo == 0) || (o.bbmo == 0 && o.bbja == 0 && o.kkgd1 == 0)) {
    tell(where + QStringLiteral("의 W/C비 공식을 확인 하싶시요 "));
    QList<DesignRow>& rows = snap.rows(Band::DEWCIP);
    if (!rows.isEmpty()) rows[0].set("GUN", 1);
    o.gunForced = true;
    o.ggun = 1;
    const DesignRow row = lookup(Band::DEWCIP, QString());
    // Each coefficient takes its default on its own, so a row with one zero keeps its other two
    // values.
    o.bbmo = row["AA"] == 0 ? 0.34 : row["AA"];
    o.bbja = row["BB"] == 0 ? 0.61 : row["BB"];
    o.kkgd1 = row["CC"] == 0 ? 320 : row["CC"];
  }
  // The formula solved for strength at the W/C in chwc. It must stay ahead of the replacement of
  // the coefficients below, as it uses those of the tables: 0.61, 0.34 and 32 at 50 % give (1.22 -
  // 0.34) * 32 = 28.16.
  o.mm = o.ttom == 1 ? safeDiv(o.bunmo * 100, in.chwc) - o.bunja : (safeDiv(o.bbja, in.chwc) * 100 - o.bbmo) * o.kkgd1;

  o.sso = lookup(Band::DESLW2, where + QStringLiteral("의 SLUMP보정을 확인 하싶시요 "))["AA"];
  const DesignRow te = lookup(Band::TESLW2, where + QStringLiteral("의 G1,G2,G3,G4 사용량을 확인 하싶시요 "));
  o.ccsy = {te["AA"] / 100, te["BB"] / 100, te["CC"] / 100, te["DD"] / 100};
  // BB is a percentage of air, taken out of the volume below. AA goes to one of three fields by
  // size, and the other two stay 0: 25 mm fills aair25.
  const DesignRow de = lookup(Band::DEAIRON, where + QStringLiteral("의 공기량 보정을 확인 하싶시요 "));
  o.vvv = de["BB"];
  (size <= 20 ? o.aair19 : size < 40 ? o.aair25 : o.aair40) = de["AA"];
  o.aaod = lookup(Band::TEAIRON, where + QStringLiteral("의 온도보정을 확인 하싶시요 "))["AA"];

  o.fcr = requiredStrength(fck, in.pjpc, o.hjs, o.aaod, StrengthFactors{snap.ft1, snap.ft2, snap.ft3});
  const double fcr = o.fcr.fcr;
  // The names cross here: coef.a and coef.b go to bunja and bunmo, while coef.bunja and coef.bunmo
  // go to bbja and bbmo. A zero in the document replaces the table's value too; kkgd1 stays the
  // table's.
  if (o.ttom == 1) {
    o.bunja = in.coef.a, o.bunmo = in.coef.b;
  } else {
    o.bbja = in.coef.bunja, o.bbmo = in.coef.bunmo;
  }
  if (o.ggun == 1) {
    o.wcp = buildingWc(o.bbja, o.bbmo, o.kkgd1, fcr);
    o.twcp = 0;
  }
  // Runs after the building formula and overwrites its W/C when both flags are 1.
  if (o.ttom == 1) {
    o.wcp = civilWc(in.coef.a, in.coef.b, fcr);
    o.twcp = o.wcp;
  }

  CorrectionInput ci;
  ci.size = size, ci.slump = o.d.slump, ci.sso = o.sso, ci.ppsl = o.ppsl;
  ci.ssfm = bs.ssfm, ci.ppfm = o.ppfm, ci.mmfm = o.mmfm, ci.sssj = o.sssj, ci.wcp = o.wcp, ci.ppwc = o.ppwc;
  ci.mmul = o.mmul, ci.aair1 = o.aair1, ci.aair = o.aair, ci.aair19 = o.aair19, ci.aair25 = o.aair25;
  ci.aair40 = o.aair40, ci.nnc1 = o.nnc1, ci.kkc1 = o.kkc1, ci.ssc1 = o.ssc1, ci.nnc = o.nnc, ci.kkc = o.kkc;
  ci.ssc = o.ssc, ci.sss = o.sss, ci.jjan = o.jjan, ci.psa = in.gisa, ci.pwa = in.giwa;
  o.cor = corrections(ci);

  // preliminary mix
  const double pywa = o.cor.pywa;
  // The W/C is a percentage: 180 of water at 50 % needs 180 / 50 * 100 = 360 of binder.
  o.b = r(safeDiv(pywa, o.wcp) * 100, 0);
  for (int i = 0; i < 3; ++i) o.c[i] = r(o.b * o.hhsy[i] / 100, 0);
  // Cement is what the three other binders leave, so the four add up to b.
  o.cem = o.b - o.c[0] - o.c[1] - o.c[2];
  for (int i = 0; i < 3; ++i) {
    o.admBatched[i] = r(o.b * bs.aadq[i] / 100 * bs.mmult[i], 2);
    o.admUndiluted[i] = r(o.b * bs.aadq[i] / 100, 2);
  }
  o.ssbiju = bs.ssbiju, o.ccbij = bs.ccbij[0];
  // The default goes into the result and not into the basics, so each pass over such a series
  // tells it again.
  if (o.ssbiju == 0) {
    tell(QStringLiteral(" 모래합성밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!! "));
    o.ssbiju = 2.65;
  }
  if (o.ccbij == 0) {
    tell(QStringLiteral(" 시멘트밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!! "));
    o.ccbij = 3.15;
  }
  const std::array<double, 4> binders = {o.cem, o.c[0], o.c[1], o.c[2]};
  const std::array<double, 4> dens = {o.ccbij, bs.ccbij[1], bs.ccbij[2], bs.ccbij[3]};
  // Litres left for aggregate in a cubic metre; one percent of air is 10 litres, so 4.5 % takes
  // 45.
  double v = 1000 - o.vvv * 10 - pywa;
  for (int i = 0; i < 4; ++i) v -= safeDiv(binders[i], dens[i]);
  o.volume = v;
  const double t = r(v * o.cor.pysa * o.ssbiju / 100, 3);
  for (int i = 0; i < 3; ++i) o.s[i] = t * bs.ssNpro[i] / 100;
  int kind = -1;
  for (int i = 0; i < 4; ++i)
    if (bs.ggjong[i] == size) {
      kind = i;
      break;
    }
  if (kind < 0) {
    // Nothing of another document is carried into this pass.
    tell(o.d.sizeText + QStringLiteral("mm에 대한 밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!! "));
    // Binder and sand are already filled in by now; the coarse aggregate, the total and the two
    // waters stay 0.
    o.endedEarly = true;
    return o;
  }
  o.gbiju = bs.ggbiju[kind];
  // Coarse aggregate fills the share of the volume that S/A leaves to it.
  o.g = r(v * (100 - o.cor.pysa) * o.gbiju / 100, 0);
  for (int i = 0; i < 4; ++i) o.gN[i] = r(o.g * o.ccsy[i], 0);
  o.utw1 = o.s[0] + o.s[1] + o.s[2] + o.gN[0] + o.gN[1] + o.gN[2] + o.gN[3] + o.b + pywa;
  if (mixAt >= 0) {
    o.wwater1 = in.mixes[mixAt].water;
    o.wwater2 = in.mixes[mixAt].water2;
  }
  return o;
}

}  // namespace basis
