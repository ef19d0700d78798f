// The five deleterious-substance and washing computations on one document
// each, with the worked figures of the tests.
#include "lab/aggregate/deleterious.h"

#include <gtest/gtest.h>

#include "lab/aggregate/record_fixture.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"

namespace {

using aggregate::testing::Record;
using V = std::map<QString, QVariant>;

// ---- JUMTO ----

TEST(ClayLumps, PercentagesMeansAndVerdict) {
  // Each row gives both portions' before- and after-masses and the limit, then the expected
  // figures. 500 and 498.7 lose 1.3, which is 0.26 percent. With only portion 1 weighed its
  // percentage is the mean; with both, the mean is half the sum, and it passes when it is not
  // above the limit.
  struct Case {
    double w1, d1, w2, d2, jbi;
    double v1, v2, jum1, p3;
    QString mean;
    bool pass;
  } cases[] = {
      {500, 498.7, 0, 0, 0.26, 0.26, 0, 1.3, 0.26, "0.26", true},
      // 0.25 and 0.26: the unrounded mean 0.255 is judged, 0.26 shown.
      {1000, 997.5, 1000, 997.4, 0.25, 0.25, 0.26, 2.5, 0.255, "0.26", false},
      {1000, 997.5, 1000, 997.4, 0.26, 0.25, 0.26, 2.5, 0.255, "0.26", true},
      {1000, 997.5, 0, 0, 0.25, 0.25, 0, 2.5, 0.25, "0.25", true},
      // Portion 1 without a before-mass: half of portion 2.
      {0, 0, 1000, 995, 1, 0, 0.5, 0, 0.25, "0.25", true},
      {100, 87.66, 0, 0, 20, 12.34, 0, 12.34, 12.34, "12.3", true},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, "0.00", true},
      // Gain in mass: negative percentage, good above it.
      {500, 501, 0, 0, 0, -0.2, 0, -1, -0.2, "-0.2", true},
      // (2000.0 - 1994.9) / 2000.0 x 100 is 0.25499999999999545 in binary: 0.26, and the mean 0.255 fails.
      {400, 399, 2000, 1994.9, 0.25, 0.25, 0.26, 1, 0.255, "0.26", false},
      {2000, 1994.9, 0, 0, 0.25, 0.26, 0, 5.1, 0.26, "0.26", false},
      {2000, 1994.9, 0, 0, 0.26, 0.26, 0, 5.1, 0.26, "0.26", true},
  };
  for (const Case& c : cases) {
    Record r("JUMTO", {{"GSWT1", c.w1}, {"GCSW1", c.d1}, {"GSWT2", c.w2}, {"GCSW2", c.d2}, {"JBI", c.jbi}});
    const aggregate::ClayResult res = aggregate::recalcClay(r.doc);
    SCOPED_TRACE(c.w1 * 1000 + c.d1);
    EXPECT_DOUBLE_EQ(res.v1, c.v1);
    EXPECT_DOUBLE_EQ(res.v2, c.v2);
    // Differences such as 500 - 498.7 are not exact in binary, so the loss is compared with a
    // tolerance, while the percentages are rounded and compared as doubles.
    EXPECT_NEAR(res.jum1, c.jum1, 1e-9);
    EXPECT_NEAR(res.p3, c.p3, 1e-12);
    EXPECT_EQ(res.mean, c.mean);
    EXPECT_EQ(res.pass, c.pass);
    // The recalculation also writes both rounded percentages into the document, not just into its
    // return value.
    EXPECT_DOUBLE_EQ(r["JUMTO1"], c.v1);
    EXPECT_DOUBLE_EQ(r["JUMTO2"], c.v2);
  }
  // Portion 2 has an after-mass but no before-mass. Its percentage stays 0 instead of dividing by
  // zero, although the loss is still 0 - 7 = -7, and the masses of portion 1 are reported whole,
  // not halved to 250.
  Record gswt2Zero("JUMTO", {{"GSWT1", 500}, {"GCSW1", 498.7}, {"GCSW2", 7}});
  const aggregate::ClayResult z = aggregate::recalcClay(gswt2Zero.doc);
  EXPECT_EQ(z.v2, 0);
  EXPECT_EQ(z.jum2, -7);
  EXPECT_EQ(z.p1, 500);
  EXPECT_EQ(z.p2, 498.7);
}

