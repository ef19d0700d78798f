/*
 * Judges a slag cement document item by item and builds the texts of its report. slagReport reads
 * the fields, picks the limits by the kind in goro, compares each value and derives the overall
 * word from the number of failures. publish then copies the result into the registry under names
 * that slagPublics lists.
 */
#include "lab/binder/slag.h"

#include "lab/binder/cement.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"

namespace binder {

// Any value other than 2 or 3, an empty field's 0 included, takes the limits of kind 1. The
// captions repeat the numbers as text, so both must be changed together.
SlagLimits slagLimits(double goro) {
  if (goro == 2) return {2, 6.0, 12.0, 28.0, 3000, 4.0, {"6.0 이상", "12.0 이상", "28.0 이상", "3000 이상", "4.0 이하"}};
  if (goro == 3) return {3, 5.0, 10.0, 27.0, 3300, 4.5, {"5.0 이상", "10.0 이상", "27.0 이상", "3300 이상", "4.5 이하"}};
  return {1, 7.0, 15.0, 28.0, 3000, 3.0, {"7.0 이상", "15.0 이상", "28.0 이상", "3000 이상", "3.0 이하"}};
}

// A mixed set: the first four captions are those of kind 2, the last is that of kind 1.
QStringList slagStartCaptions() { return {"6.0 이상", "12.0 이상", "28.0 이상", "3000 이상", "3.0 이하"}; }

QList<int> slagItems() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16}; }

namespace {
QString slagMean(const Fields& doc, const char* stem) {
  double sum = 0;
  for (int i = 1; i <= 3; ++i) sum += reading(doc(QString::fromLatin1(stem) + QString::number(i)));
  return num::str(num::round(sum / 3, 1), 5, 1);
}
}  // namespace

SlagReport slagReport(const Fields& doc) {
  SlagReport r;
  auto field = [&](const char* name) { return reading(doc(QString::fromLatin1(name))); };
  r.limits = slagLimits(field("goro"));
  const SlagLimits& l = r.limits;
  r.str3 = slagMean(doc, "str3");
  r.str7 = slagMean(doc, "str7");
  r.str28 = slagMean(doc, "str28");
  // Judging the printed text keeps verdict and sheet in step: a mean of 14.96 shows as 15.0 and
  // passes a limit of 15.0.
  const double m3 = num::val(r.str3), m7 = num::val(r.str7), m28 = num::val(r.str28);
  const double cho = field("cho"), hours = setHours(doc(QStringLiteral("jong")).toString());
  const double bipyo = field("bipyo"), ot = field("ot"), suwa7 = field("suwa7"), suwa28 = field("suwa28");
  const double moltal = field("moltal"), m = field("m"), c = field("c"), k = field("k"), hn = field("hn");
  const double vgoro = field("vgoro");

  struct Item {
    int n;
    bool failed;
    bool unjudged;  // the blank rule: a value of exactly 0
  };
  // A value equal to its limit passes. Where the last column is false, 0 is judged like any
  // number: ot 0 passes, vgoro 0 fails.
  const Item items[] = {
      {1, cho < 60, cho == 0},
      {2, hours > 10, hours == 0},
      {3, m3 < l.str3, m3 == 0},
      {4, m7 < l.str7, m7 == 0},
      {5, m28 < l.str28, m28 == 0},
      {6, bipyo < l.surface, bipyo == 0},
      {7, ot > 0.2, false},
      {8, suwa7 > 70, suwa7 == 0},
      {9, suwa28 > 80, suwa28 == 0},
      {10, moltal > 12, moltal == 0},
      {11, m > 6.0, false},
      {12, c > l.so3, false},
      {14, k > 3.0, false},
      {15, hn < 1, hn == 0},
      {16, vgoro < 30 || vgoro > 60, false},
  };
  for (const Item& it : items) {
    r.items[it.n] = itemVerdict(it.failed, it.unjudged);
    // A blank item is not counted, so it cannot turn the overall word to fail.
    if (it.failed && !it.unjudged) ++r.fails;
  }
  r.h = hn == 0 ? QString(12, QLatin1Char(' '))
                : (hn < 1 ? QStringLiteral("한도견본이하") : QStringLiteral("한도견본이상"));
  r.jp = r.fails == 0 ? kSlagPass : kSlagFail;
  return r;
}

QStringList slagPublics() {
  QStringList p{QStringLiteral("str3"), QStringLiteral("str7"), QStringLiteral("str28")};
  // Includes p13, which has no entry in items, so publish never sets it.
  for (int i = 1; i <= 16; ++i) p << QStringLiteral("p%1").arg(i);
  p << QStringLiteral("jp") << QStringLiteral("h");
  return p;
}

void publish(vars::Registry& g, const SlagReport& r) {
  g.set(QStringLiteral("str3"), r.str3);
  g.set(QStringLiteral("str7"), r.str7);
  g.set(QStringLiteral("str28"), r.str28);
  for (auto it = r.items.begin(); it != r.items.end(); ++it) g.set(QStringLiteral("p%1").arg(it.key()), it.value());
  g.set(QStringLiteral("jp"), r.jp);
  g.set(QStringLiteral("h"), r.h);
}

}  // namespace binder
