#pragma once
// The W/C strength test (STIP) without widgets: the mean 28-day strength per
// W/C and the least-squares line of strength on C/W, stated as the formula
// W/C = A / (F/K + B').
#include <QString>
#include <array>
#include <optional>

namespace trials {

inline constexpr int kRows = 6;

struct StipEntries {
  std::array<double, kRows> wc{};                  // wc1 .. wc6, %
  std::array<std::array<double, 3>, kRows> s28{};  // s811 .. s863
  double cek = 0;                                  // K
};

struct StipRow {
  double x = 0;                 // ROUND(100 / W/C, 3); 0 for a row not in use
  std::optional<double> y;      // mean of the non-zero strengths; none for a used row without any
  double y0() const { return y.value_or(0); }
  bool fitted() const { return x != 0 && y.has_value(); }
};

// A value that cannot be computed (n < 2, S(XX) <= 0, S(XX)*S(YY) <= 0,
// K = 0) has no value and is shown blank.
struct StipResult {
  std::array<StipRow, kRows> rows;
  int n = 0;
  double sumX = 0, sumY = 0, sumXX = 0, sumYY = 0, sumXY = 0;
  std::optional<double> sxx, syy, sxy, r, b, xbar, ybar, a, bigA, bj;
};

StipResult stipResult(const StipEntries& e);

// W/C as a ratio for a strength F: A / (F/K + B').
std::optional<double> stipWc(const StipResult& r, double k, double f);

// The shown texts: blank when there is no value.
QString shown(std::optional<double> v, int width, int decimals);
struct StipShown {
  QString sxx, sxy, syy, b, r, a, bigA, bj;
};
StipShown stipShown(const StipResult& r);

}  // namespace trials
