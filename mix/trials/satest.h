#pragma once
// The S/A and unit-water trial batches (SATEST) without widgets: the
// specified, moisture-corrected and batch quantities of one trial.
#include <QString>
#include <array>

namespace trials {

struct SaTrial {
  double w = 0;   // wa0: unit water, kg/m3
  double wc = 0;  // wc0: W/C, %
  double sa = 0;  // sa0: S/A, %
  double v = 0;   // su0: specified-mix volume, L
  double b = 0;   // mi0: batch volume, L
};
struct SaMaterials {
  double cbij = 0, sbij = 0, gbij = 0;  // densities, kg/L
  double hon = 0;                       // admixture, % of cement
  double spyo = 0, gpyo = 0;            // surface moisture, %
};
struct SaTrialResult {
  // False when W/C or the cement density is 0: nothing can be computed and
  // the trial's boxes stay blank.
  bool valid = false;
  double c = 0, a = 0, s = 0, g = 0, ad = 0;  // per m3; a is the aggregate volume, unrounded
  double s1 = 0, g1 = 0, w1 = 0;              // corrected per m3
  double wb = 0, cb = 0, sb = 0, gb = 0;      // batch, kg
  double adb = 0;                             // batch admixture, g
};

// Each step reads the rounded results of the steps before it; the corrected
// water comes from the specified sand and gravel.
SaTrialResult saTrial(const SaTrial& t, const SaMaterials& m);

// The 14 shown values of one trial in the GE order: W', Wb, C, C, Cb, S, S',
// Sb, G, G', Gb, AD, AD, ADb.
inline constexpr int kGeColumns = 14;
std::array<double, kGeColumns> geRow(const SaTrialResult& r);
// Decimals of GE column j (0 .. 13).
int geDecimals(int column);
// What a result box shows: blank for an invalid trial.
QString geText(const SaTrialResult& r, int column);

}  // namespace trials