// 498.73 of 500 is a loss of 0.254 percent, stored as 0.25. Working back from 0.25 gives 500 x
// 0.9975 = 498.75, so a portion nobody typed into would drift by 0.02 if it were rebuilt too.
TEST(ClayLumps, ATypedPercentageRewritesOnlyItsPortion) {
  Record r("JUMTO", {{"GSWT1", 500}, {"GCSW1", 498.73}, {"GSWT2", 500}, {"GCSW2", 498.73}});
  aggregate::recalcClay(r.doc);  // both 0.25
  r.set({{"JUMTO1", 0.25}});
  aggregate::reverseClay(r.doc, 1);
  EXPECT_DOUBLE_EQ(r["GCSW1"], 498.75);
  EXPECT_DOUBLE_EQ(r["GCSW2"], 498.73);  // not rebuilt from its rounded percentage
  // Without a before-mass the typed 1.0 percent has nothing to apply to, and the after-mass of
  // 498.73 is replaced by 0.
  r.set({{"JUMTO2", 1.0}, {"GSWT2", 0}});
  aggregate::reverseClay(r.doc, 2);
  EXPECT_EQ(r["GCSW2"], 0);
}

// ---- YUHAE ----

TEST(Deleterious, EveryColourClass) {
  // Classes 1 to 3 are good, and 4, 5 and 7 to 9 are not. 0 and 6 give no verdict. Only 1 to 5
  // have a name, so an empty name alone does not tell a failing class from an undecided one.
  struct Case {
    int yugi;
    const char* name;
    aggregate::Organic verdict;
  } cases[] = {
      {0, "", aggregate::Organic::None},
      {1, "무색,담황색", aggregate::Organic::Good},
      {2, "농  황  색", aggregate::Organic::Good},
      {3, "적  황  색", aggregate::Organic::Good},
      {4, "담 적 갈 색", aggregate::Organic::Nogood},
      {5, "암 적 갈 색", aggregate::Organic::Nogood},
      {6, "", aggregate::Organic::None},
      {7, "", aggregate::Organic::Nogood},
      {8, "", aggregate::Organic::Nogood},
      {9, "", aggregate::Organic::Nogood},
  };
  for (const Case& c : cases) {
    // Copied from a document of class 2: no stale name survives.
    Record r("YUHAE", {{"YUGI", c.yugi}, {"YUPAN", QString::fromUtf8("농  황  색")}});
    const aggregate::DeleteriousResult res = aggregate::recalcDeleterious(r.doc);
    EXPECT_EQ(res.yupan, QString::fromUtf8(c.name)) << c.yugi;
    EXPECT_EQ(r.doc.get("YUPAN").toString().trimmed(), QString::fromUtf8(c.name)) << c.yugi;
    EXPECT_EQ(res.organic, c.verdict) << c.yugi;
    // The recalculation sets this mark for every class tried, including those without a verdict.
    EXPECT_EQ(r["USE_CHK"], 1);
  }
  // Four Hangul syllables of two bytes and three blanks make 4 x 2 + 3 = 11 bytes in CP949, while
  // the QString counts 7 characters.
  EXPECT_EQ(text::toCp949(QString::fromUtf8("담 적 갈 색")).size(), 11);
}

TEST(Deleterious, ContentsAndLimits) {
  // The content is the loss over the before-mass, 15 / 1000 = 1.50 percent, and a content equal to
  // its limit passes. A before-mass of 0 gives content 0 even where an after-mass is present.
  struct Case {
    double w1, d1, gihub;
    double v1;
    bool pass;
  } cases[] = {{1000, 985, 1.5, 1.50, true},
               {1000, 985, 1.49, 1.50, false},
               {0, 10, 0, 0, true},
               // On a half after a difference of stored decimals.
               {2000, 1994.9, 0.25, 0.26, false},
               {2000, 1994.9, 0.26, 0.26, true}};
  for (const Case& c : cases) {
    Record r("YUHAE", {{"GSWT1", c.w1}, {"GCSW1", c.d1}, {"GIHUB", c.gihub}});
    const aggregate::DeleteriousResult res = aggregate::recalcDeleterious(r.doc);
    EXPECT_DOUBLE_EQ(res.v1, c.v1);
    EXPECT_EQ(res.pass1, c.pass);
    EXPECT_DOUBLE_EQ(r["JUMTO"], c.v1);
    // The second item has neither masses nor a limit here: its content is 0, and 0 against a limit
    // of 0 passes.
    EXPECT_EQ(res.v2, 0);
    EXPECT_TRUE(res.pass2);
  }
}

