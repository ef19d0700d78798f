/*
 * Computes the percentages, means and verdicts of five aggregate tests from the masses and
 * readings in a document row. A recalculation reads fields by name, writes its main results back
 * to the same row and returns a struct, which the matching publish function copies into the
 * variable registry. The reverse functions run the other way: they store an after-mass worked out
 * from a percentage, so a recalculation has to follow before results and verdict agree with it.
 * Loading from the clay and washing tables hands back values and leaves writing them to the
 * caller.
 */
#include "lab/aggregate/deleterious.h"

#include <cmath>

#include "lab/aggregate/density.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

namespace {

double r1(double v) { return num::round(v, 1); }
double r2(double v) { return num::round(v, 2); }
QString f(const char* stem, int k) { return QString::fromLatin1(stem) + QString::number(k); }
double n(const xb::WorkArea& doc, const char* field) { return numberOf(doc, QString::fromLatin1(field)); }
double n(const xb::WorkArea& doc, const char* stem, int k) { return numberOf(doc, f(stem, k)); }
// Per cent of `part` in `whole`, 0 without a whole.
double percent(double part, double whole) { return whole == 0 ? 0 : part / whole * 100; }

}  // namespace

// ---- JUMTO ----

ClayResult recalcClay(xb::WorkArea& doc) {
  ClayResult r;
  const double w1 = n(doc, "GSWT", 1), w2 = n(doc, "GSWT", 2), d1 = n(doc, "GCSW", 1), d2 = n(doc, "GCSW", 2);
  // Loss as per cent of the before-mass: 500 and 498.7 give 1.3 / 500 = 0.26. An untyped
  // before-mass gives 0 instead of a division by zero.
  r.v1 = r2(percent(w1 - d1, w1));
  r.v2 = r2(percent(w2 - d2, w2));
  r.jum1 = w1 - d1;
  r.jum2 = w2 - d2;
  // A second portion counts only once its before-mass is there; averaging an empty one in would
  // halve the result.
  if (w2 == 0) {
    r.p1 = w1;
    r.p2 = d1;
    r.p3 = r.v1;
  } else {
    r.p1 = (w1 + w2) / 2;
    r.p2 = (d1 + d2) / 2;
    // The mean of the two rounded percentages is not rounded again: 0.26 and 0.25 give 0.255, and
    // that is what meets the limit, while the text below has two decimals.
    r.p3 = (r.v1 + r.v2) / 2;
  }
  r.pass = r.p3 <= n(doc, "JBI");
  put(doc, "JUMTO1", r.v1);
  put(doc, "JUMTO2", r.v2);
  r.mean = num::str(r.p3, 4, 2);
  return r;
}

// Inverse of the loss percentage: 500 at 0.25 % leaves 500 - 1.25 = 498.75.
double afterFromPercent(double before, double percent) { return before - before * percent / 100; }

// Takes the percentage from the row, so the typed value must already be stored in JUMTO1 or JUMTO2
// when this runs.
void reverseClay(xb::WorkArea& doc, int k) { put(doc, f("GCSW", k), afterFromPercent(n(doc, "GSWT", k), n(doc, "JUMTO", k))); }

// Must name the same variables that publishClay sets; change both together.
QStringList clayPublics() { return {"v_G1", "v_G2", "P1", "P2", "P3", "PAN", "jum1", "jum2"}; }

void publishClay(vars::Registry& g, const ClayResult& r, const QString& good, const QString& nogood) {
  g.set("v_G1", r.v1);
  g.set("v_G2", r.v2);
  g.set("jum1", r.jum1);
  g.set("jum2", r.jum2);
  g.set("P1", r.p1);
  g.set("P2", r.p2);
  g.set("P3", r.p3);
  g.set("PAN", r.pass ? good : nogood);
}

// ---- YUHAE ----

