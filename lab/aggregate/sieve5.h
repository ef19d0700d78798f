#pragma once
// The 5 mm sieve test (JNO4) and the coarse aggregate surface moisture test
// (GULPYO) without widgets: the results of the readings, and the readings a
// typed result gives.
#include <QString>
#include <QStringList>
#include <array>

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

// ---- JNO4 ----

// gswt2 of a test made without a second fine measurement.
inline constexpr double kNoSecondMeasurement = 99999.9;

struct FiveSieveReadings {
  std::array<double, 5> sample{};  // gswt1 .. gswt5
  std::array<double, 5> sieved{};  // gcsw1 .. gcsw5
};
struct FiveSieveResult {
  std::array<double, 5> v{};  // v_g1 .. v_g5, one decimal
  QString kswt2, kcsw2;       // 5/1, seven blanks under the mark
  QString k2;                 // 4/1, four blanks under the mark
  QString kk;                 // 7/1 or seven blanks
  double mean() const;        // what Text5 shows: val(kk)
};
FiveSieveResult sieveResult(const FiveSieveReadings& r);
// The retained or passing mass of one column (0 .. 4) that a typed
// percentage gives; the other columns keep their weighed masses.
double sievedMass(const FiveSieveReadings& r, int column, double percent);

FiveSieveReadings sieveReadings(const xb::WorkArea& doc);
QString sievedField(int column);  // GCSW1 .. GCSW5
QStringList sievePublics();
void publishSieve(vars::Registry& g, const FiveSieveResult& r);

// ---- GULPYO ----

struct MoistureColumn {
  double m1 = 0;  // saturated surface-dry mass
  double d1 = 0;  // its dried mass
  double m2 = 0;  // moist mass
  double d2 = 0;  // its dried mass
};
struct MoistureResult {
  double absorption = 0;  // two decimals
  double moisture = 0;    // one decimal
  QString surface;        // 4/1
  double surfaceShown() const;  // the text read back; asterisks are 0
};
MoistureResult moistureResult(const MoistureColumn& c);
// What a typed absorption or surface water writes back: both dried masses
// for a typed absorption (the surface water shown is kept), the moisture
// dried mass alone for a typed surface water. False, and nothing to write,
// when the value asks for a division by zero (an absorption or moisture of
// -100 %).
struct MoistureBack {
  double d1 = 0, d2 = 0;
  bool writesD1 = false;
  double moisture = 0;  // the unrounded moisture the dried mass follows
};
bool moistureBack(const MoistureColumn& c, double absorption, double surface, bool absorptionTyped,
                  MoistureBack& out);

// Column 0 .. 3: the field suffix "", "1", "2", "3".
QString moistureSuffix(int column);
MoistureColumn moistureColumn(const xb::WorkArea& doc, int column);
QStringList moisturePublics();
void publishMoisture(vars::Registry& g, const std::array<MoistureResult, 4>& r);

}  // namespace aggregate
