#pragma once
// The density and absorption tests of coarse aggregate (AGG40, wire basket
// in water) and fine aggregate (SAND, flask), without widgets: two trials
// per document, their means and differences, and the verdicts against the
// document's own limits. Every result is rounded to 2 decimals before it is
// shown, compared or stored.
#include <QSet>
#include <QString>
#include <QStringList>

#include "lab/aggregate/water.h"

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

enum class DensityTest { AGG40, SAND };

QString densityTable(DensityTest t);  // "AGG40", "SAND"

// The readings of one trial as the forms name them: A oven-dry mass, B
// saturated-surface-dry mass; AGG40: basket with sample in water and basket
// in water; SAND: m the saturated-surface-dry mass, B flask with water, C
// flask with sample and water.
struct DensityReadings {
  double gswt = 0, gcsw = 0, dswt = 0, cwt = 0, wmil = 0;
};

struct DensityTrial {
  double ovenDry = 0, ssd = 0, apparent = 0, absorption = 0;
};

// One trial; a zero divisor gives 0.
DensityTrial densityTrial(DensityTest t, const DensityReadings& r);

struct DensityLimits {
  double gibiju = 0, hubiju = 0, gihub = 0, huhub = 0;
};

struct DensityResult {
  DensityTrial trial[2];
  // |trial 1 - trial 2|, 0 while trial 2 of that quantity is 0.
  double dOvenDry = 0, dSsd = 0, dApparent = 0, dAbsorption = 0;
  // Means as text of format 4.2.
  QString mOvenDry, mSsd, mApparent, mAbsorption;
  bool failOvenDry = false, failSsd = false, failApparent = false, failAbsorption = false;
  bool anyFails() const { return failOvenDry || failSsd || failApparent || failAbsorption; }
};

DensityResult judgeDensity(DensityTest t, const DensityTrial& t1, const DensityTrial& t2, const DensityLimits& l);

// The recalculation of the current row of `doc`: temperature default and
// water density of each trial written into the row, then the eight results.
DensityResult recalcDensity(DensityTest t, xb::WorkArea& doc, const QList<WaterRow>& water);

// A typed result and the one reading it back-computes.
enum class TypedResult { Ssd1, Ssd2, Absorption1, Absorption2 };
int trialOf(TypedResult typed);
// The field a typed result is stored in (BIJUNGk, HUBSUk).
QString typedField(TypedResult typed);
// The one reading a typed result works back: the basket or flask reading of
// that trial for a density, its oven-dry mass for an absorption.
QString workedBackField(DensityTest t, TypedResult typed);
// That reading's value for the figure typed, from the trial's readings and
// stored temperature (`won`).
double workedBackReading(DensityTest t, const DensityReadings& r, double won, const QList<WaterRow>& water,
                         TypedResult typed, double figure);
// Reverse entry: only the reading of the box typed into is rewritten, from
// the value now in that box's field. The caller recalculates afterwards.
void reverseDensity(DensityTest t, xb::WorkArea& doc, const QList<WaterRow>& water, TypedResult typed);

// The report variables the form declares and the recalculation sets.
QStringList densityPublics(DensityTest t);
void publishDensity(vars::Registry& g, DensityTest t, const DensityResult& r, const QString& good,
                    const QString& nogood);

// Helpers of the property tests: a field as a number (blank is 0), and a
// write that leaves the row untouched when the value is already there.
double numberOf(const xb::WorkArea& doc, const QString& field);
void put(xb::WorkArea& doc, const QString& field, double v);
// While a person is at one trial's box of `doc`, the other trial's fields:
// the steps of that entry derive none of them from it, so `put` leaves them
// as the file holds them (another workstation may have stored there). Empty
// fields, or another area, hold nothing.
void holdFields(const xb::WorkArea* doc, const QSet<QString>& upperNames);
// Mean of a trial pair: trial 1 alone while trial 2 is 0.
double pairMean(double first, double second);

}  // namespace aggregate
