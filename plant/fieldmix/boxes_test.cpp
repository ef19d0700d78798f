/*
 * Covers the box texts, the choice of slots, their publication and the time conversion. One
 * correction runs through the first three, so its quantities are picked to give five admixtures
 * for four slots.
 */
#include "plant/fieldmix/boxes.h"

#include <gtest/gtest.h>

#include "platform/vars/vars.h"

namespace fieldmix {
namespace {

TEST(MaterialBoxes, QuantitiesAndSlots) {
  Result r;
  r.o[1] = 1000;
  r.h1[1] = 1031;
  r.o[8] = 320;
  r.o[11] = 160;
  r.h1[11] = 150;
  r.o[12] = 20;
  r.h1[12] = 18;
  r.o[13] = 3.2;
  r.o[15] = 1;
  r.o[16] = 2;
  r.o[18] = 0.5;
  r.o[22] = 4;  // AD10: no box, but a slot when one is free
  std::array<double, 10> m;
  m.fill(1);
  // Only AD1 gets a multiplier other than 1, which sets its diluted 4.8 apart from its standard
  // 3.2.
  m[0] = 1.5;
  const MaterialBoxes b = materialBoxes(r, m, 4);
  EXPECT_EQ(b.field[13], " 4.80");
  EXPECT_EQ(b.standard[13], " 3.20");
  EXPECT_EQ(b.field[11], "  151");  // 150 + 20 x 4 %, 150.8
  // The sludge share added to W1 is not taken off W2, which stays at 18.
  EXPECT_EQ(b.field[12], "   18");
  EXPECT_EQ(b.standard[1], " 1000");
  EXPECT_EQ(b.field[1], " 1031");
  EXPECT_EQ(b.field[8], "  320");  // no correction of the cements
  EXPECT_TRUE(b.field[22].isEmpty());
  EXPECT_EQ(b.adSlots[0].label, "AD1");
  EXPECT_DOUBLE_EQ(b.adSlots[0].standard, 3.2);
  EXPECT_DOUBLE_EQ(b.adSlots[0].diluted, 4.8);
  // AD1, AD3, AD4, AD6 and AD10: the first four take the adSlots.
  EXPECT_EQ(b.adSlots[1].label, "AD3");
  EXPECT_EQ(b.adSlots[2].label, "AD4");
  EXPECT_EQ(b.adSlots[3].label, "AD6");

  vars::Registry g;
  publishSlots(g, b.adSlots);
  EXPECT_EQ(g.text("P_AT4"), "AD6");
  // P_AD11 is the diluted quantity of slot 1: the last digit is the slot number.
  EXPECT_DOUBLE_EQ(g.number("P_AD11"), 4.8);

  Result few;
  // With AD10 as the sole admixture, it moves up to the first slot and the second shows the bare
  // default label.
  few.o[22] = 4;
  EXPECT_EQ(materialBoxes(few, m, 0).adSlots[0].label, "AD10");
  EXPECT_EQ(materialBoxes(few, m, 0).adSlots[1].label, "AD");
}

TEST(MixingMinutes, KeptHourAndMinuteTexts) {
  struct Case {
    const char* h;
    const char* m;
    int minutes;
  };
  // 9:05 is 9 x 60 + 5 = 545. One-digit and padded texts are accepted, and 00:01 is the earliest
  // time that gives a result.
  for (const Case c : {Case{"9", "05", 545}, Case{"14", "30", 870}, Case{" 7", "5", 425}, Case{"00", "00", -1},
                       Case{"", "", -1}, Case{"24", "00", -1}, Case{"12", "60", -1}, Case{"00", "01", 1}})
    EXPECT_EQ(mixingMinutes(c.h, c.m), c.minutes) << c.h << ":" << c.m;
}

}  // namespace
}  // namespace fieldmix
