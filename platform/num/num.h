#pragma once
// xBase numbers: every stored or printed rounding goes through round().
#include <QString>

namespace num {

// Half away from zero on the shortest decimal representation of x:
// round(16.25, 1) == 16.3, round(2.35, 1) == 2.4, round(-2.5, 0) == -3.
double round(double x, int decimals);

// STR(value, width, decimals): right-aligned in width; decimals are dropped
// before the number overflows; asterisks when even the whole part does not fit.
QString str(double value, int width = 10, int decimals = 0);

}  // namespace num
