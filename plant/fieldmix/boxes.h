#pragma once
// What the field mix report shows of a correction: the standard and field
// quantity of every material as number texts, the four admixture adSlots of
// the printed report, and the batch's mixing time in minutes.
#include <QString>
#include <array>

#include "plant/fieldmix/correction.h"

namespace vars {
class Registry;
}

namespace fieldmix {

struct Slot {
  QString label = QStringLiteral("AD");
  double standard = 0, diluted = 0;
};

struct MaterialBoxes {
  std::array<QString, 25> standard, field;  // by material index; 22 (AD10) has no box
  std::array<Slot, 4> adSlots;
};

// `mult` are hmult, hmult1..hmult9 as stored after the correction; the field
// W1 carries the sludge share `slug` % of the standard W2.
MaterialBoxes materialBoxes(const Result& r, const std::array<double, 10>& mult, double slug);

// The adSlots as publics P_AT1..P_AT4, P_AD1..P_AD4, P_AD11..P_AD14.
void publishSlots(vars::Registry& g, const std::array<Slot, 4>& adSlots);

// Minutes after midnight of the kept hour and minute texts; -1 for a time
// that is no minute of the day (00:00, an hour above 23, a minute above 59).
int mixingMinutes(const QString& hour, const QString& minute);

}  // namespace fieldmix
