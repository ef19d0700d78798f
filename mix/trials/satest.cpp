/*
 * Computes one trial mix per m3, corrects it for surface moisture and scales it to the batch.
 * saTrial fills the result, geRow puts it in column order, and geText formats one column with the
 * decimals from geDecimals. An invalid result keeps its zeros, and geText shows it as blank.
 */
#include "mix/trials/satest.h"

#include "platform/num/num.h"

namespace trials {

SaTrialResult saTrial(const SaTrial& t, const SaMaterials& m) {
  SaTrialResult r;
  if (t.wc == 0 || m.cbij == 0) return r;
  r.valid = true;
  r.c = num::round(t.w / t.wc * 100, 0);
  r.a = t.v - r.c / m.cbij - t.w;
  r.s = num::round(r.a * t.sa / 100 * m.sbij, 0);
  r.g = num::round(r.a * (1 - t.sa / 100) * m.gbij, 0);
  r.ad = num::round(r.c * m.hon / 100, 2);
  r.g1 = num::round(r.g * (1 + m.gpyo / 100), 0);
  r.s1 = num::round(r.s * (1 + m.spyo / 100), 0);
  r.w1 = num::round(t.w - r.s * m.spyo / 100 - r.g * m.gpyo / 100, 0);
  r.wb = num::round(r.w1 * t.b / 1000, 1);
  r.cb = num::round(r.c * t.b / 1000, 1);
  r.sb = num::round(r.s1 * t.b / 1000, 1);
  r.gb = num::round(r.g1 * t.b / 1000, 1);
  // Admixture is in kg per 1000 L, so multiplying by litres gives grams directly: 2.15 * 40 =
  // 86.0.
  r.adb = num::round(r.ad * t.b, 1);
  return r;
}

std::array<double, kGeColumns> geRow(const SaTrialResult& r) {
  return {r.w1, r.wb, r.c, r.c, r.cb, r.s, r.s1, r.sb, r.g, r.g1, r.gb, r.ad, r.ad, r.adb};
}

int geDecimals(int column) {
  switch (column) {
    case 1: case 4: case 7: case 10: case 13: return 1;
    case 11: case 12: return 2;
    default: return 0;
  }
}

QString geText(const SaTrialResult& r, int column) {
  if (!r.valid || column < 0 || column >= kGeColumns) return {};
  return num::str(geRow(r)[column], 10, geDecimals(column)).trimmed();
}

}  // namespace trials
