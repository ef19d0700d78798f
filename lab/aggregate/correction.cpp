/*
 * Calculates the correction factor test and passes its results on. mixQuantities gathers the
 * chosen mix through a callback, recalcCorrection combines that array with the document's inputs
 * and stores most results there, and publishCorrection hands the same result to the variables. The
 * mean goes only to the variables, not to the document.
 */
#include "lab/aggregate/correction.h"

#include "lab/aggregate/density.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

// The position decides the target: entry i is stored as A(i+1), so reordering the list moves
// quantities to other document fields.
const std::array<const char*, 18>& correctionMixFields() {
  static const std::array<const char*, 18> f{"G25",  "G40",  "G19", "G13",  "SAND", "SAND2",
                                             "CEMENT", "CEMENT2", "CEMENT3", "WATER", "WATER2", "ADM",
                                             "ADM1", "ADM2", "ADM3", "SAND3", "ADM4", "ADM5"};
  return f;
}

QString CorrectionResult::fsText() const { return num::str(fs, 7, 3); }
QString CorrectionResult::csText() const { return num::str(cs, 7, 3); }
QString CorrectionResult::meanText() const { return num::str(mean, 4, 2); }

std::array<double, 19> mixQuantities(const MixQuantity& quantity) {
  std::array<double, 19> a{};
  if (!quantity) return a;
  double sum = 0;
  for (int i = 0; i < 18; ++i) {
    a[i] = quantity(correctionMixFields()[i]);
    sum += a[i];
  }
  // Only the total is rounded; the 18 quantities keep their decimals.
  a[18] = num::round(sum, 0);
  return a;
}

CorrectionResult correctionResult(const std::array<double, 19>& a, double s, double b, double fb, double cb,
                                  const std::array<double, 3>& m) {
  CorrectionResult r;
  r.a = a;
  // A zero divisor or mass gives 0. With s 7, b 50 and fb 38.5 the result is 7 / 50 * 38.5 = 5.39.
  r.fs = b != 0 && fb != 0 ? num::round(s / b * fb, 3) : 0;
  r.cs = b != 0 && cb != 0 ? num::round(s / b * cb, 3) : 0;
  int n = 0;
  // Zero counts as not measured: 1.2, 0 and 1.4 give 2.6 / 2 = 1.3.
  for (double v : m) n += v != 0;
  r.mean = n == 0 ? 0 : num::round((m[0] + m[1] + m[2]) / n, 3);
  return r;
}

CorrectionResult recalcCorrection(xb::WorkArea& doc, const std::array<double, 19>& a) {
  auto n = [&](const char* f) { return numberOf(doc, QString::fromLatin1(f)); };
  const CorrectionResult r =
      correctionResult(a, n("G1"), n("G2"), n("G3"), n("G4"), {n("M1"), n("M2"), n("M3")});
  for (int i = 0; i < 19; ++i) put(doc, QStringLiteral("A%1").arg(i + 1), r.a[i]);
  put(doc, "JA_G", r.fs);
  put(doc, "GUL_G", r.cs);
  put(doc, "USE_CHK", 1);
  return r;
}

// Must list the same names that publishCorrection sets.
QStringList correctionPublics() {
  QStringList p;
  for (int i = 1; i <= 19; ++i) p << QStringLiteral("AA%1").arg(i);
  return p << "JA" << "GUL" << "MM_AVE";
}

void publishCorrection(vars::Registry& g, const CorrectionResult& r) {
  for (int i = 0; i < 19; ++i) g.set(QStringLiteral("AA%1").arg(i + 1), r.a[i]);
  g.set("JA", r.fs);
  g.set("GUL", r.cs);
  g.set("MM_AVE", r.mean);
}

}  // namespace aggregate
