#pragma once
// The factor lookups of the standard-table design (f_sub, h_sub, w_sub,
// cw_sub, sub_pro) and the composite material values, as plain functions
// over rows the table side has already restricted to one series. Nothing
// here appends a row: a band that is missing is a lookup that finds nothing.
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace standard {

// The series a `msx` text stands for: "01", " 1" and "1" are series 1, an
// empty text is series 0.
int seriesNumber(const QString& msx);

// One band row of FLY_M1 (fsize, fhgd, fhgd1, fhjgs, fhjgs1) or HGESU (size,
// hgd, hgd1, hjgs, bdsu): the size in mm, the band lower <= v < upper and
// the row's two values.
struct BandRow {
  double size = 0, lower = 0, upper = 0;
  double first = 0, second = 0;
};

// The first row of the size whose band holds v; when the size has none, the
// first row of any size whose band holds v. -1 when no band holds v.
int findBand(const QList<BandRow>& rows, double v, const QString& size);

// f_sub / h_sub: the two values of the row findBand picks, zeros when none.
struct BandValues {
  double first = 0, second = 0;
  bool found = false;
};
BandValues bandLookup(const QList<BandRow>& rows, double v, const QString& size);

// One row of GW.
struct WaterRow {
  QString gsize;
  double kgd = 0, sls = 0, uwat = 0;
};

// w_sub: size, strength and slump; else size and strength; else the size
// alone. -1 when the series has no row of the size.
int findWater(const QList<WaterRow>& rows, double strength, const QString& size, double slump);
// The unit water of that row, 0 when there is none.
double unitWater(const QList<WaterRow>& rows, double strength, const QString& size, double slump);

// The water-cement constants of the series' MDAT row.
struct WcConstants {
  double ksu1 = 0, ksu2 = 0, aod = 0, kgd1 = 0;
};

// What made a water-cement ratio impossible: the field or value that is 0.
enum class WcFault { None, CementStrength, Denominator, ZeroRatio };
QString wcFaultName(WcFault f);  // as the design data screen names it: "시멘트 강도", ...

struct WcResult {
  double wc = 0;  // percent, one decimal
  WcFault fault = WcFault::None;
  bool ok() const { return fault == WcFault::None; }
};

// R1(KSU1 / (R1(strength + AOD) / KGD1 + KSU2) x 100).
WcResult waterCementRatio(const WcConstants& k, double strength);

// cw_sub: the ratio of strength F through the surcharge factor of its band
// (h_sub), R1(F x factor + AOD) being the strength of the formula.
struct CwResult {
  WcResult ratio;
  double factor = 0;
};
CwResult cw_sub(const WcConstants& k, const QList<BandRow>& hgesu, double strength, const QString& size);

// sub_pro: the four trial water-cement ratios (w + 10, w, w - 10, w - 20)
// and cement-water ratios (three decimals) of one size at strength 21.
struct TrialRatios {
  double base = 0;
  std::array<double, 4> wc{}, cw{};
  WcFault fault = WcFault::None;
  bool ok() const { return fault == WcFault::None; }
};
inline constexpr double kSubProStrength = 21;
// A base ratio of 20 or less leaves the columns at zero (ZeroRatio): its
// last column would divide by zero or go negative.
TrialRatios trialRatios(double base);
TrialRatios sub_pro(const WcConstants& k, const QList<BandRow>& hgesu, const QString& size);

// One aggregate of a block: the texts of its density, fineness modulus and
// share boxes.
struct MaterialTexts {
  QString density, fm, share;
};
// Composite density and fineness modulus: sum of value x share / 100 over
// the materials with a share above 0, not divided by the total share (text
// that is not a number counts 0).
struct Composite {
  double density = 0, fm = 0;
};
Composite composite(const QList<MaterialTexts>& materials);

}  // namespace standard
