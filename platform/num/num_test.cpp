/*
 * Pins the num functions to exact results with GoogleTest. Most tests walk a table of inputs and
 * expected outputs and compare with EXPECT_EQ, without a tolerance, so a double that is off by its
 * last bit fails. One test draws random values instead and holds num::round() against integer
 * arithmetic that has no binary error. Because == takes -0 and +0 as equal, the sign of a zero is
 * checked apart, through std::signbit.
 */
#include "platform/num/num.h"

#include <cmath>
#include <algorithm>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include <cfloat>

namespace {
// The tables hold Korean text as UTF-8, which has to be decoded so that each syllable is one QChar
// before val() or a picture walks over it.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

// Half away from zero on the decimal the value was written as, not on the
// binary double behind it (1.005 is 1.00499999999999989... in binary).
TEST(NumRound, HalfAwayFromZeroOnTheDecimalValue) {
  // Expected values are plain double literals. round() ends by parsing its decimal digits back
  // into the nearest double, which is what the compiler makes of the literal, so exact equality
  // can be asked for. At 0 places 0.499999999 is read to 8 digits and becomes 0.5, hence 1, while
  // 0.49999999 keeps its leading 4 and gives 0.
  struct Case {
    double x;
    int n;
    double expected;
  } cases[] = {
      {16.25, 1, 16.3},
      {2.35, 1, 2.4},
      {-2.5, 0, -3},
      {2.5, 0, 3},
      {0.5, 0, 1},
      {-0.5, 0, -1},
      {3.74945, 4, 3.7495},
      {1.005, 2, 1.01},
      {-1.005, 2, -1.01},
      {2.675, 2, 2.68},
      {8.345, 2, 8.35},
      {0.045, 2, 0.05},
      {1.45, 1, 1.5},
      {9.995, 2, 10},
      {99.95, 1, 100},
      // Read to eight places past the cut: a value further from the half stays below it.
      {0.49999999, 0, 0},
      {0.499999999, 0, 1},
      {0.25499999, 2, 0.25},
      // Binary noise a hair below a half is the half its decimal value is.
      {0.49999999999999994, 0, 1},
      {10.97 * 2.65, 3, 29.071},
      {(42.6 - 53.9) * 1.5, 1, -17.0},     // -16.949999999999996
      {(20.04 - 9.07) * 2.65, 3, 29.071},  // the gravel line: 10.97 x 2.65, 29.070499999999996
      {2.05 * 1.5, 2, 3.08},               // 3.0749999999999997
      {(7.3 - 4.2) * 1.5, 1, 4.7},
      {1.44999, 1, 1.4},
      // Differences of stored decimals, whose binary error is that of the operands.
      {(2000.0 - 1994.9) / 2000.0 * 100, 2, 0.26},  // 0.25499999999999545
      {(400.0 - 399.0) / 400.0 * 100, 2, 0.25},
      {(2000.1 - 2000.0) / 2000.0 * 100, 2, 0.01},  // 0.0049999999999954525
      {(2005.1 - 2000.0) / 2000.0 * 100, 2, 0.26},
      {9999.123 - 9999.118, 2, 0.01},
      {-(9999.123 - 9999.118), 2, -0.01},
      {0.1 + 0.2, 1, 0.3},
      {0.1 + 0.2, 2, 0.3},
      {1.15 * 100, 0, 115},  // 114.99999999999999 in binary
      {1.15 * 100, 1, 115},
      {1234.5, -1, 1230},
      {1250, -2, 1300},
      {-1250, -2, -1300},
      {5, -1, 10},
      {4, -1, 0},
      {0.04, 0, 0},
      {123456789.125, 2, 123456789.13},
      {1e15 + 0.5, 0, 1e15 + 1},
      {1e300, 2, 1e300},
      {12.3, 5, 12.3},
      {0, 2, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(num::round(c.x, c.n), c.expected) << c.x << " at " << c.n;
}

namespace {
// The exact decimal result num/den rounded half away from zero to n places,
// as the nearest double (a division of two exact integers rounds correctly).
double exactRound(long long num, long long den, int n) {
  // Moves the sign into the numerator, as the rounding division below needs a positive divisor.
  if (den < 0) num = -num, den = -den;
  const bool negative = num < 0;
  // Works on the magnitude and puts the sign back at the end, which makes the half go away from
  // zero for negative values too.
  __int128 scaled = static_cast<__int128>(negative ? -num : num);
  long long pow10 = 1;
  for (int i = 0; i < n; ++i) pow10 *= 10;
  scaled *= pow10;
  // Adds half a divisor before the truncating division, with both sides doubled so that an odd den
  // loses nothing. For 255/1000 at 2 places scaled is 25500, and (51000 + 1000) / 2000 = 26, which
  // becomes 0.26.
  const __int128 q = (2 * scaled + den) / (2 * static_cast<__int128>(den));
  const double r = static_cast<double>(q) / static_cast<double>(pow10);
  // A negative value that rounds to nothing comes back as +0, as it does from round().
  return negative && q != 0 ? -r : r;
}
}  // namespace

// Results of values stored with up to three decimals (0.001 .. 9999.999)
// round as their exact decimal value does, halves included.
TEST(NumRound, DifferencesAndRatiosOfStoredDecimalsRoundAsTheirExactValue) {
  // The fixed seed makes the draws repeat from run to run, so a failing pair can be met again.
  std::mt19937_64 gen(71);
  // The integers count thousandths: any spans 0.001 to 9999.999, near is an offset of at most
  // 3.000 either way, and pick indexes the seven entries of the table below, so its upper bound
  // has to follow the table's size.
  std::uniform_int_distribution<long long> any(1, 9999999), near(-3000, 3000), pick(0, 6);
  // Divisors that put many percentages exactly on a half.
  const long long even[] = {400000, 2000000, 500000, 1000000, 2500000, 8000000, 1250000};
  // The rounds rotate through three kinds of pair: independent values, two close values, and a
  // round divisor with a close value.
  for (int t = 0; t < 300000; ++t) {
    long long a = any(gen), b = any(gen);
    // Close values cancel their leading digits, so the binary error of the operands weighs most in
    // the small difference. With a = 2000000 and b = 1994900 the percentage is exactly 0.255, a
    // half at two places. The lower bound of 1 keeps b positive, since it also serves as a
    // divisor.
    switch (t % 3) {
      case 1: b = std::max(1LL, a + near(gen)); break;
      case 2: a = even[pick(gen)], b = std::max(1LL, a + near(gen)); break;
      default: break;
    }
    // One division of two exact integers gives the double nearest to the three-decimal value, the
    // same one that reading its text would give.
    const double x = a / 1000.0, y = b / 1000.0;
    // Each row pairs a formula computed in doubles with the same result as a fraction of integers.
    // The factor 1000 cancels in the ratios, so only the plain difference needs it as its divisor.
    struct Kind {
      const char* name;
      double value;
      long long num, den;
    } kinds[] = {
        {"a - b", x - y, a - b, 1000},
        {"(a - b) / a x 100", (x - y) / x * 100, (a - b) * 100, a},
        {"(b - a) / b x 100", (y - x) / y * 100, (b - a) * 100, b},
        {"a / b x 100", x / y * 100, a * 100, b},
    };
    for (const Kind& k : kinds) {
      for (int n = 0; n <= 3; ++n) {
        const double expected = exactRound(k.num, k.den, n);
        // ASSERT ends the test at the first mismatch, where EXPECT could report many thousands.
        ASSERT_EQ(num::round(k.value, n), expected)
            << k.name << " with a " << x << ", b " << y << " at " << n << " places";
      }
    }
  }
}

TEST(NumRound, ZeroHasNoSignAndNonFiniteValuesPass) {
  // The three inputs reach zero by different ways: -0.04 and -4 lose all their digits at the cut,
  // while -0.0 returns before any digit is read.
  EXPECT_FALSE(std::signbit(num::round(-0.04, 1)));
  EXPECT_FALSE(std::signbit(num::round(-0.0, 1)));
  EXPECT_FALSE(std::signbit(num::round(-4, -1)));
  // A NaN compares unequal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(num::round(std::nan(""), 1)));
  EXPECT_EQ(num::round(HUGE_VAL, 1), HUGE_VAL);
}

// str() rounds the original value anew for each number of decimals it tries. 123.456 in width 5
// gives "123.46" at two decimals, one character too many, and then "123.5". 99.95 in width 4 is
// "100.0" at one decimal and fits only as " 100".
TEST(NumStr, RightAlignedDecimalsDroppedThenAsterisks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double v;
    int width, dec;
    const char* expected;
  } cases[] = {
      {42, 10, 0, "        42"},
      {3.14159, 10, 2, "      3.14"},
      {16.25, 5, 1, " 16.3"},
      {2.35, 4, 1, " 2.4"},
      {123.456, 5, 2, "123.5"},    // one decimal dropped
      {1234.5, 5, 1, " 1235"},     // rounded again at the precision that fits
      {99.95, 5, 1, "100.0"},
      {99.95, 4, 1, " 100"},
      {123456, 5, 0, "*****"},
      {-1234, 5, 0, "-1234"},
      {-12345, 5, 0, "*****"},
      {-5, 1, 0, "*"},
      {0.5, 1, 0, "1"},
      {-0.4, 2, 0, " 0"},         // no "-0"
      {-0.04, 4, 1, " 0.0"},
      {1e20, 10, 0, "**********"},
      {nan, 5, 0, "*****"},
      {HUGE_VAL, 3, 0, "***"},
      {7, 0, 0, ""},
      {7, 3, -2, "  7"},
      // mix designation parts
      {24, 4, 0, "  24"},
      {10.5, 4, 0, "  11"},
      {13.5, 4, 1, "13.5"},
      {4.5, 4, 1, " 4.5"},
      {1000, 3, 0, "***"},
  };
  for (const Case& c : cases) EXPECT_EQ(num::str(c.v, c.width, c.dec), c.expected) << c.v;
}

// An exponent counts only when a digit follows it, so "1e", "1e+" and "1ex" all read as 1. A sign
// or a point without digits gives 0, and a blank after the sign ends the number.
TEST(NumVal, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"1x", 1},           {"", 0},          {"  -3.5abc", -3.5}, {"1,234", 1},    {"1e3", 1000},
      {"1.5E-2", 0.015},   {"2e+2", 200},    {"1e", 1},           {"1e+", 1},      {"1ex", 1},
      {"+7", 7},           {".5", 0.5},      {"-.5", -0.5},       {"5.", 5},       {"abc", 0},
      {"-", 0},            {".", 0},         {"1.2.3", 1.2},      {"  12  ", 12},  {"0012", 12},
      {"- 5", 0},          {"합5", 0},       {"5합", 5},          {"-0", 0},       {"1e-400", 0},
      {"0.1", 0.1},        {"150", 150},
  };
  for (const Case& c : cases) EXPECT_EQ(num::val(q(c.text)), c.expected) << c.text;
  // Overflow gives an infinity with the sign of the text, whereas "1e-400" in the table underflows
  // to 0.
  EXPECT_EQ(num::val("1e400"), HUGE_VAL);
  EXPECT_EQ(num::val("-1e400"), -HUGE_VAL);
  // The "-0" row above passes for either zero; only this line tells them apart.
  EXPECT_FALSE(std::signbit(num::val("-0")));
}

