// The fresh concrete tests' arithmetic, by table.
#include "lab/concrete/fresh.h"

#include <gtest/gtest.h>

#include <map>

#include "shell/contype.h"

namespace {

using namespace concrete;

// ---- AIR ----

AirRow passingRow(double slump) {
  AirRow r;
  // The slump standard of 150 is carried in the mix type text; with the tolerance of 25 it gives
  // the range 125 to 175.
  r.type = shell::mixTypeText("25", 24, 150);
  // The other limits of the row: air 4.5 ± 1.5, so 3.0 to 6.0, chloride up to 0.3 and temperature
  // from 5 to 35. The readings below sit well inside them, so a test can push one value out and
  // know what failed.
  r.slisa = 150, r.slmi = 25, r.airisa = 4.5, r.airmi = 1.5, r.yumisa = 0.3, r.conisa = 5, r.conmi = 35;
  r.slump = slump, r.air = 4.5, r.yum = 0.2, r.ondo = 20;
  return r;
}

TEST(AirJudgement, SlumpBoundsAreInclusive) {
  struct {
    double slump;
    int flag;
  } cases[] = {{125, 0}, {175, 0}, {150, 0}, {124, 1}, {176, 1}};
  for (const auto& c : cases) {
    const AirJudgement j = judgeAir(passingRow(c.slump));
    EXPECT_EQ(j.sl, c.flag) << c.slump;
    EXPECT_EQ(j.jo, c.flag) << c.slump;
    // The flags are 0 or 1, so a sum of 0 shows that a bad slump does not spill over into the air,
    // chloride or temperature checks.
    EXPECT_EQ(j.ar + j.ym + j.on, 0);
    EXPECT_EQ(j.beSlmp, 150);
    EXPECT_EQ(j.beSlmp1, 125);
    EXPECT_EQ(j.beSlmp2, 175);
  }
}

TEST(AirJudgement, OnlyASlumpPartBelow200IsJudgedAndAnUnjudgedSlumpLeavesNoWord) {
  AirRow r = passingRow(10);
  // 199 is the highest whole slump part still judged; a reading of 10 is far below 199 - 25 = 174
  // and fails.
  r.type = shell::mixTypeText("25", 24, 199);
  AirJudgement j = judgeAir(r);
  EXPECT_TRUE(j.slumpJudged);
  EXPECT_EQ(j.sl, 1);
  EXPECT_EQ(j.jo, 1);

  // The same reading of 10 against 200 raises no flag, because the slump check is left out
  // altogether.
  r.type = shell::mixTypeText("25", 24, 200);
  j = judgeAir(r);
  EXPECT_EQ(j.beSlmp, 200);
  EXPECT_FALSE(j.slumpJudged);
  EXPECT_EQ(j.sl, 0);
  EXPECT_EQ(j.jo, 0);
  const AirWords w = airWords(j, "good", "nogood");
  // The slump gets an empty word, not the good one, while the overall word rests on the remaining
  // checks.
  EXPECT_EQ(w.sl, QString());
  EXPECT_EQ(w.jo, "good");
}

TEST(AirJudgement, ABlankRowOfZerosPasses) {
  // With everything 0 the limits collapse to 0 and each reading lies exactly on its bound, which
  // the inclusive comparisons accept.
  const AirJudgement j = judgeAir(AirRow{});
  EXPECT_EQ(j.beSlmp, 0);
  EXPECT_TRUE(j.slumpJudged);
  const AirWords w = airWords(j, "good", "nogood");
  EXPECT_EQ(QStringList({w.sl, w.ar, w.ym, w.on, w.jo}), QStringList(5, "good"));
}

TEST(AirJudgement, EachCheckFailsAloneAndTheTemperaturesUpperBoundIsInclusive) {
  struct {
    const char* what;
    std::function<void(AirRow&)> change;
    int AirJudgement::*flag;
  } cases[] = {
      {"air below", [](AirRow& r) { r.air = 2.9; }, &AirJudgement::ar},
      {"air above", [](AirRow& r) { r.air = 6.1; }, &AirJudgement::ar},
      {"chloride above", [](AirRow& r) { r.yum = 0.301; }, &AirJudgement::ym},
      {"cold", [](AirRow& r) { r.ondo = 4.9; }, &AirJudgement::on},
      {"hot", [](AirRow& r) { r.ondo = 35.1; }, &AirJudgement::on},
  };
  // Each case changes one reading of a passing row and names, by member pointer, the flag that has
  // to rise.
  for (const auto& c : cases) {
    AirRow r = passingRow(150);
    c.change(r);
    const AirJudgement j = judgeAir(r);
    EXPECT_EQ(j.*c.flag, 1) << c.what;
    EXPECT_EQ(j.jo, 1) << c.what;
    // A sum of 1 proves that the named flag is the only one raised.
    EXPECT_EQ(j.sl + j.ar + j.ym + j.on, 1) << c.what;
    const AirWords w = airWords(j, "good", "nogood");
    EXPECT_EQ(QStringList({w.sl, w.ar, w.ym, w.on}).count("nogood"), 1) << c.what;
  }
  for (double edge : {35.0, 5.0}) {
    AirRow r = passingRow(150);
    r.ondo = edge;
    EXPECT_EQ(judgeAir(r).on, 0) << edge;
  }
  AirRow r = passingRow(150);
  // Both values lie on their limits: 4.5 - 1.5 = 3.0 for the air and 0.3 for the chloride.
  r.air = 3.0, r.yum = 0.3;
  EXPECT_EQ(judgeAir(r).jo, 0);
}

// ---- BLTEST ----

TEST(Bleeding, ReadingsCountTheNumberTheyBeginWith) {
  BleedingInput in;
  // The leading numbers are 12, 8, 0 and -3: trailing letters are dropped, a text that starts with
  // a letter counts 0, and a minus sign is kept. Their sum of 17 over the area of 10 gives 1.7.
  in.o[0] = "12", in.o[3] = "8abc", in.o[7] = "x5", in.o[15] = "-3";
  in.l4 = 10;
  const Bleeding b = computeBleeding(in);
  EXPECT_EQ(b.v1, 17);
  EXPECT_DOUBLE_EQ(b.l7, 1.7);
  EXPECT_EQ(b.ll7, " 1.700");
}

TEST(Bleeding, AreaZeroEmptiesTheAmountsAndSampleMassesKeepTheirSign) {
  BleedingInput in;
  // A real area with no readings gives a written zero, unlike the area of 0 further down.
  in.l4 = 50;
  Bleeding b = computeBleeding(in);
  EXPECT_EQ(b.v1, 0);
  EXPECT_EQ(b.ll7, " 0.000");
  EXPECT_EQ(b.l7, 0);

  in.o[0] = "30";
  // Division by an area of 0 is avoided: the texts stay empty and the numbers are 0, even though a
  // reading of 30 is present.
  in.l4 = 0;
  in.gi_o = 25;
  // The differences are 1.20 - 2.50 = -1.30 and 10.5 - 2.25 = 8.25; the texts are padded on the
  // left to five characters.
  in.l1 = 1.20, in.l2 = 2.50, in.l11 = 10.5, in.l21 = 2.25;
  b = computeBleeding(in);
  EXPECT_EQ(b.ll7, QString());
  EXPECT_EQ(b.ll71, QString());
  EXPECT_EQ(b.l7, 0);
  EXPECT_EQ(b.l71, 0);
  EXPECT_EQ(b.ll3, "-1.30");
  EXPECT_DOUBLE_EQ(b.l3, 1.20 - 2.50);
  EXPECT_EQ(b.ll31, " 8.25");
  EXPECT_DOUBLE_EQ(b.l31, 8.25);
}

// ---- CONJIL ----

ChlorideInput workedChloride() {
  ChlorideInput in;
  in.wat = 175;
  // The first run works out as (3.5 - 0.1) × 1.0 × 0.5 / 10 × 1000 = 170, the second as 3.7 × 0.5
  // / 10 × 1000 = 185.
  in.run1 = {3.5, 0.1, 1.0, 10, 0.5};
  in.run2 = {3.8, 0.1, 1.0, 10, 0.5};
  in.cl = {0.015, 0, 0.017, 0, 0};
  in.gicl = 0.3;
  return in;
}

TEST(Chloride, WorkedExample) {
  const Chloride c = computeChloride(workedChloride());
  EXPECT_DOUBLE_EQ(c.yum1, 170.000);
  // 170 × 175 / 1,000,000 = 0.02975, rounded to 0.030; the second run gives 0.032375, rounded to
  // 0.032, and the mean of the two is 0.031.
  EXPECT_DOUBLE_EQ(c.chk6, 0.030);
  EXPECT_DOUBLE_EQ(c.yum2, 185.000);
  EXPECT_DOUBLE_EQ(c.chk12, 0.032);
  EXPECT_DOUBLE_EQ(c.ave, 0.031);
  // A reading in percent times the unit water: 0.015 × 175 / 100 = 0.02625, rounded to 0.026. The
  // third gives 0.02975, rounded to 0.030.
  EXPECT_DOUBLE_EQ(c.conv[0], 0.026);
  EXPECT_EQ(c.conv[1], 0);
  EXPECT_DOUBLE_EQ(c.conv[2], 0.030);
  EXPECT_EQ(c.conv[3], 0);
  // The sum of 0.056 is divided by 3, not by the two readings present, because the last one stands
  // in third place: 0.0187, rounded to 0.019.
  EXPECT_DOUBLE_EQ(c.ave1, 0.019);
  EXPECT_TRUE(c.judged);
  EXPECT_TRUE(c.pass1);
  EXPECT_TRUE(c.pass2);
  EXPECT_EQ(unitWaterText(175), "175.0");
}

TEST(Chloride, RunTwoCountsByItsAAndAnIncompleteRunIsZero) {
  ChlorideInput in = workedChloride();
  // With its first value 0 the second run does not take part, so the mean is the first run's 0.030
  // alone.
  in.run2 = {0, 0.1, 1.0, 10, 0.5};
  EXPECT_DOUBLE_EQ(computeChloride(in).ave, 0.030);

  // The first value is present, so this run still counts in the divisor, but its missing fourth
  // value makes it 0: (0.030 + 0) / 2 = 0.015.
  in.run2 = {3.8, 0.1, 1.0, 0, 0.5};
  Chloride c = computeChloride(in);
  EXPECT_EQ(c.chk12, 0);
  EXPECT_EQ(c.yum2, 0);
  EXPECT_DOUBLE_EQ(c.ave, 0.015);

  in.run1.b = 0;  // no blank test: the run is not entered
  c = computeChloride(in);
  EXPECT_EQ(c.chk6, 0);
  EXPECT_EQ(c.yum1, 0);
}

TEST(Chloride, ElectrodeMeanDividesByThePositionOfTheLastReading) {
  struct {
    std::array<double, 5> cl;
    double ave1;
  } cases[] = {
      {{0.1, 0, 0, 0, 0}, 0.175},
      {{0, 0, 0, 0.1, 0}, 0.044},       // 0.175 / 4
      {{0.1, 0, 0.1, 0, 0}, 0.117},     // 0.35 / 3
      {{0.1, 0.0001, 0, 0, 0}, 0.175},  // 0.000175 rounds to 0: absent
      {{0, 0, 0, 0, 0.5}, 0},           // the fifth never counts
  };
  for (const auto& c : cases) {
    ChlorideInput in = workedChloride();
    in.cl = c.cl;
    EXPECT_DOUBLE_EQ(computeChloride(in).ave1, c.ave1) << c.cl[0] << " " << c.cl[3];
  }
  // The fifth reading is converted like the others, 0.5 × 175 / 100 = 0.875, even though the mean
  // leaves it out.
  ChlorideInput in = workedChloride();
  in.cl = {0, 0, 0, 0, 0.5};
  EXPECT_DOUBLE_EQ(computeChloride(in).conv[4], 0.875);
}

TEST(Chloride, VerdictsAgainstTheLimitAndTheFixedPointThree) {
  ChlorideInput in = workedChloride();
  in.gicl = 0.031;  // a mean equal to the limit passes
  EXPECT_TRUE(computeChloride(in).pass1);
  // A limit of 0 is a real limit, not a missing one: the mean of 0.031 exceeds it.
  in.gicl = 0;
  EXPECT_FALSE(computeChloride(in).pass1);
  in.run1 = in.run2 = {};
  EXPECT_TRUE(computeChloride(in).pass1);  // a mean of 0 under a limit of 0

  struct {
    double reading;  // % at a unit water of 100: the conversion equals it
    bool pass;
  } electrode[] = {{0.300, true}, {0.301, false}};
  for (const auto& e : electrode) {
    ChlorideInput x = workedChloride();
    x.wat = 100;
    // The high limit keeps the first verdict out of the way; the second one is measured against a
    // fixed 0.3.
    x.gicl = 9;
    x.cl = {e.reading, 0, 0, 0, 0};
    EXPECT_EQ(computeChloride(x).pass2, e.pass) << e.reading;
  }
}

TEST(Chloride, WithoutUnitWaterNeitherVerdictIsGiven) {
  ChlorideInput in = workedChloride();
  in.wat = 0;
  const Chloride c = computeChloride(in);
  EXPECT_FALSE(c.judged);
  EXPECT_FALSE(c.pass1);
  EXPECT_FALSE(c.pass2);
  EXPECT_EQ(c.chk6, 0);
  EXPECT_EQ(c.ave, 0);
  EXPECT_EQ(c.ave1, 0);
  // The concentrations come from the titration alone and survive; only the amounts that multiply
  // by the unit water drop to 0.
  EXPECT_DOUBLE_EQ(c.yum1, 170);
  EXPECT_DOUBLE_EQ(c.yum2, 185);
  EXPECT_EQ(unitWaterText(0), "  0.0");
}

// ---- WASH ----

MixValues mixOf(std::map<std::string, double> v) {
  // The map is captured by value, so the function stays valid after the caller's map is gone.
  // Unknown names read as 0, as in mixValuesOf().
  return [v](const char* f) {
    auto it = v.find(f);
    return it == v.end() ? 0.0 : it->second;
  };
}

const std::map<std::string, double> kMix{{"cement", 330}, {"sand", 820}, {"g25", 950}, {"water", 170}, {"utw", 2270}};

WashReadings workedReadings() {
  WashReadings r;
  r.m1 = 3.15, r.m2 = 2.60, r.m3 = 10, r.m4 = 22.85, r.m6 = 9.62, r.m9 = 4000, r.m10 = 1600, r.m12 = 1330, r.m13 = 915;
  return r;
}

TEST(WashOut, DesignTexts) {
  auto m = kMix;
  m["cement4"] = 60;  // fly ash counts nowhere
  // The admixture total is 1.5 + 0.25 + 1 = 2.75: adm10 is set to 9 to show that it is not added.
  m["adm"] = 1.5, m["adm9"] = 0.25, m["adm10"] = 9, m["adm5"] = 1, m["sa"] = 46.3, m["wc"] = 51.5;
  const WashDesign d = washDesign(mixOf(m));
  EXPECT_EQ(d.c1, " 330");
  EXPECT_EQ(d.s1, " 820");
  EXPECT_EQ(d.g1, " 950");
  EXPECT_EQ(d.w1, " 170");
  EXPECT_EQ(d.uutw, " 2270");
  EXPECT_EQ(d.aad, " 2.75");
  EXPECT_EQ(d.ssa, "46.3");
  EXPECT_EQ(d.wwc, "51.5");
  m["utw"] = 2330;
  // The other design reading leaves adm9 out as well, hence 1.5 + 1 = 2.50.
  const WashDesign e = ctrlaDesign(mixOf(m));
  EXPECT_EQ(e.uutw, " 2330");
  EXPECT_EQ(e.aad, "2.50");
  EXPECT_EQ(e.c1, " 330");
}

TEST(WashOut, WorkedExample) {
  // Traced through: 22.85 / 10 × 1000 = 2285 and 9.62 / 10 × 1000 = 962 leave 1323 of mortar. Of
  // the 2400 sample, (1330 - 915) × 3.15 / 2.15 = 608 is cement, 915 × 2.60 / 1.60 = 1487 is sand
  // and the remaining 305 is water. Scaling by 1323 / 2400 gives 335, 820 and 168, and the cement
  // error is 5 / 330 = 1.52 percent.
  const WashResults o = washResults(workedReadings(), washDesign(mixOf(kMix)));
  const std::pair<const char*, std::pair<double, double>> want[] = {
      {"m5", {o.m5, 2285}},  {"m7", {o.m7, 962}},   {"m8", {o.m8, 1323}},  {"m11", {o.m11, 2400}}, {"m14", {o.m14, 608}},
      {"m15", {o.m15, 1487}}, {"m16", {o.m16, 305}}, {"mc", {o.mc, 335}},   {"ms", {o.ms, 820}},    {"mg", {o.mg, 962}},
      {"mw", {o.mw, 168}},   {"mwc", {o.mwc, 50.2}}, {"msa", {o.msa, 46.0}}, {"oc", {o.oc, 1.52}},  {"os", {o.os, 0}},
      {"og", {o.og, 1.26}},  {"ow", {o.ow, -1.18}}, {"od", {o.od, 15}}};
  for (const auto& [name, v] : want) EXPECT_DOUBLE_EQ(v.first, v.second) << name;
}

TEST(WashOut, NoReadingsGiveMinusHundredAndMinusTheUnitMass) {
  const WashResults o = washResults({}, washDesign(mixOf(kMix)));
  EXPECT_EQ(o.m5, 0);
  EXPECT_EQ(o.mc, 0);
  EXPECT_EQ(o.mwc, 0);
  EXPECT_EQ(o.msa, 0);
  // An amount of 0 against a design quantity is (0 - design) / design, a full -100 percent; the
  // unit mass is a plain difference, 0 - 2270.
  for (double e : {o.oc, o.os, o.og, o.ow}) EXPECT_EQ(e, -100);
  EXPECT_EQ(o.od, -2270);
  // A design quantity of 0 gives an error of 0.
  auto m = kMix;
  m["water"] = 0;
  EXPECT_EQ(washResults({}, washDesign(mixOf(m))).ow, 0);
}

TEST(WashOut, ErrorsLoseDecimalsToFitFiveCharacters) {
  // The text -12.34 needs six characters, so one decimal is given up and -12.3 is read back.
  EXPECT_DOUBLE_EQ(throughText(-12.34, 5, 2), -12.3);
  EXPECT_DOUBLE_EQ(throughText(123.44, 5, 2), 123.4);
  EXPECT_DOUBLE_EQ(throughText(-100, 5, 2), -100);
  EXPECT_DOUBLE_EQ(throughText(1.52, 5, 2), 1.52);
  // Six digits cannot fit in five characters even without decimals, and the overflow mark reads
  // back as 0.
  EXPECT_EQ(throughText(123456, 5, 0), 0);  // asterisks
}

TEST(WashOut, ADensityOfOneAndMortarMixes) {
  WashReadings r = workedReadings();
  // The cement share divides by the density less one, so a density of 1 gives 0 there and in what
  // follows from it.
  r.m1 = 1;
  const WashResults o = washResults(r, washDesign(mixOf(kMix)));
  EXPECT_EQ(o.m14, 0);
  EXPECT_EQ(o.mc, 0);
  EXPECT_EQ(o.mwc, 0);

  EXPECT_FALSE(isMortarMix(mixOf(kMix)));
  // A mix with g19 alone still counts as mortar, while g25 or g40 makes it concrete.
  EXPECT_TRUE(isMortarMix(mixOf({{"cement", 330}, {"g19", 800}})));
  EXPECT_FALSE(isMortarMix(mixOf({{"g40", 800}})));
}

TEST(WashOut, PreviewErrorsToOneDecimal) {
  // The last argument sets the decimals of the percentage errors only; the masses and the unit
  // mass difference stay as they were.
  const WashResults o = washResults(workedReadings(), washDesign(mixOf(kMix)), 1);
  EXPECT_DOUBLE_EQ(o.oc, 1.5);
  EXPECT_DOUBLE_EQ(o.os, 0);
  EXPECT_DOUBLE_EQ(o.og, 1.3);
  EXPECT_DOUBLE_EQ(o.ow, -1.2);
  EXPECT_EQ(o.mc, 335);
  EXPECT_EQ(o.od, 15);
}

WashReadings keptReadings() {
  // m4, m6, m12 and m13 are left at 0, since those are the readings deriveFromErrors() has to
  // find.
  WashReadings r;
  r.m1 = 3.15, r.m2 = 2.60, r.m3 = 10, r.m9 = 4000, r.m10 = 1600;
  return r;
}

TEST(WashOut, EntryFromZeroErrorsAndTheRecalculationAfterIt) {
  // Errors of 0 make the design itself the target: 2270 × 10 / 1000 = 22.7 and 950 × 10 / 1000 =
  // 9.5. Cement is 330 × 2400 / 1320 = 600 and sand 1491, so m13 is 1491 × 1.60 / 2.60 = 918 and
  // m12 is 600 × 2.15 / 3.15 + 918 = 1328.
  const WashDerived d = deriveFromErrors({}, keptReadings(), ctrlaDesign(mixOf(kMix)));
  const WashReadings& r = d.readings;
  EXPECT_DOUBLE_EQ(r.m4, 22.7);
  EXPECT_DOUBLE_EQ(r.m6, 9.5);
  EXPECT_EQ(r.m12, 1328);
  EXPECT_EQ(r.m13, 918);
  EXPECT_EQ(r.m1, 3.15);
  EXPECT_EQ(r.m9, 4000);
  EXPECT_EQ(d.results.m5, 2270);
  EXPECT_EQ(d.results.m7, 950);
  EXPECT_EQ(d.results.m8, 1320);
  EXPECT_EQ(d.results.m11, 2400);
  EXPECT_EQ(d.results.m14, 600);
  EXPECT_EQ(d.results.m15, 1491);
  EXPECT_EQ(d.results.m16, 309);
  EXPECT_EQ(d.results.od, 0);

  // Calculating forward again does not return to exact zeros: the readings were rounded to whole
  // numbers, so cement comes out at 331 and its error at 0.3.
  const WashResults o = washResults(r, washDesign(mixOf(kMix)));
  EXPECT_EQ(o.mc, 331);
  EXPECT_EQ(o.ms, 821);
  EXPECT_EQ(o.mg, 950);
  EXPECT_EQ(o.mw, 169);
  EXPECT_DOUBLE_EQ(o.oc, 0.3);
  EXPECT_DOUBLE_EQ(o.os, 0.12);
  EXPECT_EQ(o.og, 0);
  EXPECT_DOUBLE_EQ(o.ow, -0.59);
  EXPECT_EQ(o.od, 0);
  EXPECT_DOUBLE_EQ(o.msa, 46.4);
  EXPECT_DOUBLE_EQ(o.mwc, 51.1);
}

TEST(WashOut, EntryFromTheStoredErrorsOfTheWorkedExample) {
  const WashDerived d = deriveFromErrors({1.52, 0, 1.26, -1.18}, keptReadings(), ctrlaDesign(mixOf(kMix)));
  EXPECT_DOUBLE_EQ(d.readings.m4, 22.85);
  EXPECT_DOUBLE_EQ(d.readings.m6, 9.62);
  // One more than the 1330 and 915 of the worked example, because the derived masses are rounded
  // on the way back.
  EXPECT_EQ(d.readings.m12, 1331);
  EXPECT_EQ(d.readings.m13, 916);
}

TEST(WashOut, EntryFromErrorsWithZeroDensityOrVolume) {
  WashReadings k = keptReadings();
  k.m1 = 0;
  WashDerived d = deriveFromErrors({}, k, ctrlaDesign(mixOf(kMix)));
  // Without a cement density the cement adds nothing to m12, which leaves it equal to the sand's
  // m13.
  EXPECT_EQ(d.readings.m12, d.readings.m13);
  EXPECT_EQ(washResults(d.readings, washDesign(mixOf(kMix))).mc, 0);

  k = keptReadings();
  // A volume of 0 gives no masses to weigh, so both readings are 0 and the forward calculation
  // ends at errors of -100.
  k.m3 = 0;
  d = deriveFromErrors({}, k, ctrlaDesign(mixOf(kMix)));
  EXPECT_EQ(d.readings.m4, 0);
  EXPECT_EQ(d.readings.m6, 0);
  EXPECT_EQ(d.results.m7, 0);
  const WashResults o = washResults(d.readings, washDesign(mixOf(kMix)));
  EXPECT_EQ(o.mc, 0);
  EXPECT_EQ(o.oc, -100);
  // Entered errors go through the same five-character text, which turns -12.345 into -12.3.
  EXPECT_DOUBLE_EQ(deriveFromErrors({-12.345, 0, 0, 0}, keptReadings(), ctrlaDesign(mixOf(kMix))).results.oc, -12.3);
}

}  // namespace
