/*
 * Checks the strength calculations of both sheets against hand-worked loads, from the input
 * structs through hept() and wpt() to strengths, means, captions and published values. Strengths
 * and means come from the result structs or, like the dates, by public name through at(), which
 * covers the naming too. No record or form is involved.
 */
#include "lab/admixture/strength.h"

#include <gtest/gtest.h>

namespace admixture {
namespace {

QString at(const Publics& p, const char* name) {
  for (const auto& [n, v] : p)
    if (n == QLatin1String(name)) return v.toString();
  ADD_FAILURE() << "no public " << name;
  return {};
}

TEST(Hept, StrengthsOverTheCylinderAreaMeansOverTheLoadedSpecimens) {
  HeptInput in;
  in.gu1 = "10";
  // The area is π × 50² = 7853.98 mm²: 250000 N gives 31.83 and 235600 N gives 29.998, rounded to
  // 30.00.
  in.plain[2] = {250000, 235600, 0};
  const HeptResult r = hept(in);
  EXPECT_DOUBLE_EQ(r.plain[2].strengths[0], 31.83);
  EXPECT_DOUBLE_EQ(r.plain[2].strengths[1], 30.00);
  EXPECT_DOUBLE_EQ(r.plain[2].strengths[2], 0.00);
  EXPECT_EQ(strengthCaption(r.plain[2].strengths[0]), "31.8");
  EXPECT_EQ(strengthCaption(r.plain[2].strengths[2]), " 0.0");
  // Two loaded specimens, three loads for the mean load.
  EXPECT_DOUBLE_EQ(r.plain[2].meanStrength, 30.915);
  EXPECT_NEAR(r.plain[2].meanLoad, 161866.67, 0.005);
  // The air-entrained concrete of the same age has no load: its mean is 0.
  EXPECT_EQ(r.airEntrained[2].meanStrength, 0);
}

TEST(Hept, DiameterTextsAndTheStoredValueBehindTheCaption) {
  struct Case {
    const char* gu1;
    double load, strength;
    const char* caption;
  };
  // 237560 / 7853.98 is 30.247, stored as 30.25 and captioned 30.3; a caption made from the
  // unrounded strength would read 30.2. Leading blanks and a unit after the number are accepted,
  // while a text without a leading number gives strength 0.
  for (const Case& c : {Case{"15", 500000, 28.29, "28.3"}, Case{"10cm", 237560, 30.25, "30.3"},
                        Case{"  10", 237560, 30.25, "30.3"}, Case{"", 237560, 0, " 0.0"}, Case{"0", 237560, 0, " 0.0"},
                        Case{"abc", 237560, 0, " 0.0"}}) {
    HeptInput in;
    in.gu1 = c.gu1;
    in.airEntrained[0] = {c.load, 0, 0};
    const HeptResult r = hept(in);
    EXPECT_DOUBLE_EQ(r.airEntrained[0].strengths[0], c.strength) << c.gu1;
    EXPECT_EQ(strengthCaption(r.airEntrained[0].strengths[0]), c.caption) << c.gu1;
  }
}

TEST(Hept, NegativeLoadsEnterTheSumButNotTheCount) {
  HeptInput in;
  in.gu1 = "10";
  in.plain[0] = {250000, -78540, 0};  // -10.00 MPa
  const HeptResult r = hept(in);
  EXPECT_DOUBLE_EQ(r.plain[0].strengths[1], -10.0);
  // 31.83 - 10.00 = 21.83, divided by one specimen, since only the first load is above zero.
  EXPECT_DOUBLE_EQ(r.plain[0].meanStrength, 21.83);
}

TEST(Hept, TestDatesAcrossTheYear) {
  HeptInput in;
  in.adate = QDate(2005, 12, 20);
  Publics p = publicsOf(hept(in));
  EXPECT_EQ(at(p, "cal1"), " 2005");
  EXPECT_EQ(at(p, "cdl1"), " 2006");
  EXPECT_EQ(at(p, "cdl2"), " 1");
  EXPECT_EQ(at(p, "cdl3"), "17");
  in.adate = QDate(2005, 4, 18);
  p = publicsOf(hept(in));
  EXPECT_EQ(at(p, "cal2") + at(p, "cal3"), " 418");
  EXPECT_EQ(at(p, "cbl2") + at(p, "cbl3"), " 421");
  EXPECT_EQ(at(p, "ccl2") + at(p, "ccl3"), " 425");
  EXPECT_EQ(at(p, "cdl2") + at(p, "cdl3"), " 516");
}

TEST(Hept, FieldNamesBySuffix) {
  // Age 0 has no number of its own in the name; later ages add theirs and an underscore.
  EXPECT_EQ(heptField("ha", 0, 2), "ha3");
  EXPECT_EQ(heptField("ka", 1, 2), "ka2_3");
  EXPECT_EQ(heptField("ak", 2, 0), "ak3_1");
  const QStringList names = namesOf(publicsOf(HeptResult{}));
  for (const char* n : {"ha4", "ha6", "ah4", "ah6", "ave1", "ave6", "cal1", "cbl3", "ccl2", "cdl3"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(n))) << n;
}

TEST(Wpt, CubeStrengthsMeansAndDates) {
  WptInput in;
  in.loads[1] = {50000, 52500, 0};
  // The expected strengths imply a loaded area of 2500 mm²: 52340 / 2500 = 20.936, rounded to
  // 20.94.
  in.loads[2] = {52340, 0, 0};
  in.kdate = QDate(2005, 4, 18);
  const WptResult r = wpt(in);
  EXPECT_DOUBLE_EQ(r.groups[1].strengths[0], 20.00);
  EXPECT_DOUBLE_EQ(r.groups[1].strengths[1], 21.00);
  EXPECT_DOUBLE_EQ(r.groups[1].strengths[2], 0.00);
  EXPECT_DOUBLE_EQ(r.groups[1].meanStrength, 20.5);
  EXPECT_NEAR(r.groups[1].meanLoad, 34166.67, 0.005);
  EXPECT_DOUBLE_EQ(r.groups[2].strengths[0], 20.94);
  EXPECT_EQ(strengthCaption(r.groups[2].strengths[0]), "20.9");
  EXPECT_EQ(r.groups[0].meanStrength, 0);
  const Publics p = publicsOf(r);
  EXPECT_EQ(at(p, "cbl1") + at(p, "cbl2") + at(p, "cbl3"), " 2005 425");
  EXPECT_EQ(at(p, "ccl1") + at(p, "ccl2") + at(p, "ccl3"), " 2005 516");
  EXPECT_EQ(at(p, "k4").toDouble(), 20);
  EXPECT_EQ(at(p, "ka1").toDouble(), 20.94);
  EXPECT_NEAR(at(p, "h8").toDouble(), 34166.67, 0.005);
}

// An invalid making date shows as zeros in its own parts, while a date counted from it stays
// blank.
TEST(Wpt, WithoutAMakingDateTheDatePartsAreZero) {
  const Publics p = publicsOf(wpt(WptInput{}));
  EXPECT_EQ(at(p, "cal1"), "    0");
  EXPECT_EQ(at(p, "cal2"), " 0");
  EXPECT_EQ(at(p, "cbl1").trimmed(), "");
  EXPECT_EQ(wptField(false, false, 1, 2), "h6");
  EXPECT_EQ(wptField(true, true, 0, 0), "ka1");
}

}  // namespace
}  // namespace admixture
