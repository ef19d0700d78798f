/*
 * Runs the mix design computations on a planted document and checks both the returned structs and
 * the rows they leave behind. A test writes its inputs into the document's tables, builds a Design
 * over the same database with a source of random numbers, calls one or more steps, and reads the
 * tables back. The steps talk to each other through those rows, so what one step stores is the
 * next one's input, and the order of calls within a test matters. A fixed source makes a result
 * exact. A seeded one leaves only rules to check, such as bounds, multiples and averages.
 */
#include "mix/basis/design_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "mix/basis/design_chart.h"
#include "mix/basis/design_fixture.h"
#include "platform/xbase/writekinds.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"

namespace basis {
namespace {

using testing::DesignPlant;
using testing::Fields;

const QString kFcr = "배합강도결정", kMix = "배합기준자료", kCor = "보정조건", kBatch = "배치시험결과",
              kSpec = "시방배합산출결과", kStrength = "강도시험결과";

// The same value for every draw. With 0 a random term such as spread x draw vanishes, which lets a
// test expect the bare formula value.
Uniform constant(double v) {
  return [v] { return v; };
}
// Seeded draws that also keep what they gave.
struct Draws {
  // The source captures this object by address, so a Draws must outlive the Design that uses it
  // and must not be copied or moved after source() was called.
  std::mt19937 gen;
  // In the order of drawing, so a test can pick out the draw that went into a given value by its
  // index.
  std::vector<double> seen;
  explicit Draws(unsigned seed) : gen(seed) {}
  Uniform source() {
    return [this] {
      // 53 random bits fill a double's mantissa; the value lies from 0 up to but not including 1.
      const double u = std::generate_canonical<double, 53>(gen);
      seen.push_back(u);
      return u;
    };
  }
};

// Each test gets its own plant and document. The members are built in the order they stand here,
// and the document number is made from the plant, so it has to stay below it.
struct DesignTest : ::testing::Test {
  // The computations run here as the screen runs them: as its steps.
  xb::StepWrites step;
  DesignPlant p;
  ui::ScriptedAnswers answers;  // material messages of a document without some of the ten
  QString no = testing::addDocument(p);
  // i counts from 0 among the current document's rows in the order rows() gives them, and must be
  // below their number. Only the fields named in v are written; the others keep their values.
  void setRow(const QString& table, int i, Fields v) {
    p.db.rows(table);
    const std::vector<int> rows = p.db.rows(table);
    p.db.table(table).go(rows[size_t(i)]);
    DesignPlant::set(p.db.table(table), v);
  }
  // One W/B and one mean per level. All three specimens get the mean itself, so the average of a
  // level is exactly the number given, with no spread to allow for.
  void strengths(std::array<double, 3> wb, std::array<double, 3> mean) {
    for (int i = 0; i < 3; ++i) setRow(kStrength, i, {{"WB", wb[i]}, {"강도1", mean[i]}, {"강도2", mean[i]}, {"강도3", mean[i]}});
  }
};

TEST_F(DesignTest, RequiredStrengthByBandWithItsFormulaText) {
  struct Case {
    double fck, fcr;
    const char* text;
  } cases[] = {{20, 27, " fcr = fck+7(Mpa)"},    {20.9, 27.9, " fcr = fck+7(Mpa)"}, {21, 29.5, " fcr = fck+8.5(Mpa)"},
               {35, 43.5, " fcr = fck+8.5(Mpa)"}, {35.5, 45.5, " fcr = fck+10(Mpa)"}, {36, 46, " fcr = fck+10(Mpa)"}};
  Design d(p.db, constant(0));
  for (const Case& c : cases) {
    p.parentSet({{"설계기준강도", c.fck}});
    const Required q = d.배합강도결정();
    EXPECT_DOUBLE_EQ(q.fcr, c.fcr) << c.fck;
    EXPECT_DOUBLE_EQ(p.num(kFcr, 0, "배합강도"), c.fcr) << c.fck;
    EXPECT_EQ(q.str1, c.text);
    // The formula text is also left in the public str1, not only in the result.
    EXPECT_EQ(p.plant.rt->g().text("str1"), c.text);
  }
}

TEST_F(DesignTest, WaterBinderRatioFromTheCivilFormulaGoesToItsThreePlaces) {
  Design d(p.db, constant(0));
  // fcr is 24 + 8.5 = 32.5. Solving fcr = a + b x 100 / W/B gives 21.3 x 100 / (32.5 + 13.8) =
  // 46.004, kept as 46.00.
  const Required q = d.배합강도결정();  // fck 24, a "-13.8", b 21.3
  EXPECT_DOUBLE_EQ(q.fcr, 32.5);
  EXPECT_DOUBLE_EQ(q.wb, 46.00);
  EXPECT_DOUBLE_EQ(p.num(kFcr, 0, "최종물비"), 46.00);
  EXPECT_DOUBLE_EQ(p.num(kFcr, 0, "목표강도"), 32.5);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 0, "WC비"), 46.00);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 1, "WC비"), 0);  // the first trial row only
  EXPECT_DOUBLE_EQ(p.num(kMix, 0, "물결합재비"), 46.00);
  EXPECT_DOUBLE_EQ(p.num(kMix, 0, "슬럼프"), 150);  // the design slump
  // Empty coefficients, and Fcr equal to a: 0, never an infinite ratio.
  for (Fields f : {Fields{{"토목A", ""}, {"토목B", 0.0}}, Fields{{"토목A", "32.5"}, {"토목B", 21.3}}}) {
    // The second pair sets a to 32.5, the required strength itself, so the divisor fcr - a is 0.
    setRow(kFcr, 0, f);
    EXPECT_DOUBLE_EQ(d.배합강도결정().wb, 0);
    EXPECT_DOUBLE_EQ(p.num(kFcr, 0, "최종물비"), 0);
  }
}

