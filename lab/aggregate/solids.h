#pragma once
// The solids percentage and particle-shape report IPTEST without widgets:
// two portions, each's solids percentage (unit mass over surface-dry
// density) and shape-determination solids percentage (over oven-dry
// density), their means and the two lower-limit verdicts. The verdicts use
// the unrounded means; only the display is rounded.
#include <QString>
#include <QStringList>

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

struct SolidsResult {
  double q[6]{};  // Q1 .. Q6
  bool passSolids = false, passShape = false;
};

// From t1..t6 and the limits; a zero divisor gives 0.
SolidsResult solids(const double t[6], double sil1, double ip);
// The recalculation of the current row: the six percentages stored, USE_CHK 1.
SolidsResult recalcSolids(xb::WorkArea& doc);

// A percentage as the screen shows it: 5 wide, one decimal.
QString shownPercent(double v);

QStringList solidsPublics();
void publishSolids(vars::Registry& g, const SolidsResult& r, const QString& good, const QString& nogood);

}  // namespace aggregate
