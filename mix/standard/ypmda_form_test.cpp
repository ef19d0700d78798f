#include "mix/standard/ypmda_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "mix/standard/series_tables.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace standard {
namespace {

struct MaterialPlant : shell::testing::Plant {
  MaterialPlant() {
    start();
    add(kMdatArea, {{"CBIJ", 3.15}, {"SBIJ", 9}});
    add(kBchArea, {{"SY1", "60"}, {"SB1", "2.60"}, {"SM1", "2.90"}, {"SY2", "40"}, {"SB2", "2.55"},
                   {"SM2", "2.50"}, {"JY1", "70"}, {"JB1", "2.63"}, {"JY2", "30"}, {"JB2", "2.61"},
                   {"GY1", "50"}, {"GB1", "2.60"}, {"GY2", "40"}, {"GB2", "2.55"}, {"KB1", "2.70"}, {"KY2", "x"},
                   {"KB2", "2.70"}});
    g.set("msx", "3");
  }
  void add(int n, const Initial& values, const QString& msx = "3") {
    xb::WorkArea& wa = area(n);
    wa.appendBlank();
    wa.replace("MSX", msx);
    for (const auto& [f, v] : values) wa.replace(f, v);
    ASSERT_TRUE(wa.tableUpdate(false).ok);
  }
  // As another workstation reads it.
  double stored(const char* table, const QString& series, const char* fieldName) {
    auto t = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable(table);
    for (int r = 1; r <= t->recordCount(); ++r) {
      const xb::Row row = t->read(r);
      if (!t->isDeleted(r) && seriesNumber(row.values[t->fieldIndex("MSX")].toString()) == seriesNumber(series))
        return row.values[t->fieldIndex(fieldName)].toDouble();
    }
    return -1;
  }
};

TEST(Ypmda, OpeningRewritesTheComposites) {
  MaterialPlant p;
  YpmdaForm f(*p.rt);
  EXPECT_EQ(f.shownSeries(), "3");
  EXPECT_EQ(f.compositeDensity(0)->text(), "2.58");
  EXPECT_EQ(f.compositeFm(0)->text(), "2.74");
  EXPECT_EQ(f.compositeDensity(1)->text(), "2.62");
  EXPECT_EQ(f.compositeDensity(2)->text(), "2.32");  // shares 50 + 40
  EXPECT_EQ(f.compositeDensity(3)->text(), "0.00");  // no share, a share "x"
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "SBIJ"), 2.58);
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "SFM"), 2.74);
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "GBIJ20"), 2.624);
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "CBIJ"), 3.15);
  EXPECT_EQ(f.box("CBIJ")->text(), "3.15");
}

TEST(Ypmda, LeavingABoxStoresDosesAndMaterials) {
  MaterialPlant p;
  YpmdaForm f(*p.rt);
  f.box("ADQ")->setText("1.2");  // admixture 4
  f.box("SY1")->setValue("50");
  f.recalc();
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "ADQ"), 1.2);
  EXPECT_NEAR(p.stored("MDAT", "3", "SBIJ"), 2.32, 1e-9);
  EXPECT_EQ(f.compositeDensity(0)->text(), "2.32");
}

TEST(Ypmda, ASeriesWithoutRowsStoresNothingUntilChosen) {
  MaterialPlant p;
  p.g.set("msx", "");
  YpmdaForm f(*p.rt);
  EXPECT_EQ(f.shownSeries(), "1");
  EXPECT_EQ(f.box("CBIJ")->text(), "0");
  EXPECT_TRUE(f.box("CBIJ")->isReadOnly());
  EXPECT_TRUE(f.box("SY1")->isReadOnly());
  EXPECT_EQ(p.stored("MDAT", "1", "CBIJ"), -1);
  f.chooseSeries(f.series()->findText("1"));
  EXPECT_FALSE(f.box("CBIJ")->isReadOnly());
  f.box("CBIJ")->setText("3.1");
  f.recalc();
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "1", "CBIJ"), 3.1);
  EXPECT_DOUBLE_EQ(p.stored("BCH", "1", "JFM"), 0);
  // Series 3 is untouched by series 1's screen.
  EXPECT_DOUBLE_EQ(p.stored("MDAT", "3", "CBIJ"), 3.15);
}

// The blocks and the admixture rows repeat their headings and nothing
// numbers their rows: a message must still tell which box it means.
TEST(Ypmda, EveryBoxIsNamedByItsBlockColumnAndRow) {
  MaterialPlant p;
  YpmdaForm f(*p.rt);
  const std::pair<const char*, const char*> cases[] = {
      {"SNM1", "모 래 산 지 (1번째)"},    {"SNM2", "모 래 산 지 (2번째)"},  {"JNM2", "20MM 산 지 (2번째)"},
      {"KY4", "40MM 점유율 (4번째)"},     {"GB3", "25MM 밀 도 (3번째)"},   {"ADM4", "혼화제 (4번째)"},
      {"ADM9", "혼화제 (9번째)"},         {"AYY10", "혼화제 감수율 (10번째)"}, {"ADQ", "혼화제 사용량 (4번째)"},
      {"MULT9", "혼화제 희석비 (10번째)"}};
  for (const auto& [box, name] : cases) {
    ASSERT_TRUE(f.box(box)) << box;
    EXPECT_EQ(frame::boxCaption(*f.box(box)), QString::fromUtf8(name)) << box;
  }
}

}  // namespace
}  // namespace standard
