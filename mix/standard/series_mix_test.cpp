#include "mix/standard/series_mix.h"

#include <gtest/gtest.h>

namespace standard {
namespace {

// The worked design data of the thirty-litre tests, MUL 1 and SSJ 0.5.
SpecBasics basics() {
  SpecBasics b;
  TrialBasics& t = b.trial;
  t.wc = {0.61, 0.34, 0, 32};
  t.sfm = 2.8, t.mul = 1, t.vv = 4.5, t.vv1 = 4.5, t.sm1 = 8, t.air1 = -0.5, t.air = 3, t.ss = 1.2, t.jan = 1.5;
  t.av = {4.5, 4.5, 4.5};
  t.cbij = 3.15, t.hsy = 2.2, t.sbij = 2.6;
  t.gbij = {2.6, 2.65, 2.65};
  b.dosage[0] = 0.8;
  b.multiplier[0] = 1;
  b.sandShare = {60, 40, 0};
  b.csy = 30;
  return b;
}

// F 24 in every size; `sd` the deviations of 20, 25, 40 mm (0 gives W/C 56.0).
SeriesTables tables(std::array<double, 3> sd = {0, 0, 0}) {
  SeriesTables t;
  t.gsa = {{"20", 24, 8, 45}, {"25", 24, 8, 44}, {"40", 24, 8, 42}};
  t.gw = {{"20", 24, 8, 175}, {"25", 24, 8, 170}, {"40", 24, 8, 165}};
  t.hgesu = {{20, 0, 50, 1, sd[0]}, {25, 0, 50, 1, sd[1]}, {40, 0, 50, 1, sd[2]}};
  t.fly = {{20, 0, 50, 20, 0}, {25, 0, 50, 20, 0}, {40, 0, 50, 20, 0}};
  return t;
}

// Trials that change nothing: the design air and the base slump.
TrialCells neutral() {
  TrialCells c;
  for (auto& trial : c)
    for (TrialCell& cell : trial) cell = {4.5, 8, 0};
  return c;
}

Entries entries() {
  Entries e;
  e.ssj = 0.5, e.wb = 50, e.rUp = 1.5, e.rDown = 1;
  return e;
}

TEST(StandardSpecified, SlumpAndWcTablesOfThe25mmMix) {
  const SeriesResult r = computeSeries(basics(), tables(), neutral(), entries(), SpecArrays());
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.ks[1], 44);
  EXPECT_EQ(r.kc[1], 170);
  EXPECT_DOUBLE_EQ(r.wref, 56);
  struct Row {
    int k;
    double w, sa, water;
  };
  for (const Row& x : {Row{1, 170, 44, 170}, Row{2, 178, 46, 181}, Row{3, 184, 48, 190}, Row{4, 190, 49, 198}}) {
    EXPECT_DOUBLE_EQ(r.arrays.BSL.num(x.k, 1), x.w) << x.k;
    EXPECT_DOUBLE_EQ(r.arrays.BSL.num(x.k, 5), x.sa) << x.k;
    EXPECT_DOUBLE_EQ(r.arrays.BSL.num(x.k, 6), x.water) << x.k;
  }
  // W/C_25 - 15 .. + 10; the break point S/A 43, W 169 (168.5 rounded up).
  const double wc[] = {41, 46, 51, 56, 61, 66}, sa[] = {41, 42, 43, 44, 45, 46}, w[] = {171, 170, 169, 171, 172, 174};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_DOUBLE_EQ(r.arrays.BAI.num(1, k), wc[k - 1]) << k;
    EXPECT_DOUBLE_EQ(r.arrays.BAI.num(2, k), sa[k - 1]) << k;
    EXPECT_DOUBLE_EQ(r.arrays.BAI.num(3, k), w[k - 1]) << k;
  }
  EXPECT_DOUBLE_EQ(r.arrays.WWB.num(2), 1.5);
}