// Each correction is (actual - reference) / unit x effect, and the water effects of slump and air
// are percentages of the 175 kg. Slump: 30 / 10 x 1.2 = 3.6 % of 175 = 6.3. Air on S/A is -0.75,
// rounded to -0.8; air on water is 3 % of 175 = 5.25, rounded to -5.3.
TEST_F(DesignTest, CorrectionsOfSandRatioAndWater) {
  // Every influence neutral first; each case sets what it needs.
  const Fields neutralBasis = {{"조립율", 2.8}, {"물시멘트비", 50.0}, {"기준슬럼프", 150.0}, {"기준공기량", 4.5}, {"잔골재율", 45.0}, {"단위수량", 175.0}};
  const Fields neutralMix = {{"잔골재조립", 2.8}, {"물결합재비", 50.0}, {"슬럼프", 150.0}, {"공기량", 4.5}};
  const Fields neutralCor = {{"조립율변동", 0.1}, {"조립율SA", 0.5}, {"WB변동", 5.0}, {"SA_변동", 1.0}, {"SLUMP_보정", 10.0},
                             {"슬럼프WA", 1.2}, {"공기량변동", 1.0}, {"공기량SA", "-0.75"}, {"공기량WA", "-3"}, {"SPA_SA", 0.0},
                             {"잔골재율WA", 1.5}, {"굵은골재WA", 0.0}, {"부순골재SA", 0.0}, {"부순골재WA", 0.0}};
  struct Case {
    const char* what;
    Fields basis, mix, cor;
    // A pointer to member lets each row of the table name the one result it is about.
    double Page3::*result;
    double want;
  } cases[] = {
      {"FM 2.8 to 3.0 by 0.1 x 0.5", {}, {{"잔골재조립", 3.0}}, {}, &Page3::dFM, 1.0},
      {"slump 120 to 150 by 10 x 1.2 of 175", {{"기준슬럼프", 120.0}}, {}, {}, &Page3::wSL, 6.3},
      {"W/B unit 0 divides by 5", {}, {{"물결합재비", 55.0}}, {{"WB변동", 0.0}}, &Page3::dWB, 1.0},
      {"air 4.5 to 5.5, S/A", {}, {{"공기량", 5.5}}, {}, &Page3::dAR, -0.8},
      {"air 4.5 to 5.5, water", {}, {{"공기량", 5.5}}, {}, &Page3::wAR, -5.3},
      {"spa_sa 0: S/A unit 1, no gravel correction", {}, {}, {{"부순골재SA", 1.0}}, &Page3::wSA, 1.5},
      {"spa_sa 2: unit and gravel correction", {}, {}, {{"SPA_SA", 2.0}}, &Page3::wSA, 1.5},
      {"corrected S/A", {}, {}, {{"SPA_SA", 2.0}, {"부순골재SA", 1.0}}, &Page3::sa, 48.0},
      {"corrected W", {}, {}, {{"굵은골재WA", -2.0}, {"부순골재WA", 4.4}}, &Page3::w, 177.0},
      {"identical: corrected W is W0", {}, {}, {}, &Page3::w, 175.0},
      {"identical: corrected S/A is SAr", {}, {}, {}, &Page3::sa, 45.0},
  };
  Design d(p.db, constant(0));
  for (const Case& c : cases) {
    // All neutral values go in again before each case. The computation writes into these rows, for
    // example the default 5 over a W/B unit of 0, and a leftover would reach the next case.
    DesignPlant::set(p.db.parent(), neutralBasis);
    DesignPlant::set(p.db.parent(), c.basis);
    setRow(kMix, 0, neutralMix);
    setRow(kMix, 0, c.mix);
    setRow(kCor, 0, neutralCor);
    setRow(kCor, 0, c.cor);
    const Page3 r = d.보정량계산();
    EXPECT_NEAR(r.*c.result, c.want, 1e-9) << c.what;
  }
  // The last run (identical) stored the batch-1 start and left every correction 0.
  const Page3 r = d.보정량계산();
  EXPECT_EQ(r.dFM + r.dWB + r.dAR + r.wSL + r.wAR + r.wSA + r.sumS + r.sumW, 0);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 0, "잔골재율"), 45);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 0, "단위수량"), 175);
  // The mix row's field is 잔골재울 while the trial row's is 잔골재율; both take the corrected S/A, and
  // each table has to be read by its own spelling.
  EXPECT_DOUBLE_EQ(p.num(kMix, 0, "잔골재울"), 45);
  EXPECT_DOUBLE_EQ(p.num(kCor, 0, "SPA_SA"), 0);  // stays 0
}

