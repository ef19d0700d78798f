/*
 * Turns three mix values into one fixed-width text, without state or lookups.
 */
#include "shell/contype.h"

#include "platform/num/num.h"
#include "platform/text/text.h"

namespace shell {

QString mixTypeText(const QString& gmax, double hcgd, double slmp) {
  QString strength;
  // Strengths over 100 are divided by ten, so 240 gives 24; 13.5 keeps its decimal.
  if (hcgd > 100)
    strength = num::str(hcgd / 10.0, 4, 0);
  else if (hcgd < 5 || hcgd == 13.5)
    strength = num::str(hcgd, 4, 1);
  else
    strength = num::str(hcgd, 4, 0);
  const QString size = text::padr(gmax, 2);
  return size + QLatin1Char('-') + strength + QLatin1Char('-') + num::str(slmp, 3, 0);
}

}  // namespace shell
