/*
 * Checks the unit mass and particle shape recalculations against trials worked by hand. A test
 * fills a record, runs a recalculation on it with the shared water table, and compares the
 * returned figures and the columns written back into the row. Many expected values are exact
 * because intermediate results are rounded before the next step uses them, so a change in the
 * order of rounding shows here. The density load runs on cursors built in the test, with lambdas
 * that open the table and answer the pick list.
 */
#include "lab/aggregate/unitmass.h"

#include <gtest/gtest.h>

#include "lab/aggregate/record_fixture.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"

namespace aggregate {
namespace {

using testing::degrees;
using testing::Record;
// Reaches past 30, the highest temperature the clamp lets through, because a band needs a row
// above the reading.
const QList<WaterRow> kWater = degrees(4, 31);

// The worked trial: water mass 10.000 kg at 20 degrees, 16.000 kg of sample.
Record unitExample(double gibiju = 0) {
  // CWWT2 is left at 0, so the document has one trial. With the default GIBIJU of 0 the unit mass
  // passes its limit.
  return Record("GUNIT", {{"CWWT1", 12.0}, {"CWT1", 2.0}, {"WAT_ON1", 20.0}, {"GCSW1", 18.0}, {"HUBSU1", 1.00},
                          {"BIJU1", 2.60}, {"GIBIJU", gibiju}, {"GIHUB", 60.0}});
}

// Entry i of means is P(i+1), so means[9] is P10. The surface-dry figure follows from the rounded
// unit mass, 1.597 x 1.01 = 1.61297, and the solids from that, 1.613 / 2.60 = 62.04 percent.
TEST(UnitMass, OneTrialResultsAndMeanTexts) {
  Record r = unitExample();
  const UnitMassResult res = recalcUnitMass(r.doc, kWater);
  ASSERT_FALSE(res.twoTrials);
  const UnitMassTrial& t = res.trial[0];
  EXPECT_EQ(t.water, 10.0);
  EXPECT_EQ(t.factor, 0.0998);  // 0.09982 rounded before use
  EXPECT_EQ(t.unit, 1.597);     // 16 x 0.0998 = 1.5968
  EXPECT_EQ(t.ssd, 1.613);
  EXPECT_EQ(t.solids, 62.0);
  EXPECT_EQ(t.voids, 38.0);
  EXPECT_EQ(r["WUNIT1"], 0.9982);
  EXPECT_EQ(r["WMIL1"], 0.9982);
  EXPECT_EQ(r["GUNIT1"], 1.613);
  EXPECT_EQ(r["GUNIT2"], 0);
  EXPECT_EQ(r["WAT_ON2"], 20);  // clamped although no second trial
  EXPECT_EQ(res.means[9], "   1.6");  // P10, one decimal with one trial
  EXPECT_EQ(res.means[5], "    0.10");  // P6 8.2
  EXPECT_EQ(res.means[4], "  1.00");    // P5 6.2
  EXPECT_EQ(res.means[12], "62.0");
  EXPECT_FALSE(res.failSolids);

  vars::Registry g;
  for (const QString& p : unitMassPublics()) g.declare(p, 0);
  publishUnitMass(g, res, "합격", "불합격");
  EXPECT_EQ(g.number("F1"), 0.0998);
  EXPECT_EQ(g.text("P10"), "   1.6");
  EXPECT_EQ(g.number("v_G9"), 38.0);
  EXPECT_EQ(g.number("jjong"), 0);
}

// With one trial the surface-dry unit mass is judged at its three decimals,
// not at the one decimal its mean text shows.
TEST(UnitMass, OneTrialIsJudgedAtThreeDecimals) {
  struct Case {
    double gibiju;
    // 1.61 tells the two precisions apart: 1.613 reaches it, the shown 1.6 would not. A unit mass
    // equal to the limit passes.
    bool fails;
  } cases[] = {{1.61, false}, {1.613, false}, {1.614, true}, {1.6, false}};
  for (const Case& c : cases) {
    Record r = unitExample(c.gibiju);
    EXPECT_EQ(recalcUnitMass(r.doc, kWater).failUnit, c.fails) << c.gibiju;
  }
}

TEST(UnitMass, TwoTrialsMeansAndTheSecondTrialsWater) {
  Record r = unitExample(1.6);
  // The second trial has 12.1 - 2.1 = 10 of water and 17.9 - 2.1 = 15.8 of sample. Its temperature
  // of 3.0 lies below the clamp's range, and the kind carries 잔 in the middle, which is enough for
  // jjong.
  r.set({{"CWWT2", 12.1}, {"CWT2", 2.1}, {"WAT_ON2", 3.0}, {"GCSW2", 17.9}, {"HUBSU2", 1.2}, {"BIJU2", 2.62},
         {"AGG", QStringLiteral("부순잔골재")}});
  const UnitMassResult res = recalcUnitMass(r.doc, kWater);
  ASSERT_TRUE(res.twoTrials);
  EXPECT_EQ(r["WAT_ON2"], 20);
  EXPECT_EQ(r["WMIL2"], 0.9982);
  EXPECT_EQ(res.trial[1].unit, 1.577);  // 15.8 x 0.0998 = 1.57684
  EXPECT_EQ(r["GUNIT2"], res.trial[1].ssd);
  EXPECT_EQ(res.means[9], num::str((res.trial[0].ssd + res.trial[1].ssd) / 2, 6, 3));
  EXPECT_EQ(res.means[4], "0.99820");  // P5 7.5
  EXPECT_TRUE(res.jjong);
  EXPECT_EQ(res.failUnit, num::val(res.means[9]) < 1.6);

  // Without a second trial its water is neither looked up nor changed.
  Record one = unitExample();
  // Values unlike the table's 0.9982, so that an overwrite would show.
  one.set({{"WUNIT2", 0.5}, {"WMIL2", 0.4}, {"WAT_ON2", 25.0}});
  recalcUnitMass(one.doc, kWater);
  EXPECT_EQ(one["WUNIT2"], 0.5);
  EXPECT_EQ(one["WMIL2"], 0.4);
  // No band for trial 1: the stored water unit mass stands and the density follows it.
  Record hot = unitExample();
  // 30 passes the clamp, but the shorter table has no row above it. WMIL1 starts at 0.1 to show
  // that it is rewritten even when the lookup finds nothing.
  hot.set({{"WAT_ON1", 30.0}, {"WUNIT1", 0.9956}, {"WMIL1", 0.1}});
  recalcUnitMass(hot.doc, degrees(4, 30));
  EXPECT_EQ(hot["WUNIT1"], 0.9956);
  EXPECT_EQ(hot["WMIL1"], 0.9956);
}

TEST(UnitMass, ZeroWaterMassOrDensity) {
  // Container with water and empty container weigh the same, so the water mass is 0 and the factor
  // would divide by it. The zeros carry through to solids 0, hence voids 100 - 0.
  Record r("GUNIT", {{"CWWT1", 2.0}, {"CWT1", 2.0}, {"GCSW1", 18.0}, {"BIJU1", 2.6}});
  const UnitMassResult res = recalcUnitMass(r.doc, kWater);
  EXPECT_EQ(res.trial[0].factor, 0);
  EXPECT_EQ(res.trial[0].unit, 0);
  EXPECT_EQ(res.trial[0].solids, 0);
  EXPECT_EQ(res.trial[0].voids, 100);
  EXPECT_FALSE(reverseUnitMass(r.doc, kWater, 1));  // nothing to back-compute with
  EXPECT_EQ(r["GCSW1"], 18.0);
  Record noDensity = unitExample();
  noDensity.set({{"BIJU1", 0.0}});
  EXPECT_EQ(recalcUnitMass(noDensity.doc, kWater).trial[0].voids, 100);
}

TEST(UnitMass, ReverseEntryRewritesOnlyTheTypedTrialsSampleMass) {
  Record r = unitExample();
  r.set({{"CWWT2", 12.1}, {"CWT2", 2.1}, {"GCSW2", 17.9}, {"HUBSU2", 1.2}, {"BIJU2", 2.62}});
  recalcUnitMass(r.doc, kWater);
  const double gcsw2 = r["GCSW2"];
  r.set({{"GUNIT1", 1.650}});
  ASSERT_TRUE(reverseUnitMass(r.doc, kWater, 1));
  // Undoes the forward steps: 1.650 / 1.01 / 0.0998 = 16.369, plus the container's 2.0 gives
  // 18.369. Forward again, 16.369 x 0.0998 rounds to 1.634 and 1.634 x 1.01 to 1.650, so the typed
  // value survives the recalculation.
  EXPECT_EQ(r["GCSW1"], num::round(1.650 / 1.01 / 0.0998 + 2.0, 3));
  EXPECT_EQ(r["GCSW2"], gcsw2);
  recalcUnitMass(r.doc, kWater);
  EXPECT_EQ(r["GUNIT1"], 1.650);
  // TEXT4 of a one-trial document back-computes nothing.
  Record one = unitExample();
  one.set({{"GUNIT2", 1.7}});
  EXPECT_FALSE(reverseUnitMass(one.doc, kWater, 2));
  EXPECT_EQ(one["GCSW1"], 18.0);
  EXPECT_EQ(one["GCSW2"], 0);
}

// The test is on the very first character, so a leading space is enough to lead to AGG40.
TEST(UnitMass, DensitySourceByTheKindsFirstSyllable) {
  EXPECT_EQ(densitySource(QStringLiteral("잔골재")), "SAND");
  EXPECT_EQ(densitySource(QStringLiteral("부순모래")), "SAND");
  EXPECT_EQ(densitySource(QStringLiteral("굵은골재 25mm")), "AGG40");
  EXPECT_EQ(densitySource(QStringLiteral(" 잔골재")), "AGG40");  // bytes as stored
  EXPECT_EQ(densitySource(QString()), "AGG40");
}

TEST(UnitMass, DensityLoadCopiesAMatchOrAChoiceAndNothingElse) {
  auto sand = xb::Cursor::create("SAND", schema::table("SAND").fields);
  auto addDoc = [&](const char* docuno, double b1, double h1) {
    xb::Row row = sand->blankRow();
    row.values[sand->fieldIndex("DOCUNO")] = QString::fromLatin1(docuno);
    row.values[sand->fieldIndex("BIJUNG1")] = b1;
    row.values[sand->fieldIndex("BIJUNG2")] = b1 + 0.01;
    row.values[sand->fieldIndex("HUBSU1")] = h1;
    row.values[sand->fieldIndex("HUBSU2")] = h1 + 0.1;
    sand->load(row);
  };
  addDoc("2026122501", 2.60, 1.1);
  addDoc("2026122601", 2.63, 1.4);
  auto empty = xb::Cursor::create("SAND", schema::table("SAND").fields);
  struct Case {
    const char* ddocuno;
    bool emptyTable;
    // -1 marks a case in which the list must not open; 0 is a list closed without a choice.
    int choice;  // of the pick list
    DensityLoad::How how;
    double biju1, hubsu2;
  } cases[] = {
      {"2026122601", false, -1, DensityLoad::How::Matched, 2.63, 1.5},
      {"2026122799", false, 1, DensityLoad::How::Picked, 2.60, 1.2},
      {"2026122799", false, 0, DensityLoad::How::NotChosen, 9.99, 9.0},
      {"2026122601", true, -1, DensityLoad::How::Empty, 9.99, 9.0},
  };
  for (const Case& c : cases) {
    xb::Session s;
    // 9.99 and 9.0 occur in no density row, so finding them afterwards means nothing was copied.
    Record r("GUNIT", {{"AGG", QStringLiteral("잔골재")}, {"BIJU1", 9.99}, {"HUBSU2", 9.0}});
    bool asked = false;
    const DensityLoad out = loadDensity(
        s, [&](const QString& table) -> std::shared_ptr<xb::Store> {
          EXPECT_EQ(table, "SAND");
          return c.emptyTable ? empty : sand;
        },
        r.doc, QString::fromLatin1(c.ddocuno), [&](xb::WorkArea&) {
          asked = true;
          return c.choice;
        });
    EXPECT_EQ(out.how, c.how) << c.ddocuno;
    // The pick list opens only for a number without a match in a table that has rows; an empty
    // table ends the load before it.
    EXPECT_EQ(asked, c.choice >= 0);
    EXPECT_EQ(r["BIJU1"], c.biju1);
    EXPECT_EQ(r["HUBSU2"], c.hubsu2);
  }
}

TEST(ParticleShape, TheWorkedTrialAndTheMeans) {
  Record r("BUSUNIP", {{"CWWT1", 1.9974}, {"CWT1", 1.0}, {"W_ON1", 20.0}, {"GCSW1", 2.6491}, {"AA2", 2.60}});
  const ShapeResult res = recalcShape(r.doc, kWater);
  // 1.9974 - 1.0 is not exact in binary, so this unrounded difference is compared with a
  // tolerance. The factor, 0.9982 / 0.9974 = 1.00080, is rounded and compares exactly.
  EXPECT_DOUBLE_EQ(res.water[0], 0.9974);
  EXPECT_EQ(res.factor[0], 1.0008);
  EXPECT_EQ(num::str(res.factor[0], 7, 4), " 1.0008");
  EXPECT_EQ(res.unit[0], 1.650);
  EXPECT_EQ(num::str(res.unit[0], 6, 3), " 1.650");
  EXPECT_NEAR(res.solids[0], 63.461538, 1e-6);  // unrounded
  EXPECT_EQ(num::str(res.solids[0], 4, 1), "63.5");
  EXPECT_EQ(res.means[7], 1.650);  // no second trial: the first's values
  EXPECT_EQ(res.means[9], res.solids[0]);
  EXPECT_EQ(r["WUNIT1"], 0.9982);
  EXPECT_EQ(r["W_ON2"], 20);

  // A second trial: means of unit masses 1.650 and 1.661 show 1.656.
  r.set({{"CWWT2", 1.9974}, {"CWT2", 1.0}, {"W_ON2", 20.0}, {"GCSW2", 2.6597}, {"BB2", 2.61}});
  const ShapeResult two = recalcShape(r.doc, kWater);
  EXPECT_EQ(two.unit[1], 1.661);  // 1.6597 x 1.0008 = 1.66103
  // (1.650 + 1.661) / 2 = 1.6555 is kept unrounded in means and becomes 1.656 only as text.
  EXPECT_EQ(num::str(two.means[7], 6, 3), " 1.656");
  EXPECT_EQ(two.means[9], (two.solids[0] + two.solids[1]) / 2);
}

TEST(ParticleShape, WithoutASecondTrialItsWaterStaysAndZerosDivideNothing) {
  // CWWT2 is 0, so there is no second trial, yet CWT2 alone still makes a second water mass of 0 -
  // 0.5.
  Record r("BUSUNIP", {{"WUNIT2", 0.77}, {"W_ON2", 25.0}, {"CWT2", 0.5}});
  const ShapeResult res = recalcShape(r.doc, kWater);
  EXPECT_EQ(r["WUNIT2"], 0.77);
  EXPECT_EQ(r["WUNIT1"], 0.9982);  // blank temperature: 20
  EXPECT_EQ(res.factor[0], 0);
  EXPECT_EQ(res.solids[0], 0);
  EXPECT_EQ(res.water[1], -0.5);  // computed as the steps say
  EXPECT_EQ(res.means[2], -0.25);  // the first trial's 0 is averaged in
  EXPECT_EQ(res.solids[1], 0);  // no density
}

}  // namespace
}  // namespace aggregate
