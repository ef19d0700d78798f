#pragma once
// The Blaine fineness work sheet (BUNMAL) without widgets: the bed volume by
// mercury displacement twice, their agreement, the masses to weigh and the
// specific surface by comparison with a standard sample. A zero divisor or a
// negative root gives 0, so a blank document still recalculates.
#include <QString>
#include <QStringList>

#include "lab/binder/rules.h"

namespace vars {
class Registry;
}

namespace binder {

struct FinenessReadings {
  double cell1 = 0, cell2 = 0, su1 = 0, su2 = 0, cime1 = 0, cime2 = 0, scime1 = 0, scime2 = 0;
  double d = 0;                      // s_mil1, density of mercury
  double rhoS = 0, rho = 0;          // pmil, smil
  double epsS = 0, eps = 0;          // pgigon, sgigon
  double tS = 0, t = 0;              // pnak, snak
  double etaS = 0, eta = 0;          // pjum, sjum
  double sS = 0;                     // ppyo
  double b = 0;                      // gesu
};
FinenessReadings finenessReadings(const Fields& doc);

struct FinenessSheet {
  double wa1 = 0, wa2 = 0, wb1 = 0, wb2 = 0;  // stored in wei1..wei4
  double v1 = 0, v2 = 0, error = 0, v = 0;    // 4 decimals
  QString verdict;                             // 종합_pan
  double ws = 0, w = 0;                        // 4 decimals
  double s = 0, s1 = 0, s2 = 0;                // 1 decimal; s stored in spyo
};

// √(x³) to 3 decimals and √t to 2: the roots as the formula rounds them.
double r3(double x);
double r2(double t);
// An error above 0.005 fails, taken on the 4-decimal volumes.
bool volumesAgree(double v1, double v2);

FinenessSheet finenessSheet(const FinenessReadings& in);

QStringList finenessPublics();  // p1..p3 among them, never given a value
void publish(vars::Registry& g, const FinenessSheet& s);

}  // namespace binder
