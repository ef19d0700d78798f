/*
 * Computes a concrete mix design over the rows of the current document: required strength and W/B,
 * corrected S/A and water, three trial batches, the specified mix at three W/B levels, strengths,
 * their regression and the final quantities. The steps hand results on mainly through table
 * fields, so a step depends on the earlier ones having stored theirs. The work areas' row cursors
 * are shared too, which is why steps seek their row again before reading or writing. Steps that
 * draw from u_ give other results on another run.
 */
#include "mix/basis/design_calc.h"

#include <cmath>

#include "platform/num/num.h"
#include "mix/basis/design_chart.h"
#include "platform/ui/messages.h"
#include "shell/runtime.h"

namespace basis {

namespace {

const QString kBasis = QStringLiteral("설계기준자료"), kMaterials = QStringLiteral("재료시험결과"),
              kFcr = QStringLiteral("배합강도결정"), kMix = QStringLiteral("배합기준자료"), kCor = QStringLiteral("보정조건"),
              kSpec = QStringLiteral("시방배합산출결과"), kStrength = QStringLiteral("강도시험결과"),
              kBatch = QStringLiteral("배치시험결과");

double r(double v, int d) { return num::round(v, d); }
// Replaces NaN and infinity by 0, so that neither reaches a table field through put.
double finite(double v) { return std::isfinite(v) ? v : 0; }

// A field of the area's current row as a number (text holding a number
// included); 0 at EOF.
double get(const xb::WorkArea& wa, const char* field) {
  // A missing row feeds zeros into the formulas instead of stopping the step.
  if (wa.eof()) return 0;
  const QVariant v = wa.get(QString::fromUtf8(field));
  // The trial slump is stored as text by slumpText, so it comes back through num::val.
  return v.typeId() == QMetaType::QString ? num::val(v.toString()) : v.toDouble();
}
// Nothing is written where the document has no row.
void put(xb::WorkArea& wa, const char* field, const QVariant& v) {
  if (wa.eof()) return;
  // Only doubles are checked by finite; text such as the slump is stored as given.
  wa.replace(QString::fromUtf8(field), v.typeId() == QMetaType::Double ? QVariant(finite(v.toDouble())) : v);
}
// The slump as the trial rows hold it: 4 wide with one decimal.
QString slumpText(double v) { return num::str(finite(v), 4, 1); }

// Row i (from 0) of the document's rows of a child, or the child at EOF.
xb::WorkArea& at(DesignDb& db, const QString& child, const std::vector<int>& rows, int i) {
  // This moves the child's one shared cursor, so a reference obtained earlier for the same child
  // then stands on the new row as well.
  xb::WorkArea& wa = db.table(child);
  if (i < int(rows.size()))
    wa.go(rows[size_t(i)]);
  else {
    // Stepping past the last row leaves the area at EOF, where get yields 0 and put writes
    // nothing. Loops over three batches can therefore run with fewer rows.
    wa.goBottom();
    if (!wa.eof()) wa.skip();
  }
  return wa;
}

// A missing material has density 0, and safeDiv then makes its volume 0.
double density(const std::optional<Material>& m) { return m ? m->density : 0; }
double ratio(const std::optional<Material>& m) { return m ? m->ratio : 0; }

}  // namespace

// Both 21 and 35 belong to the middle band: 20 gives 27, 21 gives 29.5, 35 gives 43.5 and 36 gives
// 46. wb stays 0 here and is filled in by 배합강도결정.
Required requiredStrength(double fck) {
  Required q;
  q.fck = fck;
  if (q.fck < 21) {
    q.fcr = q.fck + 7;
    q.str1 = QStringLiteral(" fcr = fck+7(Mpa)");
  } else if (q.fck <= 35) {
    q.fcr = q.fck + 8.5;
    q.str1 = QStringLiteral(" fcr = fck+8.5(Mpa)");
  } else {
    q.fcr = q.fck + 10;
    q.str1 = QStringLiteral(" fcr = fck+10(Mpa)");
  }
  q.fcr = r(q.fcr, 1);
  return q;
}

// Stores Fcr before calling wc계산, because that method takes the strength from the row and not as
// an argument.
Required Design::배합강도결정() {
  db_.docuno();
  Required q = requiredStrength(get(db_.parent(), "설계기준강도"));
  db_.runtime().g().set(QStringLiteral("str1"), q.str1);
  db_.first(kFcr);
  xb::WorkArea& f = db_.table(kFcr);
  put(f, "배합강도", q.fcr);
  put(f, "최종물비", r(safeDiv(get(f, "토목B"), q.fcr - get(f, "토목A")) * 100, 2));
  db_.first(kMix);
  // 보정량계산 reads this copy as the slump of the mix, to compare it with the reference slump.
  put(db_.table(kMix), "슬럼프", get(db_.parent(), "슬럼프"));
  q.wb = wc계산();
  return q;
}

// Solves the strength line Fcr = A + B * B/W for W/B. With A = -10, B = 20 and a stored strength
// of 30, 20 / 40 * 100 gives 50 percent. The result is spread to the rows from which later steps
// read it.
double Design::wc계산() {
  db_.docuno();
  db_.first(kFcr);
  xb::WorkArea& f = db_.table(kFcr);
  const double fcr = get(f, "배합강도");
  // Fcr = a gives no W/B: 0 is stored rather than an infinite ratio.
  const double wb = r(safeDiv(get(f, "토목B"), fcr - get(f, "토목A")) * 100, 2);
  put(f, "최종물비", wb);
  put(f, "목표강도", fcr);
  // Only the document's first batch row gets the ratio here; 배치시험데이타입력 copies it to the other two.
  if (db_.first(kBatch)) put(db_.table(kBatch), "WC비", wb);
  if (db_.first(kMix)) put(db_.table(kMix), "물결합재비", wb);
  return wb;
}

// A correction is the difference between mix and reference, divided by a unit step and multiplied
// by the change per step. W/B 50 against 55, with a unit of 5 and 1 point per unit, lowers S/A by
// 1. Slump and air also correct the water, as a percentage of the reference water W0.
Page3 Design::보정량계산() {
  Page3 p;
  db_.docuno();
  xb::WorkArea& b = db_.parent();
  // The default reference slump is written into the document, so later runs find 8 there.
  if (!b.eof() && get(b, "기준슬럼프") == 0) put(b, "기준슬럼프", 8.0);
  db_.first(kCor);
  db_.first(kMix);
  xb::WorkArea& c = db_.table(kCor);
  xb::WorkArea& m = db_.table(kMix);
  // A unit left at 0 gets its default, which is also stored. Without a correction row the unit
  // stays 0, and the quotients using it become 0.
  auto unit = [&c](const char* field, double fallback) {
    double v = get(c, field);
    if (v == 0) {
      put(c, field, fallback);
      v = c.eof() ? 0 : fallback;
    }
    return v;
  };
  const double uFM = unit("조립율변동", 1), uWB = unit("WB변동", 5), uSL = unit("SLUMP_보정", 1), uAR = unit("공기량변동", 1);
  // spa_sa is the S/A unit and the gravel S/A correction at once; 0 divides by 1 and adds nothing.
  const double spa = get(c, "SPA_SA");
  const double uSA = spa == 0 ? 1 : spa, gS = spa;
  const double kWB = get(c, "SA_변동");
  // The workbook prints the S/A correction per W/B unit from here.
  put(c, "SAP_변동", kWB);
  const double FMr = get(b, "조립율"), WBr = get(b, "물시멘트비"), SLr = get(b, "기준슬럼프"), ARr = get(b, "기준공기량"),
               SAr = get(b, "잔골재율"), W0 = get(b, "단위수량");
  const double FMm = get(m, "잔골재조립"), WBm = get(m, "물결합재비"), SLm = get(m, "슬럼프"), ARm = get(m, "공기량");
  p.dFM = r(safeDiv(FMm - FMr, uFM) * get(c, "조립율SA"), 1);
  p.dWB = r(safeDiv(WBm - WBr, uWB) * kWB, 1);
  // Slump 12 against 8 with unit 1, 1.2 percent per unit and 170 of water gives 4 * 1.2 * 170 /
  // 100 = 8.16, shown as 8.2.
  p.wSL = r(safeDiv(SLm - SLr, uSL) * get(c, "슬럼프WA") * W0 / 100, 1);
  p.dAR = r(safeDiv(ARm - ARr, uAR) * get(c, "공기량SA"), 1);
  p.wAR = r(safeDiv(ARm - ARr, uAR) * get(c, "공기량WA") * W0 / 100, 1);
  const double sumS = p.dWB + p.dAR + gS + get(c, "부순골재SA") + p.dFM;
  p.sumS = r(sumS, 1);
  // S/A has to be settled before the water, since the water correction below depends on how far
  // S/A has moved from the reference.
  const double SAm = r(SAr + sumS, 1);
  put(m, "잔골재울", SAm);
  const double wSA = safeDiv(SAm - SAr, uSA) * get(c, "잔골재율WA");
  p.wSA = r(wSA, 1);
  // The S/A share enters unrounded, while the slump and air shares are already rounded to one
  // decimal; the total becomes a whole number.
  p.sumW = r(p.wAR + get(c, "굵은골재WA") + get(c, "부순골재WA") + wSA + p.wSL, 0);
  p.sa = r(SAr + sumS, 1);
  p.w = r(W0 + p.sumW, 1);
  // Batch 1 starts from the corrected mix; s2계산 reads these two fields straight back.
  if (db_.first(kBatch)) {
    put(db_.table(kBatch), "단위수량", p.w);
    put(db_.table(kBatch), "잔골재율", p.sa);
  }
  return p;
}

// 보정량계산 comes first because it writes batch 1's water and S/A. The page must hold the S/A values
// before 배치보정값계산 runs, as that takes them partly from the page.
Page4 Design::s2계산() {
  보정량계산();
  Page4 p;
  const std::vector<int> rows = db_.rows(kBatch);
  for (int i = 0; i < 3; ++i) {
    xb::WorkArea& t = at(db_, kBatch, rows, i);
    p.sa[i] = get(t, "잔골재율");
    p.sl[i] = get(t, "SLUMP");
    p.w[i] = get(t, "단위수량");
    p.a[i] = get(t, "AIR");
  }
  p.t20to23 = {0, 0, 0, 0};
  배치보정값계산(p);
  return p;
}

// Keeps the water, S/A and slump of batches 1 and 3 as given and fits batch 2 between them. Its
// water is estimated from batch 1, its slump follows from the water left to batch 3, and then S/A
// and air are adjusted. The order matters, as each value feeds the next ones.
Page4 Design::배치시험데이타입력(const Page4& in) {
  Page4 p = in;
  db_.docuno();
  db_.first(kCor);
  db_.first(kMix);
  const xb::WorkArea& c = db_.table(kCor);
  const double kSL = get(c, "슬럼프WA"), kSA = get(c, "잔골재율WA"), kARs = get(c, "공기량SA"), kARw = get(c, "공기량WA");
  // 1. Batch 3's air is the mix air whatever its box shows; batch 2's lies within 0.6 of it.
  const double a1 = in.a[0];
  const double a3 = get(db_.table(kMix), "공기량");
  // The first draw picks the side, the second the distance. With a3 = 4.5, a draw of 0.42 gives
  // the even digit 4 and so subtracts; a second draw of 0.5 then makes a2 = 4.2.
  double a2 = int(num::intPart(10 * u_())) % 2 == 0 ? a3 - 0.6 * u_() : a3 + 0.6 * u_();
  // 2.
  const double w1 = in.w[0], w3 = in.w[2], k1 = in.k1, k2 = in.k2, k3 = 0;
  const double sa1 = in.sa[0], sa3 = in.sa[2];
  double sa2 = sa1 + k1;
  p.t1 = k1;
  p.t9 = k2;
  const double sl1 = in.sl[0], sl3 = in.sl[2];
  // 3.
  const double b1 = kSL * w1 / 1000, A1 = w1 * kARw / 100;
  sa2 = r(sa2 + (a3 - a1) * kARs, 1);
  // 4.
  const double w2 = r(w1 + r((sl3 - sl1) * b1, 1) + r((sa2 - sa1) * kSA, 1) + r((a3 - a1) * A1, 1), 0);
  // 5. Batch 2's slump, lowered to a multiple of 5.
  const double b2 = kSL * w2 / 1000, A2 = w2 * kARw / 100;
  // The water difference to batch 3 that S/A and air don't explain is put down to slump. If 4 is
  // left over and b2 is 0.2, batch 2 lies 20 below batch 3: 120 becomes 100.
  double sl2 = num::intPart(sl3 - safeDiv((w3 - w2) - ((sa3 - sa2) * kSA + (a3 - a2) * A2), b2));
  sl2 = downTo5(sl2);
  // 6. Water check.
  const double wc = (sl3 - sl2) * kSL * w2 / 1000 + (a3 - a2) * A2 + (sa3 - sa2) * kSA + w2;
  sa2 = r(safeDiv(w3 - wc, kSA) + sa2, 1);
  // 7., 8. What rounding leaves over goes into batch 2's air.
  a2 -= safeDiv(w2 - (w1 + r(r((sl2 - sl1) * kSL, 1) * w1 / 1000, 1) + r((a2 - a1) * kARw * w1 / 100, 1) + (sa2 - sa1) * kSA), A1);
  a2 -= safeDiv(w3 - (w2 + r(r((sl3 - sl2) * kSL, 1) * w2 / 1000, 1) + r((a3 - a2) * kARw * w2 / 100, 1) + (sa3 - sa2) * kSA), A1);
  // 9.
  p.sa = {sa1, sa2, sa3};
  p.sl[1] = sl2;
  p.w[1] = w2;
  // The air is checked here as well as in put, since the returned page goes to the caller without
  // passing through put.
  p.a = {a1, finite(a2), a3};
  // 10.
  const std::vector<int> rows = db_.rows(kBatch);
  // The first batch row is the one wc계산 updates, so its ratio is the one that counts for all
  // three.
  const double wcb = rows.empty() ? 0 : get(at(db_, kBatch, rows, 0), "WC비");
  const std::array<double, 3> k = {k1, k2, k3};
  for (int i = 0; i < 3; ++i) {
    xb::WorkArea& t = at(db_, kBatch, rows, i);
    put(t, "SLUMP", slumpText(p.sl[i]));
    put(t, "잔골재율", p.sa[i]);
    put(t, "단위수량", p.w[i]);
    put(t, "WC비", wcb);
    put(t, "WORK", k[i]);
    put(t, "AIR", p.a[i]);
  }
  // 11.
  배치보정값계산(p);
  배치량계산();
  return p;
}

// Reads slump, water, air and k1 from the batch rows, but takes S/A for t29 and k2 from the page,
// so page and rows must agree on S/A when this is called.
void Design::배치보정값계산(Page4& p) {
  db_.first(kCor);
  const xb::WorkArea& c = db_.table(kCor);
  const double kSL = get(c, "슬럼프WA"), kSA = get(c, "잔골재율WA"), kARs = get(c, "공기량SA"), kARw = get(c, "공기량WA");
  const std::vector<int> rows = db_.rows(kBatch);
  std::array<double, 3> sl{}, sa{}, w{}, a{};
  double k1 = 0;
  for (int i = 0; i < 3; ++i) {
    xb::WorkArea& t = at(db_, kBatch, rows, i);
    sl[i] = get(t, "SLUMP");
    sa[i] = get(t, "잔골재율");
    w[i] = get(t, "단위수량");
    a[i] = get(t, "AIR");
    if (i == 0) k1 = get(t, "WORK");
  }
  // Slump and air are compared with batch 3 but S/A with batch 2, the same pairing that gave batch
  // 2's water. Slump 80 to 120 at 1.2 percent and 170 of water gives 4 * 1.2 / 100 * 170 = 8.2
  // after rounding.
  p.t17 = r((sl[2] - sl[0]) / 10 * kSL / 100 * w[0], 1);
  p.t19 = r((sa[1] - sa[0]) * kSA, 1);
  p.t28 = r((a[2] - a[0]) * kARw / 100 * w[0], 1);
  // t29 is the part of the S/A change that k1 doesn't cover. From 45 to 46.2 with k1 = 1 it is
  // 0.2, and t1 comes to the whole 1.2.
  p.t29 = r(p.sa[1] - p.sa[0] - k1, 1);
  p.t2 = p.t17 + p.t19 + p.t28;
  p.t1 = k1 + p.t29;
  p.k1 = k1;
  p.t4 = r((sl[2] - sl[1]) / 10 * kSL / 100 * w[1], 1);
  p.t8 = r((sa[2] - sa[1]) * kSA, 1);
  p.t30 = r((a[2] - a[1]) * kARw / 100 * w[1], 1);
  p.t31 = r((a[2] - a[1]) * kARs, 1);
  p.t16 = p.t4 + p.t8 + p.t30;
  // k2 is what the air share t31 leaves of the S/A change, so a k2 handed in with the page is
  // overwritten and t9 equals the whole change.
  p.k2 = p.sa[2] - p.sa[1] - p.t31;
  p.t9 = p.k2 + p.t31;
}

// Works out one cubic metre by volume: from 1000 litres it takes binder, water and air, then
// splits the remainder into sand and gravel by S/A. Water and S/A must already be stored in the
// batch rows. Without such rows nothing is written.
void Design::배치량계산() {
  db_.docuno();
  const auto cem = db_.재료량정보찾기(QStringLiteral("시멘트"));
  const auto g1 = db_.재료량정보찾기(QStringLiteral("굵은골재1"));
  db_.재료량정보찾기(QStringLiteral("굵은골재2"));
  const auto s1 = db_.재료량정보찾기(QStringLiteral("잔골재1"));
  db_.재료량정보찾기(QStringLiteral("잔골재2"));
  db_.재료량정보찾기(QStringLiteral("혼화제1"));
  db_.재료량정보찾기(QStringLiteral("혼화제2"));
  const auto f1 = db_.재료량정보찾기(QStringLiteral("혼합재1"));
  db_.재료량정보찾기(QStringLiteral("혼합재2"));
  const double rc = density(cem), rg = density(g1), rs = density(s1), rf = density(f1), ratioF = ratio(f1);
  const std::vector<int> rows = db_.rows(kBatch);
  if (rows.empty()) return;
  const double wc = get(at(db_, kBatch, rows, 0), "WC비");
  const double ap = get(db_.parent(), "용적공기량"), D = get(db_.parent(), "혼화제사용");
  for (int i = 0; i < 3 && i < int(rows.size()); ++i) {
    xb::WorkArea& t = at(db_, kBatch, rows, i);
    const double W = get(t, "단위수량"), s = get(t, "잔골재율");
    // Water 170 at a W/B of 50 gives C = 340.
    const double water = r(W, 2), C = r(safeDiv(W, wc) * 100, 2), F = r(C * ratioF / 100, 2);
    // Air is a percentage of 1000 litres, hence the factor 10: 4.5 percent takes up 45 litres.
    const double va = 1000 - (safeDiv(C, rc) + safeDiv(F, rf) + water + ap * 10);
    put(t, "배치순서", double(i + 1));
    put(t, "물", water);
    put(t, "시멘트", C);
    put(t, "플라이애시", F);
    put(t, "잔골재1", r(va * s / 100 * rs, 2));
    put(t, "부순골재1", r(va * (100 - s) / 100 * rg, 2));
    // Rounding before the division by 100 keeps four decimals: 338.46 * 0.73 = 247.0758 is stored
    // as 2.4708.
    put(t, "혼화제1", r(C * D, 2) / 100);
  }
  db_.first(kBatch);
}

// Derives three W/B levels around the trial ratio and writes two specification rows for each, one
// per cubic metre and one per batch, plus the level's strength row. Water and S/A start from batch
// 3, so the trial batches must be complete beforehand.
void Design::시방배합산출() {
  const QString no = db_.docuno();
  // 1. Densities by the short names, the last matching row of each counting.
  double rc = 0, rg = 0, rs = 0, rf = 0, ratioF = 0;
  {
    xb::WorkArea& m = db_.table(kMaterials);
    for (int rec : db_.rows(kMaterials)) {
      m.go(rec);
      const QString name = m.get(QStringLiteral("재료명")).toString().trimmed();
      const double d = get(m, "밀도");
      if (name.startsWith(QStringLiteral("시멘트"))) rc = d;
      if (name.startsWith(QStringLiteral("굵은골재"))) rg = d;
      if (name.startsWith(QStringLiteral("잔골재"))) rs = d;
      if (name.startsWith(QStringLiteral("혼합재"))) {
        rf = d;
        ratioF = get(m, "사용비율");
      }
    }
  }
  db_.first(kCor);
  const double kSA = get(db_.table(kCor), "잔골재율WA"), sWB = get(db_.table(kCor), "물결합재비");
  const double ap = get(db_.parent(), "용적공기량"), D = get(db_.parent(), "혼화제사용");
  db_.first(kFcr);
  const double chosen = get(db_.table(kFcr), "최종물비");
  // 2., 3.
  const std::vector<int> trial = db_.rows(kBatch);
  std::array<double, 3> ax{}, wx{}, sax{};
  std::array<QString, 3> slx;
  for (int i = 0; i < 3; ++i) {
    xb::WorkArea& t = at(db_, kBatch, trial, i);
    ax[i] = get(t, "AIR");
    slx[i] = t.eof() ? QString() : t.get(QStringLiteral("SLUMP")).toString();
    wx[i] = get(t, "단위수량");
    sax[i] = get(t, "잔골재율");
  }
  const double wc = trial.empty() ? 0 : get(at(db_, kBatch, trial, 0), "WC비");
  // The batch volume in litres becomes cubic metres: 40 gives a factor of 0.04.
  const double v = trial.empty() ? 0 : get(at(db_, kBatch, trial, 0), "배치용량") / 1000;
  const double base = num::intPart(wc);
  // The middle level is a whole number near the trial ratio. For 48.7, a draw of 0.3456 gives 345,
  // which is odd and so subtracts; a second draw of 0.9 takes off 2. The levels are then 41, 46
  // and 51.
  const double gc = int(num::intPart(1000 * u_())) % 2 == 0 ? base + num::intPart(3 * u_()) : base - num::intPart(3 * u_());
  const double W3 = wx[2], S3 = sax[2];
  const std::array<double, 3> levelWb = {gc - 5, gc, gc + 5}, levelSa = {S3 + sWB, S3, S3 - sWB},
                              levelW = {W3 - kSA, W3, W3 + kSA};
  // 8. Exactly six rows: the missing ones are appended, none after the sixth.
  xb::WorkArea& s = db_.table(kSpec);
  std::vector<int> spec = db_.rows(kSpec);
  // Appended rows join the list by record number, so that level x finds its cubic-metre row at
  // index 2x and its batch row at 2x + 1.
  while (spec.size() < 6) {
    xb::Row row = s.store().blankRow();
    row.values[s.store().fieldIndex(QStringLiteral("DOCUNO"))] = no;
    s.appendRow(row);
    spec.push_back(s.recno());
  }
  xb::WorkArea& g = db_.table(kStrength);
  for (int x = 0; x < 3; ++x) {
    const double WB = levelWb[x], SA = levelSa[x], W = levelW[x];
    // 5. Per m3.
    const double cu = safeDiv(W, WB) * 100, C = r(cu, 2);
    const double fu = C * ratioF / 100, F = r(fu, 2);
    const double va = 1000 - (safeDiv(C, rc) + safeDiv(F, rf) + r(W, 2) + ap * 10);
    const double su = va * SA / 100 * rs, gu = va * (100 - SA) / 100 * rg, au = C * D;
    s.go(spec[size_t(2 * x)]);
    put(s, "배치순서", double(x + 1));
    put(s, "물시멘트비", WB);
    put(s, "잔골재율", SA);
    put(s, "단위수량", W);
    put(s, "시멘트", C);
    put(s, "굵은골재1", r(gu, 2));
    put(s, "잔골재1", r(su, 2));
    put(s, "혼화제1", r(au, 2) / 100);
    put(s, "플라이애시", F);
    put(s, "AIR", ax[2] + 0.3 * u_());
    put(s, "SLUMP", slumpText(num::val(slx[2]) + 3 * u_()));
    // 6. The level's strength row carries the trial batch's air and slump.
    g.setOrder(QStringLiteral("DOCUNO"));
    // A level's row is identified by document number and batch order together, so a second run
    // updates the row instead of adding another.
    const bool found = g.locate([&no, x](const xb::WorkArea& wa) {
      return wa.get(QStringLiteral("DOCUNO")).toString().trimmed() == no &&
             wa.get(QStringLiteral("배치순서")).toDouble() == x + 1;
    });
    // The new row gets both key fields at once, and the cursor then stands on it for the writes
    // below.
    if (!found) {
      xb::Row row = g.store().blankRow();
      row.values[g.store().fieldIndex(QStringLiteral("DOCUNO"))] = no;
      row.values[g.store().fieldIndex(QStringLiteral("배치순서"))] = double(x + 1);
      g.appendRow(row);
    }
    // All three levels carry the same chosen ratio; 최종재료량산출 reads it from the first.
    put(g, "최종WB", chosen);
    put(g, "WB", WB);
    put(g, "BW", r(safeDiv(100, WB), 1));
    put(g, "잔골재율", SA);
    put(g, "단위수량", W);
    put(g, "AIR", ax[x]);
    put(g, "SLUMP", slx[x]);
    // 7. Per batch: the unrounded quantities times the batch volume.
    s.go(spec[size_t(2 * x + 1)]);
    put(s, "배치순서", double(x + 1));
    put(s, "물시멘트비", WB);
    put(s, "잔골재율", SA);
    put(s, "단위수량", r(W * v, 2));
    put(s, "시멘트", r(cu * v, 2));
    put(s, "플라이애시", r(fu * v, 2));
    put(s, "잔골재1", r(su * v, 2));
    put(s, "굵은골재1", r(gu * v, 2));
    put(s, "혼화제1", r(au * v, 2) / 100);
    put(s, "AIR", ax[x]);
    put(s, "SLUMP", slx[x]);
  }
  db_.first(kSpec);
}

// Fills each level's three strengths with values drawn around the line A + B * 100 / WB, with S as
// the spread. wc계산 runs first because it stores the target strength and the final W/B that are
// read here.
void Design::강도생성() {
  wc계산();
  db_.docuno();
  db_.first(kFcr);
  const xb::WorkArea& f = db_.table(kFcr);
  const double a = get(f, "토목A"), b = get(f, "토목B"), S = get(f, "변동폭"), T = get(f, "목표강도");
  const double chosen = get(f, "최종물비");
  const std::vector<int> rows = db_.rows(kStrength);
  if (rows.empty()) return;
  put(at(db_, kStrength, rows, 0), "목표WB", chosen);
  // With a target strength of 0 the strengths stay as they are, though the target W/B has already
  // been stored.
  if (T == 0) return;
  for (int i = 0; i < 3 && i < int(rows.size()); ++i) {
    xb::WorkArea& g = at(db_, kStrength, rows, i);
    // With A = -10, B = 20 and WB = 50 the line gives 30; S = 2 and a draw of 0.5 lift the level's
    // mean to 31.
    const double m = a + b * safeDiv(100, get(g, "WB")) + S * u_();
    double s1, s2, s3;
    // Two values are drawn on opposite sides of m and the third is whatever brings their mean to
    // m. For m = 31 with 30.2 and 31.6, the third is 93 - 61.8 = 31.2. The draw decides which
    // field takes this remainder.
    if (int(num::intPart(10 * u_())) % 3 == 0) {
      s1 = r(m - S * u_(), 5);
      s2 = r(m + S * u_(), 5);
      s3 = 3 * m - (s1 + s2);
    } else {
      s1 = r(m + S * u_(), 5);
      s3 = r(m - S * u_(), 5);
      s2 = 3 * m - (s1 + s3);
    }
    put(g, "강도1", s1);
    put(g, "강도2", s2);
    put(g, "강도3", s3);
    put(g, "평균", r((get(g, "강도1") + get(g, "강도2") + get(g, "강도3")) / 3, 1));
  }
  db_.first(kStrength);
}

// Fits strength against B/W by least squares over the three levels, then reads off the W/B for the
// target strength. It stores the points in the graph rows and the fit in the strength rows. A
// chosen ratio of 0 returns before anything is touched.
std::optional<Regression> Design::회기분석(double chosenWb) {
  if (chosenWb == 0) return std::nullopt;
  Regression q;
  db_.docuno();
  const std::vector<int> rows = db_.rows(kStrength);
  std::array<double, 3> P{}, WB{};
  for (int i = 0; i < 3; ++i) {
    xb::WorkArea& g = at(db_, kStrength, rows, i);
    const double s1 = get(g, "강도1"), s2 = get(g, "강도2"), s3 = get(g, "강도3");
    // The mean is taken afresh from the three strengths, not from the stored 평균.
    P[i] = r((s1 + s2 + s3) / 3, 1);
    WB[i] = get(g, "WB");
    q.strengths[3 * i] = s1;
    q.strengths[3 * i + 1] = s2;
    q.strengths[3 * i + 2] = s3;
  }
  db_.first(kStrength);
  db_.first(kFcr);
  const double T0 = get(db_.table(kFcr), "목표강도");
  const double targetWb = rows.empty() ? 0 : get(at(db_, kStrength, rows, 0), "목표WB");
  // graphwc: row 1 level 3, row 2 level 2, row 3 level 1, row 4 the target.
  xb::WorkArea& gw = db_.graph();
  const std::array<double, 4> rr = {P[2], P[1], P[0], T0}, wcs = {WB[2], WB[1], WB[0], chosenWb};
  for (int i = 0; i < 4; ++i) {
    gw.go(i + 1);
    put(gw, "RR", rr[i]);
    put(gw, "WC", wcs[i]);
    const double x = safeDiv(100, wcs[i]), y = rr[i];
    put(gw, "CW", x);
    put(gw, "GR_CHK", 0.0);
    put(gw, "목표WC", 0.0);
    // Only the three levels enter the sums and are marked with GR_CHK; the fourth row is the
    // target and must not influence the fit.
    if (i < 3) {
      q.sumX += x;
      q.sumY += y;
      q.sumXX += x * x;
      q.sumXY += x * y;
      put(gw, "GR_CHK", 1.0);
    }
  }
  // For B/W 2, 2.5 and 3 with strengths 30, 40 and 50, K is 1.5, a is -10 and b is 20. If all
  // levels share one W/B, K is 0 and the safe division yields 0 for both.
  const double K = 3 * q.sumXX - q.sumX * q.sumX;
  q.a = r(safeDiv(q.sumXX * q.sumY - q.sumX * q.sumXY, K), 1);
  q.b = r(safeDiv(3 * q.sumXY - q.sumX * q.sumY, K), 1);
  gw.go(4);
  const double T = get(gw, "RR");
  // With that line, a target of 35 needs B/W 45 / 20 = 2.25, which is a W/B of 44.4.
  q.bw = safeDiv(T - q.a, q.b);
  q.wbOpt = r(safeDiv(100, q.bw), 1);
  // Close to the stored target, B/W is recomputed from the rounded W/B so the two printed figures
  // agree: 44.4 gives 2.252. The tiny allowance keeps a difference of exactly 0.1 inside the limit
  // despite binary rounding.
  if (std::abs(q.wbOpt - targetWb) <= 0.1 + 1e-9) {
    q.bw = r(safeDiv(100, q.wbOpt), 3);
    q.wbOpt = r(safeDiv(100, q.bw), 1);
  }
  // The graph cursor still stands on row 4, so both values go to the target point.
  put(gw, "CW", q.bw);
  put(gw, "목표WC", 1.0);
  // The workbook prints the fit from the strength rows.
  for (int i = 0; i < int(rows.size()) && i < 3; ++i) {
    xb::WorkArea& g = at(db_, kStrength, rows, i);
    put(g, "기울기A", q.a);
    put(g, "기울기B", q.b);
    put(g, "최종BW", q.bw);
  }
  db_.first(kStrength);
  const QString cr(QLatin1Char('\r'));
  q.msg = QStringList{QStringLiteral("Fcr = ") + num::str(q.a, 7, 1) + QStringLiteral(" + ") + num::str(q.b, 5, 1) +
                          QStringLiteral("  B/W"),
                      QStringLiteral("최적 W/B = ") + num::str(q.wbOpt, 8, 1) + QStringLiteral("%") +
                          QStringLiteral(",  B/W = ") + num::str(q.bw, 5, 3),
                      QString(), QString(),
                      QStringLiteral("Xi=") + num::str(q.sumX, 5, 3) + QStringLiteral(", ") + QStringLiteral(" Yi =") +
                          num::str(q.sumY, 5, 1) + QStringLiteral(",  Xi x Xi =") + num::str(q.sumXX, 10, 8) +
                          QStringLiteral(",  ") + QStringLiteral("Xi x Yi =") + num::str(q.sumXY, 10, 8),
                      QStringLiteral("A =") + num::str(q.a, 8, 1) + QStringLiteral(", B=") + num::str(q.b, 8, 1)}
              .join(cr);
  return q;
}

// Stores the typed strengths before the regression, which reads them from the rows, and then
// renews the chart data and the final mix. These last two steps run even when the regression
// returns nothing.
std::optional<Regression> Design::그래프재작성(const std::array<double, 9>& s, double chosenWb) {
  db_.docuno();
  const std::vector<int> rows = db_.rows(kStrength);
  xb::WorkArea& gw = db_.graph();
  for (int i = 0; i < 3 && i < int(rows.size()); ++i) {
    xb::WorkArea& g = at(db_, kStrength, rows, i);
    put(g, "강도1", s[3 * i]);
    put(g, "강도2", s[3 * i + 1]);
    put(g, "강도3", s[3 * i + 2]);
    const double mean = r((s[3 * i] + s[3 * i + 1] + s[3 * i + 2]) / 3, 1);
    put(g, "평균", mean);
    const double wb = get(g, "WB");
    // Finds the level's graph point by its W/B and stops at the first match. This matters when
    // chosenWb is 0, since 회기분석 then leaves the graph rows alone.
    for (int rec = 1; rec <= gw.reccount(); ++rec) {
      gw.go(rec);
      if (get(gw, "WC") == wb) {
        put(gw, "RR", mean);
        break;
      }
    }
  }
  db_.first(kStrength);
  const std::optional<Regression> q = 회기분석(chosenWb);
  그래프데이타작성(db_);
  최종재료량산출();
  return q;
}

std::optional<Regression> Design::강도입력(double left, const std::array<double, 9>& s, double chosenWb) {
  // The refusal comes before any write, so the stored strengths, graph and final mix keep their
  // former values.
  if (left == 0) {
    ui::message(QStringLiteral("0 은 안됩니다!!"));
    return std::nullopt;
  }
  return 그래프재작성(s, chosenWb);
}

// Computes the final quantities for one cubic metre from the W/B, S/A and water in the first
// strength row and writes them back there. Without a strength row it returns zeros.
FinalMix Design::최종재료량산출() {
  FinalMix f;
  db_.docuno();
  const std::vector<int> rows = db_.rows(kStrength);
  if (rows.empty()) return f;
  const auto read = [&] { return &at(db_, kStrength, rows, 0); };
  xb::WorkArea* g = read();
  const double WB = get(*g, "최종WB"), SA = get(*g, "최종SA");
  f.w = get(*g, "W");
  f.bd = r(safeDiv(f.w, WB) * 100, 0);
  const auto fly = db_.재료량정보찾기(QStringLiteral("혼합재1"));
  // The admixture material takes its percentage of the binder and cement gets the rest: 170 of
  // water at W/B 50 is 340 of binder, and 20 percent splits it into 68 and 272.
  f.f = r(f.bd * ratio(fly) / 100, 0);
  const double vf = safeDiv(f.f, density(fly));
  f.c = f.bd - f.f;
  const auto cem = db_.재료량정보찾기(QStringLiteral("시멘트"));
  f.va = 1000 - (vf + safeDiv(f.c, density(cem)) + get(db_.parent(), "용적공기량") * 10 + f.w);
  const auto sand = db_.재료량정보찾기(QStringLiteral("잔골재1"));
  f.s1 = r(f.va * SA / 100 * density(sand), 2);
  const auto gravel = db_.재료량정보찾기(QStringLiteral("굵은골재1"));
  f.g1 = r(f.va * (100 - SA) / 100 * density(gravel), 0);
  const auto adm = db_.재료량정보찾기(QStringLiteral("혼화제1"));
  // The ratio is a percentage of the cement alone: 272 * 0.75 = 204 gives 2.04.
  f.a1 = r(r(f.c * ratio(adm), 0) / 100, 2);
  // Seeks the row again, so the results land in the first strength row wherever the lookups in
  // between have left the cursor.
  g = read();
  put(*g, "W", f.w);
  put(*g, "G1", f.g1);
  put(*g, "G2", 0.0);
  put(*g, "S1", f.s1);
  put(*g, "S2", 0.0);
  put(*g, "C1", f.c);
  put(*g, "C2", f.f);
  put(*g, "A1", f.a1);
  put(*g, "A2", 0.0);
  return f;
}

// Works back from the final mix to batch 3 and then reruns the trial batches and the final
// quantities. The stored S/A and W/B must be read before the rerun, which overwrites them.
Page4 Design::배치시험3_w_sa구하기(const Page4& page, double lsa, double lw) {
  db_.docuno();
  const std::vector<int> rows = db_.rows(kBatch);
  std::array<double, 3> sa{}, wc{};
  double k1 = 0;
  for (int i = 0; i < 3; ++i) {
    xb::WorkArea& t = at(db_, kBatch, rows, i);
    sa[i] = get(t, "잔골재율");
    wc[i] = get(t, "WC비");
    if (i == 0) k1 = get(t, "WORK");
  }
  const std::vector<int> srows = db_.rows(kStrength);
  const double lwb = srows.empty() ? 0 : get(at(db_, kStrength, srows, 0), "최종WB");
  db_.first(kCor);
  const double sWB = get(db_.table(kCor), "물결합재비"), kSA = get(db_.table(kCor), "잔골재율WA");
  // S/A moves by sWB for every 5 points of W/B. For lsa = 46, a final W/B of 45, a trial W/B of 50
  // and sWB = 1, batch 3 gets 47. With kSA = 1.5, water of 170 then becomes 171.5.
  const double sa3 = lsa - (lwb - wc[1]) / 5 * sWB;
  const double w3 = r(lw - (lsa - sa3) * kSA, 1);
  Page4 p = page;
  p.sa[2] = sa3;
  p.w[2] = w3;
  // k1 comes from the stored batch 1 row, so the value in the page passed in is ignored.
  p.k1 = k1;
  p.k2 = sa3 - sa[1];
  p = 배치시험데이타입력(p);
  최종재료량산출();
  return p;
}

}  // namespace basis
