/*
 * Feeds hand-built batches to the two checks and compares texts, widths and verdicts exactly, so a
 * change in rounding order or padding fails here. The inputs are kept to a few materials each,
 * because a material without a set value gets no verdict in checkDong and passes in checkWcon,
 * leaving the one under test to decide the result. Two further tests cover the column map of the
 * panel import against the schema and the parsing of mixing times. No form or database record is
 * needed for any of it.
 */
#include "plant/weighing/check.h"

#include "plant/weighing/import.h"
#include "plant/weighing/record.h"
#include "schema/schema.h"

#include <gtest/gtest.h>

namespace weighing {
namespace {

const Words kWords{QStringLiteral("양호"), QStringLiteral("불량"), QStringLiteral("합격"), QStringLiteral("불합격")};

// One batch of 2 m3 whose only material is G1 at 500 kg/m3: a set value of 1000.
DongInput gravelBatch(double weighed, double upper, double lower) {
  // Only h1 enters the set value of an aggregate; o is filled alike so the mix is consistent.
  DongInput in;
  in.h1[1] = in.o[1] = 500;
  in.m3 = 2;
  in.weighed[1] = weighed;
  in.limits.ar[1] = upper;
  in.limits.al[1] = lower;
  return in;
}

// The whole-number error is what meets the limit. 1024 against 1000 is 2.4 %, written as 2, and
// passes a limit of 2, while 1026 is written as 3 and fails.
TEST(DongCheck, ErrorIsWrittenWholeAndJudgedAgainstTheLimitOfItsSide) {
  struct Case {
    double weighed, upper, lower;
    const char* error;
    bool passes;
  } cases[] = {
      {1024, 2, 0, "    2", true},     // 2.4 %
      {1026, 2, 0, "    3", false},    // 2.6 %
      {980, 3, 1, "   -2", false},     // lower side
      {1020, 3, 1, "    2", true},     // upper side
      {1000, 0, 0, "    0", true},     // 0 is judged on the lower side and passes
      {1030, 3, 1, "    3", true},     // equal to the limit passes
      {0, 5, 99, " -100", false},      // nothing weighed
      {0, 5, 100, " -100", true},
  };
  for (const Case& c : cases) {
    const DongResult r = checkDong(gravelBatch(c.weighed, c.upper, c.lower), kWords);
    // The set value must stay 1000 in every case, so the weighed mass alone moves the error.
    EXPECT_EQ(r.set[1], QStringLiteral("1000"));
    EXPECT_EQ(r.error[1], QString::fromLatin1(c.error)) << c.weighed;
    EXPECT_EQ(r.verdict[1], c.passes ? kWords.good2 : kWords.nogood2) << c.weighed << " " << c.lower;
  }
}

TEST(DongCheck, SetValuesFollowEachMaterialsWidthAndRounding) {
  DongInput in;
  // At 2 m3 the product is 104.7, written whole as 105. With ad 1 the 52.35 is rounded to 52.4
  // before multiplying, which gives 104.8.
  in.o[9] = 52.35;  // C2
  in.m3 = 2;
  in.ad = 0;
  EXPECT_EQ(checkDong(in, kWords).set[9], QStringLiteral("  105"));
  in.ad = 1;
  EXPECT_EQ(checkDong(in, kWords).set[9], QStringLiteral("104.8"));

  DongInput ad;
  // Rounded to 3.46 first, then times 1.5 and 6 gives 31.14. Rounding only at the end would give
  // 31.10.
  ad.o[13] = 3.456;
  ad.mult[0] = 1.5;
  ad.m3 = 6;
  EXPECT_EQ(checkDong(ad, kWords).set[13], QStringLiteral("31.14"));

  DongInput water;
  // Becomes 121 per m3, so 726.0 for 6 m3. The 730 weighed is 4.0 more, 0.55 %, which is rounded
  // to 0.6 and then written as 1.
  water.h1[11] = 121.2;
  water.m3 = 6;
  water.weighed[11] = 730;
  water.limits.ar[11] = 2;
  const DongResult r = checkDong(water, kWords);
  EXPECT_EQ(r.set[11], QStringLiteral(" 726.0"));
  EXPECT_EQ(r.diff[11], QStringLiteral("  4.0"));
  EXPECT_EQ(r.error[11], QStringLiteral("    1"));
  EXPECT_EQ(r.verdict[11], kWords.good2);
}

TEST(DongCheck, AMaterialTheMixLacksHasAZeroTextAndNoVerdict) {
  DongInput in;
  in.m3 = 2;
  // A mass is weighed although the mix has no such material. That must not produce an error or a
  // verdict, because there is no set value to divide by.
  in.weighed[3] = 40;
  const DongResult r = checkDong(in, kWords);
  // The zero texts differ in width and decimals by kind: four places for an aggregate, five for a
  // binder, six with one decimal for water.
  EXPECT_EQ(r.set[3], QStringLiteral("   0"));
  EXPECT_EQ(r.set[8], QStringLiteral("    0"));
  EXPECT_EQ(r.set[11], QStringLiteral("   0.0"));
  EXPECT_EQ(r.error[3], QStringLiteral("   "));
  EXPECT_TRUE(r.verdict[3].isEmpty());
}

TEST(DongCheck, AVolumeOfZeroIsReplacedBySix) {
  // Weighed to match 500 per m3 times the replacement volume of 6, so the set value is 3000.
  DongInput in = gravelBatch(3000, 2, 2);
  in.m3 = 0;
  const DongResult r = checkDong(in, kWords);
  EXPECT_TRUE(r.m3Replaced);
  EXPECT_EQ(r.m3, 6);
  EXPECT_EQ(r.set[1], QStringLiteral("3000"));
  // The flag must stay off for a batch that brings its own volume.
  EXPECT_FALSE(checkDong(gravelBatch(1000, 2, 2), kWords).m3Replaced);
}

TEST(DongCheck, TextsTooWideFailTheirMaterial) {
  // An error of 100 000 % read back as 0 would pass.
  DongInput in;
  in.o[13] = 0.01;
  in.mult[0] = 1;
  in.m3 = 1;
  // 99.98 too much over a set value of 0.01 is 999 800 %, six digits for a text of five places.
  in.weighed[13] = 99.99;
  in.limits.ar[13] = 5;
  DongResult r = checkDong(in, kWords);
  EXPECT_EQ(r.error[13], QStringLiteral("*****"));
  EXPECT_EQ(r.verdict[13], kWords.nogood2);
  // A set value wider than its four places.
  DongInput wide = gravelBatch(9999, 50, 50);
  // Times 2 m3 this makes 12000, five digits where the text has four. The limits of 50 show that
  // the stars decide the verdict, not the tolerance.
  wide.h1[1] = 6000;
  r = checkDong(wide, kWords);
  EXPECT_EQ(r.set[1], QStringLiteral("****"));
  EXPECT_EQ(r.verdict[1], kWords.nogood2);
}

TEST(DongCheck, AdmixturesWithASetValueTakeThePrintSlotsInOrder) {
  DongInput in;
  in.m3 = 1;
  // All multipliers are 1, so the set value is simply the amount times the volume.
  in.mult.fill(1);
  in.o[13] = 2;  // AD1
  in.o[15] = 3;  // AD3
  in.weighed[15] = 3.1;
  in.limits.ar[13] = 4;
  in.limits.ar[15] = 5;
  const DongResult r = checkDong(in, kWords);
  // AD2 has no amount and is skipped, so AD3 moves up into the second slot with its own number and
  // limit.
  EXPECT_EQ(r.adSlots[0].number, QStringLiteral("1"));
  EXPECT_EQ(r.adSlots[1].number, QStringLiteral("3"));
  EXPECT_EQ(r.adSlots[1].set, QStringLiteral(" 3.00"));
  EXPECT_EQ(r.adSlots[1].weighed, 3.1);
  EXPECT_EQ(r.adSlots[1].upper, 5);
  EXPECT_EQ(r.adSlots[1].verdict, kWords.good2);  // 3.3 % within 5
  EXPECT_EQ(r.slotLabel[0], QStringLiteral("AD1"));
  EXPECT_EQ(r.slotLabel[1], QStringLiteral("AD3"));
  // An unused slot keeps the bare label and an empty number.
  EXPECT_EQ(r.slotLabel[2], QStringLiteral("AD"));
  EXPECT_TRUE(r.adSlots[2].number.isEmpty());
  EXPECT_EQ(r.slotUpper[1], 5);
}

// 1332 against 1300 is 2.46 %. checkDong rounds to 2.5 and then to 3, over the limit of 2;
// checkWcon rounds once to 2 and passes.
TEST(Checks, SameBatchIsThreePercentOnTheDynamicLoadAndTwoOnTheWeighingReport) {
  DongInput d;
  d.o[8] = 650;  // C1, 2 m3
  d.m3 = 2;
  d.weighed[8] = 1332;
  d.limits.ar[8] = 2;
  const DongResult dr = checkDong(d, kWords);
  EXPECT_EQ(dr.set[8], QStringLiteral(" 1300"));
  EXPECT_EQ(dr.error[8], QStringLiteral("    3"));
  EXPECT_EQ(dr.verdict[8], kWords.nogood2);

  WconInput w;
  // One of o[1] and o[2] must be non-zero, or checkWcon returns early and leaves the cement
  // unjudged.
  w.o[1] = w.h1[1] = 1;  // not a mortar
  w.o[8] = 650;
  w.m3 = 2;
  w.weighed[8] = 1332;
  w.upper[8] = 2;
  w.upper[1] = 100;
  const WconResult wr = checkWcon(w, kWords);
  EXPECT_EQ(wr.set[8], QStringLiteral("  1300"));
  EXPECT_EQ(wr.errorText[8], QStringLiteral("   2"));
  EXPECT_EQ(wr.verdict[8], kWords.good2);
}

WconInput wconBatch() {
  WconInput w;
  // Only keeps the batch from counting as a mortar. The set value comes from h1: 410 times 2 m3 is
  // 820.
  w.o[1] = 400;
  w.h1[1] = 410;
  w.m3 = 2;
  return w;
}

TEST(WconCheck, WaterOneCarriesTheSludgeShare) {
  WconInput w = wconBatch();
  w.h1[11] = 150;
  // Ten percent on top of 150 gives 165 per m3, and 330 for 2 m3.
  w.slug = 10;
  EXPECT_EQ(checkWcon(w, kWords).set[11], QStringLiteral("   330"));
}

TEST(WconCheck, NoVolumeGivesBlanksZeroErrorsAndPasses) {
  WconInput w = wconBatch();
  w.m3 = 0;
  // 800 weighed with no set value: the error stays 0 and the total error is 0 too, because the
  // division by dwi is skipped.
  w.weighed[1] = 800;
  const WconResult r = checkWcon(w, kWords);
  for (int i = 1; i <= kMaterials; ++i) {
    EXPECT_EQ(r.set[size_t(i)], QString(6, QLatin1Char(' '))) << i;
    EXPECT_EQ(r.errorText[size_t(i)], QStringLiteral("0")) << i;
    EXPECT_EQ(r.verdict[size_t(i)], kWords.good2) << i;
  }
  EXPECT_EQ(r.dwi, 0);
  EXPECT_EQ(r.err, 0);
  EXPECT_EQ(r.tpa, kWords.good);
}

TEST(WconCheck, UpperLimitOfTheRecordAndLowerOfTheTable) {
  struct Case {
    double weighed, upper, lower;
    bool passes;
  } cases[] = {
      {804, 0, 5, false},  // gi 0 fails any positive error (0.5 % -> 1)
      {816, 2, 5, true},   // 2 % equals gi
      {808, 1, 5, true},   // 1 % equals gi
      {776, 5, 3, true},   // -3 % equals -al
      {772, 5, 3, false},  // -3.5 % -> -4
      {0, 0, 0, true},     // nothing weighed: error 0
  };
  for (const Case& c : cases) {
    WconInput w = wconBatch();
    // Replaces the 410 of wconBatch so that 8 kg are exactly 1 %.
    w.h1[1] = 400;  // 800 kg for 2 m3
    w.weighed[1] = c.weighed;
    w.upper[1] = c.upper;
    w.limits.al[1] = c.lower;
    const WconResult r = checkWcon(w, kWords);
    EXPECT_EQ(r.verdict[1], c.passes ? kWords.good2 : kWords.nogood2) << c.weighed;
    // The overall word follows G1 alone, since the other materials have neither a set value nor a
    // weighed mass and pass.
    EXPECT_EQ(r.tpa, c.passes ? kWords.good : kWords.nogood) << c.weighed;
  }
}

TEST(WconCheck, ErrorsTooWideFail) {
  // 10 000 % does not fit four places: it fails instead of reading 0.
  WconInput w = wconBatch();
  // The set value is 1, so 101 weighed is 100 too much, or 10 000 %.
  w.h1[1] = 0.5;
  w.weighed[1] = 101;
  w.upper[1] = 5;
  const WconResult r = checkWcon(w, kWords);
  EXPECT_EQ(r.errorText[1], QStringLiteral("****"));
  EXPECT_EQ(r.verdict[1], kWords.nogood2);
  EXPECT_EQ(r.tpa, kWords.nogood);
}

// A time of 0 is blank only if both limits are set or all three values are 0. With limits 0 and 90
// it is judged and passes, while 60 against an upper limit of 0 fails. Both limits belong to the
// range, as 30 shows.
TEST(WconCheck, MixingTimeVerdict) {
  struct Case {
    double t, ut, jt;
    const char* expect;  // "" blanks, "g" good2, "n" nogood2
  } cases[] = {{0, 30, 90, ""}, {0, 0, 90, "g"}, {60, 30, 0, "n"}, {0, 0, 0, ""},
               {60, 30, 90, "g"}, {30, 30, 90, "g"}, {91, 30, 90, "n"}};
  for (const Case& c : cases) {
    const QString want = *c.expect == 'g'   ? kWords.good2
                         : *c.expect == 'n' ? kWords.nogood2
                                            : QString(5, QLatin1Char(' '));
    EXPECT_EQ(mixingVerdict(c.t, c.ut, c.jt, kWords), want) << c.t << " " << c.ut << " " << c.jt;
  }
}

TEST(WconCheck, TotalsAndTheirError) {
  WconInput w = wconBatch();  // G1 820
  w.o[8] = 300;               // C1 600
  w.weighed[1] = 820;
  w.weighed[8] = 610;
  w.upper[1] = w.upper[8] = 5;
  const WconResult r = checkWcon(w, kWords);
  EXPECT_EQ(r.dwi, 1420);
  EXPECT_EQ(r.giut, 1430);
  // 10 over 1420 is 0.704 %, kept to one decimal.
  EXPECT_EQ(r.err, 0.7);
}

TEST(WconCheck, AdmixtureSlotsTakeTheAdmixturesWithASetValue) {
  WconInput w = wconBatch();
  w.mult.fill(1);
  // Index 14 is admixture number 2 and index 19 number 7, the index less 12.
  w.o[14] = 2;  // AD2
  w.o[19] = 1;  // AD7
  // The set value is 1 times 2 m3, so 0.04 over 2.00 is the error of 2 %, within the limit of 3.
  w.weighed[19] = 2.04;
  w.upper[19] = 3;
  w.notes[19] = QStringLiteral("수정");
  const WconResult r = checkWcon(w, kWords);
  EXPECT_EQ(r.adSlots[0].number, QStringLiteral("2"));
  EXPECT_EQ(r.adSlots[1].number, QStringLiteral("7"));
  EXPECT_EQ(r.adSlots[1].set, QStringLiteral(" 2.00"));
  EXPECT_EQ(r.adSlots[1].error, 2);
  EXPECT_EQ(r.adSlots[1].upper, 3);
  EXPECT_EQ(r.adSlots[1].note, QStringLiteral("수정"));
  EXPECT_EQ(r.adSlots[1].weighed, 2.04);
  EXPECT_EQ(r.adSlots[1].verdict, kWords.good2);
  EXPECT_TRUE(r.adSlots[2].number.isEmpty());
}

TEST(WconCheck, AMortarClearsEveryResult) {
  WconInput w;
  // A binder without G1 or G2 is what makes the batch a mortar, even though its set and weighed
  // masses would agree.
  w.o[8] = 500;
  w.m3 = 1;
  w.weighed[8] = 500;
  const WconResult r = checkWcon(w, kWords);
  EXPECT_TRUE(r.mortar);
  EXPECT_EQ(r.set[8], QString(6, QLatin1Char(' ')));
  EXPECT_TRUE(r.verdict[8].isEmpty());
  EXPECT_TRUE(r.adSlots[0].number.isEmpty());
}

// Every panel column of the import reaches a field both records have.
TEST(PanelImport, ColumnsMapOntoFieldsOfBothRecords) {
  auto has = [](const char* table, const QString& field) {
    // Field names are compared without regard to case.
    for (const auto& f : schema::table(QString::fromLatin1(table)).fields)
      if (f.name.compare(field, Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  QStringList dongFields, wconFields;
  for (const ColumnMap& m : importColumns()) {
    EXPECT_TRUE(has("DONG", QString::fromLatin1(m.dong))) << m.panel;
    EXPECT_TRUE(has("WCON", QString::fromLatin1(m.wcon))) << m.panel;
    dongFields << QString::fromLatin1(m.dong);
    wconFields << QString::fromLatin1(m.wcon);
  }
  // removeDuplicates returns how many entries it removed. Zero proves that no two panel columns
  // are written to the same field, where the later one would overwrite the earlier.
  EXPECT_EQ(dongFields.removeDuplicates(), 0);
  EXPECT_EQ(wconFields.removeDuplicates(), 0);
  // The weighed masses by material index: G1 is go1 and g1, C2 ce2 and fly,
  // AD1 ae1 and ad, AD4 ae4 and ad3; every material the panel weighs.
  for (const auto& [panel, i] : QList<std::pair<const char*, int>>{
           {"g1", 1}, {"g3", 3}, {"g4", 4}, {"c2", 9}, {"ad1", 13}, {"w2", 12}, {"ad4", 16}}) {
    // The names are plain char pointers, so they are wrapped to compare their characters and not
    // their addresses.
    auto it = std::find_if(importColumns().begin(), importColumns().end(),
                           [&](const ColumnMap& m) { return QLatin1String(m.panel) == QLatin1String(panel); });
    // Stops the test before the iterator is dereferenced when a column is missing from the map.
    ASSERT_NE(it, importColumns().end()) << panel;
    EXPECT_EQ(QString::fromLatin1(it->dong), dongWeighedField(i)) << panel;
    EXPECT_EQ(QString::fromLatin1(it->wcon), wconWeighedField(i)) << panel;
  }
  // The moisture of sands and gravels alike.
  for (const auto& [panel, field] : QList<std::pair<const char*, const char*>>{
           {"sms1", "ps1"}, {"sms3", "ps3"}, {"smg1", "pg1"}, {"smg3", "pg3"}}) {
    auto it = std::find_if(importColumns().begin(), importColumns().end(),
                           [&](const ColumnMap& m) { return QLatin1String(m.panel) == QLatin1String(panel); });
    ASSERT_NE(it, importColumns().end()) << panel;
    EXPECT_EQ(QLatin1String(it->dong), QLatin1String(field)) << panel;
    EXPECT_EQ(QLatin1String(it->wcon), QLatin1String(field)) << panel;
  }
}

// Hours count 60 minutes each, so 07:05 is 7 * 60 + 5 = 425. Outer blanks are trimmed before the
// first and last two characters are taken, while 830 would read as hour 83. Midnight is refused
// like a blank time.
TEST(MixingTime, MinutesOfTheDayOrRefused) {
  const struct {
    const char* ti;
    int minutes;
  } cases[] = {{"07:05", 425}, {"14:30", 870}, {"13:45", 825}, {"0830", 510}, {" 08:30", 510},
               {"830", -1},    {"", -1},      {"00:00", -1},  {"24:10", -1}, {"12:60", -1}};
  for (const auto& c : cases) EXPECT_EQ(mixingMinutes(QString::fromLatin1(c.ti)), c.minutes) << c.ti;
}

}  // namespace
}  // namespace weighing
