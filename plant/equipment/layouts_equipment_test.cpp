// The equipment reports' captions print at the size their builders set: a
// cell too narrow for its caption would shrink it (to 6 pt at worst) and set
// it apart from its neighbours.
#include <gtest/gtest.h>

#include <algorithm>

#include "plant/equipment/layouts.h"

namespace {

TEST(EquipmentLayouts, CaptionsKeepTheirSetSize) {
  struct Case {
    const char* file;
    const char* caption;
    double pt;
  };
  const Case cases[] = {
      {"print/MISUNG.json", "측정슬럼프", 9},
      {"print/MISUNG.json", "모르터의단위용적질량(㎏/㎥)", 8.5},
      {"print/MISUNG.json", "5MM체에 남는골재량 질량(㎏)", 8.5},
      {"print/RECONJU.json", "단위용적질량", 9},
      {"print/RECONJU.json", "기준콘크리트질량 (kg)", 8.5},
      {"print/MTRUCK.json", "슬럼프(1/4부분)\n(mm)", 7.5},
      {"print/JUNG.json", "기준오차(%)", 6},
  };
  const QList<layouts::NamedLayout> all = layouts::equipmentLayouts();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.caption);
    const auto l = std::find_if(all.begin(), all.end(), [&](const layouts::NamedLayout& n) { return n.file == c.file; });
    ASSERT_NE(l, all.end());
    const auto it = std::find_if(l->layout.items.begin(), l->layout.items.end(), [&](const report::Item& i) {
      return i.objtype == report::objtype::Text && i.expr == QString::fromUtf8(c.caption);
    });
    ASSERT_NE(it, l->layout.items.end());
    EXPECT_EQ(it->fontsize, c.pt);
  }
}

}  // namespace
