/*
 * Carries out the abrasion calculation on a Fractions value, which holds nine nominal masses,
 * tolerances and before-test masses. fractionsOf reads it from the current row, applyGrade changes
 * it after a click, and putFractions writes it back. abrasion adds the fractions up and judges the
 * loss, and publishAbrasion hands that result to the report variables. Fractions are numbered from
 * 1 in the calls and field names but from 0 in the arrays.
 */
#include "lab/aggregate/abrasion.h"

#include <cmath>

#include "lab/aggregate/density.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

namespace {

// Entries by fraction: grade letter, nominal mass, tolerance.
struct Entry {
  char grade;
  double mass, tolerance;
};
// There is no range check here, so callers must make sure that fraction is 1 to 9. The table is
// static, which keeps the returned reference valid.
const QList<Entry>& row(int fraction) {
  static const QList<Entry> rows[kFractions] = {
      {{'D', 5000, 10}},
      {{'C', 2500, 10}},
      {{'A', 1250, 10}, {'C', 2500, 10}},
      {{'A', 1250, 10}, {'B', 2500, 10}},
      {{'A', 1250, 25}, {'B', 2500, 10}, {'G', 5000, 25}},
      {{'A', 1250, 25}, {'F', 5000, 25}, {'G', 5000, 25}},
      {{'E', 5000, 50}, {'F', 5000, 50}},
      {{'E', 2500, 50}},
      {{'E', 2500, 50}},
  };
  return rows[fraction - 1];
}

// f("WEA", 3) gives WEA3, and f("GSWT", 3, true) gives GSWT03.
QString f(const char* stem, int k, bool twoDigits = false) {
  return QString::fromLatin1(stem) + (twoDigits ? QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) : QString::number(k));
}

}  // namespace

std::optional<GradeEntry> gradeEntry(const QString& grade, int fraction) {
  // The length is tested before grade[0] is read. The comparison is case-sensitive, so "d" finds
  // no entry.
  if (fraction < 1 || fraction > kFractions || grade.size() != 1) return std::nullopt;
  for (const Entry& e : row(fraction))
    if (grade[0] == QLatin1Char(e.grade)) return GradeEntry{e.mass, e.tolerance};
  return std::nullopt;
}

QString fractionTip(int fraction) {
  static const char* tips[kFractions] = {
      "시료등급은 D 입니다!!!",          "시료등급은 C 입니다!!!",           "시료등급은 A또는 C 입니다!!!",
      "시료등급은 A또는 B 입니다!!!",    "시료등급은 A또는 B,G 입니다!!!",   "시료등급은 A또는 F, G 입니다!!!",
      "시료등급은 E또는 F 입니다!!!",    "시료등급은 E 입니다!!!",           "시료등급은 E 입니다!!!"};
  return fraction >= 1 && fraction <= kFractions ? QString::fromUtf8(tips[fraction - 1]) : QString();
}

// The total is fixed by grade and need not equal the sum: grade E has three fractions at 50 but a
// total of 100.
double totalTolerance(const QString& grade, double sumOfTolerances) {
  if (grade.size() == 1) {
    switch (grade[0].unicode()) {
      case 'A':
      case 'B':
      case 'C':
      case 'D': return 10;
      case 'E': return 100;
      case 'F': return 75;
      case 'G': return 50;
      default: break;
    }
  }
  return sumOfTolerances;
}

