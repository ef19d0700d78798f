#pragma once
// The chart documents' plain rules, without widgets: the kind and grouping
// tables, the row tests of the groupings, the designation rebuild of the
// X-Rs pulls, the pulls' period and the row preparation (the three charted
// values and their mean). Both chart families share them; Family names the
// places where X-Rs (XRSCHART/XBAR) and X-R (XRSCHART1/XBAR1) differ.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace charts {

enum class Family { Xrs, Xr };

inline const QString kUnavailable = QStringLiteral("작업이 불가능!!!");
inline const QString kNoData = QStringLiteral("해당 데이타가 없습니다!");

// Chart kind (nnum1): 1 slump, 2 air, 3 fineness modulus, 4 strength.
struct Kind {
  int code = 0;
  QString pj;       // quality characteristic written by the choice
  QString cj;       // unit; empty for the fineness modulus, which leaves it
  QString caption;  // status-line text
};
// nullopt outside 1..4.
std::optional<Kind> kindOf(int nnum1);
// Decimals of the chart means set by a kind: 1 for air and strength, 3 for
// the fineness modulus; slump (and an unknown kind) leaves `current`.
int kindDecimals(int nnum1, int current);

// Grouping (nnum2), 1..7.
QString groupingCaption(int nnum2);
// The example item shown beside the grouping buttons; grouping 5 reads
// "2580" on the X-Rs screen and "25 80" on the X-R screen.
QString groupingExample(int nnum2, Family family);
// The O/X grid: strength takes every grouping, slump and air 2..7, the
// fineness modulus 3 only.
bool pairAvailable(int nnum1, int nnum2);
// The grouping read-out of the status line: the caption, or the warning
// for an unavailable pair.
QString groupingReadout(int nnum1, int nnum2);
// gan: 1 for grouping 1, 2 for the others.
inline int gan(int nnum2) { return nnum2 == 1 ? 1 : 2; }

// The X-Rs normal form of a designation: size in 2, "-", the strength (the
// two characters before the second hyphen) right-aligned in 4, "-", the
// slump in mm in 3 (a value below 25 is in cm and is multiplied by 10).
// "25-21-120" and "25-  21- 12" both give "25-  21-120". A text without two
// hyphens is returned trimmed.
QString normalDesignation(const QString& type);

// The grouping's row test on a chart row's designation g and first strength.
// The item is a parameter, compared as a prefix, so an empty item passes
// every row; grouping 4 compares slump values. A grouping outside 1..7 sets
// no test and passes every row.
bool inGroup(int nnum2, const QString& item, const QString& g, double s281);

// The pulls: X-Rs by the 28-day test date, X-R by the sampling date; the
// chosen date becomes the row date. Both ends of the period are included.
QDate pullDate(Family family, const QDate& cdate, const QDate& date28);
bool inPeriod(const QDate& d, const QDate& from, const QDate& to);

// What a pull makes of one inspection row: nullopt when the row is not
// taken, else the chart row's tdate and g. X-Rs rebuilds the designation and
// applies the document's grouping test (the item brought into the normal
// form for grouping 2); X-R keeps the designation and applies none.
struct PullKeys {
  QDate tdate;
  QString g;
};
struct PullSpec {
  Family family = Family::Xrs;
  QDate from, to;
  int grouping = 0;
  QString item;
};
std::optional<PullKeys> pullRow(const PullSpec& spec, const QString& type, const QDate& cdate,
                                const QDate& date28, double s281);

// The fields of one chart row that the preparation reads and writes.
struct ChartValues {
  QString g;
  double s281 = 0, s282 = 0, s283 = 0;
  double sl = 0, s1 = 0, s2 = 0, s3 = 0;
  double air = 0, a1 = 0, a2 = 0, a3 = 0;
  double fm1 = 0, fm2 = 0, fm3 = 0;
  // derived
  double xave = 0;
  double ss281 = 0, ss282 = 0, ss283 = 0;
  double xxave = 0;
};

// The fields of a chart row holding a kind's three readings: the ones the
// preparation reads and the hand-over writes.
QStringList kindFields(int kind);

// Design strength of a chart row: the number in positions 4 to 7 of g.
double designStrength(const QString& g);

// The row preparation of one row for the document's kind and grouping.
// xave always; the charted values and their mean only when at least one of
// the three values is positive (a row with none keeps its earlier values).
// A development rate without a design strength gets no values.
void prepareRow(ChartValues& row, Family family, int nnum1, int nnum2);

// A chart row is removed by the preparation when its document number reads
// as 0 (blank included).
bool chartable(const QString& docuno);

}  // namespace charts
