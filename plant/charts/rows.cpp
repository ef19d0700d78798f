/*
 * Holds the rules that turn stored test records into chart rows, without touching tables or
 * screens. pullRow decides whether a record belongs to the period and grouping and returns its
 * date and designation; prepareRow then picks the readings of the chosen kind and works out the
 * means. Groupings compare fixed character positions, so they depend on normalDesignation having
 * brought the designation to one shape. The kind and grouping numbers are shared by nearly all
 * functions here, and the allowed pairs appear both in pairAvailable and in prepareRow's branches.
 */
#include "plant/charts/rows.h"

#include "platform/num/num.h"
#include "platform/text/text.h"

namespace charts {

std::optional<Kind> kindOf(int nnum1) {
  switch (nnum1) {
    case 1: return Kind{1, QStringLiteral("슬럼프"), QStringLiteral("Cm"), QStringLiteral("슬럼프 관리도")};
    case 2: return Kind{2, QStringLiteral("공기량"), QStringLiteral("%"), QStringLiteral("공기량 관리도")};
    case 3: return Kind{3, QStringLiteral("조립율"), QString(), QStringLiteral("조립율 관리도")};
    case 4: return Kind{4, QStringLiteral("압축강도"), QStringLiteral("MPa"), QStringLiteral("압축강도관리도")};
    default: return std::nullopt;
  }
}

// Kind 1 and unknown kinds keep the decimals the caller already has.
int kindDecimals(int nnum1, int current) {
  if (nnum1 == 2 || nnum1 == 4) return 1;
  if (nnum1 == 3) return 3;
  return current;
}

QString groupingCaption(int nnum2) {
  switch (nnum2) {
    case 1: return QStringLiteral("발현율");
    case 2: return QStringLiteral("규격별");
    case 3: return QStringLiteral("골재별");
    case 4: return QStringLiteral("슬럼프별");
    case 5: return QStringLiteral("골재/슬럼프별");
    case 6: return QStringLiteral("골재강도별");
    case 7: return QStringLiteral("강  도  별");
    default: return QString();
  }
}

QString groupingExample(int nnum2, Family family) {
  switch (nnum2) {
    case 1: return QStringLiteral("발현율");
    case 2: return QStringLiteral("25-21-120");
    case 3: return QStringLiteral("25 mm");
    case 4: return QStringLiteral("120 mm");
    case 5: return family == Family::Xrs ? QStringLiteral("2580") : QStringLiteral("25 80");
    case 6: return QStringLiteral("2521");
    case 7: return QStringLiteral("21");
    default: return QString();
  }
}

// Kind 3 goes with grouping 3 alone, kinds 1 and 2 with everything but grouping 1. prepareRow
// tests the same pairs, so change both together.
bool pairAvailable(int nnum1, int nnum2) {
  if (nnum1 == 3) return nnum2 == 3;
  if (nnum1 == 1 || nnum1 == 2) return nnum2 != 1;
  return true;
}

QString groupingReadout(int nnum1, int nnum2) {
  return pairAvailable(nnum1, nnum2) ? groupingCaption(nnum2) : kUnavailable;
}

// Gives size in places 1-2, strength in 4-7 and slump in the last three. "25-21-8" has its second
// hyphen at 6, so the strength is "21", padded to four, and the slump 8 becomes 80: "25-  21- 80".
// Text without a second hyphen comes back trimmed but otherwise unchanged.
QString normalDesignation(const QString& type) {
  const QString t = text::alltrim(type);
  const int second = text::at(QStringLiteral("-"), t, 2);
  if (second == 0) return t;
  const QString size = text::left(t, 2);
  const QString strength = text::padl(text::ltrim(text::substr(t, second - 2, 2)), 4);
  // Right-aligned in 3 so that the slump test by the last three characters
  // never reads the hyphen ("25-21-80").
  QString slump = text::padl(text::alltrim(text::substr(t, second + 1, 3)), 3);
  const double v = num::val(slump);
  // Values below 25 are multiplied by ten: 8 becomes 80 and 24 becomes 240, while 25 stays.
  if (v < 25) slump = num::str(v * 10, 3, 0);
  return size + u'-' + strength + u'-' + slump;
}

bool inGroup(int nnum2, const QString& item, const QString& g, double s281) {
  const QString it = text::alltrim(item);
  const QString gg = text::alltrim(g);
  switch (nnum2) {
    case 1: return s281 > 0;
    case 2: return text::xEquals(gg, it);
    case 3: return text::xEquals(text::left(gg, 2), text::left(it, 2));
    // Compared as numbers, so padding does not matter: " 80" meets "80", and of "120 mm" the first
    // three characters count.
    case 4: return num::val(text::right(gg, 3)) == num::val(text::left(it, 3));
    case 5: return text::xEquals(text::ltrim(text::left(gg, 2) + text::right(gg, 3)), it);
    case 6: return text::xEquals(text::ltrim(text::left(gg, 2) + text::substr(gg, 4, 4)), it);
    case 7: return text::xEquals(text::alltrim(text::substr(gg, 4, 4)), it);
    // An unknown grouping number filters nothing.
    default: return true;
  }
}

QDate pullDate(Family family, const QDate& cdate, const QDate& date28) {
  return family == Family::Xrs ? date28 : cdate;
}

// Both end days count, so equal dates select that single day. One invalid date among the three
// makes the answer false.
bool inPeriod(const QDate& d, const QDate& from, const QDate& to) {
  return d.isValid() && from.isValid() && to.isValid() && from <= d && d <= to;
}

std::optional<PullKeys> pullRow(const PullSpec& spec, const QString& type, const QDate& cdate,
                                const QDate& date28, double s281) {
  const QDate d = pullDate(spec.family, cdate, date28);
  if (!inPeriod(d, spec.from, spec.to)) return std::nullopt;
  // X-R rows leave here with their type as stored; grouping and normalising apply to X-Rs alone.
  if (spec.family == Family::Xr) return PullKeys{d, type};
  const QString g = normalDesignation(type);
  // Grouping 2 compares whole designations, so the item needs the same shape as g: "25-21-8" and
  // "25-21-80" then match. Other groupings hold just a part, which stays as typed.
  const QString item = spec.grouping == 2 ? normalDesignation(spec.item) : spec.item;
  if (!inGroup(spec.grouping, item, g, s281)) return std::nullopt;
  return PullKeys{d, g};
}

QStringList kindFields(int kind) {
  switch (kind) {
    case 1: return {"S1", "S2", "S3"};
    case 2: return {"A1", "A2", "A3"};
    case 3: return {"FM1", "FM2", "FM3"};
    default: return {"S281", "S282", "S283"};
  }
}

// Reads places 4 to 7, so it expects a normalised designation: "25-  21- 80" gives 21.
double designStrength(const QString& g) { return num::val(text::substr(g, 4, 4)); }

void prepareRow(ChartValues& r, Family family, int nnum1, int nnum2) {
  // An X-Rs row without a second reading is a single test, and its mean is the first reading
  // unrounded.
  if (family == Family::Xrs && r.s282 == 0)
    r.xave = r.s281;
  else
    r.xave = num::round((r.s281 + r.s282 + r.s283) / 3, 1);

  int decimals = 1;
  double x[3] = {0, 0, 0};
  auto take = [&x](double a, double b, double c) { x[0] = a; x[1] = b; x[2] = c; };
  if (nnum1 == 4 && nnum2 == 1) {
    const double design = designStrength(r.g);
    // Readings become percentages of the design strength: 25.2 against 21 gives 120. A design of 0
    // would divide by zero, so the readings stay 0 and the row ends at the k test.
    if (design > 0) take(r.s281 / design * 100, r.s282 / design * 100, r.s283 / design * 100);
  } else if (nnum1 == 4) {
    take(r.s281, r.s282, r.s283);
  } else if (nnum1 == 3 && nnum2 == 3) {
    take(r.fm1, r.fm2, r.fm3);
    decimals = 2;
  } else if (nnum1 == 2 && nnum2 != 1) {
    take(family == Family::Xrs ? r.air : r.a1, r.a2, r.a3);
  } else if (nnum1 == 1 && nnum2 != 1) {
    take(family == Family::Xrs ? r.sl : r.s1, r.s2, r.s3);
  }
  int k = 0;
  for (double v : x)
    if (v > 0) ++k;
  // Without a reading above zero the plotted fields keep what they held; xave has already been
  // set.
  if (k == 0) return;
  // Plotted with the decimals of their kind, so that every mean taken from
  // them later (the screens, the prints) meets this one.
  r.ss281 = num::round(x[0], decimals);
  r.ss282 = num::round(x[1], decimals);
  r.ss283 = num::round(x[2], decimals);
  // Taken from the unrounded readings and divided by the number above zero: 30, 0 and 24 give 54 /
  // 2 = 27.
  r.xxave = num::round((x[0] + x[1] + x[2]) / k, decimals);
}

// A document number whose numeric value is 0 marks a row that is not charted.
bool chartable(const QString& docuno) { return num::val(docuno) != 0; }

}  // namespace charts
