/*
 * Checks the series file names, the loader in local and server mode, and the calculations on real
 * files and on bare snapshots. The file tests write a worked example to a temporary plant, load it
 * with db_mix1, calculate, and then close the session and reopen the files to see what reached the
 * disk. The MixVariants tests need no plant: they change a snapshot and pass it straight to
 * calculate with a recording sink.
 */
#include "mix/series_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "mix/plant_fixture.h"
#include "platform/num/num.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace mix {
namespace {

using testing::row;
using testing::seedSeries;
using testing::workedExample;

// "01" is in the refused list although it reads as 1, since a name must come from one spelling
// only. "../1" shows that path text cannot get into a file name.
TEST(SeriesFiles, NamesCarryTheSeriesOneToTwenty) {
  EXPECT_EQ(seriesFileName("MIXDATA", "12"), QStringLiteral("MIXDATA12"));
  EXPECT_EQ(seriesFileName("mdata", " 3"), QStringLiteral("MDATA3"));
  for (const char* bad : {"0", "21", "../1", "1a", "", "01"})
    EXPECT_THROW(seriesFileName("MIXDATA", QString::fromLatin1(bad)), xb::Error) << bad;
}

// The snapshot's tables as per-series files of `series` in <root>/MDBF, with
// one mix row, and the old column map in <root>/SDBF.
void writeFiles(const QString& root, const QString& series, const DesignSnapshot& s, QList<testing::Mix> mixes) {
  QDir().mkpath(root + "/MDBF");
  QDir().mkpath(root + "/SDBF");
  // Replaces any file left from an earlier call, so a test can write the same series twice, and
  // returns the new table open for appending.
  auto create = [&](const QString& table) {
    const QString path = root + "/MDBF/" + seriesFileName(table, series) + ".dbf";
    QFile::remove(path);
    xb::DbfTable::create(path, schema::table(table).fields);
    return xb::DbfTable::open(path);
  };
  // Values without a matching field in the table are dropped, so a snapshot row may carry more
  // than the file holds.
  auto put = [](xb::DbfTable& t, const DesignRow& r) {
    xb::Row row = t.blankRow();
    for (auto it = r.v.begin(); it != r.v.end(); ++it)
      if (int i = t.fieldIndex(it.key()); i >= 0) row.values[i] = it.value();
    t.append(row);
  };
  for (int i = 0; i < kBandCount; ++i) {
    auto t = create(bandTable(Band(i)));
    for (const DesignRow& r : s.bands[i]) put(*t, r);
  }
  // Only the basics the calculations in these tests depend on are filled; the remaining MDATA
  // fields stay blank.
  DesignRow m;
  m.set("GJONG1", s.basics.ggjong[0]), m.set("GBIJU1", s.basics.ggbiju[0]), m.set("SBIJU", s.basics.ssbiju);
  m.set("CBIJ", s.basics.ccbij[0]), m.set("CBIJ2", s.basics.ccbij[1]), m.set("ADQ", s.basics.aadq[0]);
  m.set("MULT", 1), m.set("SFM", s.basics.ssfm), m.set("S1PRO", 100), m.set("YJ", 2);
  put(*create("MDATA"), m);
  put(*create("WCSA"), s.wcsa);
  auto md = create("MDESIGN");
  // Only the code, size, strength and slump are set. The result columns stay blank, so a test can
  // tell whether a mix was written.
  for (const testing::Mix& x : mixes) {
    xb::Row r = md->blankRow();
    r.values[md->fieldIndex("CODE")] = x.code;
    r.values[md->fieldIndex("GMAX")] = QString::fromLatin1(x.gmax);
    r.values[md->fieldIndex("HCGD")] = x.hcgd;
    r.values[md->fieldIndex("SLMP")] = x.slmp;
    md->append(r);
  }
  const QString pp = root + "/SDBF/PP.dbf";
  QFile::remove(pp);
  xb::DbfTable::create(pp, {{"G1", xb::FieldType::Numeric, 3, 0}, {"G2", xb::FieldType::Numeric, 3, 0},
                            {"G3", xb::FieldType::Numeric, 3, 0}, {"G4", xb::FieldType::Numeric, 3, 0}});
  auto map = xb::DbfTable::open(pp);
  xb::Row r = map->blankRow();
  const QList<xb::Field>& f = schema::table("MDESIGN").fields;
  // Positions count from 1, as the map stores them, and 0 stands for a field that is not there.
  auto pos = [&f](const char* n) {
    for (int i = 0; i < f.size(); ++i)
      if (f[i].name == QLatin1String(n)) return double(i + 1);
    return 0.0;
  };
  // The order is that of chg1 to chg4: G25, G40, G19, G13. So chg1 must come out as the position
  // of G25.
  r.values[0] = pos("G25"), r.values[1] = pos("G40"), r.values[2] = pos("G19"), r.values[3] = pos("G13");
  map->append(r);
}

// Opens the file afresh, so it reads what is on disk and not what a work area holds. Record
// numbers start at 1, and the field must exist in the table.
double fileValue(const QString& path, const QString& field, int recno = 1) {
  auto t = xb::DbfTable::open(path);
  return t->read(recno).values[t->fieldIndex(field)].toDouble();
}

// A plant that is started as soon as it is constructed. working() gives the path of a working
// copy, by default for series 3, with the name in capitals as writeFiles creates it.
struct SeriesPlant : shell::testing::Plant {
  SeriesPlant() { start(); }
  QString working(const QString& table, const QString& series = "3") const {
    return ws() + "/MDBF/" + seriesFileName(table, series) + ".dbf";
  }
};

TEST(SeriesFiles, LocalModeUsesTheWorkingCopiesAsTheyStand) {
  SeriesPlant p;
  // A data folder on drive C is enough for local mode, whatever the workstation folder is.
  p.g.set("sha_d", "C:");
  ASSERT_TRUE(localMode(*p.rt));
  writeFiles(p.ws(), "3", workedExample(), {{1, "25", 24, 15}});
  const DesignSnapshot s = db_mix1(*p.rt, "3");
  EXPECT_DOUBLE_EQ(s.basics.ssbiju, 2.60);
  EXPECT_EQ(s.rows(Band::MIXDATA).size(), 1);
  EXPECT_DOUBLE_EQ(s.rows(Band::MIXDATA)[0]["PWA"], 180);
  EXPECT_EQ(p.rt->session().alias(12), QStringLiteral("MIXDATA3"));
  const QList<xb::Field>& f = schema::table("MDESIGN").fields;
  // Worked out from the schema again instead of written as a number, so the test holds when
  // columns are added.
  int g25 = 0;
  for (int i = 0; i < f.size(); ++i)
    if (f[i].name == "G25") g25 = i + 1;
  EXPECT_EQ(p.g.number("chg1"), g25);
  // Only the server-mode copy creates IM_MDB, so its absence shows that no master was copied.
  EXPECT_FALSE(QFileInfo::exists(p.ws() + "/IM_MDB"));
  EXPECT_NE(p.rt->session().area(50), nullptr);  // the container's mix table stays
}

// A workstation without working copies or old map: the loader makes the
// copies from the plant's design data of the series and keeps the column
// positions start-up took from the standard mix table. A copy it already has
// is used as it stands.
TEST(SeriesFiles, LocalModeMakesMissingCopiesFromThePlantsSeries) {
  SeriesPlant p;  // its data folder is SEVER_DATA beside the program folder
  ASSERT_TRUE(localMode(*p.rt));
  seedSeries(p, "3", workedExample());
  // Series 4 differs only in its PWA of 150. Reading 180 below proves that the rows were picked by
  // series.
  DesignSnapshot other = workedExample();
  other.rows(Band::MIXDATA)[0].set("PWA", 150);
  seedSeries(p, "4", other);
  const double chg1 = p.g.number("chg1");
  ASSERT_GT(chg1, 0);
  QDir().mkpath(p.ws() + "/MDBF");
  // An empty BDGS is already there before loading. It must stay empty although the plant has BDGS
  // rows for series 3.
  xb::DbfTable::create(p.working("BDGS"), schema::table("BDGS").fields);
  const DesignSnapshot s = db_mix1(*p.rt, "3");
  EXPECT_DOUBLE_EQ(s.basics.ssbiju, 2.60);
  ASSERT_EQ(s.rows(Band::MIXDATA).size(), 1);
  EXPECT_DOUBLE_EQ(s.rows(Band::MIXDATA)[0]["PWA"], 180);
  EXPECT_TRUE(s.rows(Band::BDGS).isEmpty());  // its own, empty, copy
  EXPECT_EQ(p.g.number("chg1"), chg1);
  // The work areas are closed first, so that the checks below look at finished files.
  p.rt->session().closeAll();
  // Named in lower case on disk, as the program's other tables.
  auto made = [&](const QString& t) { return p.ws() + "/MDBF/" + seriesFileName(t, "3").toLower() + ".dbf"; };
  for (const QString& t : seriesTables()) {
    if (t == "BDGS") continue;
    EXPECT_TRUE(QFileInfo::exists(made(t))) << t.toStdString();
  }
  // One record and not two: the row of series 4 was left out.
  EXPECT_EQ(xb::DbfTable::open(made("MIXDATA"))->recordCount(), 1);
}

TEST(SeriesFiles, ServerModeReplacesTheWorkingCopiesWithTheMasters) {
  SeriesPlant p;
  p.g.set("sha_d", "G:");  // the plant's file share
  ASSERT_FALSE(localMode(*p.rt));
  const QString server = p.dir.filePath("SERVER");
  p.g.set("PATH2", server);
  DesignSnapshot master = workedExample();
  // A second master row with a PWA of 999 is marked deleted below; if it were copied, the row
  // count would be 2.
  master.rows(Band::MIXDATA) << row({{"PWA", 999}}, 40);
  writeFiles(server, "12", master, {{1, "25", 24, 15}});
  auto m = xb::DbfTable::open(server + "/MDBF/MIXDATA12.dbf");
  m->setDeleted(2, true);
  // Closes the master before the loader opens it.
  m.reset();
  DesignSnapshot edited = workedExample();
  edited.rows(Band::MIXDATA)[0].set("PWA", 170);
  // The workstation starts with a PWA of 170 and no mixes. The 180 and the single MDESIGN record
  // expected below can therefore only come from the master.
  writeFiles(p.ws(), "12", edited, {});
  const DesignSnapshot s = db_mix1(*p.rt, "12");
  EXPECT_EQ(s.rows(Band::MIXDATA).size(), 1);  // the deleted master row is not copied
  EXPECT_DOUBLE_EQ(s.rows(Band::MIXDATA)[0]["PWA"], 180);  // the edit is gone
  p.rt->session().closeAll();
  EXPECT_DOUBLE_EQ(fileValue(p.working("MIXDATA", "12"), "PWA"), 180);
  EXPECT_TRUE(QFileInfo::exists(p.ws() + "/IM_MDB/IM_MIXDATA.dbf"));
  EXPECT_EQ(xb::DbfTable::open(p.working("MDESIGN", "12"))->recordCount(), 1);
}

TEST(SeriesFiles, Gaesan11ForcesTheBuildingFormulaAndWritesBack) {
  SeriesPlant p;
  p.g.set("sha_d", "C:");
  DesignSnapshot s = workedExample();
  // GUN starts at 0, so finding 1 in the result and later in the file shows that the calculation
  // forced it.
  s.rows(Band::DEWCIP)[0] = row({{"GUN", 0}, {"AA", 0.34}, {"BB", 0.61}, {"CC", 0}});
  writeFiles(p.ws(), "3", s, {{1, "25", 24, 15}});
  DesignSnapshot snap = db_mix1(*p.rt, "3");
  // db_mix1 does not position the mix area, and gaesan11 works on its current row.
  p.rt->session().area(kSeriesMixArea)->goTop();
  const MixResult r = gaesan11(*p.rt, snap, {"25", 24, 15});  // the files keep the slump in cm
  EXPECT_TRUE(r.gunForced);
  EXPECT_DOUBLE_EQ(r.kkgd1, 320);
  // The two terms are 25.474 and 23.063; the larger one is kept and rounded to 25.5.
  EXPECT_DOUBLE_EQ(r.bgado, 25.5);  // max(24 + 1.34 x 1.1, 20.5 + 2.33 x 1.1)
  // 25.5 / 320 + 0.34 is 0.4196875, and 0.61 divided by that gives 1.4535, so W/C comes out as
  // 145.3.
  EXPECT_DOUBLE_EQ(r.wcp, std::round(0.61 / (25.5 / 320 + 0.34) * 1000) / 10);
  EXPECT_EQ(r.ttype, QStringLiteral("25- 24-15"));
  xb::WorkArea& md = *p.rt->session().area(kSeriesMixArea);
  EXPECT_EQ(md.get("TYPE").toString().trimmed(), QStringLiteral("25- 24-15"));
  EXPECT_DOUBLE_EQ(md.get("G25").toDouble(), r.g[0]);
  p.rt->session().closeAll();
  // Read after the session is closed, so the forced value must have been written to the table and
  // not only to the snapshot.
  EXPECT_DOUBLE_EQ(fileValue(p.working("DEWCIP"), "GUN"), 1);
}

TEST(SeriesFiles, Gaesan11WithoutCoarseSizeWritesNothingAndMovesOn) {
  SeriesPlant p;
  p.g.set("sha_d", "C:");
  DesignSnapshot s = workedExample();
  // Every band row is moved to 19 mm so that the band tables do have rows for the mix's size.
  for (auto& t : s.bands)
    for (DesignRow& x : t) x.set("SIZE", 19);
  writeFiles(p.ws(), "3", s, {{1, "19", 24, 15}, {2, "19", 24, 15}});
  DesignSnapshot snap = db_mix1(*p.rt, "3");
  xb::WorkArea& md = *p.rt->session().area(kSeriesMixArea);
  md.goTop();
  const MixResult r = gaesan11(*p.rt, snap, {"19", 24, 150});
  EXPECT_FALSE(r.written);
  // The pointer went from the first mix to the second. Going back to record 1 then shows that its
  // SAND was left at 0.
  EXPECT_EQ(md.recno(), 2);
  md.go(1);
  EXPECT_DOUBLE_EQ(md.get("SAND").toDouble(), 0);
}

TEST(SeriesFiles, Gaesan11CopiesTheMissing25mmRowAndCommitsIt) {
  SeriesPlant p;
  p.g.set("sha_d", "C:");
  DesignSnapshot s = workedExample();
  // The 25 mm row ends at 20 and the 19 mm row at 50, so a strength of 24 has no 25 mm row and one
  // has to be added.
  s.rows(Band::BDGS) = {row({{"HJGS", 2.0}}, 19, 0, 50), row({{"HJGS", 1.5}}, 25, 0, 20)};
  writeFiles(p.ws(), "3", s, {{1, "25", 24, 15}});
  DesignSnapshot snap = db_mix1(*p.rt, "3");
  p.rt->session().area(kSeriesMixArea)->goTop();
  const MixResult r = gaesan11(*p.rt, snap, {"25", 24, 150});
  EXPECT_EQ(r.flag, 0);
  // Looked up again by band alone: the 19 mm row holds 24 MPa first.
  EXPECT_DOUBLE_EQ(r.hhvgs, 2.0);
  p.rt->session().closeAll();
  auto t = xb::DbfTable::open(p.working("BDGS"));
  ASSERT_EQ(t->recordCount(), 3);
  // The third record repeats the 1.5 of the 25 mm row but reaches up to 50. The result above still
  // uses the 2.0 of the 19 mm row.
  EXPECT_DOUBLE_EQ(fileValue(p.working("BDGS"), "HJGS", 3), 1.5);
  EXPECT_DOUBLE_EQ(fileValue(p.working("BDGS"), "SIZE", 3), 25);
  EXPECT_DOUBLE_EQ(fileValue(p.working("BDGS"), "MHGD", 3), 50);
}

// The variants over a snapshot alone.
TEST(MixVariants, ZeroDivisorGivesZeroNotInfinity) {
  DesignSnapshot s = workedExample();
  s.rows(Band::BDGS)[0].set("HJGS", 0);  // Fcr = max(24, 20.5) = 24
  s.rows(Band::DEWCIP)[0].set("GUN", 0);
  // AA is -24 to cancel the Fcr of 24 with TOM at 1, which makes the W/C divisor zero.
  s.rows(Band::TEWCIP)[0] = row({{"TOM", 1}, {"AA", -24}, {"BB", 10}});
  s.basics.ccbij = {0, 0, 0, 0};
  RecordingSink sink;
  const MixResult r = calculate(s, {"25", 24, 150}, sink, {Variant::PerSeries});
  EXPECT_DOUBLE_EQ(r.wcp, 0);
  EXPECT_DOUBLE_EQ(r.tcem, 0);
  for (double v : {r.wcp, r.tcem, r.cem, r.volume, r.s[0], r.g[0], r.utw1, r.wcWa}) EXPECT_TRUE(std::isfinite(v));
}

TEST(MixVariants, PerSeriesSlumpAndWcsaRules) {
  DesignSnapshot s = workedExample();
  // WC1 is 50 and WC2 is 0, with different SA and WA values for each, so the expected result shows
  // which set was used.
  s.wcsa = row({{"WC1", 50}, {"SA1", 2}, {"WA1", 3}, {"WC2", 0}, {"SA2", 4}, {"WA2", 5}, {"SLSA", 0.01}});
  RecordingSink sink;
  const MixResult r = calculate(s, {"25", 24, 150}, sink, {Variant::PerSeries});
  EXPECT_DOUBLE_EQ(r.sasl, 0);                        // not applied
  EXPECT_DOUBLE_EQ(r.sslsa, 30 * 0.01);               // per mm, unrounded
  // 30 x 1.2 / 100 x 180 gives 64.8.
  EXPECT_DOUBLE_EQ(r.wasl, std::round(30 * 1.2 / 100 * 180 * 10) / 10);  // per mm
  EXPECT_DOUBLE_EQ(r.wasa, 0);
  // Stops the test if W/C is below 50, because the next expectation holds only for the first WCSA
  // set: WA1 of 3 over SA1 of 2.
  ASSERT_GE(r.wcp, 50);
  EXPECT_DOUBLE_EQ(r.wcWa, 3 * (r.pysa - 46) / 2);  // W/C at least wc1
  EXPECT_EQ(r.ccv[0], num::str(r.cem, 4) + "/" + num::str(3.15, 4, 2));
  EXPECT_EQ(r.ccv[2], num::str(0, 9));
  EXPECT_TRUE(sink.lines.isEmpty());
}

TEST(MixVariants, GivenShowsItsLinesAndTakesTheBaseValues) {
  DesignSnapshot s = workedExample();
  s.series = "0";
  // With no FLY rows and ssbiju at 0, the calculation has something to report on the screen.
  s.rows(Band::FLY).clear();
  s.basics.ssbiju = 0;
  RecordingSink sink;
  // A strength of 4.5 is shown as 5 in the screen lines but as 4.50 in the mix type. The base
  // values 170 and 40 must come back unchanged.
  const MixResult r = calculate(s, {"25", 4.5, 15}, sink, {Variant::Given, 170, 40});
  EXPECT_DOUBLE_EQ(r.psa, 40);
  EXPECT_DOUBLE_EQ(r.pwa, 170);
  EXPECT_DOUBLE_EQ(r.ppsa, 46);
  EXPECT_TRUE(r.screenLines.contains(QStringLiteral(" 25골재-강도  5의 C2,C3사용량을 확인 하싶시요 ")));
  EXPECT_TRUE(r.screenLines.contains(QStringLiteral(" 25골재-강도  5의 G1,G2,G3,G4 사용량을 확인 하싶시요 ")));
  EXPECT_TRUE(r.screenLines.contains(QStringLiteral(" 모래합성밀도이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!")));
  EXPECT_EQ(r.ttype, QStringLiteral("25-4.50-15.0"));
  // The messages of this variant travel in the result, so nothing may reach the sink's log.
  EXPECT_TRUE(sink.lines.isEmpty());
}

}  // namespace
}  // namespace mix
