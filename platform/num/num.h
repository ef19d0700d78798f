#pragma once
// xBase numbers: every stored or printed rounding goes through round().
#include <QString>

namespace num {

// Half away from zero on the decimal value of x, read to eight places past
// the cut and at most 15 significant digits (the shortest representation
// where the cut lies past them), so (2000.0 - 1994.9) / 2000.0 * 100 rounds
// to 0.26 at two places:
// round(16.25, 1) == 16.3, round(2.35, 1) == 2.4, round(-2.5, 0) == -3,
// round(2.05 * 1.5, 2) == 3.08, round(1234, -2) == 1200. A result of zero is
// +0, never -0.
double round(double x, int decimals);

// STR(value, width, decimals): right-aligned in width; decimals are dropped
// before the number overflows; asterisks when even the whole part does not
// fit (or the value is not finite). A value that rounds to 0 has no sign.
QString str(double value, int width = 10, int decimals = 0);

// VAL(text): the numeric part at the start of text after leading blanks:
// sign, digits, one decimal point and an exponent ("1e3" == 1000, as the
// run time reads it). Reading stops at the first other character, so
// "1x" == 1, "1,234" == 1 and a text without digits is 0.
double val(const QString& text);

// The shortest decimal text that reads back as x, without an exponent; zero
// is "0", never "-0".
QString shortest(double x);

// INT: towards zero.
double intPart(double x);
// MOD: the remainder takes the sign of the divisor, mod(-1, 3) == 2.
// A divisor of 0 gives the dividend back.
double mod(double dividend, double divisor);
double ceiling(double x);
double floor(double x);

// TRANSFORM(value, picture). A picture is an optional function part
// ("@Z", "@B", "@R", "@!", letters may be combined) and a template after a
// blank. Numbers: '9' and '#' are digit places, the first '.' is the point,
// ',' shows only between digits, other characters are shown as they are;
// rounding through round(); overflow puts '*' in every place but the point.
// @Z blanks a zero, @B left-aligns. An empty template gives the shortest
// decimal text.
QString transform(double value, const QString& picture);
// Texts: template places ('9', '#', 'X', 'A', 'N', '!', ...) take the next
// character ('!' in upper case), a two-byte character taking two places;
// other template characters overwrite the text at their place, or with @R
// are inserted. The result is as wide as the template; an empty template
// returns the text (upper-cased with @!).
QString transform(const QString& value, const QString& picture);

}  // namespace num