// 300 less 1.11 percent is 296.67, which is stored as 296.7. Recalculating from that gives 3.3 /
// 300 = 1.10, so a typed content need not come back exactly as typed.
TEST(Deleterious, ATypedContentRewritesOnlyItsItem) {
  Record r("YUHAE", {{"GSWT1", 300}, {"GCSW1", 297}, {"GSWT2", 500}, {"GCSW2", 498.73}});
  aggregate::reverseDeleterious(r.doc, 1, 1.11);
  EXPECT_DOUBLE_EQ(r["GCSW1"], 296.7);
  EXPECT_DOUBLE_EQ(r["GCSW2"], 498.73);
  EXPECT_DOUBLE_EQ(aggregate::recalcDeleterious(r.doc).v1, 1.10);
}

// Googletest builds a new fixture for each test, so both source tables start empty. The tests fill
// them through add(), and load() then copies from them into the one receiving document.
struct TwoSources : ::testing::Test {
  xb::Session s;
  std::map<QString, std::shared_ptr<xb::Cursor>> tables;
  Record doc{"YUHAE"};
  void SetUp() override {
    for (const char* t : {"JUMTO", "NO200"})
      tables[t] = xb::Cursor::create(QString::fromLatin1(t), schema::table(QString::fromLatin1(t)).fields);
  }
  // Rows are numbered from 1 in the order they are added, which the record number checks depend
  // on. The work area is local, but the row remains in the shared cursor.
  void add(const char* table, const char* docuno, const V& v) {
    xb::WorkArea a(tables[table], QString::fromLatin1(table));
    a.appendBlank();
    a.replace("DOCUNO", QString::fromLatin1(docuno));
    for (const auto& [k, x] : v) a.replace(k, x);
  }
  // The pick callback stands in for the person choosing from a list: it returns a record number,
  // or 0 for no choice.
  std::array<aggregate::SourceLoad, 2> load(const char* ddocuno, const aggregate::SourcePick& pick) {
    const auto out = aggregate::loadDeleterious(
        s, [this](const QString& t) { return std::shared_ptr<xb::Store>(tables[t]); }, doc.doc,
        QString::fromLatin1(ddocuno), pick);
    // The form enters them; here they go into the fixture's row as given.
    for (const auto& [field, value] : aggregate::loadedValues(out)) doc.doc.replace(field, value);
    return out;
  }
};