TEST(NumIntMod, TruncationAndDivisorSign) {
  EXPECT_EQ(num::intPart(2.7), 2);
  EXPECT_EQ(num::intPart(-2.7), -2);
  // std::trunc(-0.7) is -0, which intPart() has to replace; ceiling(-0.5) below is the same case.
  EXPECT_FALSE(std::signbit(num::intPart(-0.7)));
  EXPECT_EQ(num::mod(7, 3), 1);
  EXPECT_EQ(num::mod(-1, 3), 2);
  // The quotient is floored, not truncated: 1 - (-3) * floor(-1/3) = 1 - 3 = -2.
  EXPECT_EQ(num::mod(1, -3), -2);
  EXPECT_EQ(num::mod(-7, -3), -1);
  EXPECT_EQ(num::mod(5.5, 2), 1.5);
  EXPECT_EQ(num::mod(6, 3), 0);
  EXPECT_FALSE(std::signbit(num::mod(-6, 3)));
  EXPECT_EQ(num::mod(5, 0), 5);
  EXPECT_EQ(num::ceiling(1.2), 2);
  EXPECT_EQ(num::ceiling(-1.2), -1);
  EXPECT_FALSE(std::signbit(num::ceiling(-0.5)));
  EXPECT_EQ(num::floor(-0.5), -1);
  EXPECT_EQ(num::floor(1.9), 1);
}