QString colourName(int yugi) {
  static const char* names[] = {"무색,담황색", "농  황  색", "적  황  색", "담 적 갈 색", "암 적 갈 색"};
  // Class 1 sits at index 0, and the range test keeps any other number from reading outside the
  // array.
  return yugi >= 1 && yugi <= 5 ? QString::fromUtf8(names[yugi - 1]) : QString();
}

Organic organicVerdict(int yugi) {
  // Classes 0 and 6 get no verdict at all; of the five coloured ones, 1 to 3 are good and 4 and 5
  // are not.
  if (yugi == 0 || yugi == 6) return Organic::None;
  return yugi < 4 ? Organic::Good : Organic::Nogood;
}

DeleteriousResult recalcDeleterious(xb::WorkArea& doc) {
  DeleteriousResult r;
  const int yugi = int(n(doc, "YUGI"));
  // A class without a colour keeps no name from the document it was copied from.
  r.yupan = colourName(yugi);
  // Compared trimmed, so blanks padding the field do not count as a difference and an unchanged
  // name causes no write.
  if (text::alltrim(doc.get("YUPAN").toString()) != r.yupan) doc.replace("YUPAN", r.yupan);
  const double w1 = n(doc, "GSWT1"), w2 = n(doc, "GSWT2");
  r.v1 = r2(percent(w1 - n(doc, "GCSW1"), w1));
  r.v2 = r2(percent(w2 - n(doc, "GCSW2"), w2));
  put(doc, "JUMTO", r.v1);
  put(doc, "NO200", r.v2);
  // A content equal to its limit passes, here and for the second item.
  r.pass1 = !(r.v1 > n(doc, "GIHUB"));
  r.pass2 = !(r.v2 > n(doc, "NHUB"));
  r.organic = organicVerdict(yugi);
  put(doc, "USE_CHK", 1);
  return r;
}

// Unlike reverseClay this takes the percentage as an argument, so it does not depend on what the
// row holds in JUMTO or NO200. 750 at 2 % gives 735.0.
void reverseDeleterious(xb::WorkArea& doc, int k, double typed) {
  const double w = n(doc, "GSWT", k);
  put(doc, f("GCSW", k), r1(w - typed * w / 100));
}

QStringList deleteriousPublics() { return {"v_G1", "v_G2", "PAN1", "PAN2", "PAN3"}; }

void publishDeleterious(vars::Registry& g, const DeleteriousResult& r, const QString& good, const QString& nogood) {
  g.set("v_G1", r.v1);
  g.set("v_G2", r.v2);
  g.set("PAN1", r.pass1 ? good : nogood);
  g.set("PAN2", r.pass2 ? good : nogood);
  // Eight blanks stand for no verdict, so PAN3 is set in each case and cannot keep the text of an
  // earlier document.
  g.set("PAN3", r.organic == Organic::None ? QString(8, QLatin1Char(' ')) : r.organic == Organic::Good ? good : nogood);
}

