/*
 * Pins the correction to worked numbers, from the single forms up to the driver. The first tests
 * call general and pairwise directly on small mixes, so those inputs must already be free of
 * overlaps and moisture for absent aggregates. The water tests run both forms on the same mix to
 * hold their different rounding apart. The Driver tests go through pickMix and correct and look at
 * what is left in the document as well as at the result. Many expectations are whole report
 * strings, so spacing and decimals count as behaviour.
 */
#include "plant/fieldmix/correction.h"

#include <gtest/gtest.h>

namespace fieldmix {
namespace {

// Pairs of material index and quantity; every index not named stays 0, which the forms take as an
// absent material.
Mix mixOf(std::initializer_list<std::pair<int, double>> q) {
  Mix o{};
  for (const auto& [i, v] : q) o[i] = v;
  return o;
}

// A multiplier of 1 adds no dilution water, so these runs show the aggregates and surface water
// alone.
std::array<double, 10> ones() {
  std::array<double, 10> m;
  m.fill(1);
  return m;
}

// G1 1000, S1 800, 4 % of S1 retained, 6 % of G1 passing.
struct OnePair : ::testing::Test {
  // With these overlaps the field G1 keeps 94 % in its own class and S1 keeps 96 %, giving 94 G +
  // 4 S = 100000 and 6 G + 96 S = 80000.
  Mix o = mixOf({{1, 1000}, {5, 800}, {11, 160}});
  Overlaps ov;
  std::array<double, 4> pg{};
  std::array<double, 3> ps{};
  std::array<double, 10> m = ones();
  void SetUp() override {
    ov.retained[0][0] = 4;
    ov.passing[0][0] = 6;
  }
};

TEST_F(OnePair, GeneralSolvesTheSizeBalance) {
  const Result r = general(o, ov, pg, ps, 1, m);
  ASSERT_TRUE(r.ok);
  // Put back into the balance: 0.94 x 1031.1 + 0.04 x 768.9 = 999.99 for the gravel, and 0.06 x
  // 1031.1 + 0.96 x 768.9 = 800.01 for the sand.
  EXPECT_DOUBLE_EQ(r.sano[1], 1031.1);
  EXPECT_DOUBLE_EQ(r.sano[5], 768.9);
  EXPECT_DOUBLE_EQ(r.gbo[0][0], 1031);
  EXPECT_DOUBLE_EQ(r.sbo[0][0], 769);
  EXPECT_EQ(r.gr, 1);
  // No moisture: the field mix is the corrected mix in whole kilograms.
  EXPECT_DOUBLE_EQ(r.h1[1], 1031);
  EXPECT_DOUBLE_EQ(r.h1[5], 769);
  // The texts print 768.9 as 769, although sano keeps the tenth.
  EXPECT_EQ(r.gol31, " S1 =   769 Kg/㎥ ,   S2 =     0 Kg/㎥ ,   S3 =     0 Kg/㎥ ");
  EXPECT_EQ(r.sChk1[0], " S1검산:    769-(   769x 4.0% +   769x 0.0% +   769x 0.0% +   769x 0.0% )/100]");
  EXPECT_EQ(r.sChk2[0], " + (  1031x 6.0% +      0x 0.0% +      0x 0.0%+      0x 0.0% )/100   =     800 Kg/㎥");
  EXPECT_EQ(r.gChk1[0], " G1 검산:  1031-(  1031x 6.0% +  1031x 0.0% +  1031x 0.0% )/100 ");
  EXPECT_EQ(r.gChk2[0], "              + (   769x 4.0% +     0x 0.0%+     0x 0.0%)/100=1000.0 Kg/㎥");
  EXPECT_EQ(r.sFomBj[0][0], "100 x  800 -  6.0 x ( 800 + 1000)");
  EXPECT_EQ(r.gFomBj[0][0], "100 x 1000 -  4.0 x ( 800 + 1000)");
  EXPECT_EQ(r.fomBm[0][0], "100 - ( 4.0 +  6.0)");
  // Only G1: the single-gravel texts are formed.
  EXPECT_EQ(r.sNum[0], "100x 800- 6.0x ( 800+1000x1.00)");
  EXPECT_EQ(r.sDen[0], "100 - ( 4.0+ 6.0)");
  // S1 is the only sand, so its share is 1.00 and the other two are 0.00.
  EXPECT_EQ(r.gDen, "100- {( 4.0x1.00)+( 0.0x0.00)+( 0.0x0.00)}");
}

// With a single gravel and a single sand there is only one pair to correct, so the isolated
// balance and the full one agree up to rounding.
TEST_F(OnePair, PairwiseGivesTheSameInWholeKilograms) {
  const Result r = pairwise(o, ov, pg, ps, 1, m);
  ASSERT_TRUE(r.ok);
  EXPECT_DOUBLE_EQ(r.sujungG[0], 1031);
  EXPECT_DOUBLE_EQ(r.sujungS[0], 769);
  EXPECT_EQ(r.gr, 0);
}

TEST(Pairwise, TwoGravelsIntoOneSand) {
  Mix o = mixOf({{1, 600}, {2, 400}, {5, 800}});
  Overlaps ov;
  ov.passing[0][0] = 5;
  ov.passing[0][1] = 2;
  auto m = ones();
  const Result r = pairwise(o, ov, {}, {}, 1, m);
  // (80000 - 5 x 1400) / 95 = 768.42, and for G2 (80000 - 2 x 1200) / 98 = 791.84.
  EXPECT_DOUBLE_EQ(r.sbo[0][0], 768);
  EXPECT_DOUBLE_EQ(r.sbo[1][0], 792);
  // The sand gives up 32 to the first pair and 8 to the second: 800 - 40. The gravels gain 32 and
  // 8, so the total stays 1800.
  EXPECT_DOUBLE_EQ(r.sujungS[0], 760);
  EXPECT_DOUBLE_EQ(r.sujungG[0], 632);
  EXPECT_DOUBLE_EQ(r.sujungG[1], 408);
}

TEST(Pairwise, EachPairRoundsTheSand) {
  Mix o = mixOf({{1, 1000}, {5, 800.4}});
  auto m = ones();
  const Result r = pairwise(o, {}, {}, {}, 1, m);
  // Each of the four gravel pairs rounds 800.4 to 800, three of them with absent gravels: 800.4 -
  // 4 x 0.4 = 798.8.
  EXPECT_DOUBLE_EQ(r.sujungS[0], 799);
}

TEST(Pairwise, WetBasisSandText) {
  // Sand 760 after overlaps: S1 = 760 with nothing passing or retained.
  Mix o = mixOf({{1, 1000}, {5, 760}});
  auto m = ones();
  const Result r = pairwise(o, {}, {}, {4, 0, 0}, 2, m);
  // 760 / 0.96 = 791.67; the dry basis would give 790.
  EXPECT_DOUBLE_EQ(r.pSujungS[0], 792);
  EXPECT_DOUBLE_EQ(r.h1[5], 792);
  // This form prints the sand with one decimal on the wet basis; the general form's text for the
  // same mass has none.
  EXPECT_EQ(r.sFomPy[0], "S1= 760.0 / ( 1 -  4.0%/100 )");
  EXPECT_EQ(r.sFomPy[1], "S2=   0.0 / ( 1 -  0.0%/100 )");
  // H2_WB of the gravels on the wet basis, unrounded.
  EXPECT_DOUBLE_EQ(r.h2wb[1], 0);
}

TEST(Correction, GeneralWetBasisAndOtherBases) {
  Mix o = mixOf({{1, 1000}, {5, 760}});
  auto m = ones();
  const Result wet = general(o, {}, {}, {4, 0, 0}, 2, m);
  EXPECT_DOUBLE_EQ(wet.h1[5], 792);
  EXPECT_EQ(wet.sFomPy[0], "S1:   760 / ( 1 -  4.0%/100 )");
  // h2wb holds the unrounded 31.67, not the 32 that follows from the whole-kilogram mass 792.
  EXPECT_NEAR(wet.h2wb[5], 760 / 0.96 - 760, 1e-9);
  // A basis never chosen is the wet basis.
  const Result none = general(o, {}, {}, {4, 0, 0}, 0, m);
  EXPECT_DOUBLE_EQ(none.h1[5], 792);
  const Result dry = general(o, {}, {}, {4, 0, 0}, 1, m);
  EXPECT_DOUBLE_EQ(dry.h1[5], 790);  // 760 x 1.04
  EXPECT_EQ(dry.sFomPy[0], "S1:   760 x (  4.0% + 100 ) / 100 ");
}

// One mix with the waters expected from each form, so a row shows where their rounding parts.
struct WaterCase {
  const char* what;
  double a1, a2;
  double sandMoisture;  // on S1 = 1000 surface-dry, so SW1 = 10 x p
  double adm, mult;     // admixture 1
  double generalW1, generalW2, pairwiseW1, pairwiseW2;
};

class WaterSplit : public ::testing::TestWithParam<WaterCase> {};

TEST_P(WaterSplit, SplitOfEachForm) {
  const WaterCase& c = GetParam();
  Mix o = mixOf({{1, 1000}, {5, 1000}, {11, c.a1}, {12, c.a2}, {13, c.adm}});
  // The nine multipliers not set here are 0 on purpose and must act as 1.
  std::array<double, 10> m{};
  m[0] = c.mult;
  std::array<double, 3> ps{c.sandMoisture, 0, 0};
  // Each run gets its own copy because the forms write the replaced multipliers back into the
  // array.
  auto mg = m, mp = m;
  const Result g = general(o, {}, {}, ps, 1, mg);
  const Result p = pairwise(o, {}, {}, ps, 1, mp);
  EXPECT_DOUBLE_EQ(g.h1[11], c.generalW1) << c.what;
  EXPECT_DOUBLE_EQ(g.h1[12], c.generalW2) << c.what;
  EXPECT_DOUBLE_EQ(p.h1[11], c.pairwiseW1) << c.what;
  EXPECT_DOUBLE_EQ(p.h1[12], c.pairwiseW2) << c.what;
  // The waters are stored twice, in h1 and in sano, and both must agree.
  EXPECT_DOUBLE_EQ(g.sano[8], c.generalW1);
  EXPECT_DOUBLE_EQ(p.sano[9], c.pairwiseW2);
}

// In "both waters" 180 - 20 - 2 leaves 158. The general form takes the share 0.8, so 126.4 becomes
// 126 and 32 remains; the pairwise form takes 0.833, so 131.67 becomes 132 and 26 remains. "no
// water" has a dilution of 2 and still expects 0, not -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterSplit,
    ::testing::Values(
        // 2.537 % of 1000 = 25.37, SW1 25.4.
        WaterCase{"only W1", 160, 0, 2.537, 0, 1, 134.6, 0, 135, 0},
        // SW1 20, D = 4 x (1.5 - 1) = 2.
        WaterCase{"both waters", 150, 30, 2, 4, 1.5, 126, 32, 132, 26},
        WaterCase{"only W2", 0, 100, 2, 0, 1, 0, 80, 0, 80},
        WaterCase{"no water", 0, 0, 2, 4, 1.5, 0, 0, 0, 0},
        // 3.00 x 1.5 adds 1.5, rounded once into D = 2.
        WaterCase{"dilution rounded once", 160, 0, 0, 3, 1.5, 158, 0, 158, 0}));

TEST(Water, DilutionOverAllTenAndTextsOverTheFirstFour) {
  // Six admixtures, each 1.0 kg at 1.5: D = 3, the texts list AD1, AD3, AD4, AD6.
  Mix o = mixOf({{1, 1000}, {5, 800}, {11, 160}, {13, 1}, {15, 1}, {16, 1}, {18, 1}, {21, 1}, {22, 1}});
  // Filled before use, as the array starts without values; the next line then sets the one
  // multiplier under test.
  std::array<double, 10> m;
  m.fill(1.5);
  m[3] = 0;  // hmult3: stored as 1, AD4 adds nothing
  const Result r = general(o, {}, {}, {}, 1, m);
  EXPECT_DOUBLE_EQ(m[3], 1);
  EXPECT_DOUBLE_EQ(r.h1[11], 160 - 3);  // 5 x 0.5 = 2.5 -> 3
  // The last two admixtures are missing from the texts, yet their 0.5 each is part of the 3
  // subtracted above.
  EXPECT_EQ(r.note1, "※ 물량에서 혼화제 희석물량 뺌: 희석물량=160.0-[ ( 1.00x(1.5-1))+( 1.00x(1.5-1))");
  // The third slot is AD4 and prints 1.0, which shows that the zero was replaced before the text
  // was built. The result has no decimal because 157.0 does not fit in four characters.
  EXPECT_EQ(r.imNote2, "+( 1.00x(1.0-1))+( 1.00x(1.5-1))]=  157");
  EXPECT_EQ(r.note2, "※ W1,W2값은160.0/160.0x100% 비율로 각각 계산 함");
  EXPECT_EQ(r.w1Fom1, "W1=160.0 -( 800x 0.0 %    0x 0.0 %    0x 0.0 % 1000x 0.0 %    0x 0.0 %)");
  EXPECT_EQ(r.w2Fom1, "W2=  0.0");
}

TEST(Water, FormulaTextsOfBothForms) {
  Mix o = mixOf({{1, 1000}, {5, 1000}, {11, 150}, {12, 30}, {13, 4}});
  std::array<double, 10> m = ones();
  m[0] = 1.5;
  std::array<double, 3> ps{2, 0, 0};
  auto mg = m, mp = m;
  const Result g = general(o, {}, {}, ps, 1, mg);
  EXPECT_EQ(g.w1Fom1, "W1=(180.0-(1000x 2.0 %+   0x 0.0 %+   0x 0.0 % 1000x 0.0 %+   0x 0.0 %))x150.0/ 180.0");
  // 158.0 is the total 180 less 20 surface water and 2 dilution water, and 126.0 is the W1 just
  // computed.
  EXPECT_EQ(g.w2Fom1, "W2=158.0-126.0");
  EXPECT_EQ(g.note1, "※ 물량에서 혼화제 희석물량 뺌: 희석물량=160.0-[ ( 4.00x(1.5-1))+( 0.00x(0.0-1))");
  const Result p = pairwise(o, {}, {}, ps, 1, mp);
  // The pairwise text lists added water in kilograms, sands first: S1 gives 1020 - 1000 = 20.0.
  // The general text above lists mass and moisture instead.
  EXPECT_EQ(p.w1Fom1, "W1=(180.0-(20.0+ 0.0+ 0.0+ 0.0+ 0.0+ 0.0+ 0.0)- 2.0)x  150/   180");
  EXPECT_EQ(p.w2Fom1, "W2=   158-132.0");
  EXPECT_EQ(p.note1, "※ 물량에서 혼화제 희석물량 뺌: 희석물량=  160-[ ( 4.00x(1.5-1))+( 0.00x(0.0-1))");
  EXPECT_EQ(p.note2, "※ W1,W2값은  150/  180x100% 비율로 각각 계산 함");
  EXPECT_TRUE(p.w1Fom2.isEmpty());
}

TEST(Water, WetBasisReducesBySurfaceWaterOfWetMasses) {
  // S1 1000 at 4 % wet: 1042 wet, SW2 = 42; SW1 = 40 still shows in IM text.
  Mix o = mixOf({{1, 1000}, {5, 1000}, {11, 160}});
  auto m = ones();
  const Result g = general(o, {}, {}, {4, 0, 0}, 2, m);
  // 160 - 42 = 118; taking the surface water from the moisture alone would give 120.
  EXPECT_DOUBLE_EQ(g.h1[11], 118);
  EXPECT_TRUE(g.imNote2.endsWith("]=  120"));
}

// The row of series 2 comes first in the list, so a fallback that ignored the series would return
// 0 instead of 1.
TEST(Driver, PicksTheMixOfTheSeries) {
  QList<MixRow> rows;
  rows.append({"2", 5, 0, 0, {}});
  rows.append({"1", 7, 0, 0, {}});
  rows.append({"1", 9, 0, 0, {}});
  rows.append({"1", 9, 0, 0, {}});
  EXPECT_EQ(pickMix(rows, " 1", 9), 2);   // the first of two equal codes
  EXPECT_EQ(pickMix(rows, "01", 9), 2);   // same numeric series
  EXPECT_EQ(pickMix(rows, "1", 42), 1);   // unknown code: the series' first
  EXPECT_EQ(pickMix(rows, "3", 9), -1);
}

TEST(Driver, RepairsTheSeriesAndClearsAbsentAggregates) {
  MixRow row{"1", 3, 45.5, 48.2, mixOf({{1, 900}, {5, 500}, {6, 300}, {8, 300}, {11, 160}, {13, 3}, {22, 2}})};
  row.o[23] = 20;
  Document d;
  d.msx = "";
  // Differs from the row's code 3 to show that correct neither checks the mix code against the row
  // nor rewrites it.
  d.sno = 42;
  // Every overlap is set, so each one that reads 0 afterwards was cleared for an absent aggregate.
  for (int q = 0; q < 4; ++q)
    for (int k = 0; k < 3; ++k) d.ov.retained[q][k] = d.ov.passing[k][q] = 1;
  d.ps = {2, 3, 4};
  d.pg = {1, 1, 1, 1};
  d.hon = 1;
  d.utw = 999;
  Result r = correct(d, &row, 1, false);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(d.msx, "1");
  EXPECT_DOUBLE_EQ(d.sno, 42);
  EXPECT_DOUBLE_EQ(d.ps[2], 0);
  for (int q = 0; q < 4; ++q) {
    EXPECT_DOUBLE_EQ(d.ov.retained[q][2], 0);
    EXPECT_DOUBLE_EQ(d.ov.passing[2][q], 0);
  }
  EXPECT_DOUBLE_EQ(d.ov.retained[0][0], 1);  // G1 and S1 present
  EXPECT_DOUBLE_EQ(d.ov.retained[1][0], 0);  // G2 absent
  EXPECT_DOUBLE_EQ(d.pg[1], 0);
  EXPECT_DOUBLE_EQ(d.pg[0], 1);
  EXPECT_DOUBLE_EQ(d.wc, 45.5);
  EXPECT_DOUBLE_EQ(d.sa, 48.2);
  // Unit mass without admixtures, not the row's utw.
  EXPECT_DOUBLE_EQ(d.utw, 900 + 500 + 300 + 300 + 160 + 20);
  EXPECT_DOUBLE_EQ(r.utw, d.utw);
  EXPECT_DOUBLE_EQ(r.o[22], 2);  // adm9
  EXPECT_EQ(r.special, 0);
  // The document started with all ten multipliers at 0, so this shows the replaced values reach
  // it.
  for (double mlt : d.mult) EXPECT_DOUBLE_EQ(mlt, 1);
  EXPECT_TRUE(r.message.isEmpty());
}

TEST(Driver, FormThreeIsFormOne) {
  MixRow row{"1", 3, 0, 0, mixOf({{1, 1000}, {5, 800}, {11, 160}})};
  Document d;
  d.ov.retained[0][0] = 4;
  d.ov.passing[0][0] = 6;
  d.ps = {3, 0, 0};
  // Copied before the first run, because correct writes into the document it is given and the
  // second run must start from the same input.
  Document d3 = d;
  const Result r1 = correct(d, &row, 1, false);
  const Result r3 = correct(d3, &row, 3, false);
  EXPECT_EQ(r1.h1, r3.h1);
  EXPECT_EQ(r1.gol32, r3.gol32);
  EXPECT_EQ(r1.w1Fom1, r3.w1Fom1);
  Document d2 = d;
  EXPECT_EQ(correct(d2, &row, 2, false).special, 1);
}

TEST(Driver, NoOverlapKeepsTheTypedValues) {
  MixRow row{"1", 3, 0, 0, mixOf({{1, 1000}, {5, 800}, {11, 160}})};
  Document d;
  d.ov.retained[0][0] = 4;
  d.ov.passing[0][0] = 6;
  d.ps = {0, 5, 0};  // S2 absent: ignored for this run only
  const Result r = correct(d, &row, 1, true);
  // The typed overlaps of 4 and 6 would give 1031.1; the plain 1000 shows they were not used.
  EXPECT_DOUBLE_EQ(r.sano[1], 1000);
  EXPECT_DOUBLE_EQ(r.sano[5], 800);
  EXPECT_DOUBLE_EQ(r.h1[11], 160);
  EXPECT_DOUBLE_EQ(d.ps[1], 5);
  EXPECT_DOUBLE_EQ(d.ov.retained[0][0], 4);
}

TEST(Driver, MixWithoutGravel) {
  MixRow row{"1", 3, 0, 0, mixOf({{5, 800}, {8, 500}, {11, 200}})};
  Document d;
  const Result r = correct(d, &row, 1, false);
  // The message is only a notice: the run goes on, ok stays true and the sand keeps its 800.
  EXPECT_EQ(r.message, "골재량이 없읍니다");
  EXPECT_TRUE(r.ok);
  EXPECT_DOUBLE_EQ(r.h1[5], 800);
  // No row at all: everything 0, no division.
  Document e;
  const Result z = correct(e, nullptr, 2, false);
  EXPECT_EQ(z.message, "골재량이 없읍니다");
  EXPECT_DOUBLE_EQ(z.h1[11], 0);
}

TEST(Driver, ZeroPivotIsRefusedAndNothingWritten) {
  // All of G1 passes into S1: its class keeps nothing.
  MixRow row{"1", 3, 1, 1, mixOf({{1, 1000}, {5, 800}, {11, 160}})};
  Document d;
  // Leaves 100 - 100 = 0 on the diagonal of G1, the first pivot tried.
  d.ov.passing[0][0] = 100;
  d.msx = "";
  const Result r = correct(d, &row, 1, false);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  // The series was repaired to "1" only in the working copy, so the caller still sees its own
  // blank text.
  EXPECT_EQ(d.msx, "");
  EXPECT_DOUBLE_EQ(d.wc, 0);
  // The pairwise form has no pivot; its zero divisor counts as 0.
  Document p;
  // 60 and 40 add up to 100, which makes the divisor of this pair 0.
  p.ov.passing[0][0] = 60;
  p.ov.retained[0][0] = 40;
  const Result q = correct(p, &row, 2, false);
  EXPECT_TRUE(q.ok);
  EXPECT_DOUBLE_EQ(q.sbo[0][0], 0);
}

}  // namespace
}  // namespace fieldmix