TEST_F(DesignTest, ZeroUnitsAndReferenceSlumpTakeTheirDefaultsInTheirFields) {
  // A unit of 0 would be a divisor of 0. The computation puts a default in its place and stores
  // it, so whoever reads the row later sees the value that was used.
  setRow(kCor, 0, {{"조립율변동", 0.0}, {"WB변동", 0.0}, {"SLUMP_보정", 0.0}, {"공기량변동", 0.0}, {"SA_변동", 1.5}});
  p.parentSet({{"기준슬럼프", 0.0}});
  Design(p.db, constant(0)).보정량계산();
  EXPECT_DOUBLE_EQ(p.num(kCor, 0, "조립율변동"), 1);
  EXPECT_DOUBLE_EQ(p.num(kCor, 0, "WB변동"), 5);
  EXPECT_DOUBLE_EQ(p.num(kCor, 0, "SLUMP_보정"), 1);
  EXPECT_DOUBLE_EQ(p.num(kCor, 0, "공기량변동"), 1);
  EXPECT_DOUBLE_EQ(p.db.parent().get("기준슬럼프").toDouble(), 8);
  EXPECT_DOUBLE_EQ(p.num(kCor, 0, "SAP_변동"), 1.5);  // what the workbook prints
}

// The binder follows from water and ratio: 175 / 0.50 = 350. The admixture, 2.8, is 0.8 % of that.
TEST_F(DesignTest, BatchQuantitiesByAbsoluteVolume) {
  for (int i = 0; i < 3; ++i) setRow(kBatch, i, {{"WC비", 50.0}});
  Design(p.db, constant(0)).배치량계산();
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(p.num(kBatch, i, "물"), 175);
    EXPECT_DOUBLE_EQ(p.num(kBatch, i, "시멘트"), 350.00);
    EXPECT_DOUBLE_EQ(p.num(kBatch, i, "플라이애시"), 70.00);
    EXPECT_DOUBLE_EQ(p.num(kBatch, i, "잔골재1"), 745.37);
    EXPECT_DOUBLE_EQ(p.num(kBatch, i, "부순골재1"), 928.53);
    EXPECT_DOUBLE_EQ(p.num(kBatch, i, "혼화제1"), 2.8);
    EXPECT_DOUBLE_EQ(p.num(kBatch, i, "배치순서"), i + 1);
  }
  QStringList told;
  for (const ui::Message& m : answers.seen()) told << m.text;
  // One message for the whole run, although three trial rows were computed. The plant has no
  // second coarse aggregate, and its absence does not stop the others from being worked out.
  EXPECT_EQ(told, QStringList{"굵은골재2해당재료량 정보가 없습니다!!!"});
}

TEST_F(DesignTest, SpecifiedMixAtThreeLevelsPerCubicMetreAndPerBatch) {
  // The slump is text with a leading blank: " 140", " 150" and " 160" for the three batches.
  for (int i = 0; i < 3; ++i) setRow(kBatch, i, {{"WC비", 50.7}, {"AIR", 4.0 + i}, {"SLUMP", QString(" 1%1").arg(4 + i) + "0"}});
  Design d(p.db, constant(0));  // the centre is int(50.7), air and slump the batch-3 values
  d.시방배합산출();
  // The second run must overwrite the rows of the first; six rows, not twelve, are expected below.
  d.시방배합산출();
  ASSERT_EQ(p.db.rows(kSpec).size(), 6u);
  // The levels are the centre 50 and 5 either side. S/A goes down by 1 per step of W/B, and water
  // goes up 1.5 kg for each 1 of S/A lost: 173.5, 175, 176.5.
  const double wb[] = {45, 50, 55}, sa[] = {46, 45, 44}, w[] = {173.5, 175, 176.5};
  for (int x = 0; x < 3; ++x) {
    // The rows come in pairs: 2x holds level x per cubic metre, 2x + 1 the same level per batch.
    EXPECT_DOUBLE_EQ(p.num(kSpec, 2 * x, "물시멘트비"), wb[x]);
    EXPECT_DOUBLE_EQ(p.num(kSpec, 2 * x, "잔골재율"), sa[x]);
    EXPECT_DOUBLE_EQ(p.num(kSpec, 2 * x, "단위수량"), w[x]);
    EXPECT_DOUBLE_EQ(p.num(kSpec, 2 * x, "AIR"), 6.0);
    EXPECT_EQ(p.at(kSpec, 2 * x, "SLUMP").toString(), " 160");
    EXPECT_DOUBLE_EQ(p.num(kSpec, 2 * x + 1, "AIR"), 4.0 + x);  // the batch row: the trial's own
    EXPECT_DOUBLE_EQ(p.num(kStrength, x, "WB"), wb[x]);
    EXPECT_DOUBLE_EQ(p.num(kStrength, x, "AIR"), 4.0 + x);
    EXPECT_EQ(p.at(kStrength, x, "SLUMP").toString(), QString(" 1%1").arg(4 + x) + "0");
  }
  // 100 / 45 = 2.22, stored with one decimal.
  EXPECT_DOUBLE_EQ(p.num(kStrength, 0, "BW"), 2.2);
  // The worked example: level 2, W 175, W/B 50, S/A 45.
  const struct {
    const char* field;
    double m3, batch;
  } q[] = {{"단위수량", 175, 5.25},   {"시멘트", 350.00, 10.50},   {"플라이애시", 70.00, 2.10},
           {"잔골재1", 745.37, 22.36}, {"굵은골재1", 928.53, 27.86}, {"혼화제1", 2.8, 0.084}};
  for (const auto& c : q) {
    EXPECT_DOUBLE_EQ(p.num(kSpec, 2, c.field), c.m3) << c.field;
    EXPECT_DOUBLE_EQ(p.num(kSpec, 3, c.field), c.batch) << c.field;
  }
}

