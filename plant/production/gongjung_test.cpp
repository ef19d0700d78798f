/*
 * Checks the arithmetic and fixed-width texts of the process log: weighing errors and verdicts,
 * set values scaled from a mix, elapsed times and the admixtures in use. Each function is called
 * directly on literal values. Leading blanks in the expected strings count, because the texts are
 * compared whole.
 */
#include "plant/production/gongjung.h"

#include <gtest/gtest.h>

namespace {

using production::judge;

// The error is rounded to a whole percent before it meets the tolerance: 1021 against 1000 is 2.1,
// becomes 2 and passes at 2, while 1005 is 0.5, becomes 1 and fails at 0.
TEST(ProcessControl, ErrorsAndVerdictsByTheToleranceShown) {
  struct Case {
    const char* set;
    const char* weighed;
    double upper, lower;
    const char* error;
    const char* verdict;
    double used;
  } cases[] = {
      {"  1000", "  1021", 2, 2, "   2", "양호", 2},    // 2.1 % rounds to the tolerance
      {"  1000", "  1030", 2, 2, "   3", "불량", 2},
      {"  1000", "   979", 2, 2, "  -2", "양호", 2},
      {"  1000", "   970", 5, 2, "  -3", "불량", 2},    // a negative error is judged by the lower one
      {"  1000", "  1030", 5, 2, "   3", "양호", 5},
      {"  1000", "  1000", 0, 0, "   0", "양호", 0},    // tolerance 0: exact passes ...
      {"  1000", "  1005", 0, 0, "   1", "불량", 0},    // ... anything else fails
      {"", "   500", 2, 2, "", "양호", 2},             // no set value
      {"  1000", "", 2, 2, "-100", "불량", 2},         // nothing weighed
      {"  0.05", "  6.00", 2, 2, "****", "불량", 2},   // too wide for its text: fails
  };
  for (const Case& c : cases) {
    const production::Judgement j =
        judge(QString::fromLatin1(c.set), QString::fromLatin1(c.weighed), c.upper, c.lower);
    EXPECT_EQ(j.error, QString::fromLatin1(c.error)) << c.set << " " << c.weighed;
    EXPECT_EQ(j.verdict, QString::fromUtf8(c.verdict)) << c.set << " " << c.weighed;
    // With limits 5 and 2, an error of +3 reports 5 and one of -3 reports 2.
    EXPECT_DOUBLE_EQ(j.tolerance, c.used) << c.set << " " << c.weighed;
  }
}

TEST(ProcessControl, SetValuesAndTheirTexts) {
  std::array<double, 25> o{}, h1{};
  h1[1] = 1031;   // G1 corrected
  h1[5] = 769;    // S1 corrected
  o[8] = 320;     // C1 standard
  h1[11] = 150;   // W1 corrected
  h1[12] = 20;    // W2
  o[13] = 3.2;    // AD1
  o[14] = 0.456;  // AD2
  // Multipliers count from 0 for row 13: 3.2 x 2 x 1.5 = 9.60, and row 14 gives 0.456 x 2 x 1 =
  // 0.912, shown as 0.91.
  std::array<double, 10> mult{};
  mult[0] = 1.5;
  mult[1] = 1;
  // The 10 is a percentage that raises row 11 but not row 12, which stays 20 x 2 = 40.
  const auto v = production::setValues(o, h1, 2, 10, mult);
  EXPECT_EQ(production::setText(1, v[1]), "  2062");
  EXPECT_EQ(production::setText(5, v[5]), "  1538");
  EXPECT_EQ(production::setText(8, v[8]), "   640");
  EXPECT_EQ(production::setText(11, v[11]), "   330");  // 150 x 1.1 x 2
  EXPECT_EQ(production::setText(12, v[12]), "    40");
  EXPECT_EQ(production::setText(13, v[13]), "  9.60");
  EXPECT_EQ(production::setText(14, v[14]), " 0.91");
  EXPECT_EQ(production::weighedText(3, 987.6), "   988");
  EXPECT_EQ(production::weighedText(13, 3.456), "  3.46");
}

TEST(ProcessControl, TimesAndSlots) {
  EXPECT_EQ(production::mixingSeconds("10:15:20", "10:16:50"), "  90");
  EXPECT_EQ(production::transportMinutes("10:20", "11:05"), "   45");
  EXPECT_EQ(production::transportMinutes("23:50", "00:20"), "   30");  // past midnight, forward
  EXPECT_EQ(production::mixingSeconds("23:59:30", "00:00:15"), "  45");
  EXPECT_EQ(production::transportMinutes("", "11:05"), QString());
  EXPECT_EQ(production::minuteOf("07:05"), 425);
  EXPECT_EQ(production::minuteOf(""), 0);

  // Rows count from 1, hence the extra element. Empty row 14 takes no slot, so row 15 moves up to
  // the second one but keeps its number, 15 - 12 = 3.
  std::array<QString, production::kProcessRows + 1> set{};
  set[13] = "  9.60";
  set[15] = " 1.20";
  const auto taken = production::admixtureSlots(set);
  EXPECT_EQ(taken[0].number, "1");
  EXPECT_EQ(taken[0].row, 13);
  EXPECT_EQ(taken[1].number, "3");
  EXPECT_TRUE(taken[2].number.isEmpty());
  EXPECT_TRUE(taken[3].number.isEmpty());
}

}  // namespace
