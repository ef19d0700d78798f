#pragma once
// The cement mortar strength sheet (CMPT) without widgets: 50 mm cubes
// broken at 3, 7 and 28 days. Strengths are stored; the means, mean loads and
// test dates go to the sheet only. Nothing is judged.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "lab/binder/rules.h"

namespace vars {
class Registry;
}

namespace binder {

// The loaded face of a 50 mm cube, mm².
inline constexpr double kCubeFace = 2500;
// Decimals of the stored strengths k1..k9: the means are taken over the
// strengths as the record holds them.
inline constexpr int kStrengthDecimals = 4;

struct MortarSheet {
  QList<double> strengths;  // kk1..kk9: load / 2500
  QList<double> stored;     // k1..k9 as the record holds them
  QList<double> meanLoads;  // h10..h12: the age's three loads over 3
  QList<double> means;      // ave1..ave3: over the cubes loaded above 0
  QList<DateParts> dates;   // casting date, then +3, +7, +28 days
  QStringList captions;     // 강도31..강도283: four characters, one decimal
};

MortarSheet mortarSheet(const QList<double>& loads, const QDate& cast);
MortarSheet mortarSheet(const Fields& doc);

QStringList mortarPublics();
void publish(vars::Registry& g, const MortarSheet& s);

}  // namespace binder
