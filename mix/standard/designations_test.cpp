#include "mix/standard/designations.h"

#include <gtest/gtest.h>

#include <QFile>

#include "mix/standard/memory.h"
#include "mix/standard/series_plant.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"

namespace standard {
namespace {

using testing::SpecPlant;

// The 25 mm strengths of two points on F = -20 + 22 C/W, so that F 24 gives
// the design W/C 50.
Entries twoStrengths() {
  Entries e;
  e.ssj = 0.5, e.wb = 50, e.rUp = 1.5, e.rDown = 1;
  e.points[1][0].strength = 13.33;
  e.points[1][1].strength = 19.292;
  return e;
}

struct Designations : ::testing::Test {
  SpecPlant p;
  Designations() {
    p.seed("1");
    p.seed("2");
    p.mix("1", 1, "25", 24, 150);
    p.mix("1", 2, "25", 24, 15);   // older data in cm
    p.mix("1", 3, "20", 24, 80, "kept");  // 20 mm has no line
    p.mix("2", 4, "25", 24, 150, "other");
  }
};

TEST_F(Designations, EverySeriesRowIsRewrittenAndTheOthersAreLeft) {
  ui::ScriptedAnswers answers;
  const SeriesRun run = runSpecified(*p.rt, "1", twoStrengths());
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_EQ(run.rows, 3);
  EXPECT_EQ(run.written, 2);
  EXPECT_EQ(run.noLine, QStringList{"20mm"});
  EXPECT_DOUBLE_EQ(run.result.lines[1].a, -20);
  EXPECT_DOUBLE_EQ(run.result.lines[1].b, 22);
  EXPECT_TRUE(statusText(run).startsWith("20mm : ")) << statusText(run).toStdString();
  // Read back by another program: both units of slump give one mix.
  const QString mixed = "25- 24-15|150.0|50.0|47.0|190.0|304.0|76.0|890.0|0.0|0.0|2235.0";
  EXPECT_EQ(p.readMixes(), (QStringList{"1|1|" + mixed, "1|2|" + mixed, "1|3|kept|80.0|99.9|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0",
                                        "2|4|other|150.0|99.9|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0"}));
  // The publics of the run and the series' memory files.
  EXPECT_DOUBLE_EQ(p.g.number("KS25"), 44);
  EXPECT_DOUBLE_EQ(p.g.number("BKE25"), 22);
  EXPECT_TRUE(QFile::exists(memoryFile(memoryFolder(p.data()), "YY", "1")));
  EXPECT_DOUBLE_EQ(loadArrays(memoryFolder(p.data()), "1").YY.num(2, 2), 19.292);
  // The trial basis waits in its table's buffer; the settings are the
  // screen's entries, stored when their boxes are left: the run writes none.
  xb::WorkArea& bch = p.area(kBchArea);
  ASSERT_TRUE(goSeries(bch, "1"));
  EXPECT_EQ(bch.get("TGK2").toString(), "56.0");
  EXPECT_FALSE(p.area(kMdatArea).modified());
}

TEST_F(Designations, ASeriesThatCannotBeComputedLeavesItsRows) {
  xb::WorkArea& md = p.area(kMdatArea);
  ASSERT_TRUE(goSeries(md, "1"));
  md.replace("KGD1", 0);
  const SeriesRun run = runSpecified(*p.rt, "1", twoStrengths());
  EXPECT_EQ(run.written, 0);
  EXPECT_TRUE(run.fault.contains(QString::fromUtf8("시멘트 강도"))) << run.fault.toStdString();
  EXPECT_TRUE(p.readMixes()[0].startsWith("1|1||150.0|99.9"));
}

TEST_F(Designations, ARowLockedElsewhereIsNamedAndTheOthersAreWritten) {
  // A second program holds the lock of code 2's record.
  const char* script = R"(
import fcntl, sys
f = open(sys.argv[1], 'r+b')
fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0x7FFFFFFE - int(sys.argv[2]), 0)
print('locked', flush=True)
sys.stdin.readline()
)";
  QProcess holder;
  holder.start("/usr/bin/python3", {"-c", script, p.mdesignPath(), "2"});
  ASSERT_TRUE(holder.waitForReadyRead(10000));
  ASSERT_EQ(holder.readLine().trimmed(), "locked");
  ui::ScriptedAnswers answers;
  const SeriesRun run = runSpecified(*p.rt, "1", twoStrengths());
  holder.write("\n");
  holder.waitForFinished(5000);
  EXPECT_EQ(run.written, 1);
  EXPECT_EQ(run.refused, QStringList{"코드 2 ()"});
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains("코드 2")) << answers.seen()[0].text.toStdString();
  const QStringList rows = p.readMixes();
  EXPECT_TRUE(rows[0].startsWith("1|1|25- 24-15|150.0|50.0")) << rows[0].toStdString();
  EXPECT_TRUE(rows[1].startsWith("1|2||15.0|99.9")) << rows[1].toStdString();
}

}  // namespace
}  // namespace standard