std::array<SourceLoad, 2> loadDeleterious(xb::Session& session, const SourceOpener& open, xb::WorkArea& doc,
                                          const QString& ddocuno, const SourcePick& pick) {
  // One row per source table. The limit is read from the source under one name and given to the
  // document under another; the two mass names are fields of the document.
  struct Source {
    int area;
    const char *table, *limit, *massBefore, *massAfter, *limitTo;
  };
  // Clay fills the document's first item and washing its second; the order here is also the order
  // of the returned array.
  static const Source sources[2] = {{kClayArea, "JUMTO", "JBI", "GSWT1", "GCSW1", "GIHUB"},
                                    {kWashingArea, "NO200", "GIBIJU", "GSWT2", "GCSW2", "NHUB"}};
  std::array<SourceLoad, 2> out;
  // Remembered because opening the sources below changes the selected area.
  const int docArea = doc.number();
  const QString want = text::alltrim(ddocuno);
  for (int i = 0; i < 2; ++i) {
    const Source& s = sources[i];
    SourceLoad& o = out[i];
    o.table = QString::fromLatin1(s.table);
    xb::WorkArea& src = session.use(open(o.table), o.table, s.area, /*again=*/true);
    // Without an index order the scan follows the records, so among rows with the same number the
    // first one wins.
    src.clearOrder();
    for (src.goTop(); !src.eof(); src.skip(1))
      if (text::alltrim(src.get("DOCUNO").toString()) == want) {
        o.recno = src.recno();
        break;
      }
    // Record numbers start at 1, so 0 means the scan found nothing. After a match `how` keeps its
    // default, Matched.
    if (o.recno == 0) {
      src.goTop();
      if (src.eof()) {
        o.how = SourceLoad::How::Empty;
      } else {
        // Without a pick function, or with a number outside 1 to reccount(), the source counts as
        // not chosen and its recno stays 0.
        const int chosen = pick ? pick(o.table, src) : 0;
        o.how = chosen > 0 && chosen <= src.reccount() ? SourceLoad::How::Picked : SourceLoad::How::NotChosen;
        if (o.how == SourceLoad::How::Picked) o.recno = chosen;
      }
    }
    if (!o.copied()) continue;
    // The scan or the pick list may have left the source on another row.
    src.go(o.recno);
    const double w1 = n(src, "GSWT1"), w2 = n(src, "GSWT2"), d1 = n(src, "GCSW1"), d2 = n(src, "GCSW2");
    auto give = [&](const char* field, double v) {
      const QString name = QString::fromLatin1(field);
      // Rounded to the target field's decimals, so a caller comparing or showing the value sees
      // what the row would hold. A name the document lacks is passed on unrounded, and a
      // non-finite number becomes 0.
      if (!std::isfinite(v)) v = 0;
      if (const int pos = doc.fieldPos(name); pos > 0) v = num::round(v, doc.field(pos).decimals);
      o.values.push_back({name, v});
    };
    // Two trials are merged into one mass: 1000 and 500 give 750. Each mean tests its own second
    // reading, and where that is 0 the first stands alone.
    give(s.massBefore, w2 == 0 ? w1 : r2((w1 + w2) / 2));
    give(s.massAfter, d2 == 0 ? d1 : r2((d1 + d2) / 2));
    give(s.limitTo, n(src, s.limit));
  }
  if (docArea > 0) session.select(docArea);
  return out;
}

QList<std::pair<QString, QVariant>> loadedValues(const std::array<SourceLoad, 2>& loads) {
  QList<std::pair<QString, QVariant>> all;
  for (const SourceLoad& s : loads) all += s.values;
  return all;
}

// ---- YUM ----

double chlorideContent(const ChlorideRun& r) {
  // All three are divisors or factors without which there is no content, so a half-typed run
  // yields 0.
  if (r.w == 0 || r.c == 0 || r.d == 0) return 0;
  // With w 500, c 500, d 50, a 1.52 and b 0.10: 1.42 * 500 / 50 = 14.2, times 0.005846 = 0.0830, /
  // 500 * 100 = 0.0166.
  return 0.005846 * ((r.a - r.b) * r.c / r.d) / r.w * 100;
}

int ionDivisor(const std::array<double, 5>& ion) {
  // A zero before the last reading still counts: 0.021, 0, 0.019, 0, 0 divides by 3 and gives
  // 0.0133.
  for (int i = 4; i >= 1; --i)
    if (ion[i] != 0) return i + 1;
  return 1;
}

