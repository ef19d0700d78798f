/*
 * Runs the recomputation against a plant with real table files and checks the stored rows, the
 * grid and the log. Results are mostly read through a second opening of the container, so they
 * show what was committed and not what is still buffered. Further tests cover old units, the wrap
 * of the progress list, an empty series, a row locked elsewhere and the order in which commit and
 * log window come.
 */
#include "mix/gaesan.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/text/text.h"
#include "platform/xbase/dbc.h"

namespace mix {
namespace {

using testing::addMixes;
using testing::Mix;
using testing::MixPlant;

// Rows of MDESIGN in record order: code, hcgd, slmp, type, wc.
struct Stored {
  double code, hcgd, slmp;
  QString type;
  double wc;
};

// Opens the table anew from its file, so changes still in the run's buffer do not appear. Rows
// come in record order, whatever order the run visited them in.
QList<Stored> stored(shell::testing::Plant& p) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDESIGN");
  QList<Stored> out;
  for (int r = 1; r <= t->recordCount(); ++r) {
    const xb::Row row = t->read(r);
    out.push_back({row.values[t->fieldIndex("CODE")].toDouble(), row.values[t->fieldIndex("HCGD")].toDouble(),
                   row.values[t->fieldIndex("SLMP")].toDouble(), row.values[t->fieldIndex("TYPE")].toString().trimmed(),
                   row.values[t->fieldIndex("WC")].toDouble()});
  }
  return out;
}

struct Recomputed {
  GaesanRun run;
  TextGrid grid;
  int viewed = 0;
};

// The viewer just counts its calls, so a run with a problem does not wait for a window.
Recomputed recompute(MixPlant& p, const QString& series, double start) {
  Recomputed r;
  r.run = gaesan(*p.rt, series, start, r.grid, [&r](const QString&) { ++r.viewed; });
  return r;
}

TEST(Gaesan, RenumbersInCodeOrderAndComputesEveryMix) {
  MixPlant p;
  // Record order differs from code order here, which shows that the new codes follow the old codes
  // and not the records.
  addMixes(p, "1", {{3, "25", 24, 150}, {1, "25", 24, 80}, {2, "25", 24, 120}});
  const Recomputed r = recompute(p, "1", 5001);
  const QList<Stored> s = stored(p);
  ASSERT_EQ(s.size(), 3);
  EXPECT_EQ(s[1].code, 5001);  // old 1
  EXPECT_EQ(s[2].code, 5002);  // old 2
  EXPECT_EQ(s[0].code, 5003);  // old 3
  EXPECT_EQ(s[0].type, QStringLiteral("25-24.0-150"));
  EXPECT_EQ(s[0].wc, 52.4);
  EXPECT_EQ(r.run.closing, QStringLiteral(" 시방배합표 계산이 정상적으로 완료 되었습니다!."));
  EXPECT_EQ(r.grid.at(35, 35, r.run.closing.size() + 4), r.run.closing + "5003");
  // The progress list pads the slump with zeros (080), whereas the stored type pads it with a
  // blank.
  EXPECT_EQ(r.grid.at(18, 33, 11), QStringLiteral("25-24.0-080"));
  EXPECT_EQ(r.grid.at(30, 46, 11), QString());  // three mixes only
  // All good: the log is there and empty, and no window opened.
  EXPECT_EQ(r.viewed, 0);
  EXPECT_TRUE(QFileInfo::exists(r.run.logPath));
  EXPECT_EQ(QFileInfo(r.run.logPath).size(), 0);
}

TEST(Gaesan, StartPast9999TakesSeriesTimesThousand) {
  MixPlant p;
  testing::seedSeries(p, "3", testing::workedExample());
  testing::seedSeries(p, "12", testing::workedExample());
  addMixes(p, "3", {{1, "25", 24, 150}, {2, "25", 24, 150}});
  addMixes(p, "12", {{1, "25", 24, 150}});
  // 10000 is past the limit, so the codes start at 3 x 1000 and the second mix gets 3001.
  const Recomputed three = recompute(p, "3", 10000);
  EXPECT_EQ(three.run.lastCode, 3001);
  EXPECT_TRUE(three.run.closing.endsWith("완료 되었습니다!."));
  EXPECT_EQ(three.grid.line(35).trimmed().right(4), QStringLiteral("3001"));
  // 12 x 1000 has five digits: the code is stored in full, but the four-character display shows
  // asterisks.
  const Recomputed twelve = recompute(p, "12", 99999);
  EXPECT_EQ(twelve.run.lastCode, 12000);
  EXPECT_EQ(twelve.grid.line(35).trimmed().right(4), QStringLiteral("****"));
  EXPECT_EQ(twelve.grid.line(14).trimmed().right(4), QStringLiteral("****"));
  EXPECT_EQ(stored(p).last().code, 12000);
}

TEST(Gaesan, OldUnitsConvertedAndStrengthZeroOnlyRenumbered) {
  MixPlant p;
  // The first row is in old units, 240 for 24 and 15 for 150. The second has no strength, so it
  // gets a code but no type or W/C.
  addMixes(p, "1", {{1, "25", 240, 15}, {2, "25", 0, 150}});
  const Recomputed r = recompute(p, "1", 1);
  const QList<Stored> s = stored(p);
  EXPECT_EQ(s[0].hcgd, 24);
  EXPECT_EQ(s[0].slmp, 150);
  EXPECT_EQ(s[0].type, QStringLiteral("25-24.0-150"));
  EXPECT_EQ(s[1].code, 2);
  EXPECT_EQ(s[1].type, QString());
  EXPECT_EQ(s[1].wc, 0);
  EXPECT_EQ(r.run.computed, 1);
  EXPECT_EQ(r.grid.at(18, 33, 11), QStringLiteral("25-24.0-150"));
  EXPECT_EQ(r.grid.at(17, 46, 11), QString());
}

TEST(Gaesan, SeventyFirstDesignationWritesOverTheFirst) {
  MixPlant p;
  QList<Mix> mixes;
  // The 70th and 71st mixes have strengths of their own, so their places can be told apart from
  // the 69 others.
  for (int i = 1; i <= 71; ++i) mixes.push_back({double(i), "25", i == 70 ? 21.0 : i == 71 ? 27.0 : 24.0, 150});
  addMixes(p, "1", mixes);
  const Recomputed r = recompute(p, "1", 1);
  EXPECT_EQ(r.run.computed, 71);
  EXPECT_EQ(r.grid.at(17, 33, 11), QStringLiteral("25-21.0-150"));  // the 70th
  EXPECT_EQ(r.grid.at(18, 33, 11), QStringLiteral("25-27.0-150"));  // the 71st over the first
  EXPECT_EQ(r.grid.at(30, 85, 11), QStringLiteral("25-24.0-150"));  // the 69th
  EXPECT_EQ(progressPlace(12), std::make_pair(30, 33));
  EXPECT_EQ(progressPlace(13), std::make_pair(17, 46));
}

TEST(Gaesan, ProblemOpensTheLogAfterTheCommit) {
  MixPlant p;
  addMixes(p, "1", {{1, "40", 24, 150}});  // no 40 mm band anywhere
  int viewed = 0;
  QByteArray bytes;
  TextGrid grid;
  const GaesanRun r = gaesan(*p.rt, "1", 1, grid, [&](const QString& path) {
    ++viewed;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    bytes = f.readAll();
    // Reads the file from inside the viewer, the one moment that proves the commit came before the
    // log was shown.
    EXPECT_EQ(stored(p)[0].code, 1);  // committed before the window
  });
  EXPECT_TRUE(r.problem);
  EXPECT_EQ(viewed, 1);
  EXPECT_TRUE(r.closing.startsWith(QStringLiteral(" 시방배합표 계산에 문제가 있습니다!.")));
  EXPECT_TRUE(bytes.startsWith(text::toCp949(QStringLiteral("1번 설계기본데이타(S/A,물 입력)에40mm 강도 24.0"))));
  EXPECT_TRUE(bytes.contains(QByteArray("\x0A\x0D", 2)));
  // MIXDATA's four rows are in the file, BDGS's copy only in the buffer.
  auto box = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF"));
  EXPECT_EQ(box.openTable("MIXDATA")->recordCount(), 1 + 4);
  EXPECT_EQ(box.openTable("BDGS")->recordCount(), 1);
  // The run's own work area sees the buffered copy as a second BDGS row, while the file still has
  // one.
  EXPECT_EQ(p.area(53).reccount(), 2);
}

TEST(Gaesan, EmptySeriesChangesNothing) {
  MixPlant p;
  ui::ScriptedAnswers answers;
  TextGrid grid;
  // No viewer is needed: the run returns at the message, before the log file is created.
  const GaesanRun r = gaesan(*p.rt, "5", 1, grid, nullptr);
  EXPECT_TRUE(r.emptySeries);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QStringLiteral(" 먼저 규격명을 등록 하십시요!!!"));
  EXPECT_FALSE(QFileInfo::exists(QDir(p.ws()).filePath("TDBF/GAESAN.TXT")));
}

}  // namespace
}  // namespace mix

