/*
 * Checks the sheet texts by running the real calculation on a snapshot and passing its result to
 * derive. The helper show does both steps, and the tests differ in how they alter the worked
 * example first. Expected strings include their padding, so a changed width or decimal count fails
 * here even when the number is right.
 */
#include "mix/derivation.h"

#include <gtest/gtest.h>

#include "mix/test_fixture.h"
#include "platform/num/num.h"

namespace mix {
namespace {

using testing::example;
using testing::workedExample;

struct Shown {
  MixResult r;
  Derivation d;
};

// The snapshot comes by value, so a test can change its own copy and call show again. Only the
// first four SheetInput members are given; the strength factors and nmm keep their defaults.
Shown show(DesignSnapshot s, MixInput in = example()) {
  RecordingSink sink;
  Shown out;
  out.r = gaesan1(s, in, sink);
  SheetInput si{in.hc, in.sslmp, in.ggm, sheetDensity(s.basics, in.ggm)};
  out.d = derive(out.r, s.basics, si);
  return out;
}

TEST(Derivation, WorkedExampleLines) {
  const Shown x = show(workedExample());
  // 161 / 52.4 x 100 = 307.3, rounded to a whole number in a field of five.
  EXPECT_EQ(x.d.text("KKK8"),
            QStringLiteral(" 단위시멘트량 ( Cw = W / ( W / C )  =    161 / 52.4   x 100 =  307  ㎏/㎥"));
  EXPECT_EQ(x.d.text("kkk15"), QStringLiteral("   161 / 52.4 x  80.0%   x 100 =  246  ㎏/㎥"));
  EXPECT_EQ(x.d.text("CTW"), QStringLiteral("52.4"));
  EXPECT_EQ(x.d.text("CTS"), QStringLiteral("45.5"));
  EXPECT_EQ(x.d.text("D2"), QStringLiteral(" 994"));
  EXPECT_EQ(x.d.text("DN"), QStringLiteral(" 814"));
  EXPECT_EQ(x.d.text("WAD"), QStringLiteral("2.46"));
  EXPECT_EQ(x.d.boxes["Text24"], QStringLiteral("52.4"));
  EXPECT_EQ(x.d.boxes["Text10"], QStringLiteral(" 161"));
  // No deviation: the surcharge line, unrounded Fcr, no second and third lines.
  EXPECT_EQ(x.d.captions["C2"], QString());
  EXPECT_EQ(x.d.captions["C3"], QString());
  EXPECT_EQ(x.d.text("kk1"), QStringLiteral("   "));
  // Compared as a number because this branch does not round: 24 x 1.10 + 0.
  EXPECT_NEAR(x.d.results["BGADO"].toDouble(), 26.4, 1e-9);
  EXPECT_EQ(x.d.text("kk"), QStringLiteral("배합강도: Fcr=Fck x 할증계수+온도보정 = 24.0 x1.10+ 0.0= 26.4MPa "));
  EXPECT_EQ(x.d.captions["C5"], QStringLiteral("W/C=61/[Fcr/k+0.34]=61/[( 26.4+0.0)/ 32+0.34]=52.4 %"));
  EXPECT_EQ(x.d.text("KKK9").toStdString(), QStringLiteral(" { 1000 - (  78+ 28+  0+  0+   161 + 45.0)}  x 54.5% x 2.65 x 100.0% =   994  ㎏/㎥ ").toStdString());
  EXPECT_EQ(x.d.text("KKK10"), QString());  // no G2: no line, not an earlier one
  EXPECT_EQ(x.d.text("CCV3"), QStringLiteral("  0"));  // density 0
}

TEST(Derivation, DeviationCandidatesAsWritten) {
  struct Case {
    double s;
    const char *ss1, *ss2, *ms;
  };
  // With s 4.0 the candidates are 29.36 and 29.82 and the second wins; with s 2.0 they are 26.68
  // and 25.16 and the first wins. Both sides of the maximum are therefore covered.
  for (const Case c : {Case{4.0, " 29.4", " 29.8", " 29.8"}, Case{2.0, " 26.7", " 25.2", " 26.7"}}) {
    DesignSnapshot s = workedExample();
    s.rows(Band::BDGS)[0].set("HVGS", c.s);
    const Shown x = show(s);
    EXPECT_EQ(x.d.text("SS1"), QString::fromLatin1(c.ss1));
    EXPECT_EQ(x.d.text("SS2"), QString::fromLatin1(c.ss2));
    EXPECT_EQ(x.d.text("MS"), QString::fromLatin1(c.ms));
    // The stored strength equals the printed text exactly, not the unrounded candidate.
    EXPECT_DOUBLE_EQ(x.d.results["BGADO"].toDouble(), num::val(QString::fromLatin1(c.ms)));
    EXPECT_TRUE(x.d.text("kk").contains(QStringLiteral("Fck+1.3s")));
    EXPECT_TRUE(x.d.captions["C3"].endsWith(QString::fromLatin1(c.ms) + "MPa "));
  }
}

TEST(Derivation, CivilTextWhenNoBuildingSwitch) {
  DesignSnapshot s = workedExample();
  // GUN 0 leads to the branch with -A + B x C/W. The negative AA shows that the sign in the text
  // is fixed: "--10.0".
  s.rows(Band::DEWCIP)[0].set("GUN", 0);
  s.rows(Band::TEWCIP)[0] = testing::row({{"TOM", 1}, {"AA", -10}, {"BB", 10}});
  const Shown x = show(s);
  EXPECT_TRUE(x.d.captions["C5"].endsWith(QStringLiteral("W/C=")));
  EXPECT_EQ(x.d.text("KKK"), QStringLiteral("W/C= --10.0+ 10.0x C/W에서 W/C=") + num::str(x.r.wcp, 4, 1) + " %");
}

TEST(Derivation, FirstFourAdmixturesInUse) {
  DesignSnapshot s = workedExample();
  // Seven multipliers are non-zero, so the test also covers the limit of four places.
  s.basics.mmult = {0, 1, 1, 0, 1, 2, 1, 1, 0, 0};
  s.basics.aadq = {0.8, 0.5, 0, 0, 0.3, 0.2, 0.1, 0, 0, 0};
  const Shown x = show(s);
  EXPECT_EQ(x.d.text("P_AT1"), QStringLiteral("AD2"));
  EXPECT_EQ(x.d.text("P_AT2"), QStringLiteral("AD3"));  // dose 0, still a place
  EXPECT_EQ(x.d.text("P_AT3"), QStringLiteral("AD5"));
  EXPECT_EQ(x.d.text("P_AT4"), QStringLiteral("AD6"));
  EXPECT_DOUBLE_EQ(x.d.results["P_AD2"].toDouble(), 0);
  // The fourth place is AD6, with dose 0.2 and multiplier 2, both at index 5.
  EXPECT_DOUBLE_EQ(x.d.results["P_AD4"].toDouble(), num::round(x.r.tcem * 0.2 / 100 * 2, 2));
  EXPECT_EQ(x.d.boxes["Text13"], QStringLiteral("0.00"));

  // With no multiplier set, the four places keep their starting name and amount.
  s.basics.mmult = {};
  const Shown none = show(s);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(none.d.text(QStringLiteral("P_AT%1").arg(i)), QStringLiteral("AD"));
    EXPECT_DOUBLE_EQ(none.d.results[QStringLiteral("P_AD%1").arg(i)].toDouble(), 0);
  }
}

TEST(Derivation, AirValueOfTheSizeClass) {
  for (const char* size : {"19", "25", "32", "40"}) {
    DesignSnapshot s = workedExample();
    // Every row in every band gets the tested size, so the rows agree with the size passed as
    // input.
    for (auto& t : s.bands)
      for (DesignRow& r : t) r.set("SIZE", num::val(QString::fromLatin1(size)));
    const Shown x = show(s, {QString::fromLatin1(size), 24, 150});
    EXPECT_DOUBLE_EQ(x.d.results["AIRSA"].toDouble(), 4.5) << size;
  }
}

}  // namespace
}  // namespace mix