TEST_F(DesignTest, SpecifiedMixMakesItsMissingRowsAndTheStrengthRows) {
  for (int i = 0; i < 3; ++i) {
    // The rows are looked up anew in each pass, because a deleted row drops out and the next one
    // becomes the first.
    p.db.table(kStrength).go(p.db.rows(kStrength)[0]);
    p.db.table(kStrength).deleteRecord();
  }
  // One row of the six is there already, so the run has to add only the others.
  p.add(kSpec, no, {{"배치순서", 1.0}});
  Design(p.db, constant(0.5)).시방배합산출();
  EXPECT_EQ(p.db.rows(kSpec).size(), 6u);
  ASSERT_EQ(p.db.rows(kStrength).size(), 3u);
  for (int x = 0; x < 3; ++x) EXPECT_DOUBLE_EQ(p.num(kStrength, x, "배치순서"), x + 1);
}

TEST_F(DesignTest, GeneratedValuesKeepTheirRules) {
  setRow(kMix, 0, {{"공기량", 4.5}});
  // The outcome depends on the draws, so many seeds are tried and only rules that hold for each of
  // them are checked. Every fifth value or edge of a range is unlikely to show with a single seed.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Draws draws(seed);
    Design d(p.db, draws.source());
    Page4 in = d.s2계산();
    in.a[2] = 9.9;  // batch 3's box is not read
    // A slump of 0 asks for a generated one. Batch 2 gets a multiple of 5, stored as text 4 wide
    // with one decimal.
    in.sl = {150, 0, 180};
    in.w[2] = 180;
    const Page4 out = d.배치시험데이타입력(in);
    // Batch 3's air comes from the mix row's 4.5, whatever the box says.
    EXPECT_DOUBLE_EQ(out.a[2], 4.5);
    EXPECT_DOUBLE_EQ(p.num(kBatch, 2, "AIR"), 4.5);
    EXPECT_EQ(std::fmod(out.sl[1], 5.0), 0) << out.sl[1];
    EXPECT_EQ(p.at(kBatch, 1, "SLUMP").toString(), num::str(out.sl[1], 4, 1));
    const double wc = p.num(kBatch, 0, "WC비");
    EXPECT_EQ(p.num(kBatch, 2, "WC비"), wc);

    d.시방배합산출();
    const double a3 = p.num(kBatch, 2, "AIR"), sl3 = num::val(p.at(kBatch, 2, "SLUMP").toString());
    const double centre = p.num(kSpec, 2, "물시멘트비");
    EXPECT_EQ(centre, std::trunc(centre));
    // The centre is the whole part of the trial W/B shifted by at most 2 either way; the outer
    // levels then keep exactly 5 from the centre, not from the trial value.
    EXPECT_LE(std::abs(centre - std::trunc(wc)), 2);
    EXPECT_DOUBLE_EQ(p.num(kSpec, 0, "물시멘트비"), centre - 5);
    EXPECT_DOUBLE_EQ(p.num(kSpec, 4, "물시멘트비"), centre + 5);
    for (int x = 0; x < 3; ++x) {
      const double air = p.num(kSpec, 2 * x, "AIR"), sl = num::val(p.at(kSpec, 2 * x, "SLUMP").toString());
      // Air and slump of a level start from batch 3's and are only raised: air by less than 0.3,
      // slump by at most 3.
      EXPECT_GE(air, a3);
      EXPECT_LT(air, a3 + 0.3);
      EXPECT_GE(sl, sl3);
      // A three-digit slump has no room for its decimal in 4 characters: 182.6 reads 183.
      EXPECT_LE(sl, sl3 + 3);
    }
  }
}