// The sign needs a digit place of its own, and a comma gives none. -1234 has four digits and a
// sign, five in all, so it fits the six places of "999,999" but overflows the four of "9,999". The
// fit is judged after rounding: 9999.95 becomes 10000.0 and no longer fits "9999.9". @Z also looks
// at the rounded value, so 0.04 is blanked and 0.05 is not.
TEST(NumTransform, NumberPictures) {
  struct Case {
    double v;
    const char* picture;
    const char* expected;
  } cases[] = {
      {846.4, "999,999", "    846"},
      {1234, "999,999", "  1,234"},
      {999999, "999,999", "999,999"},
      {1000000, "999,999", "*******"},
      {-1234, "999,999", " -1,234"},
      {-5, "9,999", "   -5"},
      {-1234, "9,999", "*****"},
      {1234, "9,999", "1,234"},
      {12.34, "999.9", " 12.3"},
      {16.25, "999.9", " 16.3"},
      {0, "999.9", "  0.0"},
      {-12.35, "999.9", "-12.4"},
      {-123.4, "999.9", "***.*"},
      {12345.67, "99999.9", "12345.7"},
      {9999.95, "9999.9", "****.*"},  // rounds up past the places
      {2.35, "99.9", " 2.4"},
      {3.14159, "9.9999", "3.1416"},
      {0.5, "9.99", "0.50"},
      {0.5, ".99", ".50"},
      {7, "9.9", "7.0"},
      {150, "999", "150"},
      {1500, "999", "***"},
      {42, "9999", "  42"},
      {1230, "99:99", "12:30"},
      {905, "99:99", " 9:05"},
      {1234567, "99-999-99", "12-345-67"},
      {0, "@Z 999.9", "     "},
      {0.04, "@Z 999.9", "     "},
      {0.05, "@Z 999.9", "  0.1"},
      {5, "@B 999", "5  "},
      {-2.5, "@BZ 999.9", "-2.5 "},
      {1.5, "", "1.5"},
      {-0.0, "", "0"},
      {100, "", "100"},
  };
  for (const Case& c : cases) EXPECT_EQ(num::transform(c.v, q(c.picture)), q(c.expected)) << c.v << " " << c.picture;
}

