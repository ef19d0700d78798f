#include "platform/num/date.h"

#include "platform/text/text.h"

#include <gtest/gtest.h>

TEST(NumDate, TextsOfADate) {
  EXPECT_EQ(num::dtoc(QDate(2024, 1, 5)), "2024.01.05");
  EXPECT_EQ(num::dtos(QDate(2024, 1, 5)), "20240105");
  EXPECT_EQ(num::dtoc(QDate(987, 12, 31)), "0987.12.31");
  EXPECT_EQ(num::dtoc(QDate()), "    .  .  ");
  EXPECT_EQ(num::dtos(QDate()), "        ");
}

TEST(NumDate, ReadingDateTexts) {
  struct Case {
    const char* text;
    QDate expected;
  } cases[] = {
      {"2024.01.05", QDate(2024, 1, 5)},
      {"2024.1.5", QDate(2024, 1, 5)},
      {" 2024/01/05 ", QDate(2024, 1, 5)},
      {"2024-12-31", QDate(2024, 12, 31)},
      {"2024.02.29", QDate(2024, 2, 29)},
      {"2023.02.29", QDate()},
      {"2024.13.01", QDate()},
      {"2024.00.10", QDate()},
      {"0000.01.01", QDate()},
      {"    .  .  ", QDate()},
      {"", QDate()},
      {"abc", QDate()},
      {"20240105", QDate()},
      {"2024.01-05", QDate()},
      {"24.01.05", QDate()},
      {"2024.01.05x", QDate()},
  };
  for (const Case& c : cases) EXPECT_EQ(num::ctod(c.text), c.expected) << c.text;
}

// Every day of a leap year and around the turn of the century: the text
// reads back as the same date, and DTOS texts sort as the dates do (index keys).
TEST(NumDate, RoundTripsAndKeyOrder) {
  for (const QDate start : {QDate(2024, 1, 1), QDate(1999, 12, 1)}) {
    QDate prev;
    for (QDate d = start; d < start.addDays(400); d = d.addDays(1)) {
      ASSERT_EQ(num::ctod(num::dtoc(d)), d) << num::dtoc(d).toStdString();
      if (prev.isValid()) {
        ASSERT_LT(text::compare(num::dtos(prev), num::dtos(d)), 0);
      }
      prev = d;
    }
  }
  EXPECT_TRUE(num::ctod(num::dtoc(QDate())).isNull());
}
