#pragma once
// The field mix with batch limits (NHJBHAP): per material the standard and
// field quantity per m3 as texts, and the upper and lower mass of the batch
// from the row's volume and tolerance; the admixture slots of the report.
#include <QString>
#include <array>

#include "plant/fieldmix/boxes.h"
#include "plant/fieldmix/correction.h"

namespace fieldmix {

// Materials 1..23 of a row (0 unused).
inline constexpr int kLimitMaterials = 23;
template <class T>
using ByMaterial = std::array<T, kLimitMaterials + 1>;

struct TextWidth {
  int width, decimals;
};
// The standard and field texts of material k.
TextWidth quantityWidth(int k);
// Its limit texts: a cement's three characters hold no batch of more than
// about 3 m3, so its limits take five.
TextWidth limitWidth(int k);

// The field quantity per m3 of material k: the correction's for the
// aggregates and waters (W1 raised by the sludge share `slug` %), the standard
// one for the cements, standard times multiplier for the admixtures.
double fieldQuantity(const Result& r, const std::array<double, 10>& mult, double slug, int k);

// An admixture slot as the row stores it.
struct StoredSlot {
  QString number;  // AD_CHK: "1".."10", empty when free
  QString standard, field;
  double tolerance = 0;
};

struct BatchLimits {
  ByMaterial<QString> standard, field, upper, lower;  // sSI, hHJ, SAN, HA
  ByMaterial<double> over{}, under{};                  // OC, OC1
  std::array<Slot, 4> publicSlots;                     // P_AT, P_AD, P_AD1
  std::array<StoredSlot, 4> storedSlots;               // AD_CHK, P_SI, P_HJ, P_AR
};

// `mult`: hmult, hmult1..hmult9 as the correction left them; `ar`: the
// row's tolerances in %; `m3` the batch volume. The limits start from the
// field text read back, so a field text of asterisks gives limits of 0.
BatchLimits batchLimits(const Result& r, const std::array<double, 10>& mult, double slug, double m3,
                        const ByMaterial<double>& ar);

// Minutes after midnight of a mixing time "HH:MM" or "HHMM" (trimmed); -1 for
// any text that is no minute of the day.
int minuteOfDay(const QString& time);

}  // namespace fieldmix
