#pragma once
// The fly ash moisture and loss-on-ignition work sheet (GANG) without
// widgets: one row's losses, percentages and verdicts.
#include "lab/binder/ash_rules.h"
#include "lab/binder/rules.h"

namespace binder {

struct GangRow {
  double hwei1 = 0, sub1 = 0;   // D = B - C, A = D / B x 100 (2 decimals)
  double ghwei1 = 0, gang1 = 0;  // G = E - F, H = G / E x 100 (2 decimals)
  bool moisturePassed = true, ignitionPassed = true;
};
GangRow gangRow(double wei1, double cwei1, double gi1, double gwei1, double bwei1, double gi2);
GangRow gangRow(const Fields& row);
// A stored row's verdict, as the certificate derives it: fails when the
// limit is below the rounded value.
inline bool gangPasses(double limit, double value) { return !(limit < value); }

}  // namespace binder
