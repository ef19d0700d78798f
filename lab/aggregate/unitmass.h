#pragma once
// The unit mass tests without widgets: GUNIT (unit mass, surface-dry unit
// mass, solids and voids, judged) and BUSUNIP (the crushed sand's solids
// percentage for its particle shape, not judged). A container is calibrated
// with water: its factor is the water's unit mass over the water's mass. A
// document has a second trial exactly when its container-with-water mass
// CWWT2 is not 0.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "lab/aggregate/water.h"

namespace vars {
class Registry;
}
namespace xb {
class Session;
class Store;
class WorkArea;
}  // namespace xb

namespace aggregate {

// ---- GUNIT ----

struct UnitMassTrial {
  double water = 0;   // B, kg
  double factor = 0;  // F, 4 decimals
  double unit = 0;    // M, 3 decimals
  double ssd = 0;     // Ms, 3 decimals
  double solids = 0;  // R, 1 decimal
  double voids = 0;   // V = 100 - R
};

// One trial from its readings; a zero water mass or density gives 0.
UnitMassTrial unitMassTrial(double cwwt, double cwt, double wunit, double gcsw, double hubsu, double biju);

struct UnitMassResult {
  UnitMassTrial trial[2];
  bool twoTrials = false;
  bool jjong = false;         // the kind contains "잔"
  QStringList means;          // P1 .. P14
  bool failUnit = false;      // PAN: the surface-dry unit mass under GIBIJU
  bool failSolids = false;    // PAN1: the solids under GIHUB
};

// The recalculation of the current row: temperatures clamped, water unit
// masses looked up (the second trial's only when it was made) and written
// into WUNIT and WMIL, GUNIT1 and GUNIT2 stored.
UnitMassResult recalcUnitMass(xb::WorkArea& doc, const QList<WaterRow>& water);

// Reverse entry from the surface-dry unit mass typed into GUNIT<trial>:
// only that trial's sample mass GCSW<trial> is rewritten, and trial 2 only
// when it was made. False when nothing could be back-computed (no water
// mass or factor yet). The caller recalculates afterwards.
bool reverseUnitMass(xb::WorkArea& doc, const QList<WaterRow>& water, int trial);

QStringList unitMassPublics();
void publishUnitMass(vars::Registry& g, const UnitMassResult& r, const QString& good, const QString& nogood);

// The density load: the saturated-surface-dry densities and absorptions of
// the density test of the shown document's number into BIJU1/2, HUBSU1/2.
inline constexpr int kDensityArea = 20;
// "SAND" for a kind beginning with 잔 or 부, else "AGG40".
QString densitySource(const QString& agg);
struct DensityLoad {
  enum class How { Matched, Picked, NotChosen, Empty } how = How::Matched;
  QString table;
  int recno = 0;  // the row copied
  bool copied() const { return how == How::Matched || how == How::Picked; }
};
// The pick list over the density table when no document has the number: a
// record number, 0 when it was closed without a choice.
using DensityPick = std::function<int(xb::WorkArea& table)>;
using DensityOpener = std::function<std::shared_ptr<xb::Store>(const QString& table)>;
// Writes the four values of the density load into the shown document, as
// one entry.
using DensityWrite = std::function<void(const QList<std::pair<QString, QVariant>>& values)>;
// Opens the density table in area 20 of `session` under its own name (so as
// the file holds it now), finds or lets the tester pick the document and
// copies its four values into the current row of `doc`: by `write`, else as
// one entry over what the row holds, in the file at once. Nothing is copied
// when there is no row to copy. `doc`'s area is selected again at the end.
DensityLoad loadDensity(xb::Session& session, const DensityOpener& open, xb::WorkArea& doc, const QString& ddocuno,
                        const DensityPick& pick, const DensityWrite& write = {});

// ---- BUSUNIP ----

struct ShapeResult {
  double water[2]{}, factor[2]{}, unit[2]{}, solids[2]{};  // v_G1..v_G8
  double means[10]{};                                      // p1 .. p10, unrounded
};

ShapeResult recalcShape(xb::WorkArea& doc, const QList<WaterRow>& water);
QStringList shapePublics();
void publishShape(vars::Registry& g, const ShapeResult& r);

}  // namespace aggregate