TEST_F(TwoSources, MeanMassesAndLimitsOfTheSameNumber) {
  // The first two rows are decoys: one differs from the wanted number in its last digit, the other
  // is a prefix of it. Only the third row may match.
  add("JUMTO", "2026122501", {{"GSWT1", 1}, {"GCSW1", 1}});
  add("JUMTO", "202612250", {{"GSWT1", 2}});
  add("JUMTO", "2026122502", {{"GSWT1", 1000}, {"GSWT2", 500}, {"GCSW1", 990}, {"GCSW2", 490}, {"JBI", 1.4}});
  add("NO200", "2026122502", {{"GSWT1", 500}, {"GCSW1", 488.6}, {"GIBIJU", 3.0}});
  // A limit already in the document, which the matched source's 1.4 has to replace.
  doc.set({{"GIHUB", 9.0}});
  QStringList asked;
  const auto out = load("2026122502", [&](const QString& t, xb::WorkArea&) {
    asked << t;
    return 0;
  });
  // Both tables hold the number, so nobody is asked.
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(out[0].how, aggregate::SourceLoad::How::Matched);
  EXPECT_EQ(out[0].recno, 3);
  // The two clay portions are averaged into one pair of masses: (1000 + 500) / 2 = 750 and (990 +
  // 490) / 2 = 740.
  EXPECT_EQ(doc["GSWT1"], 750);
  EXPECT_EQ(doc["GCSW1"], 740);
  EXPECT_DOUBLE_EQ(doc["GIHUB"], 1.4);
  EXPECT_EQ(doc["GSWT2"], 500);
  EXPECT_DOUBLE_EQ(doc["GCSW2"], 488.6);
  EXPECT_EQ(doc["NHUB"], 3.0);
  const aggregate::DeleteriousResult r = aggregate::recalcDeleterious(doc.doc);
  // 10 / 750 is 1.333 percent, rounded to 1.33 and within the copied limit of 1.4.
  EXPECT_DOUBLE_EQ(r.v1, 1.33);
  EXPECT_TRUE(r.pass1);
  // A shorter number is not a prefix of a longer one here.
  const auto shorter = load("202612250", [](const QString&, xb::WorkArea&) { return 0; });
  // Row 1 begins with the same digits and comes first, so a prefix search would have stopped
  // there.
  EXPECT_EQ(shorter[0].recno, 2);
  EXPECT_EQ(shorter[1].how, aggregate::SourceLoad::How::NotChosen);
}

TEST_F(TwoSources, NoMatchAsksEachInTurnAndANonChoiceCopiesNothing) {
  add("JUMTO", "2026122501", {{"GSWT1", 800}, {"GCSW1", 790}, {"JBI", 1.0}});
  doc.set({{"GSWT1", 1.0}, {"GSWT2", 2.0}, {"NHUB", 5.0}});
  QStringList asked;
  const auto out = load("2026122509", [&](const QString& t, xb::WorkArea&) {
    asked << t;
    return 1;
  });
  // The washing table is empty: no list, nothing of it copied.
  EXPECT_EQ(asked, QStringList{"JUMTO"});
  EXPECT_EQ(out[0].how, aggregate::SourceLoad::How::Picked);
  // Only one portion was weighed, so its mass is copied as it is and not halved to 400.
  EXPECT_EQ(doc["GSWT1"], 800);
  EXPECT_EQ(out[1].how, aggregate::SourceLoad::How::Empty);
  // An empty source leaves the values already in the document untouched instead of clearing them.
  EXPECT_EQ(doc["GSWT2"], 2.0);
  EXPECT_EQ(doc["NHUB"], 5.0);
  const auto none = load("2026122509", [](const QString&, xb::WorkArea&) { return 0; });
  EXPECT_EQ(none[0].how, aggregate::SourceLoad::How::NotChosen);
}

// ---- YUM ----

V chlorideRuns(double w1, double c1, double d1, double a1, double b1, double w2, double c2, double d2, double a2,
               double b2, double kijun = 0.020) {
  // A run with zero masses stands for one that was not made; the limit defaults to 0.020.
  return {{"WTEST1", w1}, {"CTEST1", c1}, {"DTEST1", d1}, {"ATEST1", a1}, {"BTEST1", b1}, {"WTEST2", w2},
          {"CTEST2", c2}, {"DTEST2", d2}, {"ATEST2", a2}, {"BTEST2", b2}, {"KIJUN", kijun}};
}

