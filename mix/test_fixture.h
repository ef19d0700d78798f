#pragma once
// The worked example of the mix calculation as a snapshot: size 25, fck 24,
// slump 150, surcharge 1.1 (Fcr 26.4), building formula A 0.34 B 0.61 K 32
// (W/C 52.4), one sand by mass, C2 20 %, A1 0.8 % undiluted, G1 25 mm.
#include "mix/engine.h"

namespace mix::testing {

inline DesignRow row(std::initializer_list<std::pair<const char*, double>> values, double size = 25,
                     double from = 0, double to = 50) {
  DesignRow r;
  r.set("SIZE", size);
  r.set("IHGD", from);
  r.set("MHGD", to);
  for (const auto& [k, v] : values) r.set(QString::fromLatin1(k), v);
  return r;
}

inline DesignSnapshot workedExample() {
  DesignSnapshot s;
  s.series = QStringLiteral("1");
  Basics& b = s.basics;
  b.ggjong = {25, 0, 0, 0};
  b.ggbiju = {2.65, 0, 0, 0};
  b.ssbiju = 2.60;
  b.ccbij = {3.15, 2.2, 0, 0};
  b.aadq[0] = 0.8;
  for (double& m : b.mmult) m = 1;
  b.ssfm = 2.9;
  b.ssNpro = {100, 0, 0};
  b.yyj = 2;
  s.rows(Band::MIXDATA) << row({{"PWC", 50}, {"PFM", 2.8}, {"PSL", 120}, {"SSJ", 1.0}, {"SS", 1.2}, {"MFM", 0.5},
                               {"AIR1", 1.0}, {"AIR", 3.0}, {"MUL", 1.0}, {"JAN", 1.5}, {"PSA", 46}, {"PWA", 180}});
  s.rows(Band::BDGS) << row({{"HJGS", 1.1}, {"HVGS", 0}});
  s.rows(Band::FLY) << row({{"FLYC2", 20}});
  s.rows(Band::DEWCIP) << row({{"GUN", 1}, {"AA", 0.34}, {"BB", 0.61}, {"CC", 32}});
  s.rows(Band::TEWCIP) << row({{"TOM", 0}});
  s.rows(Band::DESLW2) << row({{"AA", 0}});
  s.rows(Band::TESLW2) << row({{"AA", 100}});
  s.rows(Band::DEAIRON) << row({{"AA", 4.5}, {"BB", 4.5}});
  s.rows(Band::TEAIRON) << row({{"AA", 0}});
  return s;
}

inline MixInput example() { return {QStringLiteral("25"), 24, 150}; }

}  // namespace mix::testing
