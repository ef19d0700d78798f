/*
 * Checks the admixture calculation on plain input structs, without a record or a form. Most cases
 * start from a document that passes every item and change a few readings, so that a verdict can be
 * traced to the change. The limit table and the set-time windows are also tested directly, at and
 * just beside their bounds. Texts are compared with their padding, because the blanks are part of
 * the result.
 */
#include "lab/admixture/adrep.h"

#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace admixture {
namespace {

// The word for a pass comes first and the word for a failure second.
const Words kWords{QStringLiteral("합격"), QStringLiteral("불합격")};

// An AE water-reducing admixture of the standard type that passes every item.
AdrepInput passing() {
  // The remaining items pass too: both sets are 10 minutes later, the strengths stand at 120.0,
  // 112.0 and 113.3 percent against 115, 110 and 110, and the air contents differ by 3.0. Seconds
  // are left empty and bl3 at 0, so cases can rely on those defaults.
  AdrepInput in;
  in.jo = "2";
  in.jo1 = "1";
  in.gs1 = "185";
  in.gs2 = "165";  // 10.8 %
  in.bl1 = 4.00;
  in.bl2 = 2.40;   // 60.0 %
  in.ch1 = "300";
  in.ch2 = "310";
  in.jh1 = "420";
  in.jh2 = "430";
  in.as3 = "20.0";
  in.bs3 = "24.0";
  in.as7 = "25.0";
  in.bs7 = "28.0";
  in.as28 = "30.0";
  in.bs28 = "34.0";
  in.a1 = 4.5;
  in.a2 = 1.5;
  return in;
}

TEST(Adrep, ThePassingDocumentAndItsTexts) {
  const AdrepResult r = adrep(passing(), kWords);
  EXPECT_EQ(r.jong, "AE 감수제");
  EXPECT_EQ(r.jong1, "표준형");
  EXPECT_EQ(r.limits.sx1, " 10");
  EXPECT_EQ(r.limits.sx2, " 70");
  EXPECT_EQ(r.limits.sx3, "기준콘크리트의");
  EXPECT_EQ(r.limits.sx4, "- 60  ~  + 90 ");
  EXPECT_EQ(r.gi, "기준 (3+/-0.5)");
  EXPECT_EQ(r.k[0], " 10.8");
  // 310 minus 300 minutes is 600 s, padded to three places for the minutes.
  EXPECT_EQ(r.k[2], " 10:00");
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.p[i], "합격") << i;
  EXPECT_EQ(r.p9, "합격");
  EXPECT_EQ(r.jp, "합격");
  EXPECT_EQ(r.a3, "4.5");
  // Every seconds field that reads as 0 is written as "00".
  for (const QString& s : r.seconds) EXPECT_EQ(s, "00");
}

