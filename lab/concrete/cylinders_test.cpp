/*
 * Checks the register arithmetic with literal inputs, without a form or data folder. The summary
 * tests mix rows that must count with rows that each break one filter, so a lost filter shows up
 * as a wrong sum or an extra line. The remaining tests cover calendar edges, text widths, column
 * sources, refused file names and page limits.
 */
#include "lab/concrete/cylinders.h"

#include <gtest/gtest.h>

namespace concrete {
namespace {

// The cases cross a month end, reach February 29 of a leap year and pass into a new year; the last
// expects a null making date to give two null dates.
TEST(SpecimenDates, SevenAndTwentyEightDaysAfterMaking) {
  struct Case {
    QDate made, day7, day28;
  } cases[] = {
      {{2005, 4, 18}, {2005, 4, 25}, {2005, 5, 16}},
      {{2008, 2, 22}, {2008, 2, 29}, {2008, 3, 21}},
      {{2005, 12, 28}, {2006, 1, 4}, {2006, 1, 25}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    const TestDates d = testDates(c.made);
    EXPECT_EQ(d.day7, c.day7) << c.made.toString().toStdString();
    EXPECT_EQ(d.day28, c.day28) << c.made.toString().toStdString();
  }
}

// 1234.50 fills the seven characters exactly, so it has no leading blank.
TEST(SpecimenLot, SevenWideTwoDecimals) {
  EXPECT_EQ(lotText(12.5), QStringLiteral("  12.50"));
  EXPECT_EQ(lotText(10.5), QStringLiteral("  10.50"));
  EXPECT_EQ(lotText(0), QStringLiteral("   0.00"));
  EXPECT_EQ(lotText(1234.5), QStringLiteral("1234.50"));
}

TEST(SpecimenInvoices, SumsPerDeliveryCodeWithoutStatusOneAndFive) {
  const QDate d(2005, 4, 18);
  // Only three rows count for customer 대한건설 and mix 12: 6 and 4.5 under code B, and 3 under code
  // A. The rows of 100 have status 1 and 5, and a blank inside the customer name is not removed by
  // trimming.
  const QList<Invoice> in{
      {d, 0, "  대한건설 ", "A현장", "1", "0012", "25-21-150", 6, "B"},
      {d, 2, "대한건설", "A현장 ", "1", "12", "25-21-150", 4.5, "B"},
      {d, 1, "대한건설", "A현장", "1", "12", "25-21-150", 100, "B"},
      {d, 5, "대한건설", "A현장", "1", "12", "25-21-150", 100, "A"},
      {d, 0, "대한건설", "C현장", "2", "12", "25-24-150", 3, "A"},
      {d, 0, "대한 건설", "A현장", "1", "12", "25-21-150", 7, "A"},  // spelled otherwise
      {d, 0, "대한건설", "A현장", "1", "13", "25-21-150", 8, "A"},   // another mix
  };
  const QList<InvoiceSum> s = summariseInvoices(in, QStringLiteral("대한건설"), 12);
  ASSERT_EQ(s.size(), 2);
  // Code A comes first although its counted invoice stands after those of B, because the lines
  // follow code order and not input order.
  EXPECT_EQ(s[0].code, QStringLiteral("A"));
  EXPECT_DOUBLE_EQ(s[0].volume, 3);
  EXPECT_EQ(s[0].nap, QStringLiteral("대한건설(C현장)"));
  EXPECT_EQ(s[1].code, QStringLiteral("B"));
  EXPECT_DOUBLE_EQ(s[1].volume, 10.5);
  // The first B invoice carries "0012" and the second "12"; the second one's text remains while
  // both volumes add up to 10.5.
  EXPECT_EQ(s[1].bcode, QStringLiteral("12"));  // the last invoice's texts
  EXPECT_EQ(lotText(s[1].volume), QStringLiteral("  10.50"));
  EXPECT_TRUE(summariseInvoices(in, QStringLiteral("대한 건설 주식회사"), 12).isEmpty());
}

TEST(SpecimenSchedule, OneLinePerSiteOfTheDay) {
  const QDate d(2005, 4, 18);
  // 나현장 is entered before 가현장 to show the sorting, and twice with different customers to show that
  // the site alone groups the rows.
  const QList<Scheduled> in{
      {d, " 대한건설 ", "나현장", "12", "25-21-150", 30},
      {d, "대한건설", "가현장", "13", "25-24-150", 20},
      {d, "대한건설2", "나현장", "14", "25-27-150", 12.5},
      {d.addDays(1), "대한건설", "가현장", "13", "25-24-150", 99},
  };
  const QList<SiteSum> s = summariseSchedule(in, d);
  ASSERT_EQ(s.size(), 2);
  EXPECT_EQ(s[0].site, QStringLiteral("가현장"));
  EXPECT_DOUBLE_EQ(s[0].volume, 20);
  EXPECT_EQ(s[1].site, QStringLiteral("나현장"));
  // 30 + 12.5 from the two rows of the site; customer and code below come from the later row.
  EXPECT_DOUBLE_EQ(s[1].volume, 42.5);
  EXPECT_EQ(s[1].customer, QStringLiteral("대한건설2"));
  EXPECT_EQ(s[1].code, QStringLiteral("14"));
  EXPECT_TRUE(summariseSchedule(in, d.addDays(2)).isEmpty());
  EXPECT_EQ(scheduleTitle(d), QStringLiteral(" >   2005.04.18 일자 출하현황 조회 < "));
}

TEST(SpecimenCopy, TwentyEightDayStrengthsAndAirBySource) {
  // Looks up the source field of a register column; a column missing from the list gives an empty
  // string, which fails against the names expected below.
  auto from = [](RegisterSource s, const QString& column) {
    for (const auto& [reg, src] : registerColumns(s))
      if (reg == column) return src;
    return QString();
  };
  EXPECT_EQ(from(RegisterSource::Inspection, "str281"), QStringLiteral("s281"));
  EXPECT_EQ(from(RegisterSource::Inspection, "str283"), QStringLiteral("s283"));
  EXPECT_EQ(from(RegisterSource::Strength, "str281"), QStringLiteral("s21"));
  EXPECT_EQ(from(RegisterSource::Strength, "str283"), QStringLiteral("s23"));
  EXPECT_EQ(from(RegisterSource::Inspection, "cair"), QStringLiteral("air"));
  EXPECT_EQ(from(RegisterSource::Strength, "cair"), QStringLiteral("air"));
  EXPECT_EQ(from(RegisterSource::Inspection, "remk"), QStringLiteral("sijang"));
  EXPECT_EQ(from(RegisterSource::Strength, "remk"), QStringLiteral("tasl"));
  EXPECT_EQ(from(RegisterSource::Strength, "saho"), QStringLiteral("nap"));
}

TEST(SpecimenPicture, PlainFileNamesOnly) {
  EXPECT_EQ(pictureFile(QStringLiteral("  2005041801 ")), QStringLiteral("2005041801.jpg"));
  // Covers both kinds of slash, a parent directory and a colon; each must give an empty name.
  for (const char* bad : {"../x", "a/b", "a\\b", "..", "c:x"}) EXPECT_TRUE(pictureFile(QString::fromUtf8(bad)).isEmpty()) << bad;
}

TEST(SpecimenSheet, PaddedToTwentyLines) {
  // Pairs of row count and padded count, on both sides of each page limit: 20 stays 20 and 21
  // becomes 40.
  const int cases[][2] = {{0, 20}, {1, 20}, {20, 20}, {21, 40}, {40, 40}, {41, 60}};
  for (const auto& c : cases) EXPECT_EQ(paddedRows(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace concrete