TEST_F(DesignTest, GeneratedStrengthsAverageTheDrawnMean) {
  setRow(kFcr, 0, {{"토목A", "-13.8"}, {"토목B", 21.3}, {"변동폭", 3.0}});
  const double wb[] = {40, 45, 50};
  for (int i = 0; i < 3; ++i) setRow(kStrength, i, {{"WB", wb[i]}});
  // The strengths are generated around the formula of this row, and without a target strength
  // nothing is generated, so this step has to come first.
  Design(p.db, constant(0)).배합강도결정();  // the target strength
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Draws draws(seed);
    Design d(p.db, draws.source());
    d.강도생성();
    EXPECT_DOUBLE_EQ(p.num(kStrength, 0, "목표WB"), p.num(kFcr, 0, "최종물비"));
    // Per level: the mean's draw, the branch draw, the two spread draws.
    ASSERT_EQ(draws.seen.size(), 12u);
    for (int i = 0; i < 3; ++i) {
      // The mean is the formula value plus the spread times the level's first draw. For W/B 40:
      // -13.8 + 53.25 = 39.45, plus up to 3. Level i begins at draw 4i.
      const double m = -13.8 + 21.3 * 100 / wb[i] + 3.0 * draws.seen[size_t(4 * i)];
      const double s1 = p.num(kStrength, i, "강도1"), s2 = p.num(kStrength, i, "강도2"), s3 = p.num(kStrength, i, "강도3");
      // The second and third specimens balance the first, so the average gives back the drawn
      // mean, apart from the rounding of the stored values.
      EXPECT_NEAR((s1 + s2 + s3) / 3, m, 1e-5);
      EXPECT_LE(std::abs(s1 - m), 3.0);
      EXPECT_DOUBLE_EQ(p.num(kStrength, i, "평균"), num::round((s1 + s2 + s3) / 3, 1));
    }
  }
  // No target strength: only the chosen W/B is kept.
  p.parentSet({{"설계기준강도", 0.0}});
  setRow(kFcr, 0, {{"토목A", ""}, {"토목B", 0.0}, {"배합강도", 0.0}});
  // The 1.0 is a marker: it must survive, which shows that no strengths were written.
  setRow(kStrength, 0, {{"강도1", 1.0}});
  Design(p.db, constant(0.5)).강도생성();
  EXPECT_DOUBLE_EQ(p.num(kStrength, 0, "강도1"), 1.0);
  EXPECT_DOUBLE_EQ(p.num(kStrength, 0, "목표WB"), 0);
}

TEST_F(DesignTest, RegressionThroughTheThreeLevels) {
  strengths({40, 45, 50}, {38.1, 33.0, 28.9});
  setRow(kFcr, 0, {{"목표강도", 32.5}});
  Design d(p.db, constant(0));
  // A W/B of 0 yields no result at all rather than a fit with empty fields.
  EXPECT_FALSE(d.회기분석(0));
  const auto q = d.회기분석(45.5);
  ASSERT_TRUE(q);
  // The fit runs over 100 / W/B: 2.5 + 2.222 + 2.0 = 6.722.
  EXPECT_NEAR(q->sumX, 6.722, 5e-4);
  EXPECT_DOUBLE_EQ(q->sumY, 100.0);
  EXPECT_DOUBLE_EQ(q->a, -7.9);
  EXPECT_DOUBLE_EQ(q->b, 18.4);
  // The ratio comes from the rounded constants: (32.5 + 7.9) / 18.4 = 2.19565. With the unrounded
  // slope and intercept the last digits would differ. Its inverse, 45.54 %, is shown as 45.5.
  EXPECT_NEAR(q->bw, 2.19565, 5e-6);
  EXPECT_DOUBLE_EQ(q->wbOpt, 45.5);
  // Lines are parted by a carriage return alone, without a line feed.
  const QStringList lines = q->msg.split('\r');
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "Fcr =    -7.9 +  18.4  B/W");
  EXPECT_EQ(lines[1], "최적 W/B =     45.5%,  B/W = 2.196");
  EXPECT_EQ(lines[2] + lines[3], "");
  EXPECT_TRUE(lines[4].startsWith("Xi=6.722,  Yi =100.0,  Xi x Xi =")) << lines[4].toStdString();
  EXPECT_EQ(lines[5], "A =    -7.9, B=    18.4");
  // The nine readings stand level by level, three to each, so index 3 is the first specimen of the
  // second level.
  EXPECT_DOUBLE_EQ(q->strengths[3], 33.0);
  // graphwc: level 3 first, the target fourth.
  xb::WorkArea& g = p.db.graph();
  const double rr[] = {28.9, 33.0, 38.1, 32.5}, wc[] = {50, 45, 40, 45.5}, chk[] = {1, 1, 1, 0}, target[] = {0, 0, 0, 1};
  for (int i = 0; i < 4; ++i) {
    g.go(i + 1);
    EXPECT_DOUBLE_EQ(g.get("RR").toDouble(), rr[i]);
    EXPECT_DOUBLE_EQ(g.get("WC").toDouble(), wc[i]);
    EXPECT_DOUBLE_EQ(g.get("GR_CHK").toDouble(), chk[i]);
    EXPECT_DOUBLE_EQ(g.get("목표WC").toDouble(), target[i]);
  }
  // The loop left the area on its fourth row, so this is the target's C/W.
  EXPECT_DOUBLE_EQ(g.get("CW").toDouble(), 2.196);
  // The fit goes into the strength rows for the workbook.
  EXPECT_DOUBLE_EQ(p.num(kStrength, 0, "기울기A"), -7.9);
  EXPECT_DOUBLE_EQ(p.num(kStrength, 2, "기울기B"), 18.4);
  EXPECT_NEAR(p.num(kStrength, 2, "최종BW"), 2.19565, 1e-5);

  // Within 0.1 of the W/B the strengths were generated at: B/W to three decimals.
  setRow(kStrength, 0, {{"목표WB", 45.5}});
  const auto near = d.회기분석(45.5);
  // Here the fit's own solution is not used: 100 / 45.5 = 2.1978, rounded to 2.198 instead of the
  // 2.19565 above.
  EXPECT_DOUBLE_EQ(near->bw, 2.198);
  EXPECT_DOUBLE_EQ(near->wbOpt, 45.5);
}

