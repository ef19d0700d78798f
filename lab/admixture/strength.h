#pragma once
// The two strength sheets: the admixture's plain and air-entrained cylinders
// (HEPT) and the groundwater and distilled-water mortar cubes (WPT). Each
// specimen's strength is its load over the loaded area, to 2 decimals; an
// age's mean strength is over the loaded specimens, its mean load over three.
#include <QDate>
#include <array>

#include "lab/admixture/common.h"

namespace xb {
class WorkArea;
}

namespace admixture {

// Three specimens of one age.
using Triple = std::array<double, 3>;

struct Group {
  Triple loads{}, strengths{};
  double meanLoad = 0, meanStrength = 0;
};
// Strengths over `area` mm² (0 or less: strengths 0), means as above.
Group groupOf(const Triple& loads, double area);
// The caption of a stored strength: 4 wide, one decimal.
QString strengthCaption(double s);

// ---- HEPT ----
// Loads by concrete (plain, air-entrained) and age (3, 7, 28 days).
struct HeptInput {
  QString gu1;  // diameter in cm, read by its leading number
  std::array<Triple, 3> plain{}, airEntrained{};
  QDate adate;
};
struct HeptResult {
  std::array<Group, 3> plain, airEntrained;
  DateParts cast, day3, day7, day28;
};
double cylinderArea(const QString& gu1);
HeptResult hept(const HeptInput& in);
// Load fields of a concrete and age: ha1..ha3, ha2_1..ha2_3, ha3_1..ha3_3
// (ah for the air-entrained concrete); strength fields ka / ak alike.
QString heptField(const char* prefix, int age, int specimen);
HeptInput heptInput(const xb::WorkArea& doc);
// The 18 strengths into the record, and use_chk.
void store(xb::WorkArea& doc, const HeptResult& r);
Publics publicsOf(const HeptResult& r);

// ---- WPT ----
// Groups: groundwater 7 and 28 days, distilled 7 and 28 days.
struct WptInput {
  std::array<Triple, 4> loads{};
  QDate kdate;
};
struct WptResult {
  std::array<Group, 4> groups;
  DateParts made, day7, day28;
};
WptResult wpt(const WptInput& in);
// h1..h6 (groundwater), ha1..ha6 (distilled); strengths k / ka.
QString wptField(bool distilled, bool strength, int group28, int specimen);
WptInput wptInput(const xb::WorkArea& doc);
void store(xb::WorkArea& doc, const WptResult& r);
Publics publicsOf(const WptResult& r);

}  // namespace admixture
