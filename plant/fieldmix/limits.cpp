/*
 * Turns one corrected mix into a row's quantity texts, mass limits and admixture slots, and reads
 * mixing times. batchLimits takes the standard quantity from the result and the field quantity
 * from fieldQuantity, formats both to the material's width, then derives the limits and slots.
 * Nothing is kept between calls.
 */
#include "plant/fieldmix/limits.h"

#include "platform/num/num.h"

namespace fieldmix {

namespace {

bool isAdmixture(int k) { return k >= 13 && k <= 22; }
bool isCement(int k) { return (k >= 8 && k <= 10) || k == 23; }

}  // namespace

TextWidth quantityWidth(int k) {
  if (isCement(k)) return {3, 0};
  if (k == 11 || k == 12) return {5, 0};
  if (isAdmixture(k)) return {4, 2};
  return {4, 0};
}

TextWidth limitWidth(int k) {
  if (isCement(k)) return {5, 0};
  return quantityWidth(k);
}

double fieldQuantity(const Result& r, const std::array<double, 10>& mult, double slug, int k) {
  if (k <= 7 || k == 12) return r.h1[k];
  // W1 of 150 with 4 % sludge becomes 150 * 1.04 = 156.
  if (k == 11) return r.h1[11] * (1 + slug / 100);
  if (isAdmixture(k)) return r.o[k] * mult[k - 13];
  return r.o[k];
}

BatchLimits batchLimits(const Result& r, const std::array<double, 10>& mult, double slug, double m3,
                        const ByMaterial<double>& ar) {
  BatchLimits b;
  for (int k = 1; k <= kLimitMaterials; ++k) {
    b.over[k] = 1 + ar[k] / 100;
    b.under[k] = 1 - ar[k] / 100;
    const TextWidth q = quantityWidth(k), l = limitWidth(k);
    b.standard[k] = num::str(r.o[k], q.width, q.decimals);
    b.field[k] = num::str(fieldQuantity(r, mult, slug, k), q.width, q.decimals);
    // The limits follow the rounded text, so they agree with the quantity printed: 4.80 per m3 at
    // 2.5 m3 and 5 % gives 12.6 and 11.4.
    const double written = num::val(b.field[k]);
    b.upper[k] = num::str(written * m3 * b.over[k], l.width, l.decimals);
    b.lower[k] = num::str(written * m3 * b.under[k], l.width, l.decimals);
  }
  // The public slots test the quantity, the stored ones its two-decimal
  // text: an admixture below 0.005 per m3 takes only a public slot.
  int j = 0;
  for (int n = 1; n <= 10 && j < 4; ++n) {
    const double q = r.o[12 + n];
    if (q == 0) continue;
    b.publicSlots[j++] = {QStringLiteral("AD%1").arg(n), q, num::round(q * mult[n - 1], 2)};
  }
  // Slots are counted afresh, so slot j here may hold another admixture than public slot j.
  j = 0;
  for (int n = 1; n <= 10 && j < 4; ++n) {
    if (num::val(b.standard[12 + n]) == 0) continue;
    b.storedSlots[j++] = {QString::number(n), b.standard[12 + n], b.field[12 + n], ar[12 + n]};
  }
  return b;
}

int minuteOfDay(const QString& time) {
  const QString t = time.trimmed();
  if (t.size() != 4 && t.size() != 5) return -1;
  if (t.size() == 5 && t[2] != QLatin1Char(':')) return -1;
  const QString hh = t.left(2), mm = t.right(2);
  // This also catches a misplaced colon: "08:3" passes the length test as four characters, but its
  // last two are ":3".
  for (const QChar c : hh + mm)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
  const int h = hh.toInt(), m = mm.toInt();
  if (h > 23 || m > 59) return -1;
  return h * 60 + m;
}

}  // namespace fieldmix
