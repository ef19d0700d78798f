/*
 * Rounds each sum or difference to the decimals its operands show, and builds the repetition mean
 * on such sums.
 */
#include "lab/binder/ash_rules.h"

#include "platform/num/num.h"
#include "platform/vars/vars.h"

namespace binder {

int decimalsOf(double x) {
  const QString s = num::shortest(x);
  const qsizetype dot = s.indexOf(QLatin1Char('.'));
  // "2.24" has 4 characters with the point at 1: 4 - 1 - 1 = 2.
  return dot < 0 ? 0 : int(qMin<qsizetype>(10, s.size() - dot - 1));
}

double decimalSum(double a, double b) { return num::round(a + b, qMax(decimalsOf(a), decimalsOf(b))); }

double decimalDifference(double a, double b) { return num::round(a - b, qMax(decimalsOf(a), decimalsOf(b))); }

double repetitionMean(double r1, double r2, double r3) {
  if (r2 == 0 && r3 == 0) return r1;
  // Only the sum is rounded: 2.21 and 2.24 give 4.45 / 2 = 2.225.
  if (r3 == 0) return decimalSum(r1, r2) / 2;
  return decimalSum(decimalSum(r1, r2), r3) / 3;
}

Words words(const vars::Registry& g) {
  return {g.text(QStringLiteral("good")), g.text(QStringLiteral("nogood"))};
}

}  // namespace binder