namespace mix {
namespace {

TEST(Gaesan, RefusedCommitIsToldAndNotCalledComplete) {
  MixPlant p;
  addMixes(p, "1", {{1, "25", 24, 150}});
  // Another workstation holds the mix row.
  auto other = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDESIGN");
  // A lock held through a separate opening of the table makes the run's commit fail on this row.
  ASSERT_TRUE(other->lockRecord(1, 1));
  ui::ScriptedAnswers answers;
  TextGrid grid;
  const GaesanRun r = gaesan(*p.rt, "1", 7, grid, nullptr);
  // Released before the checks; the run has already given up on the commit, so the file must still
  // hold the old code 1.
  other->unlockRecord(1);
  EXPECT_FALSE(r.committed);
  EXPECT_FALSE(answers.seen().isEmpty());
  EXPECT_FALSE(r.closing.contains(QStringLiteral("정상적으로 완료")));
  EXPECT_FALSE(grid.line(35).contains(QStringLiteral("정상적으로")));
  // The run stays in the buffer for the next commit.
  EXPECT_EQ(p.area(50).get("CODE").toDouble(), 7);
  EXPECT_EQ(stored(p)[0].code, 1);
}

}  // namespace
}  // namespace mix

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include "mix/logwindow.h"

namespace mix {
namespace {

// In the program's text window the run waits for the user to close it.
TEST(Gaesan, ProblemLogInTheTextWindowThenBandRowsFoundNextRun) {
  MixPlant p;
  addMixes(p, "1", {{1, "40", 24, 150}});
  QString shown;
  bool closedBeforeReturn = false;
  // The window is modal and blocks gaesan, so the timer fires inside the window's own event loop,
  // reads the text and closes it. Without this the test would wait forever.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("gaesan_log"));
    shown = w->findChild<QPlainTextEdit*>()->toPlainText();
    w->close();
    // Set before gaesan can return, which shows that the call waited for the window.
    closedBeforeReturn = true;
  });
  TextGrid grid;
  const GaesanRun first = gaesan(*p.rt, "1", 1, grid, showLogWindow);
  EXPECT_TRUE(closedBeforeReturn);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("1번 설계기본데이타(S/A,물 입력)에40mm 강도 24.0")));
  EXPECT_EQ(shown.count(QLatin1Char('\n')), 8);  // every band table but TEWCIP (switched off)

  // The appended rows are found by the next run on this workstation: no line,
  // nothing appended again (the zero base values still set the flag).
  const GaesanRun second = gaesan(*p.rt, "1", 1, grid, [](const QString&) {});
  EXPECT_TRUE(second.problem);
  // The log starts empty on every run, so size 0 means the second run wrote no line, even though
  // it reports a problem.
  EXPECT_EQ(QFileInfo(second.logPath).size(), 0);
  EXPECT_EQ(p.area(53).reccount(), 2);
  // The one seeded MIXDATA row and the four appended by the first run.
  EXPECT_EQ(p.area(55).reccount(), 5);
}

}  // namespace
}  // namespace mix

namespace mix {
namespace {

TEST(Gaesan, SpecOrderWhenNotByCode) {
  MixPlant p;
  // Any value other than 1 selects the order by specification; a missing variable counts as order
  // by code.
  p.g.set(QStringLiteral("코드순"), 2);
  // The old codes run against the specification order, so the new codes come out reversed: 3, 2, 1
  // in record order.
  addMixes(p, "1", {{1, "25", 27, 150}, {2, "25", 24, 150}, {3, "25", 24, 80}});
  recompute(p, "1", 1);
  const QList<Stored> s = stored(p);
  EXPECT_EQ(s[2].code, 1);  // 25, 24, 80
  EXPECT_EQ(s[1].code, 2);  // 25, 24, 150
  EXPECT_EQ(s[0].code, 3);  // 25, 27, 150
}

}  // namespace
}  // namespace mix
