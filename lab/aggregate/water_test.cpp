#include "lab/aggregate/water.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "lab/aggregate/record_fixture.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"

namespace aggregate {
namespace {

using testing::degrees;

TEST(WaterDensity, BandsRunFromARowToTheNextAndTheLastRowOnlyCloses) {
  const QList<WaterRow> table = degrees(4, 31);
  struct Case {
    double t;
    std::optional<double> density;
  } cases[] = {
      {20.7, 0.9982},        // between rows: the lower row
      {20, 0.9982},          // on a row: that row
      {4, 1 - 4 / 10000.0},  // the first row
      {30, 1 - 30 / 10000.0},
      {30.99, 1 - 30 / 10000.0},
      {31, std::nullopt},  // the last row is never returned
      {3.9, std::nullopt},  // below the first row
      {35, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(waterDensity(table, c.t), c.density) << c.t;
  EXPECT_EQ(waterDensity({}, 20), std::nullopt);
  EXPECT_EQ(waterDensity({{20, 0.9982}}, 20), std::nullopt);  // one row closes nothing
  // A table ending at 30 serves no 30.
  EXPECT_EQ(waterDensity(degrees(4, 30), 30), std::nullopt);
}

TEST(WaterDensity, RowsOutOfOrderAreScannedAsStored) {
  // 10, 25, 20, 30: the first pair that holds the temperature decides, so
  // 22 takes the row 10 although a row 20 exists.
  const QList<WaterRow> rows{{10, 0.9997}, {25, 0.9970}, {20, 0.9982}, {30, 0.9956}};
  EXPECT_EQ(waterDensity(rows, 22), 0.9997);
  EXPECT_EQ(waterDensity(rows, 27), 0.9982);  // the pair 20..30
  EXPECT_EQ(waterDensity(rows, 25.5), 0.9982);
  // Descending rows form no band at all: a row for 20 exists, no band does.
  const QList<WaterRow> falling{{30, 0.9956}, {20, 0.9982}, {10, 0.9997}};
  EXPECT_EQ(waterDensity(falling, 20), std::nullopt);
  EXPECT_EQ(waterDensity(falling, 15), std::nullopt);
}

TEST(WaterDensity, TemperatureDefaultsOfTheForms) {
  struct Case {
    double typed, clamped, sand;
  } cases[] = {{3.9, 20, 3.9}, {30.1, 20, 30.1}, {0, 20, 20}, {4, 4, 4}, {30, 30, 30}, {25, 25, 25}, {35, 20, 35},
               {-1, 20, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(clampedTemperature(c.typed), c.clamped) << c.typed;
    EXPECT_EQ(sandTemperature(c.typed), c.sand) << c.typed;
  }
}

TEST(WaterDensity, TheAreaIsReadInStoredOrderWithoutDeletedRows) {
  testing::Record t("GUNI_MIL");
  xb::WorkArea& wa = t.doc;
  wa.replace("ONDO", 30);
  wa.replace("UNIT_WT", 0.9956);
  for (const auto& [ondo, wt] : QList<QPair<double, double>>{{99, 0.5}, {10, 0.9997}}) {
    wa.appendBlank();
    wa.replace("ONDO", ondo);
    wa.replace("UNIT_WT", wt);
  }
  wa.go(2);
  wa.deleteRecord();
  wa.indexOn("ONDO", "ondo");  // an order on the area does not change the scan
  const QList<WaterRow> rows = waterRows(wa);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].ondo, 30);
  EXPECT_EQ(rows[1].ondo, 10);
}

// A fresh data folder holds the water densities, 0..40 degrees, and another
// reader sees them.
TEST(WaterDensity, AFreshDataFolderHasPureWaterAtEveryWholeDegree) {
  QTemporaryDir dir;
  ASSERT_FALSE(schema::createDataFolder(dir.path()).refused());
  auto table = xb::Container::open(schema::containerPath(dir.path(), schema::kTestContainer)).openTable(kWaterTable);
  xb::WorkArea wa(std::shared_ptr<xb::Store>(std::move(table)), kWaterTable);
  const QList<WaterRow> rows = waterRows(wa);
  ASSERT_EQ(rows.size(), 41);
  EXPECT_EQ(rows.front().ondo, 0);
  EXPECT_EQ(rows.back().ondo, 40);
  EXPECT_EQ(waterDensity(rows, 20.5), 0.9982);
  EXPECT_EQ(waterDensity(rows, 4), 1.0);
  for (int i = 5; i < rows.size(); ++i) EXPECT_LE(rows[i].unitWt, rows[i - 1].unitWt) << rows[i].ondo;

  QProcess py;
  py.start("/usr/bin/python3", {"-c",
                                "import sys, dbfread\n"
                                "t = dbfread.DBF(sys.argv[1], load=True)\n"
                                "print(len(t.records), [r['UNIT_WT'] for r in t.records if r['ONDO'] == 20][0])\n",
                                schema::tablePath(dir.path(), schema::table(kWaterTable))});
  ASSERT_TRUE(py.waitForFinished(30000));
  ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), QStringLiteral("41 0.9982"));
}

}  // namespace
}  // namespace aggregate
