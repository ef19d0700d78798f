/*
 * Pins down the helpers' edge cases and the fixed text widths the sheets rely on: leading numbers,
 * blank dates, verdict words, overflowing numbers and zero divisors.
 */
#include "lab/binder/rules.h"

#include <gtest/gtest.h>

#include "platform/num/num.h"
#include "platform/text/text.h"

namespace binder {
namespace {

TEST(BinderRules, ReadingsByTheirLeadingNumber) {
  struct Case {
    QVariant v;
    double n;
  } cases[] = {
      {QStringLiteral("12.5"), 12.5}, {QStringLiteral("  42.5  "), 42.5}, {QStringLiteral("60분"), 60},
      {QStringLiteral(""), 0},        {QStringLiteral("abc"), 0},         {QStringLiteral("-1.5x"), -1.5},
      {QVariant(), 0},                {3.51, 3.51},                       {7, 7},
  };
  // Text after the number, such as the unit in "60분", is ignored, and a null value reads as 0 like
  // an empty text.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(reading(c.v), c.n) << c.v.toString().toStdString();
}

TEST(BinderRules, VerdictWordsAreSixBytes) {
  // A Hangul syllable counts two bytes and a blank one, so two syllables with two blanks make 6,
  // as do three syllables.
  for (const QString& w : {kPass, kFail, kUnjudged}) EXPECT_EQ(text::byteWidth(w), 6) << w.toStdString();
  EXPECT_EQ(itemVerdict(false), QStringLiteral("합  격"));
  EXPECT_EQ(itemVerdict(true), QStringLiteral("불합격"));
  // Unjudged takes precedence over failed.
  EXPECT_EQ(itemVerdict(true, true), QStringLiteral("      "));
  EXPECT_EQ(kSlagPass, QStringLiteral("합    격"));
  EXPECT_EQ(kSlagFail, QStringLiteral("불 합 격"));
}

TEST(BinderRules, DatePartsWithoutLeadingZeros) {
  const DateParts d = dateParts(QDate(2005, 4, 18));
  EXPECT_EQ(d.year, " 2005");
  EXPECT_EQ(d.month, " 4");
  EXPECT_EQ(d.day, "18");
  const DateParts e = dateParts(QDate());
  EXPECT_EQ(e.year, "     ");
  EXPECT_EQ(e.month, "  ");
  EXPECT_EQ(e.day, "  ");
}

// The number texts of the sheets: decimals go first, then asterisks, and the
// text reads back as the number it shows.
TEST(BinderRules, NumberTextsLoseDecimalsBeforeTheyOverflow) {
  EXPECT_EQ(num::str(8.6667, 4, 1), " 8.7");
  // "100.0" would need five characters, so the decimal goes and the rest is padded to four.
  EXPECT_EQ(num::str(100.04, 4, 1), " 100");
  EXPECT_EQ(num::str(12345, 4, 1), "****");
  // Reading the text back gives the rounded 24.5, not 24.496.
  EXPECT_DOUBLE_EQ(num::val(num::str(24.496, 4, 1)), 24.5);
}

TEST(BinderRules, GuardedRatioAndRoot) {
  EXPECT_EQ(ratio(5, 0), 0);
  EXPECT_EQ(ratio(5, 2), 2.5);
  EXPECT_EQ(root(-1), 0);
  EXPECT_EQ(root(9), 3);
}

}  // namespace
}  // namespace binder
