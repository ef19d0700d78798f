/*
 * Checks the limit calculation on plain structs, without a form or a table. One table of cases
 * sets a single material per row and compares its four texts, two further tests cover how
 * admixtures fill the slots, and the last covers the reading of mixing times.
 */
#include "plant/fieldmix/limits.h"

#include <gtest/gtest.h>

namespace fieldmix {
namespace {

// One material per case; the others stay at quantity 0 and tolerance 0. The expected texts include
// their leading blanks, since the padding is part of what is stored.
struct LimitCase {
  const char* what;
  int k;
  double standard, corrected;  // O_Sibang(k); H1_Sibang(k) for aggregates and waters
  double mult, slug, m3, ar;
  const char *si, *hj, *upper, *lower;
};

TEST(BatchLimits, MaterialTextsAndLimits) {
  const LimitCase cases[] = {
      {"gravel 2 %", 1, 840, 850, 1, 0, 1, 2, " 840", " 850", " 867", " 833"},
      {"admixture diluted", 13, 3.2, 0, 1.5, 0, 2.5, 5, "3.20", "4.80", "12.6", "11.4"},
      {"W1 with sludge", 11, 160, 150, 1, 4, 1, 0, "  160", "  156", "  156", "  156"},
      {"tolerance 0", 5, 800, 812, 1, 0, 2, 0, " 800", " 812", "1624", "1624"},
      {"volume 0", 2, 900, 905, 1, 0, 0, 3, " 900", " 905", "   0", "   0"},
      {"too wide: limits 0", 3, 12000, 12345, 1, 0, 1, 3, "****", "****", "   0", "   0"},
      {"cement keeps its standard", 8, 320, 999, 1, 0, 1, 1, "320", "320", "  323", "  317"},
      {"cement above 3 m3", 9, 380, 0, 1, 0, 6, 1, "380", "380", " 2303", " 2257"},
      {"C4", 23, 60, 0, 1, 0, 1, 0, " 60", " 60", "   60", "   60"},
      {"W2 plain", 12, 20, 18, 1, 9, 1, 0, "   20", "   18", "   18", "   18"},
  };
  // For the cement above 3 m3 the sums are 380 * 6 * 1.01 = 2302.8 and 380 * 6 * 0.99 = 2257.2,
  // rounded to whole numbers and padded to five characters.
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    Result r;
    r.o[c.k] = c.standard;
    r.h1[c.k] = c.corrected;
    std::array<double, 10> mult;
    mult.fill(1);
    if (c.k >= 13) mult[c.k - 13] = c.mult;
    ByMaterial<double> ar{};
    ar[c.k] = c.ar;
    const BatchLimits b = batchLimits(r, mult, c.slug, c.m3, ar);
    EXPECT_EQ(b.standard[c.k], c.si);
    EXPECT_EQ(b.field[c.k], c.hj);
    EXPECT_EQ(b.upper[c.k], c.upper);
    EXPECT_EQ(b.lower[c.k], c.lower);
  }
}

TEST(BatchLimits, AdmixtureSlots) {
  Result r;
  // AD1 too small for its text, then five admixtures with quantities.
  r.o[13] = 0.004;
  // Each quantity equals its admixture number, so a value in the wrong slot shows at once.
  for (int n : {2, 3, 5, 7, 9}) r.o[12 + n] = n;
  std::array<double, 10> mult;
  mult.fill(1);
  // Index 1 is AD2, whose field quantity becomes 2 * 1.25 = 2.5.
  mult[1] = 1.25;
  ByMaterial<double> ar{};
  ar[14] = 3;
  const BatchLimits b = batchLimits(r, mult, 0, 1, ar);
  // Public slots test the quantity: AD1 takes the first, then AD2, AD3, AD5.
  EXPECT_EQ(b.publicSlots[0].label, "AD1");
  EXPECT_DOUBLE_EQ(b.publicSlots[0].standard, 0.004);
  EXPECT_EQ(b.publicSlots[1].label, "AD2");
  EXPECT_DOUBLE_EQ(b.publicSlots[1].diluted, 2.5);
  EXPECT_EQ(b.publicSlots[3].label, "AD5");
  // Stored slots test the text: AD1 ("0.00") has none, AD7 and AD9 are left out.
  EXPECT_EQ(b.storedSlots[0].number, "2");
  EXPECT_EQ(b.storedSlots[0].standard, "2.00");
  EXPECT_EQ(b.storedSlots[0].field, "2.50");
  EXPECT_DOUBLE_EQ(b.storedSlots[0].tolerance, 3);
  EXPECT_EQ(b.storedSlots[1].number, "3");
  EXPECT_EQ(b.storedSlots[2].number, "5");
  EXPECT_EQ(b.storedSlots[3].number, "7");
  EXPECT_EQ(b.standard[13], "0.00");
  EXPECT_EQ(b.field[21], "9.00");  // AD9 keeps its texts without a slot
  EXPECT_EQ(b.upper[21], "9.00");
}

// With all quantities 0 both slot loops skip every admixture, so the slots keep their defaults.
TEST(BatchLimits, NoAdmixtureLeavesTheSlotsFree) {
  const BatchLimits b = batchLimits(Result{}, {}, 0, 1, {});
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(b.publicSlots[j].label, "AD");
    EXPECT_TRUE(b.storedSlots[j].number.isEmpty());
  }
}

// 510 is 8 * 60 + 30, and 1439 is the last minute of a day. Blanks around a time are dropped
// before its length is judged.
TEST(MinuteOfDay, AcceptsOnlyHoursThenMinutes) {
  const std::pair<const char*, int> cases[] = {
      {"08:30", 510}, {"0830", 510}, {" 23:59 ", 1439}, {"00:00", 0}, {"830", -1}, {"", -1},
      {"24:00", -1},  {"08:60", -1}, {"08.30", -1},     {"8:30", -1}, {"ab:cd", -1}, {"08:3 ", -1}};
  for (const auto& [time, minute] : cases) EXPECT_EQ(minuteOfDay(QString::fromUtf8(time)), minute) << time;
}

}  // namespace
}  // namespace fieldmix