ChlorideResult recalcChloride(xb::WorkArea& doc) {
  ChlorideResult r;
  ChlorideRun run[2];
  // The braces fill ChlorideRun by position, so the fields must stay in its order w, c, d, a, b.
  for (int k = 1; k <= 2; ++k)
    run[k - 1] = {n(doc, "WTEST", k), n(doc, "CTEST", k), n(doc, "DTEST", k), n(doc, "ATEST", k), n(doc, "BTEST", k)};
  r.r1 = chlorideContent(run[0]);
  r.r2 = chlorideContent(run[1]);
  // Only runs with mass, water and titration water typed count, for the
  // verdict and the printed mean alike.
  const bool p1 = run[0].present(), p2 = run[1].present();
  r.mean = p1 && p2 ? (r.r1 + r.r2) / 2 : p1 ? r.r1 : p2 ? r.r2 : 0;
  // Strictly below the limit: a mean equal to KIJUN fails, unlike the clay and washing tests.
  r.pass = r.mean < n(doc, "KIJUN");
  put(doc, "YUMAVE1", r.r1);
  put(doc, "YUMAVE2", r.r2);
  auto mean1 = [&](const char* stem) {
    // The mean is rounded to one decimal even where two are printed: 1.52 and 1.71 average 1.615
    // and print as " 1.60". A single reading is not rounded here.
    const double a = n(doc, stem, 1), b = n(doc, stem, 2);
    return b == 0 ? a : r1((a + b) / 2);
  };
  r.p[0] = num::str(mean1("WTEST"), 5, 1);
  r.p[1] = num::str(mean1("CTEST"), 5, 1);
  r.p[2] = num::str(mean1("DTEST"), 5, 1);
  r.p[3] = num::str(mean1("ATEST"), 5, 2);
  r.p[4] = num::str(mean1("BTEST"), 5, 2);
  r.p[5] = num::str(r.mean, 6, 4);
  std::array<double, 5> ion;
  double sum = 0;
  // The assignment fills the array in the same pass that sums it; ionDivisor needs it complete.
  for (int i = 0; i < 5; ++i) sum += ion[i] = n(doc, "ION", i + 1);
  r.ionMean = sum / ionDivisor(ion);
  r.p[6] = num::str(r.ionMean, 6, 4);
  return r;
}

QStringList chloridePublics() { return {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "HAPBU"}; }

void publishChloride(vars::Registry& g, const ChlorideResult& r, const QString& good, const QString& nogood) {
  for (int i = 0; i < 7; ++i) g.set(QStringLiteral("p%1").arg(i + 1), r.p[i]);
  g.set("HAPBU", r.pass ? good : nogood);
}

// ---- YUNSUK ----

SoftTrial softTrial(const Piles& before, const Piles& tested, const Piles& soft, double gijun) {
  // Works on the digits shown: shares, rates and weighted rates are formatted first and read back
  // before they enter the next step, so the result can be checked by hand from the printed table.
  SoftTrial t;
  for (int i = 0; i < 5; ++i) {
    t.total += before[i];
    t.tested += tested[i];
  }
  double share[5], rate[5];
  for (int i = 0; i < 5; ++i) {
    t.share[i] = t.total == 0 ? QStringLiteral("0.0") : num::str(r1(before[i] / t.total * 100), 6, 1);
    share[i] = num::val(t.share[i]);
    t.shareSum += share[i];
    t.mass[i] = num::str(soft[i], 6, 1);
    // The first pile counts as empty below 1, the others only at exactly 0.
    const bool empty = i == 0 ? before[i] < 1 : before[i] == 0;
    t.rate[i] = empty ? (i == 0 ? QStringLiteral("   0.0") : QString(6, QLatin1Char(' ')))
                      : num::str(r1(r1(soft[i]) / before[i] * 100), 6, 1);
  }
  // Only the first small pile takes the rate of the pile after it.
  for (int i = 0; i < 4; ++i)
    if (share[i] < 10) {
      // Masses 100, 200, 300, 50, 350 give shares 10, 20, 30, 5, 35; the fourth is under 10 and
      // takes the fifth's rate. A share of exactly 10 keeps its own. The last pile has none after
      // it, so the loop stops at the fourth.
      t.rate[i] = t.rate[i + 1];
      break;
    }
  double sum = 0;
  for (int i = 0; i < 5; ++i) {
    rate[i] = num::val(t.rate[i]);
    // A share of 20 at a rate of 1.5 contributes 0.3.
    t.weighted[i] = i == 0 && share[0] == 0 ? QStringLiteral("   0") : num::str(r2(share[i] * rate[i] / 100), 4, 1);
    sum += num::val(t.weighted[i]);
  }
  t.result = num::str(sum, 5, 1);
  t.value = num::val(t.result);
  t.pass = t.value < gijun;
  return t;
}

