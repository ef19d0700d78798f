#pragma once
// What the fly ash and slag powder sheets share: sums and differences
// formed on the decimal values typed (1.95 + 1.94 is 3.89, not the binary
// 3.8899999999999997), the mean of up to three repetitions, and the pass
// and fail words of the run.
#include <QString>

namespace vars {
class Registry;
}

namespace binder {

// Decimals of the shortest text of x (at most 10).
int decimalsOf(double x);
// a + b and a - b, rounded to the decimals the two values have.
double decimalSum(double a, double b);
double decimalDifference(double a, double b);

// The mean of three repetitions, a value of exactly 0 counting as missing
// only at the end: r2 = r3 = 0 gives r1; r3 = 0 gives (r1 + r2) / 2; else
// the three over 3, a zero first or second value averaged in.
double repetitionMean(double r1, double r2, double r3);

// The verdict words `good` and `nogood` of the run.
struct Words {
  QString good, nogood;
  QString of(bool passed) const { return passed ? good : nogood; }
};
Words words(const vars::Registry& g);

}  // namespace binder