void applyGrade(const QString& grade, int fraction, Fractions& fr, const Uniform& draw) {
  if (fraction < 1 || fraction > kFractions) return;
  const int k = fraction - 1;
  const std::optional<GradeEntry> e = gradeEntry(grade, fraction);
  // A grade without this fraction writes zeros, so values from an earlier grade do not remain.
  fr.nominal[k] = e ? e->mass : 0;
  fr.tolerance[k] = e ? e->tolerance : 0;
  auto clear = [&](int q) { fr.nominal[q] = fr.tolerance[q] = fr.before[q] = 0; };
  if (fraction == 1)
    for (int q = 1; q < kFractions; ++q) clear(q);
  // Fraction 3 is left alone because grade C uses fractions 2 and 3 together.
  if (fraction == 2) {
    clear(0);
    for (int q = 3; q < kFractions; ++q) clear(q);
  }
  for (int q = 0; q < kFractions; ++q) {
    // The side is drawn even for an empty fraction, so a draw's position in the sequence depends
    // on the fractions before it. n runs from 0 to 9, and an even n goes below the nominal mass.
    const int n = int(draw() * 10);
    const double side = n % 2 == 0 ? -0.8 : 0.8;
    if (fr.nominal[q] > 0) {
      const double u = draw();
      // With 5000, a tolerance of 10 and u = 0.5 the distance is 1.005 * 10 * 0.8 = 8.04.
      fr.before[q] = fr.nominal[q] + (1 + u / 100) * fr.tolerance[q] * side;
    } else {
      fr.before[q] = 0;
    }
  }
}

AbrasionResult abrasion(const Fractions& fr, const QString& grade, double after, double limit, const QString& agg) {
  AbrasionResult r;
  double tolerances = 0;
  for (int q = 0; q < kFractions; ++q) {
    tolerances += fr.tolerance[q];
    r.nominalTotal += fr.nominal[q];
    r.beforeTotal += fr.before[q];
  }
  // Removes the binary residue of adding nine masses before the total is tested and divided by.
  r.beforeTotal = num::round(r.beforeTotal, 9);
  r.toleranceTotal = totalTolerance(grade, tolerances);
  r.kindNumber = num::val(agg);
  r.judged = r.beforeTotal > 0;
  if (r.judged) {
    // The inner rounding settles the decimal value first, so a loss that falls on a half is not
    // pulled down by a binary residue. The verdict uses the rounded loss: 20.04 becomes 20.0 and
    // passes a limit of 20.
    r.loss = num::round(num::round((r.beforeTotal - after) / r.beforeTotal * 100, 9), 1);
    r.pass = !(r.loss > limit);
  }
  return r;
}

// Solves the loss formula for the mass: 800 at 12.5 percent gives 800 - 100 = 700.
double afterFromLoss(double total, double loss) { return total - total * loss / 100; }

Fractions fractionsOf(const xb::WorkArea& doc) {
  Fractions fr;
  for (int k = 1; k <= kFractions; ++k) {
    fr.nominal[k - 1] = numberOf(doc, f("WEA", k));
    fr.tolerance[k - 1] = numberOf(doc, f("W_O", k));
    fr.before[k - 1] = numberOf(doc, f("GSWT", k, true));
  }
  return fr;
}

// All nine fractions are written, zeros included, so that cleared ones also replace their old
// values in the document.
void putFractions(xb::WorkArea& doc, const Fractions& fr) {
  for (int k = 1; k <= kFractions; ++k) {
    put(doc, f("WEA", k), fr.nominal[k - 1]);
    put(doc, f("W_O", k), fr.tolerance[k - 1]);
    put(doc, f("GSWT", k, true), fr.before[k - 1]);
  }
}

QStringList abrasionPublics() {
  return {"v_G1", "v_G2", "v_G3", "v_G4", "v_G5", "v_G6", "wea10", "ggswt1",
          "PAN",  "W_10", "G11",  "G22",  "G31",  "G32",  "G51",  "G61"};
}

void publishAbrasion(vars::Registry& g, const AbrasionResult& r, const QString& good, const QString& nogood) {
  g.set(QStringLiteral("v_G1"), r.loss);
  g.set(QStringLiteral("v_G6"), r.kindNumber);
  g.set(QStringLiteral("wea10"), r.nominalTotal);
  g.set(QStringLiteral("ggswt1"), r.beforeTotal);
  g.set(QStringLiteral("W_10"), r.toleranceTotal);
  // A document not weighed is not judged: no verdict of another document stays.
  g.set(QStringLiteral("PAN"), r.judged ? (r.pass ? good : nogood) : QString());
}

}  // namespace aggregate
