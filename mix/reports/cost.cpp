/*
 * Prices one mix per cubic metre by turning each quantity into its printed text, reading that text
 * back and multiplying by the price. Quantities, prices and material descriptions are linked by
 * index alone, so their order must change together. The first six places are aggregates and also
 * need a unit mass.
 */
#include "mix/reports/cost.h"

#include "platform/num/num.h"

namespace mixreports {

const std::array<CostMaterial, kCostMaterials>& costMaterials() {
  static const std::array<CostMaterial, kCostMaterials> m{{
      {"G1", "g1g", "골 재1<원/㎥>", "ug1"},
      {"G2", "g2g", "골 재2<원/㎥>", "ug2"},
      {"G3", "g3g", "골 재3<원/㎥>", "ug3"},
      {"S1", "s1g", "모래1<원/㎥>", "us1"},
      {"S2", "s2g", "모래2<원/㎥>", "us2"},
      {"S3", "s3g", "모래3<원/㎥>", "us3"},
      {"C1", "c1g", "시멘트1<원/Kg>", nullptr},
      {"C2", "c2g", "시멘트2<원/Kg>", nullptr},
      {"C3", "c3g", "시멘트3<원/Kg>", nullptr},
      {"C4", "c4g", "시멘트4<원/Kg>", nullptr},
      {"AD1", "ag1", "혼화제1<원/Kg>", nullptr},
      {"AD2", "ag2", "혼화제2<원/Kg>", nullptr},
      {"AD3", "ag3", "혼화제3<원/Kg>", nullptr},
      {"AD4", "ag4", "혼화제4<원/Kg>", nullptr},
      {"AD5", "ag5", "혼화제5<원/Kg>", nullptr},
  }};
  return m;
}

std::array<double, kCostMaterials> costQuantities(const MixValues& m) {
  return {m.gravel[0], m.gravel[1], m.gravel[2], m.s[0], m.s[1], m.s[2], m.c[0], m.c[1],
          m.c[2],      m.c[3],      m.a[0],      m.a[1], m.a[2], m.a[3], m.a[4]};
}

QString quantityText(int material, double q) { return material < 10 ? num::str(q, 6, 1) : num::str(q, 5, 2); }

CostResult mixCost(const std::array<double, kCostMaterials>& quantities,
                   const std::array<double, kCostMaterials>& prices, const std::array<double, 6>& unitMass) {
  CostResult r;
  for (int i = 0; i < kCostMaterials; ++i) {
    r.quantity[i] = quantityText(i, quantities[i]);
    // What is priced is what the text shows.
    const double q = num::val(r.quantity[i]);
    double cost = q * prices[i];
    if (i < 6) {
      // The skip avoids a division by zero and leaves costValue at 0.
      if (unitMass[i] == 0) continue;  // cost text stays empty
      cost /= unitMass[i];
    }
    r.costValue[i] = cost;
    r.cost[i] = num::transform(cost, QStringLiteral("999,999"));
    // Adds the unrounded cost: 812.4 counts in full though its text reads 812.
    r.total += cost;
  }
  return r;
}

// A cost too wide for its picture is recognised by the asterisks in its text, so mixCost must have
// filled the texts first.
int CostResult::tooWide() const {
  for (int i = 0; i < kCostMaterials; ++i)
    if (cost[i].contains(u'*')) return i;
  return -1;
}

}  // namespace mixreports
