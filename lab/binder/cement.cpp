/*
 * Judges one cement document from its typed readings. cementReport takes the limits from the agg
 * name, builds the three means as printed text, gives eleven items their verdicts and then works
 * out the document's verdict on a separate path, which a failed item or a missing 28-day mean can
 * still change. publish copies the finished report into the registry, under the names that
 * cementPublics lists. Nothing is kept between calls, so a report depends on the document's fields
 * alone.
 */
#include "lab/binder/cement.h"

#include "platform/num/num.h"
#include "platform/vars/vars.h"

namespace binder {

// The seven limits without a default in CementLimits must be set in both branches, or they would
// be read uninitialised; ignition and chatelier keep their defaults. Each caption repeats its
// number as text, so the two have to be changed together.
CementLimits cementLimits(const QString& agg) {
  CementLimits l;
  l.slag = agg.contains(QStringLiteral("고로"));
  if (l.slag) {
    l.str3 = 10.0, l.str7 = 17.5, l.str28 = 42.5, l.surface = 3000, l.autoclave = 0.2, l.so3 = 4.0, l.mgo = 6.0;
    l.cap3 = QStringLiteral("10.0 이상");
    l.cap7 = QStringLiteral("17.5 이상");
    l.capSurface = QStringLiteral("3000 cm2/g 이상");
    l.capAutoclave = QStringLiteral("0.2% 이하");
    l.capSo3 = QStringLiteral("4.0% 이하");
    l.capMgo = QStringLiteral("6.0% 이하");
  } else {
    l.str3 = 12.5, l.str7 = 22.5, l.str28 = 42.5, l.surface = 2800, l.autoclave = 0.8, l.so3 = 3.5, l.mgo = 5.0;
    l.cap3 = QStringLiteral("12.5 이상");
    l.cap7 = QStringLiteral("22.5 이상");
    l.capSurface = QStringLiteral("2800 cm2/g 이상");
    l.capAutoclave = QStringLiteral("0.8% 이하");
    l.capSo3 = QStringLiteral("3.5% 이하");
    l.capMgo = QStringLiteral("5.0% 이하");
  }
  l.cap28 = QStringLiteral("42.5 이상");
  return l;
}

// An empty specimen counts as 0 and still takes its third: 13.0, 13.0 and an empty text make 26 /
// 3, printed as " 8.7".
QString cementMean(const QVariant& s1, const QVariant& s2, const QVariant& s3) {
  return num::str(num::round((reading(s1) + reading(s2) + reading(s3)) / 3, 1), 4, 1);
}

// Padding or cutting to five characters fixes the places the minutes are read from. "06:30" gives
// 6 + 30 / 60 = 6.5; the character between the two pairs is not checked.
double setHours(const QString& jong) {
  const QString j = jong.leftJustified(5, QLatin1Char(' '), true);
  return num::val(j.left(2)) + num::val(j.right(2)) / 60;
}

CementReport cementReport(const Fields& doc) {
  CementReport r;
  r.limits = cementLimits(doc(QStringLiteral("agg")).toString());
  const CementLimits& l = r.limits;
  auto field = [&](const char* name) { return doc(QString::fromLatin1(name)); };
  r.str3 = cementMean(field("str31"), field("str32"), field("str33"));
  r.str7 = cementMean(field("str71"), field("str72"), field("str73"));
  r.str28 = cementMean(field("str281"), field("str282"), field("str283"));
  // Every comparison reads the mean as it is printed.
  const double m3 = num::val(r.str3), m7 = num::val(r.str7), m28 = num::val(r.str28);
  const double cho = reading(field("cho"));
  const double hours = setHours(field("jong").toString());
  const double bipyo = reading(field("bipyo")), ot = reading(field("ot"));
  const double m = reading(field("m")), c = reading(field("c")), a = reading(field("a")), k = reading(field("k"));

  // The second argument marks an empty reading and wins over the first: an empty cho is below 60
  // and also 0, and the item comes out unjudged, not failed. The order is fixed, because position
  // i is published as p(i+1) and shown in the label 판정(i+1).
  r.items = {itemVerdict(cho < 60, cho == 0),
             itemVerdict(hours > 10, hours == 0),
             itemVerdict(m3 < l.str3, m3 == 0),
             itemVerdict(m7 < l.str7, m7 == 0),
             itemVerdict(m28 < l.str28, m28 == 0),
             itemVerdict(bipyo < l.surface, bipyo == 0),
             itemVerdict(ot > l.autoclave, ot == 0),
             itemVerdict(m > l.mgo, m == 0),
             itemVerdict(c > l.so3, c == 0),
             itemVerdict(a > l.chatelier, a == 0),
             itemVerdict(k > l.ignition, k == 0)};

  // From the values: an empty initial set, mean or (with a chemical result)
  // specific surface fails; the other empty values meet their limits.
  bool pass = cho >= 60 && hours <= 10 && m3 >= l.str3 && m7 >= l.str7 && m28 >= l.str28;
  // With all four chemical values at 0 the specific surface and the autoclave value are left out
  // of this test. A surface of 2500 then gets past it, and the loop over the items below is what
  // fails the document.
  if (m != 0 || c != 0 || a != 0 || k != 0)
    pass = pass && bipyo >= l.surface && ot <= l.autoclave && m <= l.mgo && c <= l.so3 && a <= l.chatelier &&
           k <= l.ignition;
  // A failed item on the screen never prints as a passed document.
  for (const QString& item : r.items)
    if (item == kFail) pass = false;
  r.jp = pass ? kPass : kFail;

  // This has to follow the loop, because it replaces even a failed verdict: without a 28-day mean
  // the document stays unjudged whatever the other items say. The text is blanked only here, after
  // m28 has been read from it.
  if (m28 == 0) {
    r.items[4] = kUnjudged;
    r.jp = kUnjudged;
    r.str28 = QStringLiteral("   ");
  }
  return r;
}

// These names have to match the ones publish sets, letter for letter. The item names stop at p11,
// so a twelfth item would need this loop extended too.
QStringList cementPublics() {
  QStringList p{QStringLiteral("str3"), QStringLiteral("str7"), QStringLiteral("str28")};
  for (int i = 1; i <= 11; ++i) p << QStringLiteral("p%1").arg(i);
  p << QStringLiteral("jp") << QStringLiteral("v_str3") << QStringLiteral("v_str7") << QStringLiteral("v_str28")
    << QStringLiteral("v_비표면적") << QStringLiteral("v_오토클래브") << QStringLiteral("v_무수황산")
    << QStringLiteral("v_엠지오") << QStringLiteral("v_강열감량") << QStringLiteral("v_르샤틀리에");
  return p;
}

// The limits go out as numbers beside the verdicts, and their captions stay in the report for the
// screen.
void publish(vars::Registry& g, const CementReport& r) {
  g.set(QStringLiteral("str3"), r.str3);
  g.set(QStringLiteral("str7"), r.str7);
  g.set(QStringLiteral("str28"), r.str28);
  for (int i = 0; i < r.items.size(); ++i) g.set(QStringLiteral("p%1").arg(i + 1), r.items[i]);
  g.set(QStringLiteral("jp"), r.jp);
  const CementLimits& l = r.limits;
  g.set(QStringLiteral("v_str3"), l.str3);
  g.set(QStringLiteral("v_str7"), l.str7);
  g.set(QStringLiteral("v_str28"), l.str28);
  g.set(QStringLiteral("v_비표면적"), l.surface);
  g.set(QStringLiteral("v_오토클래브"), l.autoclave);
  g.set(QStringLiteral("v_무수황산"), l.so3);
  g.set(QStringLiteral("v_엠지오"), l.mgo);
  g.set(QStringLiteral("v_강열감량"), l.ignition);
  g.set(QStringLiteral("v_르샤틀리에"), l.chatelier);
}

}  // namespace binder
