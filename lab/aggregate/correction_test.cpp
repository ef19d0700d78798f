// The correction factor test: the sample's aggregate masses, the mean of
// the measured factors and the mix's quantities.
#include "lab/aggregate/correction.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Both masses scale the sample by s / b: 7 / 50 * 38.5 = 5.39 and 7 / 50 * 55 = 7.7. A zero b
// clears both, a zero aggregate mass only its own result. The expected texts are seven characters
// wide, so their leading blanks count.
TEST(Correction, SampleMassesAndGuards) {
  struct Case {
    const char* name;
    double s, b, fb, cb;
    const char *fs, *cs;
  };
  const Case cases[] = {
      {"worked", 7, 50, 38.5, 55, "  5.390", "  7.700"},
      {"no batch volume", 7, 0, 38.5, 55, "  0.000", "  0.000"},
      {"no fine mass", 7, 50, 0, 55, "  0.000", "  7.700"},
      {"no coarse mass", 7, 50, 38.5, 0, "  5.390", "  0.000"},
      {"no sample", 0, 50, 38.5, 55, "  0.000", "  0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = aggregate::correctionResult({}, c.s, c.b, c.fb, c.cb, {});
    EXPECT_EQ(r.fsText(), QString::fromLatin1(c.fs));
    EXPECT_EQ(r.csText(), QString::fromLatin1(c.cs));
  }
  // Checks the number itself, which the formatted text could hide behind its three decimals.
  EXPECT_DOUBLE_EQ(aggregate::correctionResult({}, 7, 50, 38.5, 55, {}).fs, 5.39);
}

TEST(Correction, MeanOfTheNonZeroFactors) {
  EXPECT_EQ(aggregate::correctionResult({}, 0, 0, 0, 0, {1.2, 0, 1.4}).meanText(), "1.30");
  EXPECT_DOUBLE_EQ(aggregate::correctionResult({}, 0, 0, 0, 0, {1.2, 0, 1.4}).mean, 1.3);
  EXPECT_EQ(aggregate::correctionResult({}, 0, 0, 0, 0, {0, 0, 0}).meanText(), "0.00");
  // 3.2 / 3 is kept as 1.067; the text form would show only two decimals.
  EXPECT_DOUBLE_EQ(aggregate::correctionResult({}, 0, 0, 0, 0, {1.0, 1.1, 1.1}).mean, 1.067);
}

// Nearly every quantity equals its A number, so a swapped field shows at once. CEMENT4 and CEMENT5
// hold 1000 each, so reading either would spoil the total.
TEST(Correction, QuantitiesByFieldNameAndTheirTotal) {
  const std::map<std::string, double> mix{{"G25", 1},     {"G40", 2},    {"G19", 3},      {"G13", 4},
                                          {"SAND", 5},    {"SAND2", 6},  {"SAND3", 16},   {"CEMENT", 7},
                                          {"CEMENT2", 8}, {"CEMENT3", 9}, {"WATER", 10},  {"WATER2", 11},
                                          {"ADM", 12},    {"ADM1", 13},  {"ADM2", 14},    {"ADM3", 15},
                                          {"ADM4", 17},   {"ADM5", 18.5}, {"CEMENT4", 1000}, {"CEMENT5", 1000}};
  const auto a = aggregate::mixQuantities([&](const char* f) {
    auto it = mix.find(f);
    return it == mix.end() ? 0.0 : it->second;
  });
  for (int i = 0; i < 17; ++i) EXPECT_DOUBLE_EQ(a[i], i + 1) << "A" << i + 1;
  EXPECT_DOUBLE_EQ(a[17], 18.5);
  // 171.5 without cement4 and cement5, rounded half up.
  EXPECT_DOUBLE_EQ(a[18], 172);
  // 234.5 must become 235. Rounding to the even neighbour would give 234, a difference that 171.5
  // cannot show because both ways give 172.
  const auto half = aggregate::mixQuantities([](const char* f) { return std::string(f) == "SAND" ? 234.5 : 0.0; });
  EXPECT_DOUBLE_EQ(half[18], 235);
  // An empty callback must not be called; the zeros come from the early return.
  const auto none = aggregate::mixQuantities({});
  for (double v : none) EXPECT_EQ(v, 0);
}

}  // namespace
