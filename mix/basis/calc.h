#pragma once
// The design-basis document's recalculation as plain functions: the
// designation parse, the required strength, the formula W/C, the trial
// batches, the specified mix, the strength fit over the specimen batches,
// the chart frame and the strength scatter. No table, no widget.
#include <QString>

#include "mix/basis/numbers.h"
#include <QStringList>
#include <array>
#include <functional>
#include <limits>

namespace basis {

// Numbers as texts and back: w.d right-aligned (asterisks when too wide);
// a text read back as a number, asterisks reading 0.
QString fmt(double v, int width, int decimals = 0);
double readNum(const QString& text);
// v as w.d, read back: what a step that re-reads its own text uses.
double asText(double v, int width, int decimals);

// A quotient whose divisor is 0 (or that is not finite) is 0, so no NaN or
// infinity reaches a field.
using numbers::safeDiv;

// One uniform draw in [0, 1); injectable so tests can seed it.
using Uniform = std::function<double()>;

// -- designation ---------------------------------------------------------

struct Designation {
  QString sizeText;  // first two characters
  double size = 0;
  double fck = 0;
  double slump = 0;
};
// "25-  24-150" -> 25, 24, 150; "25-24-150" (6th character '-') -> 24, 15.
Designation parseDesignation(const QString& type);

// The designation built from a standard mix row when the document has none.
QString buildDesignation(const QString& gmax, double hcgd, double slmp);
// The walk's designation of one standard mix row.
QString walkDesignation(const QString& gmax, double hcgd, double slmp);
// The leading number of a designation that begins with a digit, else -1.
double leadingSize(const QString& designation);

// -- strength and W/C ----------------------------------------------------

struct StrengthFactors {
  double ft1 = 1.34, ft2 = 3.5, ft3 = 2.33;
};
struct RequiredStrength {
  double s1 = 0, s2 = 0;  // the two formulas as their 5.2 texts (s != 0)
  double fcr = 0;
};
RequiredStrength requiredStrength(double fck, double s, double hjs, double aaod,
                                  const StrengthFactors& f = {});

// Building formula W/C = bunja / (fcr / k + bunmo) x 100; civil formula
// fcr = a + b x C/W solved for W/C. A zero divisor gives 0.
double buildingWc(double bunja, double bunmo, double k, double fcr);
double civilWc(double a, double b, double fcr);

// The base W/C and the three trial W/C; the boxes 하한 and 상한.
struct TrialWc {
  double giwc = 0, wc1 = 0, wc2 = 0, wc3 = 0;
  QString lower, upper;
};
TrialWc trialWc(double wcp);

// The formula constants of one document (its nasate1 row) and the re-solve
// when one of them is accepted: the other of the same formula is solved so
// the formula gives w at f.
struct Constants {
  double bunja = 0, bunmo = 0, a = 0, b = 0;  // 분자, 분모, 토목a, 토목b
};
enum class Constant { A, B, Bunja, Bunmo };
Constants solveConstant(Constant accepted, const Constants& c, double w, double f, double k);

// -- S/A and water corrections (gaesan2 step 7) ---------------------------

struct CorrectionInput {
  double size = 0, slump = 0, sso = 0, ppsl = 0;
  double ssfm = 0, ppfm = 0, mmfm = 0, sssj = 0, wcp = 0, ppwc = 0, mmul = 0;
  double aair1 = 0, aair = 0, aair19 = 0, aair25 = 0, aair40 = 0;
  double nnc1 = 0, kkc1 = 0, ssc1 = 0, nnc = 0, kkc = 0, ssc = 0;
  double sss = 0, jjan = 0;
  double psa = 0, pwa = 0;  // gisa, giwa
};
struct Corrections {
  double prsair = 0;
  double safm = 0, sasl = 0, sawc = 0, saar = 0, sagi = 0, pysa = 0;
  double wasl = 0, waar = 0, wasa = 0, wagi = 0, pywa = 0;
  double prsa = 0, prwa = 0;
};
Corrections corrections(const CorrectionInput& in);

// -- trial batches (one batch of the recalculation) -----------------------

struct BatchInput {
  double wa = 0, wc = 0, su = 0, sa = 0;
  double ccbij = 0, ssbiju1 = 0, gbiju = 0, aadq = 0;
  double spyo = 0, gpyo = 0;  // surface moisture, %
  double mi = 0;              // batch volume, litres
};
struct Batch {
  double c = 0, s = 0, g = 0, a = 0;  // per m3
  double sWet = 0, gWet = 0, wWet = 0;
  double bWater = 0, bCement = 0, bSand = 0, bGravel = 0, bAdmixGrams = 0;
};
Batch trialBatch(const BatchInput& in);

// -- specified mix --------------------------------------------------------

struct SpecifiedInput {
  double wa3 = 0, chwc = 0, pyosa = 0, pyowa = 0, vvv = 0;
  std::array<double, 3> hhsy{};   // shares of C2..C4, %
  std::array<double, 4> ccbij{};  // densities C1..C4
  double ssbiju = 0;
  std::array<double, 3> ssbijuN{}, ssNpro{};
  double gbiju = 0;
  std::array<double, 4> ccsy{};
  std::array<double, 4> aadq{}, mmult{};
  double ww2 = 0;
};
struct SpecifiedMix {
  double b = 0;                  // moce
  std::array<double, 4> c{};     // C1..C4 before their rounding
  std::array<double, 4> cv{};    // binder volumes
  double binderVolume = 0, airVolume = 0, aggVolume = 0, sandVolume = 0, coarseVolume = 0;
  double sandMass = 0, coarseMass = 0;
  std::array<double, 4> ing{};
  std::array<double, 3> ins{};
  double inw1 = 0, inw2 = 0;
  double fcem = 0, fly1 = 0, fly2 = 0, fly3 = 0;
  std::array<double, 4> ina{};
  double utw = 0;
  QStringList page5;  // PRT501 .. PRT519 in print order
};
SpecifiedMix specifiedMix(const SpecifiedInput& in);

// -- trial batch generation (data_m) --------------------------------------

struct GenerationInput {
  double sslmp = 0, bo = 0, lwa = 0;
  double air = 0;  // target air
  double prsa = 0, prwa = 0, pyosa = 0, pyowa = 0;
  double vvv = 0, jjan = 0, sss = 0, aair = 0;
};
struct Generated {
  std::array<double, 3> sl{}, ar{}, sa{}, wa{}, su{};
};
double downTo5(double v);
Generated generateBatches(const GenerationInput& in, const Uniform& u);

// -- W/C-strength fit (wc계산) --------------------------------------------

struct Fit {
  std::array<double, 3> cw{};
  QString aa, a, aM, M, A, B, cwt, wcBox;
  QString nn;  // ten lines joined by CR
};
// w: the batch W/C; f: their mean strengths; target: mostr; tsl: adjusted W/C.
Fit fitStrengthLine(const std::array<double, 3>& w, const std::array<double, 3>& f, double target,
                    double tsl);
// The twelve fixed lines of 기준설명, each ended by CR.
QString basisExplanation();

// -- chart frame and axes (그래프화면표시, wc분석) ------------------------

struct ChartFrame {
  static constexpr double P1_X = 647, P1_Y = 375, P2_X = 880, P2_Y = 545;
  double yOffset = 0, xOffset = 0;  // Y축조정값, X축조정값
  std::array<double, 4> x{}, y{};   // CH_D, CH_T for batches 1..3 and the target
  double strengthAt(double py) const;
  // The point within 3 px, lowest number first; 0 when none.
  int pick(double px, double py) const;
};
ChartFrame chartFrame(const std::array<double, 3>& w, const std::array<double, 3>& f, double mostr,
                      double chwc);

struct ChartAxes {
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
};
ChartAxes chartAxes(const std::array<double, 3>& w, const std::array<double, 3>& r, double targetF);

// The four points where the chart draws them: W/C along, strength up, on the
// chart's own axes over its plot rectangle (pixels of the form). Presses pick
// them and a release reads the strength back from the same axis.
struct PlotPoints {
  double left = 0, top = 0, width = 0, height = 0;  // the plot rectangle
  ChartAxes axes;
  std::array<double, 4> x{}, y{};  // batches 1..3 and the target
  double xAt(double wc) const;
  double yAt(double strength) const;
  // The strength at the height py, to 1 decimal.
  double strengthAt(double py) const;
  // The point within 3 px, lowest number first; 0 when none.
  int pick(double px, double py) const;
};
PlotPoints plotPoints(double left, double top, double width, double height, const ChartAxes& axes,
                      const std::array<double, 3>& w, const std::array<double, 3>& f, double mostr, double chwc);
QString chartDatasheet(const std::array<double, 3>& w, const std::array<double, 3>& r, double targetW,
                       double targetF);

// The batch mean, the mean of three strengths to d decimals.
double batchMean(double s1, double s2, double s3, int d = 1);

// -- strength scatter ----------------------------------------------------

// Spinner rules: up (first at or above v) and down.
std::array<double, 3> scatterUp(double v, int d, const Uniform& u);
std::array<double, 3> scatterDown(double v, int d, const Uniform& u);
// The drag: three strengths averaging v, one decimal.
std::array<double, 3> scatterDrag(double v, const Uniform& u);

}  // namespace basis