TEST(StandardSpecified, WcSeriesCentreAgainstThe40mmReference) {
  // Equal base W/C: the centre point is each size's adjusted S/A.
  const SeriesResult same = computeSeries(basics(), tables(), neutral(), entries(), SpecArrays());
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(same.arrays.WCB.num(i + 1, 2), 56) << i;
    EXPECT_DOUBLE_EQ(same.arrays.SAB.num(i + 1, 2), same.ks[i]) << i;
  }
  // s 3.5 at 20 and 25 mm: W/C 46.7 there, 56.0 at 40 mm; the centre S/A of
  // 20 and 25 mm moves by (46.7 - 56) / 5 x MUL = -1.86.
  const SeriesResult diff = computeSeries(basics(), tables({3.5, 3.5, 0}), neutral(), entries(), SpecArrays());
  EXPECT_DOUBLE_EQ(diff.wref, 56);
  EXPECT_DOUBLE_EQ(diff.arrays.WCB.num(1, 1), 56.7);
  EXPECT_DOUBLE_EQ(diff.arrays.WCB.num(1, 4), 26.7);
  for (int i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(diff.arrays.SAB.num(i + 1, 2), diff.ks[i] - 2) << i;
  EXPECT_DOUBLE_EQ(diff.arrays.SAB.num(3, 2), diff.ks[2]);
  // The W/C-wise table spans the 25 mm W/C, not the reference.
  EXPECT_DOUBLE_EQ(diff.arrays.BAI.num(1, 1), 31.7);
  EXPECT_DOUBLE_EQ(diff.arrays.BAI.num(1, 6), 56.7);
}

TEST(StandardSpecified, TrialsLeftAtZeroStillCorrect) {
  const SeriesResult r = computeSeries(basics(), tables(), TrialCells{}, entries(), SpecArrays());
  // Each of the three trials: air 0 against 4.5 adds R1(2.25) to the S/A.
  EXPECT_EQ(r.ks[1], 44 + 2 + 2 + 2);
  // and the water its slump (8 cm) and air terms: 170 -> 212 -> 264 -> 328.
  EXPECT_EQ(r.kc[1], 328);
}

