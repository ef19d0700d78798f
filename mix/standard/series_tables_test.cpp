/*
 * Runs the design-table functions against a started plant whose tables are real files on disk. A
 * test seeds rows through the work areas, calls the lookup, ensure, commit or read functions, and
 * compares the result with the work area or with the file opened a second time. Every test builds
 * its own StartedPlant, so record numbers such as 1 and 3 depend just on the rows that test added
 * before.
 */
#include "mix/standard/series_tables.h"

#include <gtest/gtest.h>

#include "mix/maintenance.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace standard {
namespace {

// Started in the constructor, because the work areas must exist before a test calls addRow. addRow
// commits its row at once, so a seeded row has a record number in the file and is not a pending
// append.
struct StartedPlant : shell::testing::Plant {
  StartedPlant() { start(); }
  void addRow(int n, const QString& msx, const Initial& values) {
    xb::WorkArea& wa = area(n);
    wa.appendBlank();
    wa.replace("MSX", msx);
    for (const auto& [f, v] : values) wa.replace(f, v);
    ASSERT_TRUE(wa.tableUpdate(false).ok);
  }
};

TEST(StandardTables, SeriesByNumericValueFirstRowCountsWhateverTheFilter) {
  StartedPlant p;
  p.addRow(kMdatArea, "01", {{"KGD1", 32}});
  // Same series as the row before by numeric value. The lookups below must still return record 1
  // with KGD1 32, not this row's 40.
  p.addRow(kMdatArea, " 1", {{"KGD1", 40}});
  p.addRow(kMdatArea, "", {{"KGD1", 7}});
  xb::WorkArea& md = p.area(kMdatArea);
  // Another screen left the table on series 2.
  restrictTo(md, "2");
  for (const char* s : {"1", " 1", "01"}) {
    EXPECT_EQ(findRow(md, s), 1) << s;
    EXPECT_DOUBLE_EQ(readBasics(*p.rt, s).wc.kgd1, 32) << s;
  }
  // A blank series text has the numeric value 0, so both "" and "0" lead to record 3.
  EXPECT_EQ(findRow(md, ""), 3);
  EXPECT_EQ(findRow(md, "0"), 3);
  EXPECT_EQ(findRow(md, "5"), 0);
  // False means an existing row was taken. The pointer then stands on record 1 although the table
  // is still restricted to series 2.
  EXPECT_FALSE(ensureRow(md, "1"));
  EXPECT_EQ(md.recno(), 1);
}

TEST(StandardTables, SizeRowsOfAnUnusedSeries) {
  StartedPlant p;
  // Three GSA rows plus three GW rows.
  EXPECT_EQ(ensureSizeRows(*p.rt, "4"), 6);
  EXPECT_EQ(ensureSizeRows(*p.rt, "04"), 0);  // pending rows are found too
  const SeriesTables t = readTables(*p.rt, "4");
  ASSERT_EQ(t.gsa.size(), 3);
  ASSERT_EQ(t.gw.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.gsa[i].size, sizeText(i));
    EXPECT_EQ(t.gsa[i].hkgd, 21);
    EXPECT_EQ(t.gsa[i].sl, 8);
    EXPECT_EQ(t.gw[i].gsize, sizeText(i));
    EXPECT_EQ(t.gw[i].kgd, 21);
    EXPECT_EQ(t.gw[i].sls, 8);
  }
  // In the file at once, so that another workstation finds them rather than
  // appending its own.
  EXPECT_FALSE(p.area(kGsaArea).modified());
  // Opened through a container of its own, so the count comes from the stored file and not from
  // the work area's buffer.
  auto gsa = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("GSA");
  int stored = 0;
  for (int r = 1; r <= gsa->recordCount(); ++r)
    stored += seriesNumber(gsa->read(r).values[gsa->fieldIndex("MSX")].toString()) == 4;
  EXPECT_EQ(stored, 3);
}

TEST(StandardTables, ARefusedCommitIsToldAndKept) {
  StartedPlant p;
  p.addRow(kBchArea, "3", {{"TGK1", "2.80"}});
  xb::WorkArea& bch = p.area(kBchArea);
  // Table buffering keeps the 2.90 pending until commitTable. Without it there would be no edit
  // left to collide with the other workstation's 3.10.
  bch.setBuffering(xb::Buffering::Table);
  ASSERT_TRUE(goSeries(bch, "3"));
  bch.replace("TGK1", "2.90");
  {
    // Another workstation changes the same field meanwhile.
    auto other = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("BCH");
    xb::Row row = other->read(1);
    row.values[other->fieldIndex("TGK1")] = QStringLiteral("3.10");
    other->write(1, row);
  }
  QStringList told;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    told << m.text;
    return ui::Answer::Ok;
  });
  EXPECT_FALSE(commitTable(*p.rt, kBchArea, "3", QString::fromUtf8("배합설계자료 입력")));
  ASSERT_EQ(told.size(), 1);
  // Named by the screen and the series, never by the table.
  EXPECT_FALSE(told[0].contains("BCH")) << told[0].toStdString();
  EXPECT_TRUE(told[0].startsWith(QString::fromUtf8("배합설계자료 입력 3번 배합: "))) << told[0].toStdString();
  EXPECT_TRUE(bch.modified());
}

TEST(StandardTables, SeriesCopyCarriesFullRows) {
  StartedPlant p;
  p.addRow(kMdatArea, "1", {{"KGD1", 32}, {"AIR1", -0.5}, {"SFM", 2.624}});
  p.addRow(kMdatArea, "2", {{"KGD1", 99}});
  p.addRow(kHgesuArea, "1", {{"SIZE", 25}, {"HGD", 0}, {"HGD1", 50}, {"HJGS", 1.2}, {"BDSU", 3.5}});
  p.addRow(kHgesuArea, "1", {{"SIZE", 25}, {"HGD", 50}, {"HGD1", 80}, {"HJGS", 1.1}, {"BDSU", 4}});
  p.addRow(kHgesuArea, "2", {{"SIZE", 20}});
  // Tables in areas below 63 are skipped, as no rows were seeded for them here.
  for (const mix::CopyTable& t : mix::copyTables())
    if (t.area >= kMdatArea) mix::copySeries(*p.rt, t, "1", "2", true);
  const TrialBasics b = readBasics(*p.rt, "2");
  EXPECT_DOUBLE_EQ(b.wc.kgd1, 32);
  EXPECT_DOUBLE_EQ(b.air1, -0.5);
  EXPECT_DOUBLE_EQ(b.sfm, 2.624);
  const SeriesTables t = readTables(*p.rt, "2");
  // Two rows, not three: the SIZE 20 row that series 2 had before the copy is gone. Index 1 is the
  // copied row with HGD 50 and BDSU 4, so the source order is kept too.
  ASSERT_EQ(t.hgesu.size(), 2);
  EXPECT_DOUBLE_EQ(t.hgesu[1].lower, 50);
  EXPECT_DOUBLE_EQ(t.hgesu[1].second, 4);
}

}  // namespace
}  // namespace standard
