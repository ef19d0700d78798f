/*
 * Pins the exact texts of the batch check, blanks and asterisks included, since the widths are
 * part of the result. One hand-filled correction serves a table of materials and volumes; the
 * input order and the designation are tested on literals alone.
 */
#include "plant/fieldmix/batchcheck.h"

#include <gtest/gtest.h>

namespace fieldmix {
namespace {

const CheckRow& rowOf(const CheckRows& rows, const char* name) {
  // Compares the characters of the names, not the pointers.
  for (const CheckRow& r : rows)
    if (QByteArray(r.name) == name) return r;
  // An unknown name ends the test here instead of comparing some other row.
  throw std::logic_error(name);
}

TEST(BatchCheck, WindowsOfEachKindOfMaterial) {
  Result r;
  r.o[1] = 790, r.h1[1] = 800;    // G1
  r.o[12] = 210, r.h1[12] = 200;  // W2
  r.o[8] = 320;                   // C1 keeps its standard
  // A decoy: were the field value of a cement read from h1, the c1 case would show 999 instead of
  // 320.
  r.h1[8] = 999;
  r.o[5] = 9000, r.h1[5] = 9800;  // S1 of a large batch
  r.o[13] = 3;                    // A1 at 1.2
  r.o[14] = 0.5;                  // A2 undiluted
  struct Case {
    const char* name;
    double volume;
    const char *standard, *field, *upper, *lower;
  };
  // For a1, 3 x 1.2 = 3.6 and six m3 make 21.6. The limits 22.248 and 20.952 have no room for two
  // decimals in four characters, so one is left. For c1, 640 gives 646.4 and 633.6, shown whole.
  const Case cases[] = {
      {"g1", 1, " 790", " 800", " 824", " 776"},
      {"w2", 1, " 210", " 200", " 202", " 198"},
      {"c1", 2, " 320", " 320", " 646", " 634"},
      {"s1", 1.1, "9000", "9800", "****", "****"},  // 11103 and 10457: no room
      {"a1", 6, "3.00", "3.60", "22.2", "21.0"},
      {"a2", 1, "0.50", "0.50", "0.52", "0.49"},  // 0.485 rounds away from zero
      {"g2", 5, "   0", "   0", "   0", "   0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckRow& row = rowOf(checkRows(r, {1.2, 1, 1}, c.volume), c.name);
    EXPECT_EQ(row.standard, c.standard);
    EXPECT_EQ(row.field, c.field);
    EXPECT_EQ(row.upper, c.upper);
    EXPECT_EQ(row.lower, c.lower);
  }
}

TEST(BatchCheck, ZeroInputsInTheirOrder) {
  // With several inputs at 0, the earliest in the order is the one reported.
  EXPECT_EQ(firstZeroInput("0", 0, 0, 0), int(CheckInput::Series));
  EXPECT_EQ(firstZeroInput("", 5, 1, 1), int(CheckInput::Series));
  EXPECT_EQ(firstZeroInput("2", 0, 0, 0), int(CheckInput::Code));
  EXPECT_EQ(firstZeroInput("2", 5, 0, 0), int(CheckInput::Volume));
  EXPECT_EQ(firstZeroInput("2", 5, 1.5, 0), int(CheckInput::Method));
  EXPECT_EQ(firstZeroInput("2", 5, 1.5, 2), -1);
}

// The slump right-aligned in two characters; three digits (millimetres) whole.
TEST(BatchCheck, DesignationGivesTheSlumpTwoCharacters) {
  EXPECT_EQ(checkDesignation("25", 24, 150), "25- 24-150");
  EXPECT_EQ(checkDesignation("20 ", 18, 80), "20- 18-80");
  // A strength of three digits fills its field, so no blank follows the first dash.
  EXPECT_EQ(checkDesignation("25", 240, 8), "25-240- 8");
}

}  // namespace
}  // namespace fieldmix
