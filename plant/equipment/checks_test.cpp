/*
 * Pins the equipment checks to worked numbers, comparing texts character for character, leading
 * blanks included. The cases sit on both sides of each limit, because the verdicts are taken from
 * rounded text. The load tests feed staticLoad and oldPage from a small map in which an absent
 * field reads as 0, which makes it an unset load. The last test ties loadFieldNames to the JUNG
 * table definitions, so the families and the tables have to change together.
 */
#include "plant/equipment/checks.h"

#include <gtest/gtest.h>

#include <map>

namespace equipment {
namespace {

// t, stt and st1 stay 0, so the verdict rests on the two differences until a test sets a time
// standard.
MixerInputs workedExample() {
  MixerInputs in;
  in.v1 = in.v2 = 7.0;
  in.a1 = 4.5, in.a2 = 4.8, in.c1 = 16.5, in.c2 = 16.4, in.b1 = 6.2, in.b2 = 6.0, in.s = 2.65;
  return in;
}

// The second sample runs 7 - 0.336 = 6.664, less 2.264 is 4.400, and 10.40 / 4.400 x 1000 = 2364.
// P2 is then 29 / 1743 x 100 = 1.66.
TEST(Mixer, WorkedExampleChainsThroughTheTexts) {
  const MixerResult r = mixer(workedExample());
  EXPECT_EQ(r.A3, "0.315");
  EXPECT_EQ(r.A4, "0.336");
  EXPECT_EQ(r.J1, "2.340");
  EXPECT_EQ(r.J2, "2.264");
  // Five characters leave room for only two decimals once the whole part has two digits.
  EXPECT_EQ(r.E11, "10.30");
  EXPECT_EQ(r.E12, "10.40");
  EXPECT_EQ(r.K1, "4.345");
  EXPECT_EQ(r.K2, "4.400");
  EXPECT_EQ(r.L1, " 2371");
  EXPECT_EQ(r.L2, " 2364");
  EXPECT_EQ(r.O1, "  886");
  EXPECT_EQ(r.O2, "  857");
  EXPECT_EQ(r.P1, "0.15");
  EXPECT_EQ(r.P2, "1.66");
  EXPECT_TRUE(r.passed);
}

// Covers each guard against dividing by zero: a result that would need the division is an empty
// text, while plain subtractions still print 0.000.
TEST(Mixer, EmptyReadingsLeaveTheDivisionsEmpty) {
  const MixerResult zero = mixer({});
  EXPECT_EQ(zero.A3, "0.000");
  EXPECT_EQ(zero.A4, "0.000");
  EXPECT_EQ(zero.E11, "0.000");
  EXPECT_EQ(zero.K2, "0.000");
  for (const QString& empty : {zero.J1, zero.J2, zero.L1, zero.L2, zero.O1, zero.O2, zero.P1, zero.P2})
    EXPECT_TRUE(empty.isEmpty()) << empty.toStdString();
  EXPECT_TRUE(zero.passed);

  MixerInputs first = workedExample();
  // s keeps its 2.65, so J2 is 0.000 rather than empty; K2 is 0 and L2 therefore empty. Each
  // difference then compares a value with nothing and gives 100, which fills its four characters
  // without decimals.
  first.v2 = first.a2 = first.c2 = first.b2 = 0;
  const MixerResult one = mixer(first);
  EXPECT_TRUE(one.O2.isEmpty());
  EXPECT_EQ(one.P1, " 100");
  EXPECT_EQ(one.P2, " 100");
  EXPECT_FALSE(one.passed);

  MixerInputs noMass = workedExample();
  // A zero mass is blanked and reads back as 0, so E is 0 - 6.2. K is still 4.345, which makes L
  // negative, about -1427.
  noMass.c1 = 0;
  const MixerResult neg = mixer(noMass);
  EXPECT_EQ(neg.E11, "-6.20");
  EXPECT_LT(neg.L1.toDouble(), 0);
}

TEST(Mixer, DifferencesAreJudgedOnTheirTexts) {
  // O = b / v x 1000 with v = 1000 is b; c = b keeps the mortar out of it.
  struct Coarse {
    double b1, b2;
    const char* p2;
    bool passed;
  };
  // 100 / 2000 is exactly 5.00 and passes; 100 / 1996 is 5.01 and fails. E is 0 in both samples,
  // so both L values are 0, their sum is 0 and P1 stays empty.
  for (const Coarse& c : {Coarse{1050, 950, "5.00", true}, Coarse{1048, 948, "5.01", false}}) {
    MixerInputs in;
    in.v1 = in.v2 = 1000;
    in.b1 = in.c1 = c.b1, in.b2 = in.c2 = c.b2;
    const MixerResult r = mixer(in);
    EXPECT_TRUE(r.P1.isEmpty());
    EXPECT_EQ(r.P2, c.p2);
    EXPECT_EQ(r.passed, c.passed) << c.p2;
  }
  // L = E / K x 1000 with a = 0, s = 0, b = 0: K is v and E is c.
  struct Mortar {
    double v1, c1, v2, c2;
    const char *l1, *l2, *p1;
    bool passed;
  };
  // The first two rows straddle the limit: 80 / 10000 gives 0.80, while 81 / 10009 is 0.809 and
  // shows as 0.81.
  const Mortar cases[] = {
      {1, 5.040, 1, 4.960, " 5040", " 4960", "0.80", true},
      {1, 5.045, 1, 4.964, " 5045", " 4964", "0.81", false},
      {1, 2.0081, 1, 1.9919, " 2008", " 1992", "0.40", true},
      // raw 0.804 and 0.806: judged on the rounded text
      {0.134, 3.377, 0.134, 3.323, "25201", "24799", "0.80", true},
      {0.114, 2.317, 0.1, 2.0, "20325", "20000", "0.81", false},
  };
  for (const Mortar& c : cases) {
    MixerInputs in;
    in.v1 = c.v1, in.c1 = c.c1, in.v2 = c.v2, in.c2 = c.c2;
    const MixerResult r = mixer(in);
    EXPECT_EQ(r.L1, c.l1);
    EXPECT_EQ(r.L2, c.l2);
    EXPECT_EQ(r.P1, c.p1);
    EXPECT_EQ(r.passed, c.passed) << c.p1;
  }
}

// With stt 60 and st1 5 the band runs from 55 to 65, both ends included.
TEST(Mixer, TimeBandReplacesTheDifferenceVerdict) {
  MixerInputs in = workedExample();  // differences pass
  in.stt = 60, in.st1 = 5;
  for (const auto& [t, passed] : {std::pair{55.0, true}, {65.0, true}, {54.0, false}, {66.0, false}}) {
    in.t = t;
    EXPECT_EQ(mixer(in).passed, passed) << t;
  }
  MixerInputs bad = workedExample();
  // O2 falls to 429 against 886, far beyond the 5.0 limit, yet a time inside the band turns the
  // verdict round.
  bad.b2 = 3.0;  // O2 far off: the differences fail
  EXPECT_FALSE(mixer(bad).passed);
  bad.stt = 60, bad.st1 = 5, bad.t = 60;
  EXPECT_TRUE(mixer(bad).passed);
  // Without a standard the time is ignored, however large, and the differences decide again.
  bad.stt = 0, bad.t = 500;
  EXPECT_FALSE(mixer(bad).passed);
}

TEST(Truck, DifferenceAndVerdict) {
  struct Case {
    double s1, s2;
    const char* och;
    bool passed;
  };
  // 30 passes and 31 fails; the third row has the larger value second, to show that the sign does
  // not count.
  const Case cases[] = {
      {150, 120, "  30", true}, {150, 119, "  31", false}, {100, 140, "  40", false},
      {0, 0, "   0", true},     {180, 0, " 180", false},
  };
  for (const Case& c : cases) {
    const TruckResult r = truck(c.s1, c.s2);
    EXPECT_EQ(r.och, c.och);
    EXPECT_EQ(r.passed, c.passed) << c.och;
    EXPECT_EQ(r.pan, c.passed ? truckPassWord() : truckFailWord());
  }
  EXPECT_EQ(truckPassWord().size() + 2, 10);  // two two-byte syllables in ten bytes
  // Three syllables and four blanks are 7 characters, and each syllable takes one byte more.
  EXPECT_EQ(truckFailWord().size() + 3, 10);
}

TEST(Truck, PagesOfEighteenRows) {
  // Takes in both sides of a page end: 18 rows stay on one page, 19 need two, and an empty
  // document still gets one.
  for (const auto& [rows, padded] : {std::pair{0, 18}, {1, 18}, {18, 18}, {19, 36}, {36, 36}, {37, 54}})
    EXPECT_EQ(paddedRows(rows, kTruckPageRows), padded) << rows;
}

TEST(Delivery, SpecifiedAgainstActualMass) {
  DeliveryInputs in;
  // Specified 0.5 x 500 = 250 against actual 800 - 540 = 260, so 10 over, or 4.0 percent.
  in.guk = 0.5, in.yong = 500, in.juktot = 800, in.gong = 540;
  in.guk1 = 6, in.juktot1 = 27000, in.gong1 = 13199;
  in.tdate = QDate(2026, 3, 7);
  DeliveryResult r = delivery(in);
  EXPECT_DOUBLE_EQ(r.gijun, 250);
  EXPECT_DOUBLE_EQ(r.sil, 260);
  EXPECT_DOUBLE_EQ(r.bu, 10);
  EXPECT_DOUBLE_EQ(r.buul, 4.0);
  EXPECT_TRUE(r.yn1);
  EXPECT_EQ(percentText(r.buul), " 4.0");
  // Truck 2 on 2300 kg/m3.
  in.yong = 2300, in.guk = 0.5;
  r = delivery(in);
  EXPECT_DOUBLE_EQ(r.gijun1, 13800);
  EXPECT_DOUBLE_EQ(r.sil1, 13801);
  EXPECT_DOUBLE_EQ(r.bu1, 1);
  // 1 over on 13800 is about 0.007 percent and shows as 0.0, but yn2 is still true because it
  // compares the masses, not the rounded percentage.
  EXPECT_EQ(percentText(r.buul1), " 0.0");
  EXPECT_TRUE(r.yn2);
  EXPECT_EQ(massText(r.gijun1), "13,800");
  EXPECT_EQ(massText(r.sil1), "13,801");
  EXPECT_EQ(differenceText(r.bu1), "    1");
  EXPECT_EQ(r.cal1, " 2026");
  EXPECT_EQ(r.cal2, " 3");
  EXPECT_EQ(r.cal3, " 7");

  in.juktot = in.gong + in.guk * in.yong;  // equal masses
  EXPECT_FALSE(delivery(in).yn1);

  // Default inputs carry an invalid date, which prints as zeros in the usual widths.
  const DeliveryResult empty = delivery({});
  EXPECT_FALSE(empty.yn1);
  EXPECT_FALSE(empty.yn2);
  EXPECT_DOUBLE_EQ(empty.buul, 0);
  EXPECT_EQ(percentText(empty.buul), " 0.0");
  EXPECT_EQ(empty.cal1, "    0");
  EXPECT_EQ(empty.cal2, " 0");
  EXPECT_EQ(empty.cal3, " 0");

  DeliveryInputs shortage;
  // 1900 delivered on 2000 specified: the sign survives into both the difference and the
  // percentage.
  shortage.guk = 1, shortage.yong = 2000, shortage.juktot = 1900;
  const DeliveryResult s = delivery(shortage);
  EXPECT_DOUBLE_EQ(s.bu, -100);
  EXPECT_DOUBLE_EQ(s.buul, -5.0);
  EXPECT_FALSE(s.yn1);
}

TEST(StaticLoad, ErrorTextAndVerdict) {
  struct Case {
    double set, reading, tol;
    const char* error;
    bool passed;
  };
  // The verdict follows the text. 510.02 on 500 is 2.004, shows 2.00 and passes a tolerance of 2.
  // An error of -12.34 is cut to -12.3 and passes 12.32. 1001 on a load of 1 overflows and fails
  // whatever the tolerance.
  const Case cases[] = {
      {0, 512, 0, "0.00", true},
      {500, 510, 2, " 2.00", true},
      {500, 510.05, 2, " 2.01", false},
      {500, 510.02, 2, " 2.00", true},
      {500, 0, 2, " -100", false},
      {500, 0, 100, " -100", true},
      {100, 87.66, 12.32, "-12.3", true},
      {1000, 2500, 200, "150.0", true},
      {1, 1001, 1e9, "*****", false},
      {100, 100.4, 0, " 0.40", false},
      {1000, 1000.04, 0, " 0.00", true},
      // A difference of stored decimals on a half, whatever binary made of it.
      {2000, 2005.1, 0.25, " 0.26", false},  // 0.25499999999999545
      {2000, 2005.1, 0.26, " 0.26", true},
      {2000, 2005, 0.25, " 0.25", true},
      {2000, 1994.9, 0.25, "-0.26", false},
      {2000, 2000.1, 0, " 0.01", false},  // 0.005
  };
  for (const Case& c : cases) {
    const QString text = loadErrorText(c.set, c.reading);
    EXPECT_EQ(text, c.error) << c.set << " " << c.reading;
    EXPECT_EQ(loadPasses(text, c.tol), c.passed) << c.error;
  }
}

TEST(StaticLoad, FieldsFamiliesAndPlaces) {
  const QStringList names = loadFieldNames();
  EXPECT_EQ(names.size(), 234);
  // A set drops duplicates, so equal sizes prove that no two prefixes build the same field name.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 234);
  for (const char* n : {"SG23", "G23", "GIG2", "SS36", "S31", "GIS3", "SW26", "GIW2", "SA66", "A61", "GIA6"})
    EXPECT_TRUE(names.contains(n)) << n;
  // Each page holds six blocks, each once.
  QSet<QPair<int, int>> places;
  // Two scales sharing a block would leave fewer than 18 places and so write into the same boxes.
  for (const ScaleFamily& f : scaleFamilies()) {
    ASSERT_EQ(f.place.size(), f.scales);
    for (const auto& p : f.place) places.insert(p);
  }
  EXPECT_EQ(places.size(), 18);
  EXPECT_EQ(scaleFamilies()[1].place[2], qMakePair(2, 6));  // sand 3 is the last block of page 2
  // Block 4 starts after 36 boxes, so step 3 is box 39 and its verdict is six further on. Block 6
  // ends at box 72.
  EXPECT_EQ(errorBox(4, 3), 39);
  EXPECT_EQ(verdictBox(4, 3), 45);
  EXPECT_EQ(errorBox(6, 1), 61);
  EXPECT_EQ(verdictBox(6, 6), 72);
}

TEST(StaticLoad, WaterAndBinderScalesShareErrorsNotWords) {
  // Both scales get the same numbers, an error of 2.01 against a tolerance of 2, so only the water
  // flag can tell their results apart.
  std::map<QString, double> rec = {{"SC11", 500}, {"C11", 510.05}, {"GIC1", 2},
                                   {"SW11", 500}, {"W11", 510.05}, {"GIW1", 2}};
  const QList<StepResult> steps = staticLoad([&](const QString& f) { return rec.count(f) ? rec[f] : 0.0; });
  ASSERT_EQ(steps.size(), 108);
  // These point into steps, which is const and lives to the end of the test.
  const StepResult* c = nullptr;
  const StepResult* w = nullptr;
  for (const StepResult& s : steps) {
    const ScaleFamily& f = scaleFamilies()[s.family];
    if (f.setPrefix == "SC" && s.scale == 1 && s.step == 1) c = &s;
    if (f.setPrefix == "SW" && s.scale == 1 && s.step == 1) w = &s;
  }
  ASSERT_TRUE(c && w);
  EXPECT_EQ(c->error, w->error);
  EXPECT_FALSE(c->passed);
  EXPECT_FALSE(w->passed);
  EXPECT_TRUE(scaleFamilies()[w->family].water);
  EXPECT_FALSE(scaleFamilies()[c->family].water);
}

TEST(OlderPages, FixedWordsAndTolerance) {
  // With a tolerance of 2.5, 102.5 and 97.5 sit on the limit and pass; 102.51 and 97.49 fall just
  // outside. S31 overflows its text and has to fail even against 1e9.
  std::map<QString, double> rec = {{"SC11", 100}, {"C11", 102.5}, {"SC12", 100}, {"C12", 97.5},
                                   {"SC13", 100}, {"C13", 102.51}, {"SC14", 100}, {"C14", 97.49},
                                   {"GIC1", 2.5}, {"SA11", 100},   {"A11", 101},  {"GIA1", 2.5},
                                   {"SS31", 1},   {"S31", 1001}, {"GIS3", 1e9}};
  const auto read = [&](const QString& f) { return rec.count(f) ? rec[f] : 0.0; };
  const QList<OldStep> first = oldPage(1, read);
  ASSERT_EQ(first.size(), 36);
  EXPECT_EQ(first[0].errorName, "OC11");
  EXPECT_EQ(first[0].verdictName, "PC11");
  EXPECT_EQ(first[0].error, " 2.50");
  EXPECT_EQ(first[0].verdict, QString::fromUtf8("합  격"));
  EXPECT_EQ(first[1].error, "-2.50");
  EXPECT_EQ(first[1].verdict, QString::fromUtf8("합  격"));
  EXPECT_EQ(first[2].verdict, QString::fromUtf8("불합격"));
  EXPECT_EQ(first[3].verdict, QString::fromUtf8("불합격"));
  EXPECT_EQ(first[4].error, "0.00");  // set 0
  // Six steps a block put index 30 at the start of the sixth block, A1, whose pass word has three
  // blanks.
  EXPECT_EQ(first[30].errorName, "OA11");
  EXPECT_EQ(first[30].verdict, QString::fromUtf8("합   격"));
  const QList<OldStep> second = oldPage(2, read);
  ASSERT_EQ(second.size(), 24);
  // Index 18 opens the fourth block, S3. Its next step has no set load and passes, with the
  // three-blank word.
  EXPECT_EQ(second[18].errorName, "OS31");
  EXPECT_EQ(second[18].error, "*****");
  EXPECT_EQ(second[18].verdict, QString::fromUtf8("불합격"));
  EXPECT_EQ(second[19].verdict, QString::fromUtf8("합   격"));
}

}  // namespace
}  // namespace equipment

#include "schema/schema.h"

namespace equipment {
namespace {

TEST(StaticLoad, TheTablesCarryEveryScaleField) {
  for (const auto& [container, name] : {std::pair{QString(schema::kTestContainer), QString("JUNG")},
                                        {QString(), QString("JUNG")}}) {
    const schema::TableDef* def = schema::find(container, name);
    ASSERT_TRUE(def) << container.toStdString();
    QStringList numeric;
    for (const xb::Field& f : def->fields)
      if (f.type == xb::FieldType::Numeric) numeric << f.name;
    // Compared as lists, so the order of the numeric fields has to match as well as their names.
    EXPECT_EQ(numeric, loadFieldNames());
  }
  const schema::TableDef* truck = schema::find(QString(), "MTRUCK");
  ASSERT_TRUE(truck);
  EXPECT_EQ(truck->folder, "PDBF");
}

}  // namespace
}  // namespace equipment