// Far from the everyday sizes a number is still written in full: the widest
// doubles take over three hundred places.
TEST(NumShortest, EveryDoubleInFullWithoutAnExponent) {
  EXPECT_EQ(num::shortest(0.1), q("0.1"));
  EXPECT_EQ(num::shortest(-0.0), q("0"));
  EXPECT_EQ(num::shortest(-2.5), q("-2.5"));
  EXPECT_EQ(num::shortest(1e100).size(), 101);  // the double's whole digits, as a fixed text has them
  EXPECT_EQ(num::transform(1e100, QString()), num::shortest(1e100));
  // The extremes try both ends of the fixed notation: DBL_MAX has 309 whole digits, and
  // DBL_TRUE_MIN has 323 zeros after the point before its first digit. Reading the text back
  // through val() must return the very same double.
  for (double d : {DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, -1e-300}) {
    const QString s = num::shortest(d);
    EXPECT_FALSE(s.contains(u'e')) << d;
    EXPECT_EQ(num::val(s), d) << d;
  }
}

// Without @R a literal uses up one character of the value, so "2024.01.05" passes its own points
// through; with @R nothing is used up and "20240105" gains them. A Korean syllable fills two
// places: two syllables take four of "XXXXX", and the third does not fit the last place, which
// turns blank.
TEST(NumTransform, TextPictures) {
  struct Case {
    const char* v;
    const char* picture;
    const char* expected;
  } cases[] = {
      {"abc", "@!", "ABC"},
      {"abc합", "@! XXXXXX", "ABC합 "},
      {"abc", "!XX", "Abc"},
      {"20240105", "@R 9999.99.99", "2024.01.05"},
      {"2024.01.05", "9999.99.99", "2024.01.05"},
      {"1230", "@R 99:99", "12:30"},
      {"합격품", "XXXXX", "합격 "},
      {"abcdefghijkl", "XXXXXXXXXX", "abcdefghij"},
      {"ab", "XXXX", "ab  "},
      {"합격", "", "합격"},
  };
  for (const Case& c : cases) EXPECT_EQ(num::transform(q(c.v), q(c.picture)), q(c.expected)) << c.v << " " << c.picture;
}