// A pile shown under 10 % gets mass 0, the others a whole number: 200 at 2.5 % gives 5.
Piles massesFromRates(const Piles& before, const SoftTrial& shown, const std::array<double, 5>& rates) {
  Piles m{};
  for (int i = 0; i < 5; ++i)
    m[i] = num::val(shown.share[i]) < 10 ? 0 : num::round(before[i] * rates[i] / 100, 0);
  return m;
}

std::optional<Piles> massesFromResult(const Piles& before, const SoftTrial& shown, double result,
                                      std::array<double, 5>* newWeighted) {
  const double total = shown.total;
  double g[5], sum = 0;
  // The typed result is spread in proportion to the weighted rates shown, so their sum and the
  // total mass are both divisors below.
  for (int i = 0; i < 5; ++i) sum += g[i] = num::val(shown.weighted[i]);
  if (total == 0 || sum == 0) return std::nullopt;
  std::array<double, 5> h;
  double first4 = 0;
  for (int i = 0; i < 4; ++i) first4 += h[i] = r2(result * g[i] / sum);
  // The last pile takes the remainder, so rounding the first four cannot make the parts miss the
  // typed result.
  h[4] = result - first4;
  if (newWeighted) *newWeighted = h;
  Piles m{};
  for (int i = 0; i < 5; ++i) {
    const double share = r1(before[i] / total * 100);
    // Undoes share * rate / 100: a pile of 200 with share 20 and weighted rate 0.6 gets 200 * 0.6
    // / 20 = 6.
    m[i] = share < 10 ? 0 : r1(r2(before[i] * h[i] / share));
  }
  return m;
}

QStringList pileFields(int trial, int which) {
  // Indexed by trial - 1, then before, tested, soft: trial 2 with which = 1 gives CC40 to CC4.
  // Neither index is checked.
  static const char* stems[2][3] = {{"N", "NN", "W"}, {"C", "CC", "L"}};
  QStringList out;
  for (const char* size : {"40", "25", "19", "10", "4"})
    out << QString::fromLatin1(stems[trial - 1][which]) + QString::fromLatin1(size);
  return out;
}

Piles piles(const xb::WorkArea& doc, const QStringList& fields) {
  Piles p{};
  for (int i = 0; i < 5; ++i) p[i] = numberOf(doc, fields[i]);
  return p;
}

void putPiles(xb::WorkArea& doc, const QStringList& fields, const Piles& v) {
  for (int i = 0; i < 5; ++i) put(doc, fields[i], v[i]);
}

SoftResult recalcSoft(xb::WorkArea& doc) {
  SoftResult r;
  const double gijun = n(doc, "GIJUN");
  for (int k = 1; k <= 2; ++k)
    r.trial[k - 1] =
        softTrial(piles(doc, pileFields(k, 0)), piles(doc, pileFields(k, 1)), piles(doc, pileFields(k, 2)), gijun);
  put(doc, "YUNSUK", r.trial[0].value);
  put(doc, "YUNSUK1", r.trial[1].value);
  return r;
}

QStringList softPublics() {
  QStringList p{"T1", "T11", "tt1", "tt11", "TOT_WT", "TOT_WT1", "F", "F1", "PF", "PF1"};
  // Numbers 1 to 5 belong to the first trial and 11 to 15 to the second, matching k * 10 + i + 1
  // in publishSoft.
  for (const char* s : {"A", "B", "v_G", "h"})
    for (int i = 1; i <= 5; ++i) p << QString::fromLatin1(s) + QString::number(i) << QString::fromLatin1(s) + QString::number(10 + i);
  return p;
}

