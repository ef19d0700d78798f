/*
 * Turns nine cube loads and a casting date into strengths, per-age means, captions and date texts,
 * then hands them to the variable registry. The document overload only gathers fields and calls
 * the list overload, where the arithmetic is. publish pairs list positions with names, so the
 * order in which the sheet is filled has to match mortarPublics and kDatePublics.
 */
#include "lab/binder/mortar.h"

#include "platform/num/num.h"
#include "platform/vars/vars.h"

namespace binder {

MortarSheet mortarSheet(const QList<double>& loads, const QDate& cast) {
  MortarSheet s;
  for (int i = 0; i < 9; ++i) {
    const double kk = loads.value(i) / kCubeFace;
    s.strengths << kk;
    // A load of 61240 gives 24.496, kept here in full while the caption shows 24.5; the means
    // below use this rounded value.
    s.stored << num::round(kk, kStrengthDecimals);
    s.captions << num::str(kk, 4, 1);
  }
  for (int age = 0; age < 3; ++age) {
    double load = 0, sum = 0;
    int count = 0;
    for (int i = age * 3; i < age * 3 + 3; ++i) {
      load += loads.value(i);
      sum += s.stored[i];
      // A cube without a load is left out of the count, not of the sum.
      if (loads.value(i) > 0) ++count;
    }
    // Loads of 0, 0 and 75000 give a mean load of 25000 but a mean strength of 30.
    s.meanLoads << load / 3;
    s.means << (count ? sum / count : 0);
  }
  s.dates << dateParts(cast);
  // An invalid casting date still appends three blank entries, so dates has four elements either
  // way.
  for (int days : {3, 7, 28}) s.dates << dateParts(cast.isValid() ? cast.addDays(days) : QDate());
  return s;
}

MortarSheet mortarSheet(const Fields& doc) {
  QList<double> loads;
  for (int i = 1; i <= 9; ++i) loads << reading(doc(QStringLiteral("h%1").arg(i)));
  return mortarSheet(loads, doc(QStringLiteral("tdate")).toDate());
}

namespace {
// In the order of MortarSheet::dates: casting, then 3, 7 and 28 days.
const char* const kDatePublics[] = {"cal", "cbl", "ccl", "cdl"};
}

QStringList mortarPublics() {
  QStringList p;
  for (int i = 1; i <= 9; ++i) p << QStringLiteral("kk%1").arg(i);
  for (int i = 10; i <= 12; ++i) p << QStringLiteral("h%1").arg(i);
  for (int i = 1; i <= 3; ++i) p << QStringLiteral("ave%1").arg(i);
  for (const char* d : kDatePublics)
    for (int i = 1; i <= 3; ++i) p << QString::fromLatin1(d) + QString::number(i);
  return p;
}

void publish(vars::Registry& g, const MortarSheet& s) {
  for (int i = 0; i < s.strengths.size(); ++i) g.set(QStringLiteral("kk%1").arg(i + 1), s.strengths[i]);
  for (int i = 0; i < s.meanLoads.size(); ++i) g.set(QStringLiteral("h%1").arg(i + 10), s.meanLoads[i]);
  for (int i = 0; i < s.means.size(); ++i) g.set(QStringLiteral("ave%1").arg(i + 1), s.means[i]);
  for (int d = 0; d < s.dates.size() && d < 4; ++d) {
    const QString stem = QString::fromLatin1(kDatePublics[d]);
    g.set(stem + "1", s.dates[d].year);
    g.set(stem + "2", s.dates[d].month);
    g.set(stem + "3", s.dates[d].day);
  }
}

}  // namespace binder
