#pragma once
// Number helpers the folder's computations share.
#include <QString>
#include <cmath>

#include "platform/num/num.h"

namespace basis::numbers {

inline double r(double v, int d) { return num::round(v, d); }
// A quotient whose divisor is 0 (or not finite) is 0, so no NaN reaches a field.
inline double safeDiv(double a, double b) {
  if (b == 0) return 0;
  const double q = a / b;
  return std::isfinite(q) ? q : 0;
}
inline QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

}  // namespace basis::numbers
