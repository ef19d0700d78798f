/*
 * Prepares a correction for the report: number texts by material index, four admixture slots, and
 * a mixing time in minutes. materialBoxes fills the slots that publishSlots then declares as
 * publics; mixingMinutes stands apart.
 */
#include "plant/fieldmix/boxes.h"

#include "platform/num/num.h"
#include "platform/vars/vars.h"

namespace fieldmix {

MaterialBoxes materialBoxes(const Result& r, const std::array<double, 10>& mult, double slug) {
  MaterialBoxes b;
  for (int k = 1; k <= 24; ++k) {
    // The text of 22 stays empty, though the slot loop below still reads its quantity.
    if (k == 22) continue;
    const bool admixture = k >= 13 && k <= 21;
    double field = r.o[k];
    // Indexes 8 to 10, 23 and 24 match no case here and show the standard as field quantity.
    if (k <= 7 || k == 12) field = r.h1[k];
    if (k == 11) field = r.h1[11] + r.o[12] * slug / 100;
    if (admixture) field = r.o[k] * mult[k - 13];
    b.standard[k] = num::str(r.o[k], 5, admixture ? 2 : 0);
    b.field[k] = num::str(field, 5, admixture ? 2 : 0);
  }
  int j = 0;
  // Zero quantities are passed over, so the slots close up in order; those left over keep the
  // label "AD" and zeros.
  for (int n = 1; n <= 10 && j < 4; ++n) {
    const double q = r.o[12 + n];
    if (q == 0) continue;
    b.adSlots[j] = {QStringLiteral("AD%1").arg(n), q, num::round(q * mult[n - 1], 2)};
    ++j;
  }
  return b;
}

void publishSlots(vars::Registry& g, const std::array<Slot, 4>& adSlots) {
  for (int j = 0; j < 4; ++j) {
    g.declare(QStringLiteral("P_AT%1").arg(j + 1), adSlots[j].label);
    g.declare(QStringLiteral("P_AD%1").arg(j + 1), adSlots[j].standard);
    g.declare(QStringLiteral("P_AD1%1").arg(j + 1), adSlots[j].diluted);
  }
}

int mixingMinutes(const QString& hour, const QString& minute) {
  const QString h = hour.trimmed(), m = minute.trimmed();
  const double hh = num::val(h.left(2)), mm = num::val(m.right(2));
  // Fractions are refused too, before the parts are cut to integers.
  if (hh < 0 || hh > 23 || mm < 0 || mm > 59 || hh != int(hh) || mm != int(mm)) return -1;
  const int minutes = int(hh) * 60 + int(mm);
  // Midnight and two empty texts both come to 0, hence the same -1.
  return minutes == 0 ? -1 : minutes;
}

}  // namespace fieldmix
