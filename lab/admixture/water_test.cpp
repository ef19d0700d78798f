/*
 * Checks the three water calculations through plain input structs, with no form or document
 * involved. Each call to susu, sutest and uwat also takes the verdict words, so the tests compare
 * results with literal texts and numbers. The limit tests start from an input that passes, change
 * one value and look at the verdict. Blank inputs are tested too, because a zero divisor must
 * still end in a defined text and verdict.
 */
#include "lab/admixture/water.h"

#include <gtest/gtest.h>

namespace admixture {
namespace {

// The first word is the pass word and the second the fail word. The SUTEST cases use the other
// pair, which shows that the verdict text comes from the argument.
const Words kWords{QStringLiteral("합격"), QStringLiteral("불합격")};
const Words kWords1{QStringLiteral("적합"), QStringLiteral("부적합")};

// The numbers fit Cs = S / W * 100 - 0.2: 52.2 / 1000 * 100 - 0.2 = 5.02. Cg is then 185 * 5.02 /
// 100 = 9.287, kept as 9.3, and P is 9.287 / 300 * 100 = 3.1.
TEST(Susu, TheWorkedExampleOfTheFirstPlant) {
  SusuInput in;
  in.samples[0] = {1000, 52.2, 185, 300};
  in.samples[1] = {500, 26, 180, 320};
  // The two criteria lie on either side of the mean Cg of 9.15, so only the verdict may differ
  // between the passes.
  for (double gijun : {10.0, 9.0}) {
    in.gijun = gijun;
    const SusuResult r = susu(in, kWords);
    EXPECT_DOUBLE_EQ(r.samples[0].cs, 5.02);
    EXPECT_DOUBLE_EQ(r.samples[1].cs, 5.00);
    EXPECT_EQ(r.samples[0].p, " 3.1");
    EXPECT_EQ(r.samples[1].p, " 2.8");
    EXPECT_DOUBLE_EQ(r.samples[0].cg, 9.3);
    EXPECT_DOUBLE_EQ(r.samples[1].cg, 9.0);
    EXPECT_EQ(csText(r.samples[0].cs), "  5.02");
    EXPECT_EQ(cgText(r.samples[0].cg), "  9.3");
    EXPECT_EQ(r.plants[0].py, "  5.01");
    EXPECT_EQ(r.plants[0].gop, "2.95");
    // The mean is taken of the rounded masses, (9.3 + 9.0) / 2. The unrounded 9.287 would give
    // 9.1435.
    EXPECT_DOUBLE_EQ(r.plants[0].meanCg, 9.15);
    EXPECT_EQ(r.plants[0].verdict, gijun == 10 ? "합격" : "불합격");
  }
}

TEST(Susu, SampleEdges) {
  struct Case {
    SusuSample s;
    double cs;
    const char* p;
    double cg;
  };
  // An empty S leaves just the -0.2, so Cs, P and Cg go negative. W 0 gives a plain 0 instead,
  // without the subtraction.
  for (const Case& c : {Case{{1000, 0, 185, 300}, -0.2, "-0.1", -0.4},   // S still empty
                        Case{{0, 26, 180, 320}, 0, " 0.0", 0},            // W 0
                        Case{{500, 26, 180, 0}, 5.0, "0.00", 9.0},        // B 0
                        Case{{500, 26, 0, 320}, 5.0, " 0.0", 0}}) {       // Wt 0
    const SusuSampleResult r = susuSample(c.s);
    EXPECT_DOUBLE_EQ(r.cs, c.cs);
    // P is compared as text because "0.00" for B 0 differs from " 0.0", a ratio that was computed
    // and came to zero.
    EXPECT_EQ(r.p, c.p);
    EXPECT_DOUBLE_EQ(r.cg, c.cg);
  }
}

TEST(Susu, MeansOfAPlantWithOneSampleOrAZeroRatio) {
  const SusuSampleResult first = susuSample({1000, 52.2, 185, 300}), empty = susuSample({});
  // One sample: the plant is judged on it, not on half of it (9.3 against 5 fails).
  const SusuPlant one = susuPlant(first, empty, 5, kWords);
  EXPECT_EQ(one.py, "  5.02");
  EXPECT_EQ(one.gop, " 3.1");
  EXPECT_DOUBLE_EQ(one.meanCg, 9.3);
  EXPECT_EQ(one.verdict, "불합격");
  EXPECT_EQ(susuPlant(first, empty, 9.4, kWords).verdict, "합격");
  // B 0 for the first sample only: the mean ratio is half the second's.
  const SusuPlant b0 = susuPlant(susuSample({1000, 52.2, 185, 0}), susuSample({500, 26, 180, 320}), 10, kWords);
  // The first sample's ratio enters the mean as 0: (0 + 2.8) / 2 = 1.40.
  EXPECT_EQ(b0.gop, "1.40");
  // B 0 for the second only: the first P text unchanged.
  EXPECT_EQ(susuPlant(first, susuSample({500, 26, 180, 0}), 10, kWords).gop, " 3.1");
  // Equal to the criterion fails.
  const SusuSampleResult nine = susuSample({1000, 5.2, 180, 300});  // Cs 0.32, Cg 0.6
  // Cg is 180 * 0.32 / 100 = 0.576, which becomes 0.6 and so meets the criterion exactly.
  EXPECT_EQ(susuPlant(nine, nine, 0.6, kWords).verdict, "불합격");
  // A blank document: both plants pass any criterion above 0, fail 0.
  SusuInput blank;
  blank.gijun = 0;
  SusuResult r = susu(blank, kWords);
  EXPECT_EQ(r.plants[0].py, "  0.00");
  EXPECT_EQ(r.plants[0].gop, "0.00");
  EXPECT_EQ(r.plants[1].verdict, "불합격");
  blank.gijun = 0.1;
  EXPECT_EQ(susu(blank, kWords).plants[1].verdict, "합격");
}

// A set that passes with p1, p3, p4 and p6 on the last value allowed, so a small step up in one of
// them fails. By these numbers p1 is five times b - a and p2 ten times d - c.
SutestInput passing() {
  SutestInput in;
  in.a = 100.0;
  in.b = 100.4;   // p1 2
  in.c = 50.0;
  in.d = 50.1;    // p2 1
  in.e = 120;
  in.f = 150;     // p3 30
  in.g = 200;
  in.h = 260;     // p4 60
  in.i = {30, 30, 30};
  in.j = {27, 27, 27};   // p5 90
  in.k = {40, 40, 40};
  in.l = {60, 60, 60};   // p6 150
  return in;
}

TEST(Sutest, LimitsJudgedOnTheRoundedValues) {
  const SutestResult r = sutest(passing(), kWords1);
  EXPECT_DOUBLE_EQ(r.p1, 2.0);
  EXPECT_DOUBLE_EQ(r.p2, 1.0);
  EXPECT_DOUBLE_EQ(r.p5, 90);
  EXPECT_DOUBLE_EQ(r.p6, 150);
  EXPECT_EQ(r.t, "적합");
  EXPECT_EQ(r.label(1), " 2.000");
  EXPECT_EQ(r.label(3), " 30");

  // The change is a plain function pointer, so the lambdas in the table must not capture anything.
  struct Case {
    const char* what;
    void (*change)(SutestInput&);
    bool pass;
  };
  // 60.004 / 40 * 100 is 150.01, which fails, while a 7-day ratio of 200 passes: the upper limit
  // of 150 holds for 28 days only.
  for (const Case& c : {
           Case{"28-day ratio 150.01", [](SutestInput& in) { in.l = {60.004, 60.004, 60.004}; }, false},
           Case{"7-day ratio 200", [](SutestInput& in) { in.j = {60, 60, 60}; }, true},
           Case{"test water 30 min earlier", [](SutestInput& in) { in.f = 90; }, true},
           Case{"31 min", [](SutestInput& in) { in.f = 151; }, false},
           Case{"30.4 min", [](SutestInput& in) { in.f = 150.4; }, false},
           Case{"final 61", [](SutestInput& in) { in.h = 261; }, false},
           Case{"chloride of any size", [](SutestInput& in) { in.n = 1; }, true},
           Case{"suspended 2.005", [](SutestInput& in) { in.b = 100.401; }, false},
       }) {
    SutestInput in = passing();
    c.change(in);
    const SutestResult r = sutest(in, kWords1);
    EXPECT_EQ(r.pass, c.pass) << c.what;
    EXPECT_EQ(r.t, c.pass ? "적합" : "부적합") << c.what;
  }
  SutestInput in = passing();
  in.f = 150.4;
  // The label shows 30 although 30.4 has failed above, so the verdict must not be taken from the
  // label's text.
  EXPECT_EQ(sutest(in, kWords1).label(3), " 30");
}

TEST(Sutest, MeansAlwaysOverThreeAndTheSludgeConcentration) {
  SutestInput in = passing();
  in.j = {25, 24, 0};
  const SutestResult r = sutest(in, kWords1);
  // The empty third specimen still counts in the divisor: 49 / 3 = 16.33, and against 30 that is
  // 54.44 percent.
  EXPECT_DOUBLE_EQ(r.si7, 49.0 / 3);
  EXPECT_DOUBLE_EQ(r.p5, 54.44);
  EXPECT_FALSE(r.pass);
  EXPECT_EQ(r.label(5), " 54.44");
  // All zero: ratios 0 and the fail word.
  const SutestResult zero = sutest(SutestInput{}, kWords1);
  EXPECT_EQ(zero.p5, 0);
  // With n at 0 there is no division and no -0.2 either. Below, 5 / 200 * 100 - 0.2 gives 2.3.
  EXPECT_EQ(zero.p7, 0);
  EXPECT_EQ(zero.t, "부적합");
  in.n = 200;
  in.o = 0;
  EXPECT_DOUBLE_EQ(sutest(in, kWords1).p7, -0.2);
  in.o = 5;
  EXPECT_DOUBLE_EQ(sutest(in, kWords1).p7, 2.3);
}

// Both setting-time differences, 30 and 60, are at their limits and the 7-day ratio is 27 / 30 =
// 90 percent. The last three values hold the not-measured marks, so a case can bring in one of
// them alone.
UwatInput uwatPassing() {
  UwatInput in;
  in.c1 = 120;
  in.c2 = 150;
  in.c3 = 200;
  in.c4 = 260;
  in.k1 = 30;
  in.k2 = 27;
  in.k3 = 40;
  in.k4 = 40;
  in.pi = 9.9;
  in.cl = 999;
  in.yo = 9.9;
  return in;
}

TEST(Uwat, ResultsAsTextsAndJudgedOnTheirValues) {
  const UwatResult r = uwat(uwatPassing(), kWords);
  EXPECT_EQ(r.g[0], "  30");
  EXPECT_EQ(r.g[2], " 90.0");
  EXPECT_EQ(r.p[0], "합격");
  EXPECT_EQ(r.p[2], "합격");
  // Not measured: blank verdicts and an overall pass.
  EXPECT_EQ(r.p[4], "      ");
  EXPECT_EQ(r.p[5], "      ");
  EXPECT_EQ(r.p[6], "      ");
  EXPECT_EQ(r.jp, "합격");

  struct Case {
    const char* what;
    void (*change)(UwatInput&);
    // An index into UwatResult::p, counted from 0.
    int item;  // the verdict that changes
    bool pass;
  };
  for (const Case& c : {
           Case{"initial 151", [](UwatInput& in) { in.c2 = 151; }, 0, false},
           Case{"final 61", [](UwatInput& in) { in.c4 = 261; }, 1, false},
           Case{"7-day 30.1 / 27", [](UwatInput& in) { in.k1 = 30.1; }, 2, false},
           Case{"pi 2", [](UwatInput& in) { in.pi = 2; }, 4, true},
           Case{"pi 2.1", [](UwatInput& in) { in.pi = 2.1; }, 4, false},
           Case{"cl 120", [](UwatInput& in) { in.cl = 120; }, 5, true},
           Case{"cl 150", [](UwatInput& in) { in.cl = 150; }, 5, true},
           Case{"cl 160", [](UwatInput& in) { in.cl = 160; }, 5, false},
           Case{"yo 1.1", [](UwatInput& in) { in.yo = 1.1; }, 6, false},
       }) {
    UwatInput in = uwatPassing();
    c.change(in);
    const UwatResult r = uwat(in, kWords);
    EXPECT_EQ(r.p[c.item], c.pass ? "합격" : "불합격") << c.what;
    EXPECT_EQ(r.jp, c.pass ? "합격" : "불합격") << c.what;
  }
  UwatInput in = uwatPassing();
  in.k1 = 30.1;
  // 27 / 30.1 * 100 = 89.7, just under the 90 that passes.
  EXPECT_EQ(uwat(in, kWords).g[2], " 89.7");
}

TEST(Uwat, AnEmptyDocumentFailsOnItsRatios) {
  const UwatResult r = uwat(UwatInput{}, kWords);
  EXPECT_EQ(r.g[0], "   0");
  EXPECT_EQ(r.g[2], "");
  // Differences of 0 pass, ratios without a divisor fail, and a chemical value of 0 counts as
  // measured and passes, since only the marks leave a verdict blank.
  const QStringList expected{"합격", "합격", "불합격", "불합격", "합격", "합격", "합격"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.p[i], expected[i]) << i;
  EXPECT_EQ(r.jp, "불합격");
  UwatInput d;
  d.tdate = QDate(2026, 3, 5);
  const Publics p = publicsOf(uwat(d, kWords));
  QStringList parts;
  // The comparison relies on the order of the list: year, month, day, each with its leading blank.
  for (const auto& [n, v] : p)
    if (n.startsWith("cal")) parts << v.toString();
  EXPECT_EQ(parts, (QStringList{" 2026", " 3", " 5"}));
}

}  // namespace
}  // namespace admixture
