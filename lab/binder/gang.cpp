/*
 * Works out moisture and ignition loss for one row, each as the mass lost in percent of the
 * sample, and judges both against the row's own limits.
 */
#include "lab/binder/gang.h"

#include "platform/num/num.h"

namespace binder {

GangRow gangRow(double wei1, double cwei1, double gi1, double gwei1, double bwei1, double gi2) {
  GangRow r;
  // Without a sample mass, loss and percentage stay 0, avoiding a division by zero.
  if (wei1 != 0) {
    r.hwei1 = decimalDifference(wei1, cwei1);
    r.sub1 = num::round(r.hwei1 / wei1 * 100, 2);
  }
  if (gwei1 != 0) {
    r.ghwei1 = decimalDifference(gwei1, bwei1);
    r.gang1 = num::round(r.ghwei1 / gwei1 * 100, 2);
  }
  // Judged after rounding, equality passing.
  r.moisturePassed = gangPasses(gi1, r.sub1);
  r.ignitionPassed = gangPasses(gi2, r.gang1);
  return r;
}

GangRow gangRow(const Fields& row) {
  auto f = [&](const char* n) { return reading(row(QString::fromLatin1(n))); };
  return gangRow(f("wei1"), f("cwei1"), f("gi1"), f("gwei1"), f("bwei1"), f("gi2"));
}

}  // namespace binder
