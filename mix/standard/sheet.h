#pragma once
// 규격별인쇄: the basis sheet of one designation (its required strength, W/C,
// S/A and unit water derived step by step, with the derivation texts), and
// the chart datasheets of the trial W/C and strengths (그래프인쇄).
#include <QString>
#include <array>

#include "mix/standard/basis_values.h"

namespace vars {
class Registry;
}

namespace standard {

// The designation's parts, cut by bytes: size 1-2, strength 4-6 and slump
// 8-9, or 4-7 and 9-12 in series 0.
struct DesignationParts {
  QString size, strength, slump;
};
DesignationParts cutDesignation(const QString& type, bool seriesZero);

struct SheetIn {
  QString type;       // the designation box
  double code = 0;    // the mix code box
  double mixWc = 0;   // ctw, the mix row's W/C
  Entries entries;    // the screen's settings (WWB, SSJ, WBBW)
};

struct SheetValues {
  QString ggm, hc, sl, hj, bk, kkk, kkk1, kkk2, kkk3;
  std::array<double, 4> bae{};
  double gbiju = 0, ww = 0, sa = 0;
  double wrow = 0, wf = 0;  // the W1 and W2 the sheet leaves
  double s1 = 0, c1 = 0, ss1 = 0;
  std::array<QString, 4> labels;   // P_AT1 .. P_AT4
  std::array<double, 4> amounts{}; // P_AD1 .. P_AD4
  double aadq = 0;
  QString refused;  // the size has no strength line: nothing to print
};

SheetValues sheetValues(const SpecBasics& b, const SeriesTables& t, const SeriesResult& r, const BasisValues& v,
                        bool seriesZero, const SheetIn& in);
void publishSheet(vars::Registry& g, const SheetValues& s);

// The datasheet of one size's chart: the four C/W values, then the four
// strengths, each after a tab, each line ended by CR LF.
QString chartDatasheet(const std::array<double, 4>& wc, const std::array<double, 4>& strength);

}  // namespace standard
