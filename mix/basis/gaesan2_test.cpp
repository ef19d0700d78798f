/*
 * Runs the whole design-data step over a small series built in memory, with a recording sink in
 * place of a real one. Each test takes a fresh series and document, changes the one or two values
 * its case needs and checks the result, the messages and the rows added to the snapshot. Passes
 * that share a snapshot within a test see what the earlier ones left there.
 */
#include "mix/basis/gaesan2.h"

#include <gtest/gtest.h>

namespace basis {
namespace {

using mix::Band;
using mix::DesignRow;

DesignRow row(std::initializer_list<std::pair<const char*, double>> v) {
  DesignRow r;
  for (const auto& [k, x] : v) r.set(k, x);
  return r;
}

// A series in which a 25 mm mix of strength 18 up to 30 finds its row in every band. The two rows
// of a band differ in PSL and HJGS, which shows the row that was picked.
mix::DesignSnapshot series() {
  mix::DesignSnapshot s;
  s.series = "1";
  s.basics.ggjong = {25, 20, 0, 0};
  s.basics.ggbiju = {2.65, 2.6, 0, 0};
  s.basics.ssbiju = 2.6;
  s.basics.ssNpro = {100, 0, 0};
  s.basics.ccbij = {3.15, 0, 0, 0};
  s.basics.ssfm = 2.8;
  for (int b = 0; b < mix::kBandCount; ++b) {
    s.bands[b] << row({{"SIZE", 25}, {"IHGD", 18}, {"MHGD", 24}}) << row({{"SIZE", 25}, {"IHGD", 24}, {"MHGD", 30}});
  }
  auto& mx = s.rows(Band::MIXDATA);
  mx[0].set("PSL", 80), mx[1].set("PSL", 100);
  mx[0].set("PFM", 2.8), mx[1].set("PFM", 2.8);
  s.rows(Band::BDGS)[0].set("HJGS", 1.1);
  s.rows(Band::BDGS)[1].set("HJGS", 1.2);
  // Selects the building formula; TOM is left unset.
  s.rows(Band::DEWCIP)[0].set("GUN", 1);
  for (auto& r : s.rows(Band::DEWCIP)) r.set("AA", 0.34), r.set("BB", 0.61), r.set("CC", 32);
  // Not used by the building formula, but zeros here would set off the formula check and its
  // message.
  for (auto& r : s.rows(Band::TEWCIP)) r.set("AA", -20), r.set("BB", 25);
  for (auto& r : s.rows(Band::DEAIRON)) r.set("BB", 4.5);
  for (auto& r : s.rows(Band::TESLW2)) r.set("AA", 60), r.set("BB", 40);
  return s;
}

// The coefficient 0.28 differs from the 0.34 of the band rows, so a result shows which of the two
// was used.
Gaesan2Input doc(const QString& type) {
  Gaesan2Input in;
  in.mixes = {{"A", "25", 24, 150, 150, 30}, {"B", "25", 27, 150, 140, 40}};
  in.sno = "A";
  in.type = type;
  in.gisa = 45, in.giwa = 180, in.chwc = 50;
  in.coef = {0.61, 0.28, 0, 0};
  return in;
}

TEST(BasisGaesan2, UpperBoundFallsIntoTheNextBand) {
  auto s = series();
  mix::RecordingSink sink;
  const Gaesan2Result o = gaesan2(s, doc("25-  24-150"), sink);
  EXPECT_EQ(o.d.fck, 24);
  // The first row ends at 24 and would give 80.
  EXPECT_EQ(o.ppsl, 100);  // 24 is in [24, 30)
  EXPECT_EQ(o.hjs, 1.2);
  EXPECT_TRUE(o.messages.isEmpty()) << o.messages.join('|').toStdString();
  EXPECT_EQ(o.gu, "25 24**");  // a slump of 100 or more in two places
  EXPECT_EQ(o.formulaOption, 1);
  // 24 times the second row's factor of 1.2.
  EXPECT_DOUBLE_EQ(o.fcr.fcr, 28.8);
  EXPECT_DOUBLE_EQ(o.wcp, buildingWc(0.61, 0.28, 32, 28.8));
  EXPECT_EQ(o.gbiju, 2.65);
  EXPECT_GT(o.utw1, 0);
  EXPECT_EQ(o.wwater1, 150);
}

TEST(BasisGaesan2, MissingBandRowIsReportedAndCopied) {
  auto s = series();
  mix::RecordingSink sink;
  Gaesan2Input in = doc("20-  20-150");
  const Gaesan2Result o = gaesan2(s, in, sink);
  EXPECT_TRUE(o.messages.contains(QStringLiteral("[S/A,물]에서20mm골재-강도 20의 DATA입력를 확인 하싶시요 ")));
  EXPECT_TRUE(o.messages.contains(QStringLiteral("20mm골재-강도 20의 할증계수입력을 확인 하싶시요 ")));
  // The 18 to 24 row holds 1.1, but the factor does not come from the fallback.
  EXPECT_EQ(o.hjs, 0);     // read before the copy
  EXPECT_EQ(o.ppsl, 80);   // the band row of any size
  EXPECT_EQ(s.rows(Band::MIXDATA).size(), 3);
  EXPECT_EQ(s.rows(Band::MIXDATA).last()["SIZE"], 20);
  EXPECT_EQ(s.rows(Band::MIXDATA).last()["PSL"], 80);  // the first 25 mm row
  // the next pass finds the copy
  mix::RecordingSink again;
  EXPECT_EQ(gaesan2(s, in, again).hjs, 1.1);
  EXPECT_TRUE(again.lines.isEmpty());
  // a copy whose band does not hold fck is not found either
  auto t = series();
  // The 20 mm copy is made from the first 25 mm row and keeps its band of 18 to 24, which 24 is
  // outside of.
  Gaesan2Input high = doc("20-  24-150");
  gaesan2(t, high, sink);
  EXPECT_EQ(gaesan2(t, high, again).hjs, 0);
}

TEST(BasisGaesan2, FormulaCheckDefaults) {
  auto s = series();
  for (auto& r : s.rows(Band::DEWCIP)) r.set("GUN", 0), r.set("AA", 0), r.set("BB", 0), r.set("CC", 0);
  mix::RecordingSink sink;
  const Gaesan2Result o = gaesan2(s, doc("25-  24-150"), sink);
  EXPECT_TRUE(o.gunForced);
  EXPECT_EQ(s.rows(Band::DEWCIP)[0]["GUN"], 1);
  // No coefficient of the document replaces this one, so the default reaches the result.
  EXPECT_EQ(o.kkgd1, 320);
  EXPECT_TRUE(o.messages.contains(QStringLiteral("25mm골재-강도 24의 W/C비 공식을 확인 하싶시요 ")));
  // coefficients of the document replace the defaults of 분자 and 분모
  EXPECT_EQ(o.bbja, 0.61);
  // This is the check that tells the two sources apart: the default is 0.34, whereas 0.61 is both
  // the default and the document's value.
  EXPECT_EQ(o.bbmo, 0.28);
}

TEST(BasisGaesan2, CivilWinsAndNoCoarseAggregateEndsEarly) {
  auto s = series();
  // GUN is still 1 in the other table, so both formulas are selected.
  s.rows(Band::TEWCIP)[0].set("TOM", 1);
  Gaesan2Input in = doc("25-  24-150");
  in.coef = {0, 0, -20, 25};
  mix::RecordingSink sink;
  const Gaesan2Result o = gaesan2(s, in, sink);
  EXPECT_EQ(o.formulaOption, 2);
  EXPECT_DOUBLE_EQ(o.wcp, civilWc(-20, 25, o.fcr.fcr));
  EXPECT_EQ(o.twcp, o.wcp);

  // The band rows for 25 mm are still found; just the density is missing, so the pass runs up to
  // the coarse aggregate.
  s.basics.ggjong = {20, 0, 0, 0};
  const Gaesan2Result e = gaesan2(s, in, sink);
  EXPECT_TRUE(e.endedEarly);
  EXPECT_EQ(e.gbiju, 0);
  EXPECT_EQ(e.utw1, 0);
  EXPECT_EQ(e.wwater1, 0);
  EXPECT_TRUE(e.messages.last().startsWith(QStringLiteral("25mm에 대한 밀도이 없습니다.")));
}

TEST(BasisGaesan2, DesignationBuiltAndWalked) {
  auto s = series();
  mix::RecordingSink sink;
  // The blank designation is built from mix A, the document's own.
  EXPECT_EQ(gaesan2(s, doc(""), sink).type, "25-  24-150");
  Gaesan2Input in = doc("X5-  24-150");
  in.mixes = {{"A", "8", 24, 150, 0, 0}, {"B", "10", 24, 150, 0, 0}, {"C", "25", 27, 150, 0, 0}};
  const Gaesan2Result o = gaesan2(s, in, sink);
  EXPECT_EQ(o.type, "25-  27-150");  // never stops at size 10
  // The strength comes from mix C along with its size, not from the document's mix A.
  EXPECT_EQ(o.d.fck, 27);
  // A stored size of 10 is not below the limit, so no walk starts and the designation is kept.
  EXPECT_EQ(gaesan2(s, doc("10-  24-150"), sink).type, "10-  24-150");
  // missing densities take their defaults
  s.basics.ssbiju = 0;
  s.basics.ccbij[0] = 0;
  const Gaesan2Result dflt = gaesan2(s, doc("25-  24-150"), sink);
  EXPECT_EQ(dflt.ssbiju, 2.65);
  EXPECT_EQ(dflt.ccbij, 3.15);
}

}  // namespace
}  // namespace basis