// Covers all nine pairs of kind and type, including the irregular entries, such as 8 instead of 10
// for kind 2 accelerating and 70 instead of 60 for kind 3 retarding.
TEST(Adrep, LimitRowsByteForByte) {
  struct Case {
    int kind, type;
    const char *sx1, *sx2, *sx3, *sx4, *sx5, *sx6, *sx7;
  };
  for (const Case& c : {Case{1, 1, "  4", "100", "기준콘크리트의", "- 60  ~  + 90 ", "115", "110", "110"},
                        Case{1, 2, "  4", "100", "+ 60  ~  +210 ", "    210 이 하 ", "105", "110", "110"},
                        Case{1, 3, "  4", "100", "   + 30 이 하 ", "      0 이 하 ", "125", "115", "110"},
                        Case{2, 1, " 10", " 70", "기준콘크리트의", "- 60  ~  + 90 ", "115", "110", "110"},
                        Case{2, 2, " 10", " 70", "+ 60  ~  +210 ", "    210 이 하 ", "105", "110", "110"},
                        Case{2, 3, "  8", " 70", "   + 30 이 하 ", "      0 이 하 ", "125", "115", "110"},
                        Case{3, 1, " 18", " 60", "기준콘크리트의", "- 30  ~ + 120 ", "135", "125", "115"},
                        Case{3, 2, " 18", " 70", "+ 90  ~  +240 ", "    240 이 하 ", "135", "125", "115"},
                        Case{3, 3, " 18", " 60", "   + 30 이 하 ", "      0 이 하 ", "135", "125", "110"}}) {
    const AdrepLimits L = adrepLimits(c.kind, c.type);
    const QStringList got{L.sx1, L.sx2, L.sx3, L.sx4, L.sx5, L.sx6, L.sx7};
    const QStringList want{QString::fromUtf8(c.sx1), QString::fromUtf8(c.sx2), QString::fromUtf8(c.sx3),
                           QString::fromUtf8(c.sx4), QString::fromUtf8(c.sx5), QString::fromUtf8(c.sx6),
                           QString::fromUtf8(c.sx7)};
    EXPECT_EQ(got, want) << c.kind << c.type;
    // Width counts a Hangul syllable as two, so the seven syllables of "기준콘크리트의" make 14, as does
    // the padded "- 60  ~  + 90 ".
    EXPECT_EQ(text::byteWidth(L.sx3), 14);
    EXPECT_EQ(text::byteWidth(L.sx4), 14);
  }
}

// Pairs of neighbouring seconds pin down which bounds are included: 5400 fails and 5399 passes for
// a standard initial set, while 12600 passes and 12601 fails for a retarding final set.
TEST(Adrep, SetTimeWindowsByTypeAndKind) {
  struct Case {
    int kind, type;
    bool initial;  // else final
    double d;
    bool pass;
  };
  for (const Case& c : {Case{1, 1, true, 5400, false}, Case{1, 1, true, -3600, false}, Case{1, 1, true, 5399, true},
                        Case{1, 1, false, -3599, true}, Case{3, 1, true, 7199, true}, Case{3, 1, true, -1800, false},
                        Case{1, 2, true, 3600, true}, Case{1, 2, true, 12600, true}, Case{1, 2, true, 3599, false},
                        Case{1, 2, false, 12600, true}, Case{1, 2, false, 12601, false}, Case{3, 2, true, 14400, true},
                        Case{3, 2, false, 14401, false}, Case{2, 3, true, 1800, true}, Case{2, 3, true, 1801, false},
                        Case{3, 3, false, 0, true}, Case{3, 3, false, 1, false}}) {
    const bool got = c.initial ? initialSetWithin(c.kind, c.type, c.d) : finalSetWithin(c.kind, c.type, c.d);
    EXPECT_EQ(got, c.pass) << c.kind << "/" << c.type << (c.initial ? " dI " : " dF ") << c.d;
  }
}