TEST_F(DesignTest, RegressionOfPointsOnALineGivesItsConstants) {
  // 100 / 40 = 2.5 gives 10 + 50 = 60, 100 / 50 = 2 gives 50, and 100 / 62.5 = 1.6 gives 42.
  strengths({40, 50, 62.5}, {60, 50, 42});  // 10 + 20 x C/W
  setRow(kFcr, 0, {{"목표강도", 50.0}});
  const auto q = Design(p.db, constant(0)).회기분석(50);
  EXPECT_DOUBLE_EQ(q->a, 10);
  EXPECT_DOUBLE_EQ(q->b, 20);
  // Three levels at one W/B: no line, and nothing invalid.
  strengths({45, 45, 45}, {30, 31, 32});
  const auto flat = Design(p.db, constant(0)).회기분석(45);
  EXPECT_EQ(flat->a, 0);
  EXPECT_EQ(flat->bw, 0);
  EXPECT_FALSE(flat->msg.contains("nan"));
}

TEST_F(DesignTest, FinalMixFromTheChosenValues) {
  // The 9s stand in the second-material fields to prove that they are cleared, not merely left
  // alone.
  setRow(kStrength, 0, {{"최종WB", 45.0}, {"최종SA", 44.0}, {"W", 170.0}, {"S2", 9.0}, {"G2", 9.0}, {"A2", 9.0}});
  const FinalMix f = Design(p.db, constant(0)).최종재료량산출();
  // 170 / 0.45 = 377.8, taken as 378. The fly ash, 76, is part of that binder, which leaves 302 of
  // cement.
  EXPECT_DOUBLE_EQ(f.bd, 378);
  EXPECT_DOUBLE_EQ(f.f, 76);
  EXPECT_DOUBLE_EQ(f.c, 302);
  EXPECT_NEAR(f.va, 654.58, 5e-3);
  const struct {
    const char* field;
    double want;
  } stored[] = {{"S1", 748.84}, {"G1", 971}, {"A1", 2.42}, {"C1", 302}, {"C2", 76}, {"W", 170}, {"S2", 0}, {"G2", 0}, {"A2", 0}};
  for (const auto& s : stored) EXPECT_DOUBLE_EQ(p.num(kStrength, 0, s.field), s.want) << s.field;
  EXPECT_TRUE(answers.seen().isEmpty());
}

TEST_F(DesignTest, TypedStrengthsRefuseZeroAndRecomputeTheRest) {
  strengths({40, 45, 50}, {0, 0, 0});
  setRow(kFcr, 0, {{"목표강도", 32.5}});
  setRow(kStrength, 0, {{"최종WB", 45.0}, {"최종SA", 44.0}, {"W", 170.0}});
  Design d(p.db, constant(0));
  d.회기분석(45.5);
  // Three readings per level in level order, averaging 38.1, 33.0 and 28.9, the same means as in
  // the regression test, so the same line is expected.
  const std::array<double, 9> typed = {38, 38.1, 38.2, 33, 33, 33, 28.8, 28.9, 29};
  // The first argument is the value just typed. A 0 is refused with a message before anything is
  // stored, even though the nine values passed along are valid.
  EXPECT_FALSE(d.강도입력(0, typed, 45.5));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, "0 은 안됩니다!!");
  EXPECT_EQ(p.num(kStrength, 0, "강도1"), 0);  // nothing stored
  const auto q = d.강도입력(38, typed, 45.5);
  ASSERT_TRUE(q);
  EXPECT_DOUBLE_EQ(q->a, -7.9);
  EXPECT_DOUBLE_EQ(p.num(kStrength, 0, "평균"), 38.1);
  EXPECT_DOUBLE_EQ(p.num(kStrength, 0, "G1"), 971);  // the final mix followed
}

