#pragma once
// The material cost of one mix per m3: fifteen materials, their quantity
// texts (the number priced is the text's value), their cost texts and the
// total of the unrounded costs.
#include <QString>
#include <array>

#include "mix/reports/mixread.h"

namespace mixreports {

inline constexpr int kCostMaterials = 15;

// Head ("G1" .. "AD5"), price field and caption of each material, in order.
struct CostMaterial {
  const char* head;
  const char* priceField;
  const char* priceCaption;
  const char* unitMassField;  // aggregates only; nullptr for the rest
};
const std::array<CostMaterial, kCostMaterials>& costMaterials();

// The mix's quantities in material order: g25 g40 g19 sand sand2 sand3
// cement..cement4 adm..adm4.
std::array<double, kCostMaterials> costQuantities(const MixValues& m);

// 6 characters with one decimal for materials 1-10, 5 with two for 11-15.
QString quantityText(int material, double q);  // material counted from 0

struct CostResult {
  std::array<QString, kCostMaterials> quantity, cost;
  std::array<double, kCostMaterials> costValue{};  // before its picture
  double total = 0;
  // The first material whose cost does not fit its picture "999,999"; -1 none.
  int tooWide() const;
};
// `unitMass` of the six aggregates (ug1..ug3, us1..us3); an aggregate of unit
// mass 0 has an empty cost text and adds nothing.
CostResult mixCost(const std::array<double, kCostMaterials>& quantities,
                   const std::array<double, kCostMaterials>& prices, const std::array<double, 6>& unitMass);

}  // namespace mixreports
