/*
 * Runs the specified-mix calculation on a snapshot held in memory and checks its numbers, its log
 * lines and the band rows it appends. A table of cases makes a small change to one worked example,
 * calculates once and checks the outcome. The later tests deal with what lasts between
 * calculations: the remembered band lookup, and rows appended by one mix that the next mix of the
 * same snapshot must find. The last test writes through a real log file, because the exact bytes
 * of a line matter there.
 */
#include "mix/engine.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "mix/test_fixture.h"
#include "mix/mixlog.h"
#include "platform/text/text.h"

namespace mix {
namespace {

using testing::example;
using testing::row;
using testing::workedExample;

// The figures hang together, so a wrong early step shows up in the later ones: 161 / 0.524 gives
// 307 of binder, of which 61 is fly and 246 cem. Sand is 688.177 x 0.455 x 2.6 = 814.11, and
// coarse aggregate 688.177 x 0.545 x 2.65, rounded to 994.
TEST(MixEngine, WorkedExampleStepByStep) {
  DesignSnapshot s = workedExample();
  RecordingSink sink;
  const MixResult r = gaesan1(s, example(), sink);
  EXPECT_EQ(r.flag, 0);
  EXPECT_TRUE(sink.lines.isEmpty());
  EXPECT_DOUBLE_EQ(r.bgado, 26.4);
  EXPECT_DOUBLE_EQ(r.wcp, 52.4);
  EXPECT_DOUBLE_EQ(r.safm, 0.5);
  EXPECT_DOUBLE_EQ(r.sasl, 3.0);
  EXPECT_DOUBLE_EQ(r.sawc, 0.5);
  EXPECT_DOUBLE_EQ(r.saar, -4.5);
  EXPECT_DOUBLE_EQ(r.pysa, 45.5);
  EXPECT_DOUBLE_EQ(r.wasl, 6.5);
  EXPECT_DOUBLE_EQ(r.waar, -24.3);
  EXPECT_DOUBLE_EQ(r.wasa, -0.8);
  EXPECT_DOUBLE_EQ(r.pywa, 161);
  EXPECT_DOUBLE_EQ(r.tcem, 307);
  EXPECT_DOUBLE_EQ(r.fly, 61);
  EXPECT_DOUBLE_EQ(r.cem, 246);
  EXPECT_DOUBLE_EQ(r.admBatched[0], 2.46);
  EXPECT_NEAR(r.volume, 688.177, 0.0005);
  EXPECT_DOUBLE_EQ(r.s[0], 814.114);
  EXPECT_DOUBLE_EQ(r.g[0], 994);
  EXPECT_DOUBLE_EQ(r.bowat1, 161);
  EXPECT_DOUBLE_EQ(r.bowat2, 0);
  EXPECT_DOUBLE_EQ(r.utw1, 814.114 + 994 + 246 + 61 + 161);
  EXPECT_EQ(r.ttype, QStringLiteral("25-24.0-150"));
}

// One change to the worked example and what it must give.
struct Case {
  // Becomes the gtest parameter name, so it must be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  // Edits the example before the calculation runs; the input can be changed as well as the
  // snapshot.
  std::function<void(DesignSnapshot&, MixInput&)> change;
  std::function<void(const MixResult&, const RecordingSink&)> check;
};

class MixEngineCases : public ::testing::TestWithParam<Case> {};

TEST_P(MixEngineCases, Gives) {
  // The snapshot is built anew for every case, since gaesan1 may append rows to it and a shared
  // one would carry them into the next case.
  DesignSnapshot s = workedExample();
  MixInput in = example();
  GetParam().change(s, in);
  RecordingSink sink;
  const MixResult r = gaesan1(s, in, sink);
  GetParam().check(r, sink);
}

// Needs a first BDGS row. A deviation of 0 leaves ss1, ss2 and ms empty, so the cases on these
// texts go through here.
void deviation(DesignSnapshot& s, double sd) { s.rows(Band::BDGS)[0].set("HVGS", sd); }

// Band rows are edited in place here without forgetBands, which holds because the edits come
// before the case's calculation looks up a band.
const Case kCases[] = {
    {"DeviationCandidates",
     [](DesignSnapshot& s, MixInput&) { deviation(s, 3.0); },
     [](const MixResult& r, const RecordingSink&) {
       // With the default factors the candidates are 24 + 1.34 x 3 = 28.02 and 24 - 3.5 + 2.33 x 3
       // = 27.49, each kept to one decimal. The larger one becomes the target strength.
       EXPECT_EQ(r.ss1, QStringLiteral(" 28.0"));
       EXPECT_EQ(r.ss2, QStringLiteral(" 27.5"));
       EXPECT_DOUBLE_EQ(r.bgado, 28.0);
       // 0.61 / (28 / 32 + 0.34) = 0.502.
       EXPECT_DOUBLE_EQ(r.wcp, 50.2);  // building formula with Fcr 28
     }},
    {"DeviationFour", [](DesignSnapshot& s, MixInput&) { deviation(s, 4.0); },
     [](const MixResult& r, const RecordingSink&) {
       // The factor 2.33 outgrows 1.34 as the deviation rises, so at 4 the second candidate
       // overtakes the first: 29.36 against 29.82.
       EXPECT_EQ(r.ss1, QStringLiteral(" 29.4"));
       EXPECT_EQ(r.ss2, QStringLiteral(" 29.8"));
       EXPECT_EQ(r.ms, QStringLiteral(" 29.8"));
     }},
    {"DeviationTwo", [](DesignSnapshot& s, MixInput&) { deviation(s, 2.0); },
     [](const MixResult& r, const RecordingSink&) {
       EXPECT_EQ(r.ss1, QStringLiteral(" 26.7"));
       EXPECT_EQ(r.ss2, QStringLiteral(" 25.2"));
       EXPECT_DOUBLE_EQ(r.bgado, 26.7);
     }},
    {"CivilWinsOverBuilding",
     [](DesignSnapshot& s, MixInput&) {
       deviation(s, 3.0);
       // TOM switches the civil formula on while the building switch GUN stays on as well, so both
       // apply and the order of choice is tested.
       s.rows(Band::TEWCIP)[0] = row({{"TOM", 1}, {"AA", -10}, {"BB", 10}});
     },
     [](const MixResult& r, const RecordingSink& sink) {
       // The target strength is 28, so C/W is (28 - 10) / 10 = 1.8 and W/C is 100 / 1.8 = 55.6.
       // The building ratio stays 0.
       EXPECT_DOUBLE_EQ(r.wcp, 55.6);
       EXPECT_DOUBLE_EQ(r.gwcp, 0);
       EXPECT_EQ(r.flag, 0);
       EXPECT_TRUE(sink.lines.isEmpty());
     }},
    {"NoSwitchGivesSixty",
     [](DesignSnapshot& s, MixInput&) { s.rows(Band::DEWCIP)[0].set("GUN", 0); },
     [](const MixResult& r, const RecordingSink& sink) {
       // With neither formula switched on the ratio is 0, and 60 takes its place so that the rest
       // of the mix can still be calculated.
       EXPECT_DOUBLE_EQ(r.wcp, 60);
       EXPECT_EQ(r.flag, 1);
       ASSERT_EQ(sink.lines.size(), 1);
       // The designation in a log line has a blank before the strength (25- 24.0-150), unlike
       // ttype (25-24.0-150).
       EXPECT_EQ(sink.lines[0], QStringLiteral("1번 25mm 강도 24.0에 해당하는  WC비가 0임(WC비 60%로 임의설정함)!(25- 24.0-150)"));
     }},
    {"MissingBuildingBandUsesDefaults",
     [](DesignSnapshot& s, MixInput&) { s.rows(Band::DEWCIP)[0] = row({{"GUN", 1}, {"AA", 0.34}}, 40); },
     [](const MixResult& r, const RecordingSink& sink) {
       // The row left is for 40 mm, yet its GUN still counts: the formula runs on the default
       // constants, so there is one line for the missing band and none for a zero W/C.
       EXPECT_EQ(r.flag, 1);
       ASSERT_EQ(sink.lines.size(), 1);
       EXPECT_EQ(sink.lines[0],
                 QStringLiteral("1번 건축공식 데이타에25mm 강도 24.0에 해당하는 데이타 없음(25- 24.0-150)"));
       EXPECT_DOUBLE_EQ(r.bbmo, 0.34);
       EXPECT_DOUBLE_EQ(r.bbja, 0.61);
       EXPECT_DOUBLE_EQ(r.kkgd1, 32);
       ASSERT_EQ(sink.rows.size(), 1);
       EXPECT_EQ(sink.rows[0].first, Band::DEWCIP);
       // The copied row stays in the table's buffer, whereas new MIXDATA rows are written at once.
       EXPECT_FALSE(sink.committed[0]);
     }},
    {"BuildingFormulaWithoutK",
     [](DesignSnapshot& s, MixInput&) { s.rows(Band::DEWCIP)[0].set("CC", 0); },
     [](const MixResult& r, const RecordingSink& sink) {
       // CC is the divisor under the strength. At 0 the formula gives no ratio, and the 60 of the
       // zero W/C rule applies after the formula's own line.
       EXPECT_DOUBLE_EQ(r.wcp, 60);
       ASSERT_EQ(sink.lines.size(), 2);
       EXPECT_EQ(sink.lines[0],
                 QStringLiteral("1번 건축공식25mm 강도 24.0에 해당하는  시멘트강도 또는 분모값 없음(25- 24.0-150)"));
     }},
    {"MissingFlyLineWithTilde",
     [](DesignSnapshot& s, MixInput&) { s.rows(Band::FLY).clear(); },
     [](const MixResult& r, const RecordingSink& sink) {
       ASSERT_EQ(sink.lines.size(), 1);
       // This line shows a range, printed as 0.0~ 0.0 here, where the other tables' lines name the
       // strength.
       EXPECT_EQ(sink.lines[0],
                 QStringLiteral("1번 혼화재(FLYASH)데이타에25mm  0.0~  0.0사이 데이타 없음(25- 24.0-150)"));
       EXPECT_EQ(r.flag, 1);
     }},
    {"W2Share",
     [](DesignSnapshot& s, MixInput&) { s.basics.ww2 = 30; },
     [](const MixResult& r, const RecordingSink&) {
       // 30 % of 161 is 48.3, rounded to 48; bowat1 takes the remainder, so the two shares still
       // add up to 161.
       EXPECT_DOUBLE_EQ(r.bowat2, 48);
       EXPECT_DOUBLE_EQ(r.bowat1, 113);
     }},
    {"DilutedAdmixtureLowersW1ByItsAmount",
     [](DesignSnapshot& s, MixInput&) { s.basics.mmult[0] = 2; },
     [](const MixResult& r, const RecordingSink&) {
       // The amount is doubled before rounding: 2.456 x 2 gives 4.91, not 4.92. At the example's
       // own multiplier bowat1 stays 161; once diluted, the whole batched amount comes off it.
       EXPECT_DOUBLE_EQ(r.admBatched[0], 4.91);
       EXPECT_DOUBLE_EQ(r.admUndiluted[0], 2.46);
       EXPECT_DOUBLE_EQ(r.bowat1, 161 - 4.91);
     }},
    {"BaseSaZeroStartsAt49WithoutLine",
     [](DesignSnapshot& s, MixInput&) { s.rows(Band::MIXDATA)[0].set("PSA", 0); },
     [](const MixResult& r, const RecordingSink& sink) {
       // The flag alone tells of the zero base. ppsa keeps the table's 0 while the calculation
       // goes on from 49, so pysa comes to 48.5.
       EXPECT_EQ(r.flag, 1);
       EXPECT_TRUE(sink.lines.isEmpty());
       EXPECT_DOUBLE_EQ(r.pysa, 49 + 3.0 + 0.5 + 0.5 - 4.5);
       EXPECT_DOUBLE_EQ(r.ppsa, 0);
     }},
    {"SaAboveHundred",
     [](DesignSnapshot& s, MixInput&) { s.rows(Band::MIXDATA)[0].set("PSA", 120); },
     [](const MixResult& r, const RecordingSink&) {
       // The corrections add up to -0.5, so 120 becomes 119.5 before the limit sets pysa to 50.
       EXPECT_EQ(r.flag, 1);
       EXPECT_DOUBLE_EQ(r.pysa, 50);
       // sands from 119.5, coarse from 50
       EXPECT_NEAR(r.s[0], r.volume * 119.5 * 2.6 / 100, 0.001);
       EXPECT_DOUBLE_EQ(r.g[0], std::round(r.volume * 50 * 2.65 / 100));
     }},
    {"SizeWithoutKindTakes265",
     [](DesignSnapshot& s, MixInput& in) {
       // Neither kind is 20 mm and neither has a density of 2.65, so gbiju cannot have been picked
       // from the list.
       s.basics.ggjong = {25, 40, 0, 0};
       s.basics.ggbiju = {2.70, 2.60, 0, 0};
       // The band rows must move to the new size too; otherwise the missing-row rule would write
       // lines and append rows.
       for (auto& t : s.bands)
         for (DesignRow& x : t) x.set("SIZE", 20);
       in.ggm = QStringLiteral("20");
     },
     [](const MixResult& r, const RecordingSink& sink) {
       EXPECT_DOUBLE_EQ(r.gbiju, 2.65);
       EXPECT_EQ(r.flag, 1);
       EXPECT_TRUE(sink.lines.isEmpty());
     }},
    {"AirClassOf32GetsItsCorrections",
     [](DesignSnapshot& s, MixInput& in) {
       for (auto& t : s.bands)
         for (DesignRow& x : t) x.set("SIZE", 32);
       s.basics.ggjong[0] = 32;
       in.ggm = QStringLiteral("32");
     },
     [](const MixResult& r, const RecordingSink&) {
       // 32 mm falls in the 25 class and must give the same S/A and water corrections as the 25 mm
       // example.
       EXPECT_DOUBLE_EQ(r.aair25, 4.5);
       EXPECT_DOUBLE_EQ(r.saar, -4.5);
       EXPECT_DOUBLE_EQ(r.waar, -24.3);
     }},
    {"AirClassOf19",
     [](DesignSnapshot& s, MixInput& in) {
       for (auto& t : s.bands)
         for (DesignRow& x : t) x.set("SIZE", 19);
       s.basics.ggjong[0] = 19;
       in.ggm = QStringLiteral("19");
     },
     [](const MixResult& r, const RecordingSink&) {
       EXPECT_DOUBLE_EQ(r.aair19, 4.5);
       EXPECT_DOUBLE_EQ(r.saar, -4.5);
     }},
    {"SlumpBelowHundredDesignation", [](DesignSnapshot&, MixInput& in) { in.sslmp = 80; },
     [](const MixResult& r, const RecordingSink&) { EXPECT_EQ(r.ttype, QStringLiteral("25-24.0- 80")); }},
    {"SmallStrengthDesignation",
     [](DesignSnapshot& s, MixInput& in) {
       for (auto& t : s.bands)
         for (DesignRow& x : t) x.set("SIZE", 20);
       in.ggm = QStringLiteral("20");
       // Below 10 the strength is written with two decimals, which keeps it four characters wide.
       in.hc = 9;
       in.sslmp = 120;
     },
     [](const MixResult& r, const RecordingSink&) { EXPECT_EQ(r.ttype, QStringLiteral("20-9.00-120")); }},
    {"SandsByVolume",
     [](DesignSnapshot& s, MixInput&) {
       // yyj = 1 splits the sand by volume: each share is multiplied by its own density. At a
       // volume of 688.177 that makes 488.468 and 313.121, to three decimals.
       s.basics.yyj = 1;
       s.basics.ssNpro = {60, 40, 0};
       s.basics.ssbijuN = {2.6, 2.5, 0};
     },
     [](const MixResult& r, const RecordingSink&) {
       EXPECT_NEAR(r.s[0], std::round(r.volume * 45.5 / 100 * 0.6 * 2.6 * 1000) / 1000, 1e-9);
       EXPECT_NEAR(r.s[1], std::round(r.volume * 45.5 / 100 * 0.4 * 2.5 * 1000) / 1000, 1e-9);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, MixEngineCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MixEngine, BandLookupUpperBoundExclusiveFirstRowWins) {
  // The third band overlaps both others, so record order decides for 23.9 and 29, and the shared
  // bound 24 belongs to the second row.
  const QList<DesignRow> rows{row({{"PSA", 1}}, 25, 18, 24), row({{"PSA", 2}}, 25, 24, 30),
                              row({{"PSA", 3}}, 25, 20, 30)};
  EXPECT_EQ(findBand(rows, 25, 24), 1);
  EXPECT_EQ(findBand(rows, 25, 23.9), 0);
  EXPECT_EQ(findBand(rows, 25, 29), 1);  // overlap: the earlier row
  EXPECT_EQ(findBand(rows, 25, 30), -1);
  EXPECT_EQ(findBand(rows, 19, 24), -1);
}

// The lookup remembered per size and strength gives what the walk gives,
// also after rows are appended and after forgetBands for an edit in place.
TEST(MixEngine, RememberedBandLookupFollowsAppendedAndEditedRows) {
  DesignSnapshot s;
  QList<DesignRow>& rows = s.rows(Band::BDGS);
  rows << row({{"HJGS", 1}}, 25, 18, 24) << row({{"HJGS", 2}}, 25, 24, 30);
  // Checks the remembered lookup and the plain walk against the same index, so neither can drift
  // from the other unnoticed.
  auto agrees = [&](double size, double fck, int want) {
    EXPECT_EQ(s.bandAt(Band::BDGS, size, fck), want) << size << " " << fck;
    EXPECT_EQ(findBand(rows, size, fck), want) << size << " " << fck;
  };
  agrees(25, 24, 1);
  // Asked twice on purpose: the first call fills the memo and the second is answered from it.
  agrees(25, 24, 1);
  agrees(32, 24, -1);
  agrees(25, 35, -1);
  rows << row({{"HJGS", 3}}, 32) << row({{"HJGS", 4}}, 25, 20, 40);
  agrees(32, 24, 2);  // a miss is looked up again once rows are appended
  agrees(25, 24, 1);  // a hit stays the first row
  agrees(25, 35, 3);
  EXPECT_EQ(s.bandAt(Band::FLY, 25, 24), -1);
  // The first band now reaches from 18 to 30 and takes 24 over from the second row. The row count
  // has not changed, so nothing but forgetBands tells the memo that its answer is stale.
  rows[0].set("MHGD", 30);
  s.forgetBands();
  agrees(25, 24, 0);
}

TEST(MixEngine, MissingBdgsRowIsCopiedFrom25AndFoundNextTime) {
  DesignSnapshot s = workedExample();
  // The 19 mm row stands first with another HJGS, so the copy shows which row it was taken from.
  s.rows(Band::BDGS) = {row({{"HJGS", 1.2}}, 19), row({{"HJGS", 1.1}}, 25)};
  // The other tables get a 32 mm row so that BDGS is the single table with a gap. TEWCIP is left
  // out because its formula is switched off in the example.
  for (Band b : {Band::MIXDATA, Band::FLY, Band::DEWCIP, Band::DESLW2, Band::TESLW2, Band::DEAIRON, Band::TEAIRON}) {
    s.rows(b) << s.rows(b)[0];
    s.rows(b).last().set("SIZE", 32);
  }
  s.basics.ggjong[1] = 32;
  const MixInput in{QStringLiteral("32"), 24, 150};
  RecordingSink first;
  const MixResult r = gaesan1(s, in, first);
  ASSERT_EQ(first.lines.size(), 1);
  EXPECT_EQ(first.lines[0], QStringLiteral("1번 변동계수 데이타에32mm 강도 24.0에 해당하는 데이타 없음(32- 24.0-150)"));
  ASSERT_EQ(first.rows.size(), 1);
  EXPECT_DOUBLE_EQ(first.rows[0].second["SIZE"], 32);
  EXPECT_DOUBLE_EQ(first.rows[0].second["MHGD"], 50);
  EXPECT_DOUBLE_EQ(first.rows[0].second["HJGS"], 1.1);  // the 25 mm row, not the first
  EXPECT_DOUBLE_EQ(r.hjs, 1.1);
  RecordingSink second;
  // A different strength on the same snapshot: the appended row reaches up to 50, so it serves 30
  // too.
  gaesan1(s, {QStringLiteral("32"), 30, 150}, second);
  EXPECT_TRUE(second.lines.isEmpty());
  EXPECT_TRUE(second.rows.isEmpty());
}

TEST(MixEngine, MissingMixdataAppendsFourZeroRowsCommitted) {
  DesignSnapshot s = workedExample();
  // Moves the one MIXDATA row to another size, which leaves 25 mm without a row.
  s.rows(Band::MIXDATA)[0].set("SIZE", 40);
  RecordingSink sink;
  const MixResult r = gaesan1(s, example(), sink);
  ASSERT_EQ(sink.rows.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(sink.rows[i].first, Band::MIXDATA);
    EXPECT_TRUE(sink.committed[i]);
    EXPECT_DOUBLE_EQ(sink.rows[i].second["PWA"], 0);
    EXPECT_DOUBLE_EQ(sink.rows[i].second["SIZE"], 25);
  }
  EXPECT_EQ(sink.lines[0], QStringLiteral("1번 설계기본데이타(S/A,물 입력)에25mm 강도 24.0에 해당하는 데이타 없음(25- 24.0-150)"));
  // The appended rows hold zeros, so S/A and water start from the fallback bases 49 and 188.
  EXPECT_DOUBLE_EQ(r.psa, 49);
  EXPECT_DOUBLE_EQ(r.pwa, 188);
  EXPECT_EQ(s.rows(Band::MIXDATA).size(), 5);
}

TEST(MixEngine, StrengthFiftyAppendsOncePerSeriesAndSize) {
  DesignSnapshot s = workedExample();
  // Strength 50 lies outside even an appended row, whose upper bound 50 is exclusive. The second
  // run therefore misses again and repeats its lines, but must not append a second set.
  for (auto& t : s.bands) t.clear();
  s.rows(Band::DEWCIP) << row({{"GUN", 0}}, 40);
  const MixInput strong{QStringLiteral("25"), 50, 150};
  RecordingSink first, second;
  gaesan1(s, strong, first);
  gaesan1(s, strong, second);
  EXPECT_EQ(first.rows.size(), 4 + 6);  // MIXDATA four, six copied tables one each
  EXPECT_TRUE(second.rows.isEmpty());
  EXPECT_EQ(second.lines, first.lines);
  // With GUN 0 and no TEWCIP row neither W/C formula runs, so neither of those two tables is
  // reported or filled.
  EXPECT_EQ(first.lines.size(), 7 + 1);  // seven missing tables and the zero W/C
}

TEST(MixEngine, LogLineBytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath("TDBF/GAESAN.TXT");
  {
    // The inner scope ends the log's life before the file is read back.
    LogFile log(path);
    DesignSnapshot s = workedExample();
    s.rows(Band::DEWCIP)[0].set("GUN", 0);
    struct ToFile : RecordingSink {
      LogFile& f;
      explicit ToFile(LogFile& l) : f(l) {}
      void log(const QString& line) override { f.line(line); }
    } sink(log);
    gaesan1(s, example(), sink);
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // The log is in code page 949 and its lines end in LF CR, in that order.
  const QByteArray want = text::toCp949(QStringLiteral(
                              "1번 25mm 강도 24.0에 해당하는  WC비가 0임(WC비 60%로 임의설정함)!(25- 24.0-150)")) +
                          QByteArray("\x0A\x0D", 2);
  EXPECT_EQ(bytes, want);
  // The four Hangul syllables take two bytes each, so 8 skips the word and lands on the two blanks
  // after it.
  EXPECT_EQ(bytes.mid(bytes.indexOf(text::toCp949(QStringLiteral("해당하는"))) + 8, 2), QByteArray("  "));
}

}  // namespace
}  // namespace mix
