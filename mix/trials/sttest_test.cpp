/*
 * Checks the mix plan against slots worked by hand, then the choice of reference slot, the
 * threshold between the two water rules, and blanks and overflows. Most checks compare held texts,
 * padding included, because later quantities are computed from what those texts say. The cases
 * start from example() and change single inputs.
 */
#include "mix/trials/sttest.h"

#include <gtest/gtest.h>

namespace trials {
namespace {

// Slot 3 has the reference W/C of 50, which is also gwc, so slots 1 and 2 follow the lower water
// rule and slots 3 to 6 the upper one.
StPlan example() {
  StPlan p;
  p.sa = 45.0;
  p.wa = 180;
  p.wwcsa = 1.0;
  p.wc = {42, 46, 50, 54, 58, 62};
  p.gwc = 50.0;
  p.gsa1 = 1.0;
  p.gwa1 = 1.5;
  p.gsa2 = 2.0;
  p.gwa2 = 3.0;
  p.su = 955;
  p.cbij = 3.15;
  p.sbij = 2.60;
  p.gbij = 2.65;
  p.spy = 3.0;
  p.gpy = 1.0;
  p.hon = 1.0;
  p.mmi = 30;
  return p;
}

// slot counts from 0, unlike the planBox numbers of the form.
struct SlotCase {
  int slot;
  QString sa, wa, ce, sand, sd, gravel, gr, ad, mwa, mce, msd, mgr, mad;
};

// Slot index 0 has W/C 42: S/A is 45 - 8 / 5 = 43.4, water is 180 + 3 * 1.6 / 2 = 182.4, held as
// 182, and cement is 182 / 42 * 100 = 433.
TEST(StPlan, WorkedExampleSlotsAsHeldTexts) {
  const auto plan = stPlan(example(), 50);
  const SlotCase cases[] = {
      {0, "43.4", "182", "433", " 717", " 739", " 953", " 963", " 4.33", "5.460", "13.00", "21.510", "28.590", "129.90"},
      {2, "45.0", "180", "360", " 773", " 796", " 963", " 973", " 3.60", "5.400", "10.80", "23.190", "28.890", "108.00"},
      {3, "45.8", "181", "335", " 795", " 819", " 959", " 969", " 3.35", "5.430", "10.06", "23.850", "28.770", "100.50"},
  };
  for (const SlotCase& c : cases) {
    const StSlot& s = plan[c.slot];
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(s.sa.text, c.sa);
    EXPECT_EQ(s.wa.text, c.wa);
    EXPECT_EQ(s.ce.text, c.ce);
    EXPECT_EQ(s.sandSsd.text, c.sand);
    EXPECT_EQ(s.sd.text, c.sd);
    EXPECT_EQ(s.gravelSsd.text, c.gravel);
    EXPECT_EQ(s.gr.text, c.gr);
    EXPECT_EQ(s.ad.text, c.ad);
    EXPECT_EQ(s.mwa.text, c.mwa);
    EXPECT_EQ(s.mce.text, c.mce);
    EXPECT_EQ(s.msd.text, c.msd);
    EXPECT_EQ(s.mgr.text, c.mgr);
    EXPECT_EQ(s.mad.text, c.mad);
  }
  // An exact comparison works because the value is read back from the text "13.00".
  EXPECT_DOUBLE_EQ(*plan[0].mce.value, 13.0);
  EXPECT_DOUBLE_EQ(*plan[0].mad.value, 129.9);
}

TEST(StPlan, ReferenceSlot) {
  EXPECT_EQ(referenceSlot({40, 50, 45, 60, 50, 70}, 50), 4);  // the last equal slot
  EXPECT_EQ(referenceSlot({40, 45, 55, 60, 65, 70}, 50), 2);  // none equal: slot 3
  EXPECT_EQ(referenceSlot({40, 45, 0, 0, 65, 0}, 0), 5);      // no SATEST: the last slot at 0
  // With no slot equal the reference W/C is slot 3's own, here 55: slot 3 keeps sa.
  StPlan p = example();
  p.wc = {40, 45, 55, 60, 65, 70};
  const auto plan = stPlan(p, 50);
  EXPECT_EQ(plan[2].sa.text, "45.0");
  EXPECT_EQ(plan[2].wa.text, "180");
  // One step of 5 points above slot 3: 45 + (60 - 55) / 5 * 1.0.
  EXPECT_EQ(plan[3].sa.text, "46.0");
}

TEST(StPlan, ThresholdItselfTakesTheRuleAtOrAbove) {
  StPlan p = example();
  p.wc = {42, 46, 45, 54, 58, 62};  // reference slot 3 at 45, slot 4 sits on gwc
  p.gwc = 54;
  const auto plan = stPlan(p, 45);
  // S/A 46.8: at or above gives 180 + 1.5 x 1.8 / 1.0 = 182.7; below would give 177.3.
  EXPECT_EQ(plan[3].sa.text, "46.8");
  EXPECT_EQ(plan[3].wa.text, "183");
  // W/C 54 now lies just below the threshold, and the other rule subtracts: 180 + 3 * (45 - 46.8)
  // / 2 = 177.3.
  p.gwc = 54.1;
  EXPECT_EQ(stPlan(p, 45)[3].wa.text, "177");
}

TEST(StPlan, UndefinedQuotientsShowBlanks) {
  StPlan p = example();
  // An empty slot blanks itself alone; slot 3 remains the reference and the others keep their
  // figures.
  p.wc[1] = 0;
  auto plan = stPlan(p, 50);
  EXPECT_EQ(plan[1].sa.text, QString());
  EXPECT_EQ(plan[1].mad.text, QString());
  EXPECT_EQ(plan[0].wa.text, "182");

  p = example();
  p.gsa2 = 0;  // slots below the threshold cannot step their water
  plan = stPlan(p, 50);
  EXPECT_EQ(plan[0].sa.text, "43.4");
  EXPECT_EQ(plan[0].wa.text, QString());
  EXPECT_EQ(plan[0].ce.text, QString());
  EXPECT_EQ(plan[0].mgr.text, QString());
  // Slot 4 lies above the threshold and uses gsa1, so a zero gsa2 does not touch it.
  EXPECT_EQ(plan[3].wa.text, "181");

  p = example();
  p.cbij = 0;
  plan = stPlan(p, 50);
  // Cement needs only water and W/C, and admixture only cement. Sand needs the remaining volume,
  // which cannot be formed without the cement density.
  EXPECT_EQ(plan[2].ce.text, "360");
  EXPECT_EQ(plan[2].sandSsd.text, QString());
  EXPECT_EQ(plan[2].ad.text, " 3.60");
}

TEST(StPlan, OverflowNeverReadsBackAsANumber) {
  // Five digits do not fit a width of 4.
  const Held h = held(12345.0, 4, 0);
  EXPECT_EQ(h.text, "****");
  EXPECT_FALSE(h.value.has_value());
  EXPECT_EQ(held(9.4144, 5, 3).text, "9.414");
}

}  // namespace
}  // namespace trials
