/*
 * Fits 28-day strength against C/W by least squares and derives the constants of the W/C formula.
 * stipResult() averages and sums the rows and leaves empty what it cannot compute; stipWc()
 * applies the formula to a wanted strength, and stipShown() turns the result into fixed-width
 * text, blank where a value is absent.
 */
#include "mix/trials/stip.h"

#include <cmath>

#include "platform/num/num.h"

namespace trials {

StipResult stipResult(const StipEntries& e) {
  StipResult out;
  for (int j = 0; j < kRows; ++j) {
    StipRow& row = out.rows[j];
    if (e.wc[j] == 0) continue;
    row.x = num::round(100 / e.wc[j], 3);
    double sum = 0;
    int given = 0;
    for (double s : e.s28[j])
      if (s != 0) {
        sum += s;
        ++given;
      }
    // Zeros count as specimens not given: 30, 0 and 32 average to 31.
    if (given > 0) row.y = sum / given;
  }
  for (const StipRow& row : out.rows) {
    if (!row.fitted()) continue;
    ++out.n;
    const double x = row.x, y = *row.y;
    out.sumX += x;
    out.sumY += y;
    out.sumXX += num::round(x * x, 3);
    out.sumYY += num::round(y * y, 3);
    out.sumXY += num::round(x * y, 3);
  }
  // One point fixes no line, so the sums are returned and the rest stays empty.
  if (out.n < 2) return out;
  const double n = out.n;
  out.sxx = out.sumXX - out.sumX * out.sumX / n;
  out.syy = out.sumYY - out.sumY * out.sumY / n;
  out.sxy = out.sumXY - out.sumX * out.sumY / n;
  out.xbar = num::round(out.sumX / n, 3);
  out.ybar = num::round(out.sumY / n, 3);
  if (*out.sxx <= 0) return out;
  if (*out.sxx * *out.syy > 0) out.r = num::round(*out.sxy / std::sqrt(*out.sxx * *out.syy), 3);
  out.b = num::round(*out.sxy / *out.sxx, 3);
  out.a = *out.ybar - *out.xbar * *out.b;
  if (e.cek == 0) return out;
  out.bigA = num::round(*out.b / e.cek, 3);
  // Solving F = b * C/W + a for W/C and dividing by K gives (b/K) / (F/K - a/K), hence the minus
  // sign.
  out.bj = -num::round(*out.a / e.cek, 3);
  return out;
}

std::optional<double> stipWc(const StipResult& r, double k, double f) {
  if (!r.bigA || !r.bj || k == 0) return std::nullopt;
  const double d = f / k + *r.bj;
  if (d == 0) return std::nullopt;
  return *r.bigA / d;
}

QString shown(std::optional<double> v, int width, int decimals) {
  return v ? num::str(*v, width, decimals) : QString();
}

StipShown stipShown(const StipResult& r) {
  return {shown(r.sxx, 5, 3), shown(r.sxy, 4, 1), shown(r.syy, 7, 1), shown(r.b, 5, 1),
          shown(r.r, 5, 3),   shown(r.a, 6, 1),   shown(r.bigA, 5, 3), shown(r.bj, 6, 3)};
}

}  // namespace trials