TEST(StandardSpecified, StrengthLines) {
  const std::array<double, 4> cw{1.515, 1.786, 2.174, 2.778};
  struct Case {
    std::array<double, 4> strength;
    double a, b;
    int points;
  };
  const Case cases[] = {
      {{40.3, 45.72, 0, 0}, 10, 20, 2},       // two points: the line through them
      {{40.3, 45.72, 0, -3}, 10, 20, 2},      // zero and below are left out
      {{40.3, 45.72, 53.48, 65.56}, 10, 20, 4},
      {{40.3, 0, 0, 0}, 0, 0, 1},             // one point: no line
      {{0, 0, 0, 0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const StrengthLine l = fitLine(cw, c.strength);
    EXPECT_DOUBLE_EQ(l.a, c.a) << c.strength[0] << " " << c.points;
    EXPECT_DOUBLE_EQ(l.b, c.b) << c.points;
    EXPECT_EQ(l.points, c.points);
  }
  EXPECT_EQ(fitLine({2, 2, 2, 2}, {30, 31, 0, 0}).b, 0);  // one C/W twice
  EXPECT_EQ(lineCaption(0, {10, 20, 2}), " 20mm : F =  10.00 +  20.00 C/W");
  EXPECT_EQ(lineCaption(2, {}), " 40mm : F =   0.00 +   0.00 C/W");
}

TEST(StandardSpecified, EnteredPointsReachTheArraysAndTheLine) {
  Entries e = entries();
  e.points[0][0] = {15, 4.2, 40.3, QStringLiteral("양호  ")};
  e.points[0][1].strength = 45.72;
  const SeriesResult r = computeSeries(basics(), tables(), neutral(), e, SpecArrays());
  EXPECT_DOUBLE_EQ(r.arrays.XX.num(1, 1), 1.515);  // 100 / 66
  EXPECT_DOUBLE_EQ(r.arrays.SLP.num(1, 1), 15);
  EXPECT_DOUBLE_EQ(r.arrays.ARP.num(1, 1), 4.2);
  EXPECT_EQ(r.arrays.WKP.text(1, 1), QStringLiteral("양호  "));
  EXPECT_EQ(r.arrays.WKP.text(1, 2), kBlank6);
  EXPECT_DOUBLE_EQ(r.lines[0].b, 20);
  EXPECT_EQ(r.lines[1].points, 0);
  EXPECT_EQ(r.captions[0], " 20mm : F =  10.00 +  20.00 C/W");
}

TEST(StandardSpecified, DesignationTexts) {
  struct Case {
    const char* size;
    double f, sl;
    bool zero;
    const char* want;
  };
  for (const Case& c : {Case{"25", 24, 15, false, "25- 24-15"}, Case{"25", 24, 8, false, "25- 24- 8"},
                        Case{"20", 4.5, 15, true, "20-4.50-15.0"}, Case{"40", 18, 12, false, "40- 18-12"}})
    EXPECT_EQ(designationText(c.size, c.f, c.sl, c.zero), QString::fromUtf8(c.want)) << c.want;
}

// A series result standing where the designation starts: centre S/A 40,
// W 175 at W/C 50 = Wb, and the line F = 0 + 12 C/W, so that F 24 (s 0)
// gives the design W/C 50 and the binder 350.
struct DesignationCase : ::testing::Test {
  SpecBasics b = basics();
  SeriesTables t = tables();
  SeriesResult r;
  Entries e = entries();
  DesignationCase() {
    r.trials.fault = WcFault::None;
    for (int i = 1; i <= 3; ++i) {
      r.arrays.SAB.set(i, 2, 40.0);
      r.arrays.BWR.set(i, 2, 175.0);
      r.arrays.WCB.set(i, 2, 50.0);
      r.lines[i - 1] = {0, 12, 2};
    }
  }
  DesignationOut at(const char* size, double slmp, bool zero = false) {
    return designation(b, t, r, e, zero, {QString::fromLatin1(size), 24, slmp});
  }
};

TEST_F(DesignationCase, BinderSplitSandsAndGravels) {
  const DesignationOut o = at("40", 80);
  ASSERT_TRUE(o.ok());
  EXPECT_DOUBLE_EQ(o.wd, 50);
  EXPECT_DOUBLE_EQ(o.ws, 56);
  EXPECT_DOUBLE_EQ(o.sa, 40);
  EXPECT_DOUBLE_EQ(o.binder, 350);
  EXPECT_DOUBLE_EQ(o.binders[0], 280);
  EXPECT_DOUBLE_EQ(o.binders[1], 70);
  EXPECT_DOUBLE_EQ(o.admixtures[0], 2.8);
  // V = 1000 - 45 - 175 - 280 / 3.15 - 70 / 2.2; sands 686 split 60 / 40, unrounded.
  EXPECT_NEAR(o.sands[0], 411.6, 1e-9);
  EXPECT_NEAR(o.sands[1], 274.4, 1e-9);
  // 40 mm with CSY 30: 30 % at the 25 mm density in G25.
  EXPECT_DOUBLE_EQ(o.g40, 734);
  EXPECT_DOUBLE_EQ(o.g25, 314);
  EXPECT_DOUBLE_EQ(o.g20, 0);
  EXPECT_NEAR(o.unitMass, 686 + 314 + 734 + 175 + 350, 1e-9);
  EXPECT_EQ(o.type, "40- 24- 8");
  struct Gravel {
    const char* size;
    double g25, g20;
  };
  for (const Gravel& g : {Gravel{"25", 1048, 0}, Gravel{"20", 0, 1028}, Gravel{"13", 1048, 0}}) {
    const DesignationOut x = at(g.size, 80);
    EXPECT_DOUBLE_EQ(x.g25, g.g25) << g.size;
    EXPECT_DOUBLE_EQ(x.g20, g.g20) << g.size;
    EXPECT_DOUBLE_EQ(x.g40, 0) << g.size;
  }
}

TEST_F(DesignationCase, SeasonalWaterRaisesTheBinder) {
  e.wbbw = 5;
  const DesignationOut o = at("25", 80);
  EXPECT_DOUBLE_EQ(o.water + o.water2, 180);
  EXPECT_DOUBLE_EQ(o.binder, 360);
  b.w2pro = 10;
  const DesignationOut split = at("25", 80);
  EXPECT_DOUBLE_EQ(split.water2, 18);
  EXPECT_DOUBLE_EQ(split.water, 162);
}

TEST_F(DesignationCase, SlumpInCentimetresFromEitherUnit) {
  const DesignationOut cm = at("25", 15), mm = at("25", 150);
  EXPECT_DOUBLE_EQ(cm.slmp, 150);
  EXPECT_DOUBLE_EQ(mm.slmp, 150);
  EXPECT_EQ(cm.type, "25- 24-15");
  EXPECT_EQ(cm.fields(b), mm.fields(b));
  // 7 cm above the base slump: S/A 40 + R1(3.5), water 175 + 14.7 + R0(3.5) x 1.5.
  EXPECT_DOUBLE_EQ(mm.sa, 44);
  EXPECT_DOUBLE_EQ(mm.water, 196);
  EXPECT_DOUBLE_EQ(mm.binder, 392);
  EXPECT_EQ(at("20", 150, true).type, "20-24.0-15.0");
}

TEST_F(DesignationCase, WaterStepIsAddedWhicheverWayTheWcMoves) {
  // Wd 40 below Wb 50: m = -2, |u| 2 added at the upper rate (Wb <= Ws 56).
  r.lines[1] = {0, 9.6, 2};
  const DesignationOut o = at("25", 80);
  EXPECT_DOUBLE_EQ(o.wd, 40);
  EXPECT_DOUBLE_EQ(o.sa, 38);
  EXPECT_DOUBLE_EQ(o.water, 178);
}

TEST_F(DesignationCase, RowsWithoutALineOrSeriesAreLeft) {
  r.lines[1] = {0, 0, 1};
  EXPECT_EQ(at("25", 80).skip, RowSkip::NoLine);
  EXPECT_TRUE(at("40", 80).ok());
  r.lines[1] = {24, 5, 2};  // F = A
  EXPECT_EQ(at("25", 80).skip, RowSkip::NoLine);
  r.lines[1] = {30, 5, 2};  // a negative W/C
  EXPECT_EQ(at("25", 80).skip, RowSkip::NoLine);
  b.trial.wc.kgd1 = 0;
  EXPECT_EQ(at("40", 80).skip, RowSkip::Series);
}

TEST_F(DesignationCase, FieldsInTheirOrder) {
  b.multiplier = {1, 2, 3, 4, 5};
  const auto f = at("25", 80).fields(b);
  QStringList names;
  for (const auto& [n, v] : f) names << n;
  EXPECT_EQ(names.indexOf("MMULT1") + 2, names.indexOf("MMULT2"));
  const int mmult = names.indexOf("MMULT");
  ASSERT_GE(mmult, 0);
  EXPECT_DOUBLE_EQ(f[mmult].second.toDouble(), 4);
  EXPECT_DOUBLE_EQ(f[names.indexOf("MMULT4")].second.toDouble(), 5);
  EXPECT_EQ(f[names.indexOf("ADM3")].first, "ADM3");
  EXPECT_DOUBLE_EQ(f[names.indexOf("BDGS")].second.toDouble(), 0);
  EXPECT_DOUBLE_EQ(f[names.indexOf("MC1")].second.toDouble(), 24);
  EXPECT_DOUBLE_EQ(f[names.indexOf("HHSY")].second.toDouble(), 20);
  EXPECT_DOUBLE_EQ(f[names.indexOf("GOL1")].second.toDouble(), 1048);
}

}  // namespace
}  // namespace standard
