#pragma once
// The fresh concrete tests without widgets: the acceptance record's judgement
// (AIR), the bleeding test (BLTEST), the chloride content (CONJIL) and the
// wash-out analysis with its entry from errors and its preview (WASH).
#include <QHash>
#include <QString>
#include <array>
#include <functional>

namespace concrete {

// ---- AIR ----

// The slump part of a designation: the number of its last three characters
// once trimmed; a blank designation gives 0.
double nominalSlump(const QString& type);

struct AirRow {
  QString type;
  double slisa = 0, slmi = 0, airisa = 0, airmi = 0, yumisa = 0, conisa = 0, conmi = 0;
  double slump = 0, air = 0, yum = 0, ondo = 0;
};

struct AirJudgement {
  double beSlmp = 0, beSlmp1 = 0, beSlmp2 = 0, beAir1 = 0, beAir2 = 0, beYum = 0, beCon1 = 0, beCon2 = 0;
  // A nominal slump of 200 or more is not judged: no slump word, flag 0, so
  // the overall verdict never carries another row's slump.
  bool slumpJudged = true;
  int sl = 0, ar = 0, ym = 0, on = 0, jo = 0;  // 0 pass, 1 fail
};

// Every bound inclusive, the temperature's upper one too.
AirJudgement judgeAir(const AirRow& r);

// The five verdict words of a judgement, the slump's empty when not judged.
struct AirWords {
  QString sl, ar, ym, on, jo;
};
AirWords airWords(const AirJudgement& j, const QString& good, const QString& nogood);

// ---- BLTEST ----

struct BleedingInput {
  std::array<QString, 16> o;  // o1..o16, as typed
  double l1 = 0, l2 = 0, l11 = 0, l21 = 0, l4 = 0, gi_o = 0;
};

struct Bleeding {
  double v1 = 0;                   // the readings' sum
  double l3 = 0, l31 = 0;          // sample masses
  double l7 = 0, l71 = 0;          // bleeding per area, 0 without an area
  QString ll3, ll31;               // 5.2
  QString ll7, ll71;               // 6.3, empty without an area
};

Bleeding computeBleeding(const BleedingInput& in);

// ---- CONJIL ----

struct TitrationRun {
  double a = 0, b = 0, f = 0, v = 0, perMl = 0;  // chk1..chk5 or chk7..chk11
};

struct ChlorideInput {
  double wat = 0;  // water + water2 of the document's mix, 0 when not found
  TitrationRun run1, run2;
  std::array<double, 5> cl{};  // cl1..cl5, %
  double gicl = 0;
};

struct Chloride {
  double chk6 = 0, chk12 = 0, yum1 = 0, yum2 = 0, ave = 0;
  std::array<double, 5> conv{};  // cl11..cl15
  double ave1 = 0;
  // Without a unit water nothing in kg/m3 is known: neither verdict is given.
  bool judged = false;
  bool pass1 = false, pass2 = false;
};

// Every result rounded to 3 decimals, left to right in double precision.
Chloride computeChloride(const ChlorideInput& in);
// The unit water as its label shows it, 5.1.
QString unitWaterText(double wat);

// ---- WASH ----

// A mix row of MDESIGN by field name (lower case); missing fields read 0.
using MixValues = std::function<double(const char*)>;

// The eight design texts, numbers right-aligned in their widths.
struct WashDesign {
  QString c1, s1, g1, w1, aad, uutw, ssa, wwc;
};
// As the recalculation builds them: UUTW the twelve quantities' sum.
WashDesign washDesign(const MixValues& mix);
// As the entry from errors first builds them: UUTW the stored utw, AAD
// adm..adm5 in 4.2.
WashDesign ctrlaDesign(const MixValues& mix);
// g25 + g40 = 0: the recalculation stops.
bool isMortarMix(const MixValues& mix);

struct WashReadings {
  double m1 = 0, m2 = 0, m3 = 0, m4 = 0, m6 = 0, m9 = 0, m10 = 0, m12 = 0, m13 = 0;
};

struct WashResults {
  double m5 = 0, m7 = 0, m8 = 0, m11 = 0, m14 = 0, m15 = 0, m16 = 0;
  double mc = 0, ms = 0, mg = 0, mw = 0, mwc = 0, msa = 0;
  double oc = 0, os = 0, og = 0, ow = 0, od = 0;
};

// The results of the readings against the design; errors to `errorDecimals`
// (2 for the recalculation, 1 for the preview) through 5-wide texts.
WashResults washResults(const WashReadings& r, const WashDesign& d, int errorDecimals = 2);

struct WashErrors {
  double oc = 0, os = 0, og = 0, ow = 0;
};

// The entry from errors: readings m4, m6, m12 and m13 that give the typed
// errors, with every result of the derivation; m1, m2, m3, m9, m10 kept.
struct WashDerived {
  WashReadings readings;
  WashResults results;
};
WashDerived deriveFromErrors(const WashErrors& e, const WashReadings& kept, const WashDesign& d);

// A number through a fixed-width text and back, as the wash-out keeps it.
double throughText(double x, int width, int decimals);

}  // namespace concrete
