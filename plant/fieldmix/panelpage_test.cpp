#include "plant/fieldmix/panelpage.h"

#include <gtest/gtest.h>

namespace fieldmix {
namespace {

TEST(NumberForDate, HighestSerialOfTheDatePlusOne) {
  const QDate day(2026, 3, 15);
  struct Case {
    const char* what;
    QList<QString> numbers;
    const char* expected;
  };
  const Case cases[] = {
      {"01 and 02 taken", {"2026031501", "2026031502"}, "2026031503"},
      {"none of the day", {"2026031401", "2025031507"}, "2026031501"},
      {"01 deleted, 02 kept", {"2026031502"}, "2026031503"},
      {"a gap below the highest", {"2026031501", "2026031509"}, "2026031510"},
      {"blanks around a number", {" 2026031504 "}, "2026031505"},
      {"the day full", {"2026031599"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(numberForDate(c.numbers, day), c.expected) << c.what;
}

TEST(DistributeOverlaps, SharesFollowTheStandardQuantities) {
  Mix o{};
  o[1] = 600;  // G1
  o[2] = 300;  // G2
  o[5] = 800;  // S1
  o[6] = 200;  // S2
  Overlaps ov;
  ov.retained[0][0] = 4;  // 4 % of S1 retained, all typed on G1
  ov.retained[2][1] = 1;  // S2's on the absent G3
  ov.passing[0][0] = 5;   // 5 % of G1 passing, typed on S1
  ov.passing[2][1] = 2.5; // G2's on the absent S3
  ov.retained[0][2] = 3;  // S3 is absent, but its share is split over the gravels all the same
  const Overlaps d = distributeOverlaps(ov, o);
  EXPECT_DOUBLE_EQ(d.retained[0][0], 2.7);  // 4 x 600/900, rounded
  EXPECT_DOUBLE_EQ(d.retained[1][0], 1.3);  // what is left
  EXPECT_DOUBLE_EQ(d.retained[2][0], 0);
  EXPECT_DOUBLE_EQ(d.retained[0][1], 0.7);
  EXPECT_DOUBLE_EQ(d.retained[1][1], 0.3);
  EXPECT_DOUBLE_EQ(d.retained[2][1], 0);
  EXPECT_DOUBLE_EQ(d.passing[0][0], 4);
  EXPECT_DOUBLE_EQ(d.passing[1][0], 1);
  EXPECT_DOUBLE_EQ(d.passing[0][1], 2);
  EXPECT_DOUBLE_EQ(d.passing[1][1], 0.5);
  EXPECT_DOUBLE_EQ(d.passing[2][1], 0);
  EXPECT_DOUBLE_EQ(d.passing[0][3], 0);  // G4 had nothing
}

TEST(DistributeOverlaps, WithoutGravelsTheSharesStay) {
  Mix o{};
  o[5] = 800;
  Overlaps ov;
  ov.retained[1][0] = 4;
  const Overlaps d = distributeOverlaps(ov, o);
  EXPECT_DOUBLE_EQ(d.retained[1][0], 4);
}

}  // namespace
}  // namespace fieldmix