// The S/A water correction from batch 2 to 3 rounds its decimal value: the
// workbook's AA156 of S/A 53.9 -> 42.6 at 1.5 kg is -17.0, not -16.9.
TEST_F(DesignTest, TheBatchTwoToThreeCorrectionRoundsTheDecimalValue) {
  // The exact products are -16.95, -1.65 and 16.95. A half goes away from zero, so a swap of the
  // two batches changes only the sign.
  const struct {
    double sa2, sa3, t8;
  } cases[] = {
      {53.9, 42.6, -17.0},  // -16.949999999999996 in binary
      {44.2, 43.1, -1.7},   // -1.6500000000000021
      {42.6, 53.9, 17.0},
      {45.0, 45.0, 0},
  };
  setRow(kCor, 0, {{"잔골재율WA", 1.5}});
  for (const auto& c : cases) {
    setRow(kBatch, 1, {{"잔골재율", c.sa2}});
    setRow(kBatch, 2, {{"잔골재율", c.sa3}});
    Design d(p.db, constant(0));
    EXPECT_DOUBLE_EQ(d.s2계산().t8, c.t8) << c.sa2 << " -> " << c.sa3;
  }
}

TEST_F(DesignTest, BatchThreeFromTheFinalValues) {
  // WORK is a marker in a field this step does not compute; it has to come through unchanged.
  setRow(kBatch, 0, {{"WORK", 0.5}});
  setRow(kBatch, 1, {{"WC비", 45.0}, {"잔골재율", 44.0}});
  for (int i = 0; i < 3; ++i) setRow(kStrength, i, {{"최종WB", 50.0}});
  Design d(p.db, constant(0));
  const Page4 out = d.배치시험3_w_sa구하기(d.s2계산(), 46.0, 172.0);
  // SA3 = 46 - (50 - wc2 45) / 5 x 1 = 45; W3 = 172 - (46 - 45) x 1.5.
  EXPECT_DOUBLE_EQ(out.sa[2], 45);
  EXPECT_DOUBLE_EQ(out.w[2], 170.5);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 2, "단위수량"), 170.5);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 2, "잔골재율"), 45);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 0, "WORK"), 0.5);
  EXPECT_DOUBLE_EQ(p.num(kStrength, 0, "W"), p.num(kStrength, 0, "W"));
}

// A document whose every number is 0 runs the whole chain without a NaN or
// an infinity reaching a row.
TEST_F(DesignTest, ZeroDocumentCompletesEveryStepWithFiniteRows) {
  const QString zero = "2026122602";
  p.add("설계기준자료", zero);
  for (const QString& t : {kFcr, kMix, kCor}) p.add(t, zero);
  for (int i = 0; i < 3; ++i) {
    p.add(kBatch, zero);
    p.add(kStrength, zero);
  }
  // The new document has to become the current one before the Design runs, or the steps would work
  // on the planted one.
  p.db.goLast();
  Design d(p.db, constant(0.7));
  d.배합강도결정();
  d.보정량계산();
  d.배치시험3_w_sa구하기(d.s2계산(), 0, 0);
  d.시방배합산출();
  d.강도생성();
  d.회기분석(1);
  d.그래프재작성({1, 1, 1, 1, 1, 1, 1, 1, 1}, 1);
  엑셀(p.db);
  for (const QString& t : designChildren() + QStringList{designParent()}) {
    xb::WorkArea& wa = p.db.table(t);
    // Every live row of every table is looked at, the planted document's included.
    for (int rec : wa.liveRecnos())
      for (int f = 0; f < wa.fieldCount(); ++f) {
        const QVariant v = wa.valueAt(rec, f);
        if (v.typeId() == QMetaType::Double) { EXPECT_TRUE(std::isfinite(v.toDouble())) << t.toStdString() << " " << f; }
        // An asterisk is what a number too wide for its text field turns into.
        if (v.typeId() == QMetaType::QString) { EXPECT_FALSE(v.toString().contains('*')) << t.toStdString() << " " << f; }
      }
  }
}

TEST_F(DesignTest, ChartOfTheLevelsAndItsDatasheets) {
  strengths({40, 45, 50}, {38.1, 33.0, 28.9});
  setRow(kFcr, 0, {{"목표강도", 32.5}, {"최종물비", 45.5}});
  Design d(p.db, constant(0));
  d.회기분석(45.5);
  const chart::Chart c = 엑셀(p.db);
  // The fourth series column on is the target's path: from (45.5, 32.5) down to the axis at 15,
  // back up, and across to the left edge at 35.
  EXPECT_EQ(c.data,
            "\t40.00\t45.00\t50.00\t 45.5\t 45.5\t 45.5\t 35.0\r\n"
            "\t 38.1\t 33.0\t 28.9\t     \t     \t     \t     \r\n"
            "\t     \t     \t     \t32.5\t15.0\t32.5\t32.5\r\n");
  EXPECT_EQ(c.format.xMin, 35);
  // The axis limits leave 5 around the outer W/B values. For strength, 38 goes down to 35 and adds
  // 10, and 28 goes down to 25 and loses 10.
  EXPECT_EQ(c.format.xMax, 55);
  EXPECT_EQ(c.format.yMin, 15);
  EXPECT_EQ(c.format.yMax, 45);
  EXPECT_EQ(c.format.xMajor, 2);
  EXPECT_EQ(c.format.yMinor, 1);
  EXPECT_FALSE(c.format.legend);
  EXPECT_EQ(c.format.labelSeries, 1);
  EXPECT_EQ(c.type, chart::Type::ScatterTrend);
  xb::WorkArea& g = p.db.graph();
  g.go(1);
  EXPECT_EQ(chart::Chart::load(g.get("GEN1").toByteArray()).data, c.data);

  // After typed strengths: graphwc by W/B descending, rows 5 to 10 empty.
  const QString sheet = 그래프데이타작성(p.db);
  EXPECT_EQ(sheet,
            "\t2.000\t2.196\t2.222\t2.500\t\t\t\t\t\t\t\r\n"
            "\t 28.9\t\t 33.0\t 38.1\t\t\t\t\t\t\t\t\r\n"
            " 32.5\t 32.5\t 32.5\t\r\n"
            "\t\t\t\t\t\t\t\t\t\t\r\n"
            "\t\t 32.5\t\r\n\t\t 27.1\t\r\n\t\t 21.7\t\r\n\t\t 16.3\t\r\n\t\t 10.8\t\r\n\t\t  5.4\t\r\n\t\t  0.0\t\r\n"
            "  0.0\t");
  g.go(1);
  const chart::Chart kept = chart::Chart::load(g.get("GEN1").toByteArray());
  EXPECT_EQ(kept.data, sheet);
  EXPECT_EQ(kept.format.xMin, 35);  // the format stays
}