void publishSoft(vars::Registry& g, const SoftResult& r, const QString& good, const QString& nogood) {
  for (int k = 0; k < 2; ++k) {
    const SoftTrial& t = r.trial[k];
    const QString s = k == 0 ? QString() : QStringLiteral("1");
    g.set(k == 0 ? "T1" : "T11", t.total);
    g.set(k == 0 ? "tt1" : "tt11", t.tested);
    g.set("TOT_WT" + s, t.shareSum);
    g.set("F" + s, t.result);
    g.set("PF" + s, t.pass ? good : nogood);
    for (int i = 0; i < 5; ++i) {
      const QString no = QString::number(k * 10 + i + 1);
      g.set("A" + no, t.share[i]);
      g.set("B" + no, t.mass[i]);
      g.set("v_G" + no, t.rate[i]);
      g.set("h" + no, t.weighted[i]);
    }
  }
}

// ---- NO200 ----

WashingResult recalcWashing(xb::WorkArea& doc) {
  WashingResult r;
  double before[2], after[2], jan[2];
  // The second before-mass alone decides whether there is a second trial; it also switches the
  // means below between two values and one.
  const bool second = n(doc, "GSWT2") != 0;
  for (int i = 0; i < 2; ++i) {
    before[i] = n(doc, "GSWT", i + 1);
    after[i] = n(doc, "GCSW", i + 1);
    jan[i] = n(doc, "JAN", i + 1);
    // Without a second trial its results stay 0, whatever was typed.
    if (i == 1 && !second) continue;
    r.lost[i] = before[i] - after[i];
    r.passing[i] = percent(before[i] - after[i], before[i]);
    r.residue[i] = percent(jan[i], before[i]);
  }
  auto mean = [&](double a, double b) { return second ? (a + b) / 2 : a; };
  const double means[6] = {mean(before[0], before[1]),       mean(after[0], after[1]),
                           mean(r.lost[0], r.lost[1]),       mean(r.passing[0], r.passing[1]),
                           mean(jan[0], second ? jan[1] : 0), mean(r.residue[0], r.residue[1])};
  const int width[6] = {7, 7, 4, 4, 4, 4}, dec[6] = {1, 1, 1, 2, 1, 2};
  // Passing rates of 2.28 and 2.20 average 2.24; the verdict reads this text back, not the
  // unrounded mean.
  for (int i = 0; i < 6; ++i) r.p[i] = num::str(means[i], width[i], dec[i]);
  // The shown mean decides.
  r.pass = num::val(r.p[3]) <= n(doc, "GIBIJU");
  put(doc, "NO2001", r.passing[0]);
  put(doc, "NO2002", r.passing[1]);
  return r;
}

// Like reverseClay it reads the percentage from the row, so NO2001 or NO2002 must be stored first:
// 500 at 2.00 gives 490.
void reverseWashing(xb::WorkArea& doc, int k) {
  put(doc, f("GCSW", k), afterFromPercent(n(doc, "GSWT", k), n(doc, "NO200", k)));
}

QStringList washingPublics() { return {"v_G1", "v_G2", "v_G3", "v_G4", "v_G5", "v_G6", "P1", "P2", "P3", "P4", "P5", "P6", "PAN"}; }

void publishWashing(vars::Registry& g, const WashingResult& r, const QString& good, const QString& nogood) {
  // Numbered by kind, then trial: 1 and 2 are lost masses, 3 and 4 passing rates, 5 and 6
  // residues.
  for (int i = 0; i < 2; ++i) {
    g.set(QStringLiteral("v_G%1").arg(1 + i), r.lost[i]);
    g.set(QStringLiteral("v_G%1").arg(3 + i), r.passing[i]);
    g.set(QStringLiteral("v_G%1").arg(5 + i), r.residue[i]);
  }
  for (int i = 0; i < 6; ++i) g.set(QStringLiteral("P%1").arg(i + 1), r.p[i]);
  g.set("PAN", r.pass ? good : nogood);
}

}  // namespace aggregate
