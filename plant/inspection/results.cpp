/*
 * Turns the readings of an inspection row into means, loads, fixed-width texts and verdicts. Each
 * compute function fills a fresh result from its input alone, so calls share no state and can come
 * in any order. Inside a call the order counts: figures are rounded first and the verdicts read
 * the rounded figure, so a verdict agrees with what is displayed. Means skip readings that are not
 * above 0, and a strength without a mean counts as not judged. One failed check settles a report's
 * verdict; failing that, an unjudged strength leaves it blank.
 */
#include "plant/inspection/results.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/num/num.h"
#include "platform/text/text.h"

namespace inspection {

QString numberText(double value, int width, int decimals) { return num::str(value, width, decimals); }

double textValue(const QString& text) { return num::val(text); }

// Positions count from 1 in the untrimmed text, so a leading blank would shift them: "25-  24-150"
// gives "  24", hence 24.
double designStrength(const QString& type) { return num::val(text::substr(type, 4, 4)); }

double slumpAt9(const QString& type) { return num::val(text::substr(type, 9, 3)); }

double slumpOfTrimmed(const QString& type) { return num::val(text::right(text::alltrim(type), 3)); }

double specimenRadius(const QString& type) { return text::left(text::ltrim(type), 2) == u"40" ? 75.0 : 50.0; }

namespace {

// A range with a limit of 0 is no range: its verdict stays blank.
QString rangeVerdict(double t, double low, double high, const QString& pass, const QString& fail) {
  if (low == 0 || high == 0) return kUnjudged;
  // Both limits belong to the range: with 5 to 35, 5 and 35 pass and 4.9 fails.
  return (low > t || high < t) ? fail : pass;
}

bool outside(double v, double centre, double tolerance) { return v > centre + tolerance || v < centre - tolerance; }

// What one strength item adds to a verdict: none when it has nothing to judge.
enum class Check { Pass, Fail, None };

// A missing value is only remembered, not returned at once, because a later check may still fail
// and a failure outranks it.
QString overall(std::initializer_list<Check> checks) {
  bool none = false;
  for (Check c : checks) {
    if (c == Check::Fail) return kFail;
    if (c == Check::None) none = true;
  }
  return none ? kUnjudged : kPassAll;
}

// Judges the rounded text, not the raw mean: 16.76 is kept as " 16.8" and so meets 0.7 * 24 =
// 16.8. A mean equal to the requirement passes.
Check strengthCheck(const QString& meanText, double required) {
  if (text::alltrim(meanText).isEmpty()) return Check::None;
  return required > num::val(meanText) ? Check::Fail : Check::Pass;
}

Check plain(bool failed) { return failed ? Check::Fail : Check::Pass; }

QList<double> listOf(const std::array<double, 3>& a) { return {a[0], a[1], a[2]}; }

}  // namespace

UnitResult computeUnit(const UnitInput& in, const QString& pass, const QString& fail) {
  UnitResult r;
  // The design mass is used as rounded here, so a utw of 0.4 reads back as 0 and counts as no
  // design mass.
  r.su = numberText(in.utw, 4, 0);
  r.wat = in.water + in.water2;
  const double y = textValue(in.y), ys = textValue(in.ys), ee = textValue(in.ee);
  r.k = numberText(num::round(ys - y, 3), 6, 3);
  // A blank text reads back as 0, so with a design mass but no volume the deviation below becomes
  // -100 %.
  r.o = in.yvol != 0 ? numberText(num::round((ys - y) / in.yvol * 1000, 0), 5, 0) : QString();
  const double su = textValue(r.su);
  if (su != 0) {
    // Rounded to 3 decimals first, so 0.12458 shows as 0.13.
    r.e = numberText(num::round((textValue(r.o) - su) / su * 100, 3), 5, 2);
    r.p1 = std::abs(textValue(r.e)) > ee ? fail : pass;
  }
  r.p2 = rangeVerdict(in.on, in.lowon, in.highon, pass, fail);
  r.p3 = rangeVerdict(in.on2, in.lowon2, in.highon2, pass, fail);
  r.sil = in.juktot - in.gong;
  r.silText = numberText(r.sil, 5, 0);
  if (su != 0 && in.guk != 0) {
    // The deviation is taken from the rounded volume: 13600 / 2350 = 5.787 becomes 5.8, and
    // against 6 ordered that is -3.3 %, where the unrounded volume would give -3.5 %.
    r.cYong = num::round(r.sil / su, 1);
    r.ocha = num::round((*r.cYong - in.guk) / in.guk * 100, 1);
    r.yongText = numberText(*r.cYong, 4, 1);
    r.ochaText = numberText(*r.ocha, 5, 1);
    r.p4 = std::abs(*r.ocha) > ee ? fail : pass;
  }
  return r;
}

double slumpFromText(const QString& sl) {
  const QString t = text::alltrim(sl);
  if (t.contains(u'.')) return num::round(num::val(t) * 10, 0);
  return num::val(t);
}

// Divides by the number of values counted, not by the length of the list: 30, 30 and 0 give 30,
// not 20.
std::optional<double> meanOfEntered(const QList<double>& values) {
  double sum = 0;
  int n = 0;
  for (double v : values)
    if (v > 0) {
      sum += v;
      ++n;
    }
  if (n == 0) return std::nullopt;
  return sum / n;
}

std::optional<double> chartMean(double v1, double v2, double v3) {
  const auto m = meanOfEntered({v1, v2, v3});
  if (!m) return std::nullopt;
  return num::round(*m, 1);
}

QString meanText(const std::optional<double>& mean) {
  return mean ? numberText(num::round(*mean, 1), 5, 1) : QString();
}

// Strength 24 at radius 50 gives 19234.2, cut to 19230; the cut never rounds up.
double breakingLoad(double strength, double radius) {
  return num::intPart(strength / 9.8 * radius * radius * std::numbers::pi / 10) * 10;
}

ProductResult computeProduct(const ProductInput& in) {
  ProductResult r;
  r.z1 = slumpAt9(in.type);
  const double radius = specimenRadius(in.type);
  for (int i = 0; i < 3; ++i) {
    r.haju7[i] = breakingLoad(in.s7[i], radius);
    r.haju28[i] = breakingLoad(in.s28[i], radius);
  }
  r.av7 = meanText(meanOfEntered(listOf(in.s7)));
  r.av28 = meanText(meanOfEntered(listOf(in.s28)));
  // Single loads are cut to tens, but their mean is rounded to the nearest ten: 19230, 19240 and
  // 19240 average 19236.7 and give 19240. A specimen without strength has load 0 and drops out of
  // the mean.
  const auto loadText = [](const std::array<double, 3>& loads) {
    const auto m = meanOfEntered(listOf(loads));
    return m ? numberText(num::round(*m / 10, 0) * 10, 6, 0) : QString();
  };
  r.haav7 = loadText(r.haju7);
  r.haav28 = loadText(r.haju28);
  r.g = text::alltrim(in.type);
  if (in.cdate.isValid()) {
    r.date7 = in.cdate.addDays(7);
    r.date28 = in.cdate.addDays(28);
  }
  const double fck = designStrength(in.type);
  // Both ages are needed for a pass here: the 7-day mean must reach 70 % of the design strength,
  // the 28-day mean all of it.
  r.pan = overall({plain(outside(in.sl, r.z1, in.sh1)), plain(outside(in.air, in.z2, in.sh2)),
                   strengthCheck(r.av7, 0.7 * fck), strengthCheck(r.av28, fck), plain(in.yum > in.z3)});
  return r;
}

ThreeSampleResult computeThreeSample(const ThreeSampleInput& in) {
  ThreeSampleResult r;
  r.z1 = slumpOfTrimmed(in.type);
  const double f = designStrength(in.type);
  r.av7 = meanText(meanOfEntered(listOf(in.s7)));
  const Check c7 = strengthCheck(r.av7, 0.7 * f);
  r.pan3 = c7 == Check::Fail ? kFail : c7 == Check::Pass ? kPass7 : kUnjudged;
  // Collects the checks of all samples for the joint verdict: the shared 7-day check plus four per
  // sample make 13, or 16 with temperatures.
  QList<Check> checks{c7};
  const auto word = [](Check c) { return c == Check::Fail ? kFail : c == Check::Pass ? kPassOne : kUnjudged; };
  // Limits 0/0: no temperature range was set for the document.
  const bool temperatures = in.sh4 != 0 || in.z4 != 0;
  for (int k = 0; k < 3; ++k) {
    const SampleReading& s = in.samples[k];
    r.av28[k] = meanText(meanOfEntered(listOf(s.s28)));
    const Check slump = plain(outside(s.sl, r.z1, in.sh1));
    const Check air = plain(outside(s.air, in.z2, in.sh2));
    const Check day28 = strengthCheck(r.av28[k], f);
    const Check chloride = plain(s.yum > in.z3);
    r.pan1[k] = word(slump);
    r.pan2[k] = word(air);
    r.pan4[k] = word(day28);
    r.pan5[k] = word(chloride);
    checks << slump << air << day28 << chloride;
    // A temperature has no verdict word of its own; it shows only in jpan.
    if (temperatures) checks << plain(s.ondo < in.sh4 || s.ondo > in.z4);
  }
  // Same ranking as overall(), which takes a braced list and cannot be given one that grew in a
  // loop.
  bool none = false, failed = false;
  for (Check c : checks) {
    failed = failed || c == Check::Fail;
    none = none || c == Check::None;
  }
  r.jpan = failed ? kFail : none ? kUnjudged : kPassAll;
  r.g = text::alltrim(in.type);
  if (in.cdate.isValid()) {
    r.date7 = in.cdate.addDays(7);
    r.date28 = in.cdate.addDays(28);
  }
  return r;
}

// The switch at 25 is strict: 24.9 becomes 249, while 25 stays 25.
double slumpFromProductRow(double sl) {
  if (sl < 25) return num::round(num::round(sl, 1) * 10, 0);
  return num::round(sl, 0);
}

LocalResult computeLocal(const LocalInput& in) {
  LocalResult r;
  r.z1 = slumpOfTrimmed(in.type);
  const double fck = designStrength(in.type);
  r.av7 = meanText(meanOfEntered(listOf(in.s7)));
  r.av28 = meanText(meanOfEntered(listOf(in.s28)));
  // Once a 28-day mean exists the 7-day mean no longer counts, even if it is too low.
  const Check strength = !r.av28.isEmpty() ? strengthCheck(r.av28, fck) : strengthCheck(r.av7, 0.7 * fck);
  // An unset range counts as passed; Check::None would blank the whole verdict.
  const Check temperature =
      (in.sh4 == 0 && in.z4 == 0) ? Check::Pass : plain(in.ondo < in.sh4 || in.ondo > in.z4);
  r.pan = overall({strength, plain(outside(in.sl, r.z1, in.sh1)), plain(outside(in.air, in.z2, in.sh2)),
                   plain(in.yum > in.z3), temperature});
  r.g = text::alltrim(in.type);
  if (in.cdate.isValid()) {
    r.date7 = in.cdate.addDays(7);
    r.date28 = in.cdate.addDays(28);
  }
  return r;
}

std::pair<QString, QString> admixtureProduct(const std::array<double, 4>& adm,
                                             const QList<std::pair<QString, QString>>& products) {
  int used = 0, slot = -1;
  for (int i = 0; i < 4; ++i)
    if (adm[i] != 0) {
      ++used;
      slot = i;
    }
  // With no slot or several in use there is no single code to look up, so the first product stands
  // in.
  if (used != 1) {
    if (products.isEmpty()) return {};
    return {products.front().first, text::alltrim(products.front().second)};
  }
  const QString code = QStringLiteral("000%1").arg(slot + 1);
  // Codes are compared trimmed, but the code is returned as the list holds it; only the name is
  // trimmed.
  for (const auto& p : products)
    if (text::alltrim(p.first) == code) return {p.first, text::alltrim(p.second)};
  return {};
}

// Gaps are not filled: 0001, 0012 and 0003 give 0013. Four digits is a minimum width, so 9999 is
// followed by 10000.
QString nextCode(const QList<QString>& codes) {
  double highest = 0;
  for (const QString& c : codes) highest = std::max(highest, num::val(c));
  return QStringLiteral("%1").arg(static_cast<long long>(highest) + 1, 4, 10, QChar(u'0'));
}

QList<QString> sequenceLots(const QList<std::pair<QString, QString>>& rows) {
  QList<int> order(rows.size());
  for (int i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices, not rows, so that each number can be written back at its row's entry position.
  // Times compare as text and need one fixed format; the stable sort keeps equal times in entry
  // order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rows[a].first < rows[b].first; });
  QList<QString> out(rows.size());
  for (int n = 0; n < order.size(); ++n) {
    const int i = order[n];
    // Cutting to eight characters drops the old number, so numbering a list again does not
    // lengthen its lots.
    out[i] = text::left(text::alltrim(rows[i].second), 8).trimmed() + QStringLiteral("%1").arg(n + 1, 2, 10, QChar(u'0'));
  }
  return out;
}

int printRowTarget(int n, int page) {
  if (n <= page) return page;
  // Rounds up to whole pages: 14 rows give (14 + 12) / 13 = 2 pages, so 26. The page size must be
  // above 0, as it is the divisor.
  return (n + page - 1) / page * page;
}

}  // namespace inspection
