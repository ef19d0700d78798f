/*
 * Computes the six percentages and two verdicts of a solids record. recalcSolids reads the masses,
 * densities and limits from the current row, passes them to solids, stores the percentages and
 * returns the result. That returned result, not the stored row, is what publishSolids should be
 * given, since storing can drop decimals.
 */
#include "lab/aggregate/solids.h"

#include "lab/aggregate/density.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

namespace {
double percent(double a, double b) { return b == 0 ? 0 : a / b * 100; }
}  // namespace

SolidsResult solids(const double t[6], double sil1, double ip) {
  SolidsResult r;
  r.q[0] = percent(t[0], t[1]);
  r.q[1] = percent(t[3], t[4]);
  // A second portion of 0 counts as absent and the mean is the first portion's; a first portion of
  // 0 is averaged in.
  r.q[2] = pairMean(r.q[0], r.q[1]);
  r.q[3] = percent(t[0], t[2]);
  r.q[4] = percent(t[3], t[5]);
  r.q[5] = pairMean(r.q[3], r.q[4]);
  // Lower limits only: SIL2 is printed, never compared.
  r.passSolids = r.q[2] >= sil1;
  r.passShape = r.q[5] >= ip;
  return r;
}

SolidsResult recalcSolids(xb::WorkArea& doc) {
  double t[6];
  for (int i = 0; i < 6; ++i) t[i] = numberOf(doc, QStringLiteral("T%1").arg(i + 1));
  const SolidsResult r = solids(t, numberOf(doc, "SIL1"), numberOf(doc, "IP"));
  const char* fields[6] = {"SILJUK1", "SILJUK2", "SILPAN", "IPAN1", "IPAN2", "IPAN"};
  for (int i = 0; i < 6; ++i) put(doc, QString::fromLatin1(fields[i]), r.q[i]);
  put(doc, "USE_CHK", 1);
  return r;
}

QString shownPercent(double v) { return num::str(v, 5, 1); }

QStringList solidsPublics() { return {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "TP", "TTP"}; }

void publishSolids(vars::Registry& g, const SolidsResult& r, const QString& good, const QString& nogood) {
  for (int i = 0; i < 6; ++i) g.set(QStringLiteral("Q%1").arg(i + 1), r.q[i]);
  g.set("TP", r.passSolids ? good : nogood);
  g.set("TTP", r.passShape ? good : nogood);
}

}  // namespace aggregate
