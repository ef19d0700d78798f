#pragma once
// s_gaesan, the batch check against the standard mix: for one mix of a
// series file and one batch volume, the standard and field quantity per m3
// of twelve materials and the weighing window of each for the whole batch.
#include <QString>
#include <array>

#include "plant/fieldmix/correction.h"

namespace fieldmix {

// The inputs in the order they are tested; the first that is 0 takes the
// focus (-1: none is).
enum class CheckInput { Series, Code, Volume, Method };
int firstZeroInput(const QString& series, double code, double volume, double method);

// gmax, the strength in three characters, the slump in two (a slump of
// three digits whole).
QString checkDesignation(const QString& gmax, double hcgd, double slmp);

// The twelve rows: G1 G2 G3 S1 S2 C1 C2 W1 W2 A1 A2 A3, each the standard
// quantity, the field quantity and the batch's upper and lower limit, four
// characters each.
struct CheckRow {
  const char* name;  // label stem: g1 .. a3 (sig1, hyg1, sag1, hag1)
  QString standard, field, upper, lower;
};
using CheckRows = std::array<CheckRow, 12>;

// `r` the correction of the mix (its standard quantities in r.o, the field
// aggregates and waters in r.h1); `mmult` the three multipliers of A1..A3;
// `volume` the batch in m3. Aggregates and admixtures within 3 %, cements and
// waters within 1 %, of the field quantity times the volume.
CheckRows checkRows(const Result& r, const std::array<double, 3>& mmult, double volume);

}  // namespace fieldmix
