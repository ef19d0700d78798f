/*
 * Finds the first missing input of a batch check, builds the mix designation and turns a corrected
 * mix into rows of fixed-width texts. The functions share no state and call none of each other.
 * checkRows does not test its volume, so 0 gives limits of 0.
 */
#include "plant/fieldmix/batchcheck.h"

#include "platform/num/num.h"

namespace fieldmix {

int firstZeroInput(const QString& series, double code, double volume, double method) {
  // The series is a text, and an empty one counts as 0 here just as "0" does.
  if (num::val(series) == 0) return int(CheckInput::Series);
  if (code == 0) return int(CheckInput::Code);
  if (volume == 0) return int(CheckInput::Volume);
  if (method == 0) return int(CheckInput::Method);
  return -1;
}

QString checkDesignation(const QString& gmax, double hcgd, double slmp) {
  // The slump in two characters; one in millimetres needs three, and shows
  // whole rather than as asterisks.
  QString slump = num::str(slmp, 2);
  // Only this wide form is trimmed: a slump of 8 keeps its leading blank as " 8", while 150
  // overflows two characters and becomes "150".
  if (slump.contains(QLatin1Char('*'))) slump = num::str(slmp, 10).trimmed();
  return gmax.trimmed() + QStringLiteral("-") + num::str(hcgd, 3) + QStringLiteral("-") + slump;
}

CheckRows checkRows(const Result& r, const std::array<double, 3>& mmult, double volume) {
  struct Def {
    const char* name;
    int k;          // material index
    double margin;  // share above and below
  };
  // The indexes into the correction's arrays have gaps: 4, 7 and 10 get no row.
  static const Def defs[12] = {{"g1", 1, 0.03}, {"g2", 2, 0.03},  {"g3", 3, 0.03},  {"s1", 5, 0.03},
                               {"s2", 6, 0.03}, {"c1", 8, 0.01},  {"c2", 9, 0.01},  {"w1", 11, 0.01},
                               {"w2", 12, 0.01}, {"a1", 13, 0.03}, {"a2", 14, 0.03}, {"a3", 15, 0.03}};
  CheckRows rows;
  for (int i = 0; i < 12; ++i) {
    const Def& d = defs[i];
    const bool admixture = d.k >= 13, cement = d.k == 8 || d.k == 9;
    const double standard = r.o[d.k];
    // Cements take the standard even when h1 holds something else. Admixtures 13 to 15 map to
    // multipliers 0 to 2.
    const double field = admixture ? standard * mmult[d.k - 13] : cement ? standard : r.h1[d.k];
    const int decimals = admixture ? 2 : 0;
    // The limits come from the unrounded field quantity, not from its text.
    rows[i] = {d.name, num::str(standard, 4, decimals), num::str(field, 4, decimals),
               num::str(field * volume * (1 + d.margin), 4, decimals),
               num::str(field * volume * (1 - d.margin), 4, decimals)};
  }
  return rows;
}

}  // namespace fieldmix
