#pragma once
// The document's design-data step: the series' basics and band tables, the
// designation, the required strength, the formula W/C, the corrected S/A
// and water and the preliminary mix. Over a snapshot of the series; the
// band copies and the forced formula flag go to the sink.
#include <QList>
#include <QString>
#include <QStringList>

#include "mix/basis/calc.h"
#include "mix/engine.h"

namespace basis {

// A standard mix row of the series (MDESIGN).
struct MixRow {
  QString code, gmax;
  double hcgd = 0, slmp = 0, water = 0, water2 = 0;
  double adm = 0, adm1 = 0, adm2 = 0;  // doses of the three admixtures the report names
};

struct Gaesan2Input {
  QList<MixRow> mixes;  // the series' rows in table order
  QString sno;          // the document's mix code
  QString type;         // the document's designation as stored
  double pjpc = 0, gisa = 0, giwa = 0, chwc = 0;
  Constants coef;  // the document's nasate1 row (zeros when none)
};

struct Gaesan2Result {
  QString gu;    // compact designation written by the loading step
  QString type;  // the designation stored back
  QString ggu;
  Designation d;
  int formulaOption = 0;  // 1 building, 2 civil, 0 keep
  // band values
  double ppwc = 0, ppfm = 0, ppsl = 0, sssj = 0, sss = 0, mmfm = 0, aair1 = 0, aair = 0, mmul = 0, jjan = 0;
  double nnc1 = 0, nnc = 0, ssc1 = 0, ssc = 0, kkc1 = 0, kkc = 0;
  double hjs = 0;
  std::array<double, 3> hhsy{};
  double ggun = 0, bbmo = 0, bbja = 0, kkgd1 = 0, ttom = 0, bunja = 0, bunmo = 0;
  double sso = 0;
  std::array<double, 4> ccsy{};
  double vvv = 0, aair19 = 0, aair25 = 0, aair40 = 0, aaod = 0;
  bool gunForced = false;
  // strength and W/C
  RequiredStrength fcr;
  double wcp = 0, twcp = 0, mm = 0;
  Corrections cor;
  // densities in force for the rest of the pass (defaults applied)
  double ssbiju = 0, ccbij = 0;
  // preliminary mix
  double b = 0, cem = 0;
  std::array<double, 3> c{};  // C2..C4
  std::array<double, 3> admBatched{}, admUndiluted{};
  double volume = 0;
  std::array<double, 3> s{};
  double gbiju = 0, g = 0;
  std::array<double, 4> gN{};
  double utw1 = 0, wwater1 = 0, wwater2 = 0;
  bool endedEarly = false;  // no coarse aggregate of the mix's size
  QStringList messages;
};

Gaesan2Result gaesan2(mix::DesignSnapshot& snap, const Gaesan2Input& in, mix::DesignSink& sink);

}  // namespace basis