// The page clicks in their orders: page 2, 3, 4, 5, 6.
TEST_F(DesignTest, PageClicksRunTheChainOnTheDocument) {
  Draws draws(7);
  Design d(p.db, draws.source());
  setRow(kStrength, 0, {{"최종SA", 45.0}, {"W", 175.0}});  // "SA(%)" and "W" of page 6
  for (int i = 0; i < 3; ++i) setRow(kStrength, i, {{"최종WB", 51.0}});
  d.배합강도결정();
  d.wc계산();                       // page 2
  const Page3 p3 = d.보정량계산();  // page 3
  // Reads the two final values anew at each call, as a click on the page would.
  auto page4 = [&] {
    return d.배치시험3_w_sa구하기(d.s2계산(), p.num(kStrength, 0, "최종SA"), p.num(kStrength, 0, "W"));
  };
  page4();  // the first entry gives all three batches the W/B 46
  const Page4 p4 = page4();
  // Batch 3 from the final values: S/A 45 - (51 - 46) / 5 x 1, water 175 - (45 - 44) x 1.5.
  EXPECT_DOUBLE_EQ(p4.sa[2], 44);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 2, "잔골재율"), 44);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 2, "단위수량"), 173.5);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 2, "AIR"), 4.5);
  EXPECT_EQ(std::fmod(p.num(kBatch, 1, "단위수량"), 1.0), 0);  // batch 2's water whole kg
  d.시방배합산출();                                      // page 5
  d.wc계산();                                            // page 6
  const auto q = d.그래프표시(p.num(kFcr, 0, "최종물비"));
  엑셀(p.db);
  // Reading the page again must not move anything: batch 1's S/A and batch 2's water are compared
  // with the earlier values below.
  const Page4 again = d.s2계산();

  EXPECT_DOUBLE_EQ(p.num(kFcr, 0, "최종물비"), 46.00);
  EXPECT_DOUBLE_EQ(p.num(kMix, 0, "물결합재비"), 46.00);
  // FM 2.8 -> 3.0 by 0.1 x 0.5 = 1.0; W/B 50 -> 46 by 5 x 1 = -0.8: S/A 45.2.
  EXPECT_DOUBLE_EQ(p3.sa, 45.2);
  EXPECT_DOUBLE_EQ(p.num(kMix, 0, "잔골재울"), 45.2);
  EXPECT_DOUBLE_EQ(p.num(kBatch, 0, "잔골재율"), 45.2);
  EXPECT_DOUBLE_EQ(again.sa[0], 45.2);
  EXPECT_DOUBLE_EQ(again.w[1], p4.w[1]);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(p.num(kBatch, i, "WC비"), 46.00);
  EXPECT_GT(p.num(kBatch, 0, "시멘트"), 0);
  ASSERT_EQ(p.db.rows(kSpec).size(), 6u);
  EXPECT_NEAR(p.num(kSpec, 2, "물시멘트비"), 46, 2);
  ASSERT_EQ(p.db.rows(kStrength).size(), 3u);
  // The 51 entered at the start has given way to the document's final ratio.
  EXPECT_DOUBLE_EQ(p.num(kStrength, 0, "최종WB"), 46.00);
  ASSERT_TRUE(q);  // no strengths yet: a regression of zeros, stored as such
  xb::WorkArea& g = p.db.graph();
  g.go(4);
  EXPECT_DOUBLE_EQ(g.get("WC").toDouble(), 46.00);
  EXPECT_DOUBLE_EQ(g.get("RR").toDouble(), 32.5);
  g.go(1);
  EXPECT_FALSE(g.get("GEN1").toByteArray().isEmpty());
}

}  // namespace
}  // namespace basis
