/*
 * Checks the inspection calculations by calling them with plain values and comparing the results.
 * Small builders return an input that is complete except where their own comment says otherwise,
 * and a test then changes the one or two values it is about, so a changed verdict can be traced to
 * them. Many cases sit right at a limit and just beyond it, since limits are inclusive and
 * rounding comes before judging. Texts are compared with their leading blanks, which pins the
 * column widths as well as the figures. The tests share only constants and can run in any order.
 */
#include "plant/inspection/results.h"

#include <gtest/gtest.h>

namespace inspection {
namespace {

// The words handed to computeUnit as its verdicts. kGood has no blanks inside, unlike kPassAll and
// kPassOne, so a mixed-up word fails the comparison.
const QString kGood = QStringLiteral("합격"), kBad = QStringLiteral("불합격");
// Size 25, strength 24 right-aligned in four, slump 150.
const QString kType = QStringLiteral("25-  24-150");
// Differs from kType only in the size, so a changed load comes from the radius alone.
const QString kType40 = QStringLiteral("40-  24-150");

// The width wins over the decimals: -12.35 would need six characters, so five leave -12.3, and
// -100 keeps no decimals at all. The values 0.125 and 16.75 are exact in binary, so they are true
// halves and show the rounding away from zero.
TEST(NumberText, RoundsHalfAwayAndDropsDecimalsThatDoNotFit) {
  struct Case {
    double v;
    int w, d;
    const char* want;
  } cases[] = {{-12.345, 5, 2, "-12.3"}, {-100, 5, 2, " -100"}, {0.125, 5, 2, " 0.13"}, {20, 6, 3, "20.000"},
               {2353, 5, 0, " 2353"},    {16.75, 5, 1, " 16.8"}};
  for (const Case& c : cases) EXPECT_EQ(numberText(c.v, c.w, c.d), QString::fromUtf8(c.want)) << c.v;
  EXPECT_EQ(textValue(QString()), 0);
  EXPECT_EQ(textValue(QStringLiteral(" 0.13")), 0.13);
  // A text that does not start with a number reads 0, even with a digit further on.
  EXPECT_EQ(textValue(QStringLiteral("x1")), 0);
}

TEST(Designation, ReadsByPosition) {
  EXPECT_EQ(designStrength(kType), 24);
  EXPECT_EQ(slumpAt9(kType), 150);
  // The trailing blank must go first; otherwise the last three characters would be "80 " with the
  // leading one lost.
  EXPECT_EQ(slumpOfTrimmed(QStringLiteral("25-  24- 80 ")), 80);
  // 13.5 fills all four characters of the strength field, leaving no room for padding.
  EXPECT_EQ(designStrength(QStringLiteral("25-13.5-150")), 13.5);
  EXPECT_EQ(specimenRadius(kType), 50);
  // A leading blank is harmless for the radius, which trims first, unlike the strength and slump
  // read by position.
  EXPECT_EQ(specimenRadius(QStringLiteral(" 40-  24-150")), 75);
  EXPECT_EQ(slumpAt9(QString()), 0);
}

// Leaves the temperature limits and the truck weighing at 0, so p2 and p3 are unjudged and p4 is
// blank until a test sets them. The permitted deviation is 1 %.
UnitInput unitInput(const char* y, const char* ys, double yvol, double utw) {
  UnitInput in;
  in.y = QString::fromUtf8(y);
  in.ys = QString::fromUtf8(ys);
  in.yvol = yvol;
  in.utw = utw;
  in.ee = QStringLiteral("1");
  return in;
}

TEST(Unit, UnitMassAgainstTheDesign) {
  // 20 in 8.5 litres is 2352.9, shown as 2353. Against 2350 that is 0.1277 %, rounded to 0.128 and
  // shown as 0.13, well below the limit of 1.
  UnitResult r = computeUnit(unitInput("5.000", "25.000", 8.5, 2350), kGood, kBad);
  EXPECT_EQ(r.k, QStringLiteral("20.000"));
  EXPECT_EQ(r.o, QStringLiteral(" 2353"));
  EXPECT_EQ(r.su, QStringLiteral("2350"));
  EXPECT_EQ(r.e, QStringLiteral(" 0.13"));
  EXPECT_EQ(r.p1, kGood);

  // 0.12458 is rounded to 0.125 first, then shown as 0.13.
  r = computeUnit(unitInput("5.000", "29.110", 10, 2408), kGood, kBad);
  EXPECT_EQ(r.o, QStringLiteral(" 2411"));
  EXPECT_EQ(r.e, QStringLiteral(" 0.13"));

  // A deviation equal to the limit passes; a hundredth above fails.
  UnitInput in = unitInput("5.000", "29.110", 10, 2408);
  in.ee = QStringLiteral("0.13");
  // The limit is compared with the displayed 0.13, not with the 0.12458 behind it; that is why
  // 0.12 fails just below.
  EXPECT_EQ(computeUnit(in, kGood, kBad).p1, kGood);
  in.ee = QStringLiteral("0.12");
  EXPECT_EQ(computeUnit(in, kGood, kBad).p1, kBad);
  // An empty limit reads 0.
  in.ee.clear();
  EXPECT_EQ(computeUnit(in, kGood, kBad).p1, kBad);
}

TEST(Unit, WithoutAMixNothingIsJudged) {
  UnitInput in = unitInput("5.000", "25.000", 8.5, 0);
  in.juktot = 32500;
  in.gong = 11350;
  in.guk = 9;
  const UnitResult r = computeUnit(in, kGood, kBad);
  // The missing design mass shows as a 0, while the values that depend on it stay empty.
  EXPECT_EQ(r.su, QStringLiteral("   0"));
  EXPECT_TRUE(r.e.isEmpty());
  EXPECT_TRUE(r.p1.isEmpty());
  EXPECT_FALSE(r.cYong.has_value());
  EXPECT_TRUE(r.yongText.isEmpty());
  EXPECT_TRUE(r.p4.isEmpty());
  // The net load needs no mix: 32500 - 11350 = 21150.
  EXPECT_EQ(r.sil, 21150);

  // A container volume of 0 with a mix found: no unit mass, -100 %.
  const UnitResult v = computeUnit(unitInput("5", "25", 0, 2350), kGood, kBad);
  EXPECT_TRUE(v.o.isEmpty());
  // Five characters have no room for "-100.0", so the decimals are dropped.
  EXPECT_EQ(v.e, QStringLiteral(" -100"));
  EXPECT_EQ(v.p1, kBad);
}

TEST(Unit, TruckWeighing) {
  struct Case {
    double juktot, gong, guk;
    double yong, ocha;
    const char* yongText;
    const char* ochaText;
    bool pass;
  } cases[] = {{32500, 11350, 9, 9.0, 0.0, " 9.0", "  0.0", true},
               // The excess comes from the rounded volume: -3.3, not -3.5.
               {13600, 0, 6, 5.8, -3.3, " 5.8", " -3.3", false}};
  for (const Case& c : cases) {
    UnitInput in = unitInput("5", "25", 8.5, 2350);
    in.juktot = c.juktot;
    in.gong = c.gong;
    in.guk = c.guk;
    const UnitResult r = computeUnit(in, kGood, kBad);
    // Stops the test here if a value is missing, because the lines below dereference both
    // optionals.
    ASSERT_TRUE(r.cYong && r.ocha);
    EXPECT_DOUBLE_EQ(*r.cYong, c.yong);
    EXPECT_DOUBLE_EQ(*r.ocha, c.ocha);
    EXPECT_EQ(r.yongText, QString::fromUtf8(c.yongText));
    EXPECT_EQ(r.ochaText, QString::fromUtf8(c.ochaText));
    EXPECT_EQ(r.p4, c.pass ? kGood : kBad);
  }
  // guk is still 0 here and would be the divisor of the deviation, so neither the volume nor the
  // deviation is worked out.
  UnitInput in = unitInput("5", "25", 8.5, 2350);
  in.juktot = 32500;
  EXPECT_FALSE(computeUnit(in, kGood, kBad).ocha.has_value()) << "no ordered load";
}

// The cases fail one temperature at a time, which shows that p2 follows the first range and p3 the
// second. Both ends of the range pass.
TEST(Unit, TemperatureRanges) {
  UnitInput in = unitInput("5", "25", 8.5, 2350);
  in.lowon = 5;
  in.highon = 35;
  in.lowon2 = 5;
  in.highon2 = 35;
  struct Case {
    double on, on2;
    bool pass1, pass2;
  } cases[] = {{5, 35, true, true}, {35, 36, true, false}, {4.9, 20, false, true}};
  for (const Case& c : cases) {
    in.on = c.on;
    in.on2 = c.on2;
    const UnitResult r = computeUnit(in, kGood, kBad);
    EXPECT_EQ(r.p2, c.pass1 ? kGood : kBad) << c.on;
    EXPECT_EQ(r.p3, c.pass2 ? kGood : kBad) << c.on2;
  }
  in.highon = 0;
  in.on = 20;
  // Were the 0 taken as a real upper limit, 20 would fail; instead the verdict is six blanks.
  EXPECT_EQ(computeUnit(in, kGood, kBad).p2, kUnjudged) << "a limit of 0 is no range";
}

// The point decides the unit, not the size of the number: " 8.0" is 80, whereas 150 stays as
// typed.
TEST(Unit, SlumpText) {
  struct Case {
    const char* t;
    double mm;
  } cases[] = {{"7.3", 73}, {"15.5", 155}, {"150", 150}, {"", 0}, {" 8.0", 80}};
  for (const Case& c : cases) EXPECT_EQ(slumpFromText(QString::fromUtf8(c.t)), c.mm) << c.t;
}

TEST(Means, OverTheValuesEntered) {
  // Dividing by three would give 20.0 here; the 0 is left out of the count as well as the sum.
  EXPECT_EQ(meanText(meanOfEntered({30, 30, 0})), QStringLiteral(" 30.0"));
  EXPECT_TRUE(meanText(meanOfEntered({0, 0, 0})).isEmpty());
  // 13.7 / 3 = 4.567, rounded to 4.6.
  EXPECT_EQ(chartMean(4.5, 4.6, 4.6), 4.6);
  EXPECT_EQ(chartMean(150, 155, 160), 155.0);
  EXPECT_FALSE(chartMean(0, 0, 0).has_value());
}

// The same strength goes to all six specimens, and 0 stands for none entered. With 24 or more each
// check passes: slump 150 within 25, air 4.5 within 1.5, chloride 0.1 up to 0.3.
ProductInput product(double strength) {
  ProductInput in;
  in.type = kType;
  in.sl = 150;
  in.sh1 = 25;
  in.air = 4.5;
  in.z2 = 4.5;
  in.sh2 = 1.5;
  in.yum = 0.1;
  in.z3 = 0.3;
  in.s7 = {strength, strength, strength};
  in.s28 = {strength, strength, strength};
  in.cdate = QDate(2026, 3, 2);
  return in;
}

TEST(Product, LoadsMeansAndDates) {
  ProductResult r = computeProduct(product(24.0));
  EXPECT_EQ(r.z1, 150);
  // 24 / 9.8 * 50 * 50 * pi = 19234.2, cut to tens.
  for (double h : r.haju7) EXPECT_EQ(h, 19230);
  for (double h : r.haju28) EXPECT_EQ(h, 19230);
  EXPECT_EQ(r.haav7, QStringLiteral(" 19230"));
  EXPECT_EQ(r.haav28, QStringLiteral(" 19230"));
  EXPECT_EQ(r.av7, QStringLiteral(" 24.0"));
  EXPECT_EQ(r.av28, QStringLiteral(" 24.0"));
  EXPECT_EQ(r.g, kType);
  EXPECT_EQ(r.date7, QDate(2026, 3, 9));
  EXPECT_EQ(r.date28, QDate(2026, 3, 30));
  EXPECT_EQ(r.pan, kPassAll);

  ProductInput in = product(24.0);
  in.type = kType40;
  EXPECT_EQ(computeProduct(in).haju28[0], 43270);
  // Shows that the load is cut and not rounded: the full value is 16829.96, which rounding would
  // turn into 16830.
  EXPECT_EQ(breakingLoad(21.0, 50), 16820);
  EXPECT_EQ(breakingLoad(21.0, 75), 37860);
}

// The slump limits are tested from both sides: 125 and 175 pass, 124 and 176 fail. The last two
// cases show the ranking: a missing 28-day mean blanks the verdict, but a slump of 100 still fails
// it.
TEST(Product, Verdicts) {
  struct Case {
    const char* what;
    std::array<double, 3> s7, s28;
    double sl;
    // A reference suffices because the cases name constants that outlive the table.
    const QString& pan;
  } cases[] = {
      {"7-day 16.8 = 0.7 fck", {16.8, 16.8, 16.8}, {24, 24, 24}, 150, kPassAll},
      {"7-day 16.7", {16.7, 16.7, 16.7}, {24, 24, 24}, 150, kFail},
      {"7-day 16.76 rounds to 16.8", {16.76, 16.76, 16.76}, {24, 24, 24}, 150, kPassAll},
      {"28-day 30, 30 and empty: 30.0", {17, 17, 17}, {30, 30, 0}, 150, kPassAll},
      {"28-day 23.9", {17, 17, 17}, {23.9, 23.9, 23.9}, 150, kFail},
      {"slump 125", {17, 17, 17}, {24, 24, 24}, 125, kPassAll},
      {"slump 175", {17, 17, 17}, {24, 24, 24}, 175, kPassAll},
      {"slump 124", {17, 17, 17}, {24, 24, 24}, 124, kFail},
      {"slump 176", {17, 17, 17}, {24, 24, 24}, 176, kFail},
      {"no 28-day yet: no verdict", {17, 17, 17}, {0, 0, 0}, 150, kUnjudged},
      {"no 28-day yet but a failed slump", {17, 17, 17}, {0, 0, 0}, 100, kFail},
  };
  for (const Case& c : cases) {
    // Starts without strengths; the case then supplies both ages and the slump, while air and
    // chloride keep passing.
    ProductInput in = product(0);
    in.s7 = c.s7;
    in.s28 = c.s28;
    in.sl = c.sl;
    EXPECT_EQ(computeProduct(in).pan, c.pan) << c.what;
  }
  ProductInput in = product(24);
  in.s28 = {30, 30, 0};
  EXPECT_EQ(computeProduct(in).av28, QStringLiteral(" 30.0"));
  EXPECT_TRUE(computeProduct(product(0)).av28.isEmpty());
}

// The difference is the number of blank rows that fill the last page: 14 rows go to 26, so 12 are
// added. A document without rows still gets a full page.
TEST(Product, PrintRows) {
  EXPECT_EQ(printRowTarget(1) - 1, 12);
  EXPECT_EQ(printRowTarget(13) - 13, 0);
  EXPECT_EQ(printRowTarget(14) - 14, 12);
  EXPECT_EQ(printRowTarget(0), 13);
}

// The 7-day mean of 17 is just over the required 16.8. sh4 and z4 stay 0, so the temperature of 20
// is not judged until a test sets a range.
ThreeSampleInput threeSample() {
  ThreeSampleInput in;
  in.type = kType;
  in.sh1 = 25;
  in.z2 = 4.5;
  in.sh2 = 1.5;
  in.z3 = 0.3;
  in.s7 = {17, 17, 17};
  for (SampleReading& s : in.samples) {
    s.sl = 150;
    s.air = 4.5;
    s.yum = 0.1;
    s.ondo = 20;
    s.s28 = {24, 24, 24};
  }
  in.cdate = QDate(2026, 3, 2);
  return in;
}

// Changes one reading at a time and looks at both the sample's own word and the joint verdict.
// Without a temperature range, 13 checks feed jpan here.
TEST(ThreeSample, WordsAndSixteenChecks) {
  ThreeSampleResult r = computeThreeSample(threeSample());
  EXPECT_EQ(r.z1, 150);
  EXPECT_EQ(r.pan3, kPass7);
  EXPECT_EQ(r.pan1[0], kPassOne);
  EXPECT_EQ(r.av28[1], QStringLiteral(" 24.0"));
  EXPECT_EQ(r.jpan, kPassAll);

  ThreeSampleInput in = threeSample();
  // 120 is below 150 - 25, so only the middle sample's slump fails; its neighbours keep their
  // words, yet the joint verdict fails.
  in.samples[1].sl = 120;
  r = computeThreeSample(in);
  EXPECT_EQ(r.pan1[0], kPassOne);
  EXPECT_EQ(r.pan1[1], kFail);
  EXPECT_EQ(r.pan1[2], kPassOne);
  EXPECT_EQ(r.jpan, kFail);

  in = threeSample();
  in.s7 = {16.7, 16.7, 16.7};
  EXPECT_EQ(computeThreeSample(in).pan3, kFail);
  // The mean is kept as 16.8 before it is judged, so it passes although 16.76 lies below the
  // requirement.
  in.s7 = {16.76, 16.76, 16.76};
  EXPECT_EQ(computeThreeSample(in).pan3, kPass7);
  in = threeSample();
  in.samples[2].s28 = {23.9, 23.9, 23.9};
  r = computeThreeSample(in);
  EXPECT_EQ(r.pan4[2], kFail);
  EXPECT_EQ(r.jpan, kFail);
  in = threeSample();
  in.samples[0].yum = 0.3;
  EXPECT_EQ(computeThreeSample(in).pan5[0], kPassOne) << "equal to the limit";
}

TEST(ThreeSample, Temperatures) {
  ThreeSampleInput in = threeSample();
  // No range set: the temperatures stay out of the verdict.
  EXPECT_EQ(computeThreeSample(in).jpan, kPassAll);
  in.sh4 = 5;
  in.z4 = 35;
  // 35 and 5 are the two ends of the range, and both pass; 35.1 in a single sample is enough to
  // fail the joint verdict.
  in.samples[0].ondo = 35;
  in.samples[1].ondo = 5;
  EXPECT_EQ(computeThreeSample(in).jpan, kPassAll);
  in.samples[2].ondo = 35.1;
  EXPECT_EQ(computeThreeSample(in).jpan, kFail);
}

// All other checks pass, so the blank joint verdict comes from the missing strengths alone.
TEST(ThreeSample, EmptyStrengthsAreNotJudged) {
  ThreeSampleInput in = threeSample();
  in.s7 = {};
  for (SampleReading& s : in.samples) s.s28 = {};
  const ThreeSampleResult r = computeThreeSample(in);
  EXPECT_EQ(r.pan3, kUnjudged);
  EXPECT_EQ(r.pan4[0], kUnjudged);
  EXPECT_EQ(r.jpan, kUnjudged);
}

// Values below 25 are scaled by 10, so 15.5 becomes 155; from 25 on they are only rounded, so
// 149.6 becomes 150.
TEST(ThreeSample, SlumpOfAProductRow) {
  struct Case {
    double in, mm;
  } cases[] = {{7.3, 73}, {150, 150}, {80, 80}, {15.5, 155}, {149.6, 150}};
  for (const Case& c : cases) EXPECT_EQ(slumpFromProductRow(c.in), c.mm) << c.in;
}

// Carries no strengths, so its verdict is blank until a test adds some. The temperature range of 5
// to 35 is set, unlike in threeSample().
LocalInput local() {
  LocalInput in;
  in.type = kType;
  in.sl = 150;
  in.sh1 = 25;
  in.air = 4.5;
  in.z2 = 4.5;
  in.sh2 = 1.5;
  in.yum = 0.1;
  in.z3 = 0.3;
  in.ondo = 20;
  in.sh4 = 5;
  in.z4 = 35;
  return in;
}

TEST(Local, TwentyEightDaysElseSeven) {
  LocalInput in = local();
  // Only the 28-day values are entered, and the verdict still passes: the missing 7-day mean does
  // not blank it, as it would in computeProduct.
  in.s28 = {25, 26, 27};
  LocalResult r = computeLocal(in);
  EXPECT_EQ(r.av28, QStringLiteral(" 26.0"));
  EXPECT_EQ(r.pan, kPassAll);
  EXPECT_EQ(r.z1, 150);

  in = local();
  in.s7 = {15, 16, 17};
  r = computeLocal(in);
  EXPECT_EQ(r.av7, QStringLiteral(" 16.0"));
  EXPECT_EQ(r.pan, kFail) << "16.8 > 16.0";

  in = local();
  in.s28 = {24, 24, 24};
  in.ondo = 35;
  EXPECT_EQ(computeLocal(in).pan, kPassAll);
  in.ondo = 35.5;
  EXPECT_EQ(computeLocal(in).pan, kFail);
  EXPECT_EQ(computeLocal(local()).pan, kUnjudged) << "no strength yet";
}

// Two slots in use, or none, fall back to the first product. A single slot whose code is not in
// the list gives blanks instead, with no fallback.
TEST(Local, AdmixtureProductBySlot) {
  const QList<std::pair<QString, QString>> list{{"0001", "AE agent "}, {"0002", "Retarder"}, {"0003", "Plast"}};
  struct Case {
    std::array<double, 4> adm;
    const char* code;
  } cases[] = {{{1.2, 0, 0, 0}, "0001"}, {{1, 0, 2, 0}, "0001"}, {{0, 0, 0, 0}, "0001"}, {{0, 0, 1.5, 0}, "0003"},
               {{0, 0, 0, 1}, ""}};
  for (const Case& c : cases) EXPECT_EQ(admixtureProduct(c.adm, list).first, QString::fromUtf8(c.code));
  EXPECT_EQ(admixtureProduct({1, 0, 0, 0}, list).second, QStringLiteral("AE agent"));
  EXPECT_EQ(nextCode({"0001", "0012", "0003"}), QStringLiteral("0013"));
  EXPECT_EQ(nextCode({}), QStringLiteral("0001"));
}

// The rows were entered out of time order: 0815 comes first in time, so the second row gets 01,
// but the results stay in entry order.
TEST(Local, LotSequencing) {
  const QList<std::pair<QString, QString>> rows{
      {"0930", "L2026030201"}, {"0815", "L2026030201"}, {"1100", "L2026030201"}};
  const QList<QString> first = sequenceLots(rows);
  EXPECT_EQ(first, (QList<QString>{"L202603002", "L202603001", "L202603003"}));
  // Feeds the new numbers back in: the first eight characters, "L2026030", are unchanged, so a
  // second run gives the same lots.
  QList<std::pair<QString, QString>> again = rows;
  for (int i = 0; i < again.size(); ++i) again[i].second = first[i];
  EXPECT_EQ(sequenceLots(again), first);
  // A lot text shorter than eight characters is kept whole and not padded.
  EXPECT_EQ(sequenceLots({{"0900", "AB"}}).front(), QStringLiteral("AB01"));
}

}  // namespace
}  // namespace inspection