// Run 1 is 0.005846 x (1.52 - 0.10) x 500 / 50 / 500 x 100 = 0.0166026. Run 2 with a difference of
// 1.59 gives 0.0185903, and their mean is 0.0175965. The document stores the run contents to four
// decimals.
TEST(Chloride, TheWorkedExample) {
  Record r("YUM", chlorideRuns(500, 500, 50, 1.52, 0.10, 500, 500, 50, 1.71, 0.12));
  const aggregate::ChlorideResult res = aggregate::recalcChloride(r.doc);
  EXPECT_NEAR(res.r1, 0.0166026, 1e-7);
  EXPECT_NEAR(res.mean, 0.0175965, 1e-7);
  EXPECT_DOUBLE_EQ(r["YUMAVE1"], 0.0166);
  EXPECT_DOUBLE_EQ(r["YUMAVE2"], 0.0186);
  EXPECT_TRUE(res.pass);
  // The fourth text is the mean of 1.52 and 1.71, 1.615, kept to one decimal but printed with two.
  const QString want[] = {"500.0", "500.0", " 50.0", " 1.60", " 0.10", "0.0176"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(res.p[i], want[i]) << i;
}

TEST(Chloride, TheUnroundedMeanIsJudgedAndAnEqualMeanFails) {
  // Contents 0.01996 and 0.01998 (a - b chosen for them).
  const double k = 0.005846 * 10 / 500 * 100;  // content per mL
  // The second reading is 0, so the first alone sets the content. The mean 0.01997 lies below the
  // limit of 0.020 and passes, while its printed form 0.0200 would equal the limit and fail.
  Record r("YUM", chlorideRuns(500, 500, 50, 0.01996 / k, 0, 500, 500, 50, 0.01998 / k, 0));
  aggregate::ChlorideResult res = aggregate::recalcChloride(r.doc);
  EXPECT_DOUBLE_EQ(r["YUMAVE1"], 0.0200);
  EXPECT_DOUBLE_EQ(r["YUMAVE2"], 0.0200);
  EXPECT_EQ(res.p[5], "0.0200");
  EXPECT_TRUE(res.pass);
  // Mean and limit are both 0 here. The mean has to be strictly below the limit, so an empty
  // document fails, unlike in the clay and washing tests.
  Record empty("YUM", {});
  EXPECT_FALSE(aggregate::recalcChloride(empty.doc).pass);
  EXPECT_EQ(aggregate::recalcChloride(empty.doc).p[5], "0.0000");
}

// A run lacking one of its three quantities is left out of the divisor as well as the sum. One
// complete run therefore gives its full 0.0166, not half of it.
TEST(Chloride, OnlyPresentRunsMakeTheMean) {
  const double R = 0.005846 * (1.42 * 10) / 500 * 100;  // a run of 500/500/50 and 1.52 - 0.10
  struct Case {
    const char* what;
    V runs;
    double mean;
  } cases[] = {
      {"nothing", chlorideRuns(0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0},
      {"run 1", chlorideRuns(500, 500, 50, 1.52, 0.10, 0, 0, 0, 0, 0), R},
      {"run 2", chlorideRuns(0, 0, 0, 0, 0, 500, 500, 50, 1.52, 0.10), R},
      {"run 2 without d", chlorideRuns(500, 500, 50, 1.52, 0.10, 500, 500, 0, 1.52, 0.10), R},
      {"run 1 without c", chlorideRuns(500, 0, 50, 1.52, 0.10, 500, 500, 50, 1.52, 0.10), R},
      {"both", chlorideRuns(500, 500, 50, 1.52, 0.10, 500, 500, 50, 1.52, 0.10), R},
  };
  for (const Case& c : cases) {
    Record r("YUM", c.runs);
    const aggregate::ChlorideResult res = aggregate::recalcChloride(r.doc);
    EXPECT_NEAR(res.mean, c.mean, 1e-12) << c.what;
    // The printed mean is the judged one.
    EXPECT_EQ(res.p[5], num::str(c.mean, 6, 4)) << c.what;
  }
}

TEST(Chloride, DisplayMeansAndTheIonElectrode) {
  Record r("YUM", chlorideRuns(500, 500, 50, 1.52, 0.10, 500, 500, 50, 1.74, 0.10));
  EXPECT_EQ(aggregate::recalcChloride(r.doc).p[3], " 1.60");
  // With only one reading left there is no mean to form, and it is shown with both its decimals,
  // 1.52 instead of 1.60.
  r.set({{"ATEST2", 0}});
  EXPECT_EQ(aggregate::recalcChloride(r.doc).p[3], " 1.52");
  // The divisor is the position of the last non-zero reading, not the number of readings: 0.021, 0
  // and 0.019 give 0.040 / 3 = 0.0133, and a lone fifth reading is divided by 5. With no reading
  // at all it is 1, which avoids a division by zero.
  struct Case {
    std::array<double, 5> ion;
    int divisor;
    const char* p7;
  } cases[] = {{{0.021, 0, 0.019, 0, 0}, 3, "0.0133"},
               {{0, 0, 0, 0, 0}, 1, "0.0000"},
               {{0.0172, 0, 0, 0, 0}, 1, "0.0172"},
               {{0, 0, 0, 0, 0.05}, 5, "0.0100"}};
  for (const Case& c : cases) {
    EXPECT_EQ(aggregate::ionDivisor(c.ion), c.divisor);
    // All five fields are written, zeros included, so no reading of the previous case remains.
    for (int i = 0; i < 5; ++i) r.set({{QStringLiteral("ION%1").arg(i + 1), c.ion[i]}});
    EXPECT_EQ(aggregate::recalcChloride(r.doc).p[6], c.p7);
  }
}

// ---- YUNSUK ----

const aggregate::Piles kBefore{100, 200, 300, 50, 350}, kSoft{1, 3, 6, 0.5, 7}, kNone{};

// Each pile's rate is weighted by its share of the total: 3 of 200 is 1.5 percent, and at a share
// of 20 percent it adds 0.3. Pile 4 is the exception: its own 0.5 of 50 would be 1.0 percent, yet
// it shows 2.0 like both its neighbours. The parts add up to 1.8.
TEST(SoftParticles, TheWorkedExample) {
  const aggregate::SoftTrial t = aggregate::softTrial(kBefore, kNone, kSoft, 5.0);
  EXPECT_EQ(t.total, 1000);
  EXPECT_EQ(t.share, (std::array<QString, 5>{"  10.0", "  20.0", "  30.0", "   5.0", "  35.0"}));
  EXPECT_DOUBLE_EQ(t.shareSum, 100);
  EXPECT_EQ(t.rate, (std::array<QString, 5>{"   1.0", "   1.5", "   2.0", "   2.0", "   2.0"}));
  EXPECT_EQ(t.weighted, (std::array<QString, 5>{" 0.1", " 0.3", " 0.6", " 0.1", " 0.7"}));
  EXPECT_EQ(t.result, "  1.8");
  EXPECT_DOUBLE_EQ(t.value, 1.8);
  EXPECT_TRUE(t.pass);
  // A result equal to the limit fails; it has to lie below it.
  EXPECT_FALSE(aggregate::softTrial(kBefore, kNone, kSoft, 1.8).pass);
}

TEST(SoftParticles, BackFromRatesAndFromAResult) {
  const aggregate::SoftTrial t = aggregate::softTrial(kBefore, kNone, kSoft, 5.0);
  std::array<double, 5> rates;
  for (int i = 0; i < 5; ++i) rates[i] = num::val(t.rate[i]);
  // Only pile 2 changes: 2.5 percent of 200 is 5, where it was 3.
  rates[1] = 2.5;
  const aggregate::Piles m = aggregate::massesFromRates(kBefore, t, rates);
  EXPECT_EQ(m, (aggregate::Piles{1, 5, 6, 0, 7}));
  // The piles with soft mass add 0.1 + 0.5 + 0.6 + 0.7 = 1.9. The result is still 2.0, because
  // pile 4 adds 0.1 even though its mass came back as 0.
  EXPECT_DOUBLE_EQ(aggregate::softTrial(kBefore, kNone, m, 5.0).value, 2.0);
  // 1.23 percent of 1000 is 12.3, which comes back as the whole number 12.
  EXPECT_EQ(aggregate::massesFromRates({1000, 0, 0, 0, 0}, aggregate::softTrial({1000, 0, 0, 0, 0}, kNone, kNone, 1),
                                       {1.23, 0, 0, 0, 0})[0],
            12);

  std::array<double, 5> h;
  // 3.6 is twice the result of 1.8, so every weighted part doubles, 0.3 becoming 0.6. A part of
  // 0.6 percent of the total 1000 is a mass of 6. Pile 4 again gets 0, and the recalculation still
  // arrives at 3.6.
  const auto back = aggregate::massesFromResult(kBefore, t, 3.6, &h);
  // The value is dereferenced below, so the test has to stop here if there is none.
  ASSERT_TRUE(back);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(h[i], (std::array<double, 5>{0.2, 0.6, 1.2, 0.2, 1.4})[i], 1e-9);
  EXPECT_EQ(*back, (aggregate::Piles{2.0, 6.0, 12.0, 0.0, 14.0}));
  EXPECT_DOUBLE_EQ(aggregate::softTrial(kBefore, kNone, *back, 5.0).value, 3.6);
  // Nothing to scale: the readings stay.
  EXPECT_FALSE(aggregate::massesFromResult(kNone, aggregate::softTrial(kNone, kNone, kNone, 1), 2.0));
  // The piles have masses but every rate is 0, and no factor turns a result of 0 into 2.0.
  EXPECT_FALSE(aggregate::massesFromResult(kBefore, aggregate::softTrial(kBefore, kNone, kNone, 1), 2.0));
}

TEST(SoftParticles, EmptyPilesAndLimits) {
  const aggregate::SoftTrial empty = aggregate::softTrial(kNone, kNone, kNone, 0);
  EXPECT_EQ(empty.share[0], "0.0");
  EXPECT_EQ(empty.rate[0], "      ");  // pile 1 takes pile 2's blank
  EXPECT_EQ(empty.rate[4], "      ");
  EXPECT_EQ(empty.weighted[0], "   0");
  EXPECT_EQ(empty.weighted[1], " 0.0");
  EXPECT_EQ(empty.result, "  0.0");
  EXPECT_FALSE(empty.pass);  // a limit of 0 fails even an empty document
  EXPECT_TRUE(aggregate::softTrial(kNone, kNone, kNone, 0.1).pass);
  // Pile 1 below 1 g; pile 1 empty takes pile 2's rate and adds nothing; the
  // later small pile keeps its own rate.
  const aggregate::SoftTrial t = aggregate::softTrial({0, 500, 400, 50, 50}, kNone, {0, 5, 4, 1, 2}, 5);
  EXPECT_EQ(t.rate[0], "   1.0");
  EXPECT_EQ(t.weighted[0], "   0");
  EXPECT_EQ(t.rate[3], "   2.0");
  EXPECT_EQ(t.rate[4], "   4.0");
  // 0.5 of 1000.5 is just under 0.05 percent, which prints as 0.0.
  EXPECT_EQ(aggregate::softTrial({0.5, 500, 400, 50, 50}, kNone, kNone, 5).share[0], "   0.0");
  // Pile 2 is empty as well, so it has no rate and stays blank.
  EXPECT_EQ(aggregate::softTrial({0.5, 0, 0, 0, 0}, kNone, kNone, 5).rate[1], "      ");
}

TEST(SoftParticles, BothTrialsStored) {
  V v{{"GIJUN", 5.0}};
  const QStringList b1 = aggregate::pileFields(1, 0), s1 = aggregate::pileFields(1, 2);
  const QStringList b2 = aggregate::pileFields(2, 0), s2 = aggregate::pileFields(2, 2);
  EXPECT_EQ(b1, (QStringList{"N40", "N25", "N19", "N10", "N4"}));
  EXPECT_EQ(s2, (QStringList{"L40", "L25", "L19", "L10", "L4"}));
  for (int i = 0; i < 5; ++i) {
    v[b1[i]] = kBefore[i];
    v[s1[i]] = kSoft[i];
    // Trial 2 gets no soft masses, so its result is 0 and passes the limit of 5.0 that both trials
    // share.
    v[b2[i]] = kBefore[i];
  }
  Record r("YUNSUK", v);
  const aggregate::SoftResult res = aggregate::recalcSoft(r.doc);
  EXPECT_DOUBLE_EQ(r["YUNSUK"], 1.8);
  // The names are offset by one: trial 1 is stored in YUNSUK and trial 2 in YUNSUK1.
  EXPECT_EQ(r["YUNSUK1"], 0);
  EXPECT_TRUE(res.trial[1].pass);
}

// ---- NO200 ----

TEST(Washing, OneAndTwoTrials) {
  // Trial 2 has an after-mass and a residue but no before-mass, so it counts as not made. Trial 1
  // loses 11.4 of 500, or 2.28 percent, and its residue of 11.2 is 2.24 percent.
  Record r("NO200", {{"GSWT1", 500.0}, {"GCSW1", 488.6}, {"JAN1", 11.2}, {"GCSW2", 7}, {"JAN2", 3}, {"GIBIJU", 3.0}});
  aggregate::WashingResult w = aggregate::recalcWashing(r.doc);
  EXPECT_NEAR(w.lost[0], 11.4, 1e-9);
  EXPECT_NEAR(w.passing[0], 2.28, 1e-9);
  EXPECT_NEAR(w.residue[0], 2.24, 1e-9);
  EXPECT_EQ(w.lost[1], 0);
  EXPECT_EQ(w.passing[1], 0);
  // With one trial its own figure is printed, not half of it.
  EXPECT_EQ(w.p[3], "2.28");
  EXPECT_EQ(w.p[5], "2.24");
  EXPECT_EQ(r["NO2002"], 0);
  EXPECT_TRUE(w.pass);
  r.set({{"GSWT2", 500.0}, {"GCSW2", 489.0}, {"JAN2", 10.8}});
  w = aggregate::recalcWashing(r.doc);
  EXPECT_NEAR(w.lost[1], 11.0, 1e-9);
  EXPECT_NEAR(w.passing[1], 2.20, 1e-9);
  EXPECT_NEAR(w.residue[1], 2.16, 1e-9);
  // With both trials made, every text is a mean of two: 488.6 and 489.0 give 488.8, the losses
  // 11.4 and 11.0 give 11.2, and the percentages 2.28 and 2.20 give 2.24.
  const QString want[] = {"  500.0", "  488.8", "11.2", "2.24", "11.0", "2.20"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.p[i], want[i]) << i;
}

TEST(Washing, TheShownMeanIsJudged) {
  // The rounded mean decides here, unlike in the clay and chloride tests: 1.004 shows as 1.00 and
  // passes a limit of 1.0, while 1.006 shows as 1.01 and fails. From 10 upwards only one decimal
  // is shown, so 12.345 becomes 12.3 and meets a limit of 12.3.
  struct Case {
    double before, after, limit;
    const char* p4;
    bool pass;
  } cases[] = {{1000, 994.98, 1.0, "0.50", true},  // two trials below
               {1000, 989.96, 1.0, "1.00", true},  // 1.004
               {1000, 989.94, 1.0, "1.01", false},  // 1.006
               {1000, 876.55, 12.3, "12.3", true},
               {1000, 1000, 0, "0.00", true},
               // One trial: (2000.0 - 1994.9) / 2000.0 x 100 on its half.
               {2000, 1994.9, 0.25, "0.26", false},
               {2000, 1994.9, 0.26, "0.26", true}};
  for (const Case& c : cases) {
    Record r("NO200", {{"GSWT1", c.before}, {"GCSW1", c.after}, {"GIBIJU", c.limit}});
    const aggregate::WashingResult w = aggregate::recalcWashing(r.doc);
    EXPECT_EQ(w.p[3], c.p4) << c.after;
    EXPECT_EQ(w.pass, c.pass) << c.after;
  }
  // Only trial 2 was made. It loses 10 of 500, or 2.00 percent, and the missing trial 1 counts as
  // 0 in the mean, which gives 1.00.
  Record half("NO200", {{"GSWT2", 500.0}, {"GCSW2", 490.0}});
  EXPECT_EQ(aggregate::recalcWashing(half.doc).p[3], "1.00");
}

TEST(Washing, ATypedPercentageRewritesOnlyItsTrial) {
  Record r("NO200", {{"GSWT1", 500.0}, {"GCSW1", 488.6}, {"GSWT2", 500.0}, {"GCSW2", 489.03}});
  aggregate::recalcWashing(r.doc);
  r.set({{"NO2001", 2.00}});
  aggregate::reverseWashing(r.doc, 1);
  EXPECT_DOUBLE_EQ(r["GCSW1"], 490.0);
  EXPECT_DOUBLE_EQ(r["GCSW2"], 489.03);
  EXPECT_NEAR(aggregate::recalcWashing(r.doc).passing[0], 2.0, 1e-9);
}

}  // namespace
