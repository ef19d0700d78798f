#pragma once
// The design report's text lines (sections 1 to 7) as plain functions: one
// named line per printed line, as the layouts print them.
#include <QDate>
#include <QMap>
#include <QString>
#include <array>

#include "mix/basis/calc.h"

namespace basis {

using Lines = QMap<QString, QString>;

// Quantities of one batch of V litres at water W, W/C w and S/A a.
struct BatchQty {
  double ww = 0, cw = 0, cv = 0, av = 0, gv = 0, sv = 0, gravelVolume = 0;
  double sandMass = 0, gravelMass = 0, admix = 0;
};
struct Densities {
  double ccbij = 0, vvv = 0, ssbiju = 0, gbiju = 0, aadq = 0;
};
BatchQty trialQuantities(double v, double w, double wc, double sa, const Densities& d);
BatchQty specimenQuantities(double v, double w, double wc, double sa, const Densities& d);

// The trial batches as stored in the document.
struct TrialBatches {
  std::array<double, 3> sa{}, wa{}, sl{}, ar{}, mi{}, wc{};
  std::array<QString, 3> bi;
  double pyar = 0;
};
struct BatchFactors {
  double wcp = 0, sslmp = 0, sss = 0, aair = 0, aair1 = 0, jjan = 0;
};
void section6(const TrialBatches& t, const BatchFactors& f, const Densities& d, Lines& out);

// One specimen batch as stored (guwc, gusa, guwa, guce, gusl) and its printed air.
struct Specimen {
  double wc = 0, sa = 0, wa = 0, cement = 0, slump = 0, air = 0;
};
// gusl: the stored slumps, renewed only when generating.
std::array<Specimen, 3> section7(const TrialBatches& t, const BatchFactors& f, const Densities& d, int number,
                                 const std::array<double, 3>& gusl, bool generate, const Uniform& u, Lines& out);

// Sections 1 to 5.
struct ReportInput {
  QString gmax;  // blank when the mix code is unknown
  double hc = 0;
  QString tno;
  double pjpc = 0, gisa = 0, giwa = 0, wcsa = 0;
  double adm = 0, adm1 = 0, adm2 = 0;
  QDate ssdate;
  QString ssMan;
  double bgado = 0, hjs = 0, aaod = 0, wcp = 0;
  bool building = true;
  double bbja = 0, bbmo = 0, kkgd1 = 0, bunja = 0, bunmo = 0;
  double sslmp = 0, vv = 0;
  std::array<double, 3> ssbijuN{}, ssNpro{};
  std::array<double, 2> ggjong{}, ggbiju{};
  std::array<double, 4> ccbij{};
  std::array<double, 3> hhsy{}, aadq{};
  double ssfm = 0;
  double ppfm = 0, mmfm = 0, safm = 0, ppsl = 0, sssj = 0, sasl = 0, sso = 0;
  double ppwc = 0, mmul = 0, sawc = 0, aair1 = 0, prsair = 0, saar = 0;
  double nnc1 = 0, ssc1 = 0, kkc1 = 0;
  double pwa = 0, sss = 0, wasl = 0, pysa = 0, jjan = 0, wasa = 0, aair = 0, prwair = 0, waar = 0;
  double nnc = 0, ssc = 0, kkc = 0;
};
struct ReportStrength {
  double bgado = 0, hjs = 0;  // renewed when s != 0
  double prsa = 0, prwa = 0;
};
ReportStrength sections1to5(const ReportInput& in, Lines& out);

}  // namespace basis