// Each case names the item it aims at and expects the overall verdict to agree with it. A passing
// case therefore also proves that its change breaks no other item.
TEST(Adrep, ItemsOfTheIssuesCases) {
  struct Case {
    const char* what;
    void (*change)(AdrepInput&);
    int k;  // k index shown, -1 none
    const char* kText;
    int item;  // verdict index: 0..6 p1..p7, 7 p9
    bool pass;
  };
  // Several cases sit on a limit. 390 against 300 minutes is exactly 5400 s, which the standard
  // type excludes, and 240 against 300 is -3600 s, shown without its sign. 28.74 / 25.0 is 114.96
  // percent and passes as 115.0. With bl2 at 0 the bleeding ratio falls back to bl3, and its 0.0
  // passes. With gs1 empty, gs2 is itself the percentage, so 10 passes and 9 fails. Air
  // differences of 2.5 and 3.5 both pass.
  for (const Case& c : {
           Case{"high-range 185/150", [](AdrepInput& in) {
             // Kind 3 also tightens the bleeding and strength limits, so those readings move
             // along: 50.0 percent bleeding against 60, and strengths of 140.0, 128.0 and 116.7
             // against 135, 125 and 115.
             in.jo = "3";
             in.gs2 = "150";
             in.bl2 = 2.0;
             in.bs3 = "28";
             in.bs7 = "32";
             in.bs28 = "35";
           }, 0, " 18.9", 0, true},
           Case{"bleeding 4.00/2.82", [](AdrepInput& in) { in.bl2 = 2.82; }, 1, " 70.5", 1, false},
           Case{"bleeding 0 and bl3 0", [](AdrepInput& in) { in.bl2 = 0; }, 1, "  0.0", 1, true},
           Case{"reduction 10 typed", [](AdrepInput& in) { in.gs1 = ""; in.gs2 = "10"; }, 0, "     ", 0, true},
           Case{"reduction 9 typed", [](AdrepInput& in) { in.gs1 = ""; in.gs2 = "9"; }, 0, "     ", 0, false},
           Case{"standard +5400", [](AdrepInput& in) { in.ch2 = "390"; }, 2, " 90:00", 2, false},
           Case{"standard -3600", [](AdrepInput& in) { in.ch2 = "240"; }, 2, " 60:00", 2, false},
           Case{"standard +5399", [](AdrepInput& in) { in.ch2 = "389"; in.chsec2 = "59"; }, 2, " 89:59", 2, true},
           Case{"300:00 against 250:30", [](AdrepInput& in) { in.ch2 = "250"; in.chsec2 = "30"; }, 2, " 49:30", 2, true},
           Case{"retarding dF 12601", [](AdrepInput& in) { in.jo1 = "2"; in.ch2 = "360"; in.jh2 = "630"; in.jhsec2 = "1"; }, 3, "210:01", 3, false},
           Case{"accelerating dI 1801", [](AdrepInput& in) { in.jo1 = "3"; in.ch2 = "330"; in.chsec2 = "1"; in.jh2 = "420"; }, 2, " 30:01", 2, false},
           Case{"3 days 25.0/28.74", [](AdrepInput& in) { in.as3 = "25.0"; in.bs3 = "28.74"; }, 4, "115.0", 4, true},
           Case{"28 days 30.0/32.97", [](AdrepInput& in) { in.bs28 = "32.97"; }, 6, "109.9", 6, false},
           Case{"air 4.5/2.1", [](AdrepInput& in) { in.a2 = 2.1; }, -1, "", 7, false},
           Case{"air 5.0/1.5", [](AdrepInput& in) { in.a1 = 5.0; }, -1, "", 7, true},
           Case{"air 4.5/2.0", [](AdrepInput& in) { in.a2 = 2.0; }, -1, "", 7, true},
           Case{"air 4.7/1.2", [](AdrepInput& in) { in.a1 = 4.7; in.a2 = 1.2; }, -1, "", 7, true},
       }) {
    AdrepInput in = passing();
    c.change(in);
    const AdrepResult r = adrep(in, kWords);
    // The air content has no ratio text, so its cases carry -1 and only their verdict is compared.
    if (c.k >= 0) {
      EXPECT_EQ(r.k[c.k], QString::fromUtf8(c.kText)) << c.what;
    }
    // p9 lies outside the array p, so index 7 stands for it.
    const QString verdict = c.item == 7 ? r.p9 : r.p[c.item];
    EXPECT_EQ(verdict, c.pass ? "합격" : "불합격") << c.what;
    EXPECT_EQ(r.jp, c.pass ? "합격" : "불합격") << c.what;
  }
}

// Tries a code below the range, one above it and an empty one, for kind and type at once.
TEST(Adrep, CodesOutOfRangeBecomeOne) {
  for (const char* code : {"0", "4", ""}) {
    AdrepInput in = passing();
    in.jo = code;
    in.jo1 = code;
    const AdrepResult r = adrep(in, kWords);
    EXPECT_EQ(r.jo, "1") << code;
    EXPECT_EQ(r.jo1, "1") << code;
    EXPECT_EQ(r.jong, "감수제");
    EXPECT_EQ(r.jong1, "표준형");
    // The limit must follow the replaced code too: 4 belongs to kind 1, where passing() would give
    // 10.
    EXPECT_EQ(r.limits.sx1, "  4");
  }
}

