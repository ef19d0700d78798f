#pragma once
// prbogo: the design-basis values of a series for its basis report and the
// per-designation sheet, as plain functions after the series computation.
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "mix/standard/series_mix.h"

namespace vars {
class Registry;
}

namespace standard {

inline constexpr int kBasisStrengths = 9;
// 15 .. 40 MPa, then 16 MPa last.
const std::array<double, kBasisStrengths>& basisStrengths();
inline constexpr int kSlumpClasses = 7;
const std::array<double, kSlumpClasses>& slumpClasses();  // 5 .. 21 cm

struct StrengthRow {
  QString bd, hj, bk, wc, wa;  // BD_k, HJ_k, BK_k, WC_k, WA_k
};

// One trial of one size in the basis report (fixed 1.2 % water per cm).
struct BasisTrial {
  double startSa = 0, startWater = 0, batchWater = 0, batchCement = 0;
  QString airSa, airWater, slumpWater;  // 4.1, 4.1, 5.1
  double sa = 0, water = 0;
};

struct BasisSize {
  double chs = 0, uwat = 0, wc = 0;     // CHS, UWAT, W
  double ks = 0, bsa = 0, kc = 0, bw = 0;
  double wa = 0, cm = 0;                // the 30-litre batch
  std::array<BasisTrial, kTrialCount> trials;
};

// One designation row of the series as the STT tables read it.
struct DesignationRow {
  QString gmax;
  double hcgd = 0, slmp = 0, water = 0, water2 = 0, sa = 0;
};

struct BasisValues {
  QString title, stitle;
  std::array<StrengthRow, kBasisStrengths> strengths;
  std::array<BasisSize, kSizeCount> sizes;
  std::array<std::array<QString, 6>, 6> bwp;  // BWP(row, column)
  std::array<std::optional<double>, kSizeCount> correlation;  // none when Sxx or Syy is 0
  std::array<std::array<std::array<QString, kBasisStrengths>, kSlumpClasses>, kSizeCount> stt;
};

// Pearson's r of four points, zero strengths included.
std::optional<double> correlation(const std::array<double, 4>& x, const std::array<double, 4>& y);
// Steps 2 to 11 after the series computation `r`.
BasisValues basisValues(const SpecBasics& b, const SeriesTables& t, const TrialCells& cells, const SeriesResult& r,
                        const QList<DesignationRow>& rows);
// Publishes the values under the names the report pages read (KS20, KS201,
// A_20, ...); the tables BWP, STT, STT1, STT2 as one list each, row by row.
void publishBasis(vars::Registry& g, const BasisValues& v);

}  // namespace standard