TEST(Adrep, MissingStrengthsAndEmptySetTimes) {
  // An empty reference strength: no ratio, no verdict, the overall verdict unaffected.
  AdrepInput in = passing();
  in.as3 = "";
  AdrepResult r = adrep(in, kWords);
  EXPECT_EQ(r.k[4], "     ");
  // A verdict blanks to six places, a ratio to five.
  EXPECT_EQ(r.p[4], "      ");
  EXPECT_EQ(r.jp, "합격");
  // An empty test strength at 28 days blanks k7, p7 and jp whatever the rest.
  in = passing();
  in.bs28 = "";
  // The air difference becomes 2.4, which fails. The missing 28-day strength must still blank the
  // overall verdict, while p9 goes on reporting the failure.
  in.a2 = 2.1;
  r = adrep(in, kWords);
  EXPECT_EQ(r.k[6], "     ");
  EXPECT_EQ(r.p[6], "      ");
  EXPECT_EQ(r.jp, "      ");
  EXPECT_EQ(r.p9, "불합격");
  // No set times at all: standard and accelerating pass, retarding fails the initial set.
  for (const char* type : {"1", "2", "3"}) {
    in = passing();
    in.jo1 = type;
    // Both differences become 0 s. That lies inside the standard window and under the accelerating
    // limit, but a retarding initial set needs at least 3600 s. The final set has no such lower
    // bound, so it passes for all three types.
    in.ch1 = in.ch2 = in.jh1 = in.jh2 = "";
    r = adrep(in, kWords);
    EXPECT_EQ(r.p[2], QString(type) == "2" ? "불합격" : "합격") << type;
    EXPECT_EQ(r.p[3], "합격") << type;
    EXPECT_EQ(r.k[2], "  0:00");
  }
  // Both air contents empty: 0.0 fails.
  in = passing();
  // The difference of 0.0 lies below 2.5. Unlike a missing strength, missing air contents count as
  // a failure and bring the overall verdict down.
  in.a1 = in.a2 = 0;
  r = adrep(in, kWords);
  EXPECT_EQ(r.p9, "불합격");
  EXPECT_EQ(r.jp, "불합격");
}

TEST(Adrep, DesignationCutAndMixFigures) {
  AdrepInput in = passing();
  in.type = "25-  24-150";
  in.wat1 = 170;
  in.c1 = 340;
  in.m1 = 780;
  in.j1 = 1000;
  in.ss = 2.60;
  in.gb25 = 2.65;
  in.gb40 = 2.70;
  in.ggm = "25";
  in.wat2 = "180";
  // An empty cement reading gives a blank ratio instead of a division by zero, yet the sum f2
  // still counts the water.
  in.c2 = "";
  const AdrepResult r = adrep(in, kWords);
  // The cut keeps its leading blanks.
  EXPECT_EQ(r.gm, "  24");
  EXPECT_EQ(r.s2, "150");
  EXPECT_EQ(r.a5, "50.0");
  // (780/2.60) / (780/2.60 + 1000/2.65) = 300 / 677.36 = 44.3 %
  EXPECT_EQ(r.a6, "44.3");
  EXPECT_EQ(r.f1, "2290");
  EXPECT_EQ(r.b5, "    ");
  EXPECT_EQ(r.b6, "    ");  // no sand and no gravel
  EXPECT_EQ(r.f2, " 180");
  // Only the gravel density changes, from gb25 to gb40.
  in.ggm = "40";
  EXPECT_EQ(adrep(in, kWords).a6, "44.8");  // 300 / (300 + 370.37)
  // Without a sand density no volume can be formed, so the share is blank.
  in.ss = 0;
  EXPECT_EQ(adrep(in, kWords).a6, "    ");
}

}  // namespace
}  // namespace admixture
