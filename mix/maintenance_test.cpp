/*
 * Checks the upkeep of one mix series against a test plant: removal of duplicate designations,
 * registration of 25 mm mixes as 40 mm, and export to a work table and spreadsheet. Rows go in
 * through the plant's work area and are read back through freshly opened table files, so the
 * results show what was committed, not what is buffered. Rows are compared as short text specs
 * whose trailing code tells which of several equal designations survived. The last tests drive the
 * same work through the form, with scripted answers in place of message boxes.
 */
#include "mix/maintenance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "mix/mdesign_form.h"
#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"

namespace mix {
namespace {

using testing::addMixes;
using testing::MixPlant;

std::unique_ptr<xb::Store> mdbf(shell::testing::Plant& p, const QString& table) {
  return xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable(table);
}

// Size, strength, slump and code of the stored rows of a series, in table order.
QStringList specs(shell::testing::Plant& p, const QString& series, const QString& table = "MDESIGN") {
  // Reads in physical record order without an index, so the result also proves the order in which
  // rows were appended.
  auto t = mdbf(p, table);
  QStringList out;
  for (int r = 1; r <= t->recordCount(); ++r) {
    if (t->isDeleted(r)) continue;
    const xb::Row row = t->read(r);
    auto v = [&](const char* f) { return row.values[t->fieldIndex(f)]; };
    if (!sameSeries(v("MSX").toString(), series)) continue;
    out << QStringLiteral("%1/%2/%3#%4")
               .arg(v("GMAX").toString().trimmed())
               .arg(v("HCGD").toDouble())
               .arg(v("SLMP").toDouble())
               .arg(v("CODE").toDouble());
  }
  return out;
}

// Record numbers follow the order of the earlier addMixes calls. The edits are buffered until
// tableUpdate, and storedRows sees only committed rows, so the update must come before the command
// under test.
void setType(shell::testing::Plant& p, const QList<std::pair<int, const char*>>& types) {
  xb::WorkArea& md = p.area(50);
  for (const auto& [recno, type] : types) {
    md.go(recno);
    md.replace("TYPE", QString::fromUtf8(type));
  }
  (void)md.tableUpdate(false);
}

// In series 2, codes 11 and 13 share 25/24/150, so five rows make four designations. Series 1
// holds a duplicate pair of its own to show that tidying one series leaves another alone.
struct Series2 : MixPlant {
  Series2() {
    addMixes(*this, "1", {{1, "25", 24, 150}, {2, "25", 24, 150}});
    addMixes(*this, "2", {{10, "25", 27, 150}, {11, "25", 24, 150}, {12, "20", 24, 150}, {13, "25", 24, 150},
                          {14, "25", 24, 15}});
  }
};

TEST(Tidy, OneRowPerDesignationInAscendingOrder) {
  Series2 p;
  const Rewrite r = tidySeries(*p.rt, "2");
  EXPECT_TRUE(r.written);
  // The whole series is deleted and rewritten, so this counts all five old rows, not just the one
  // duplicate.
  EXPECT_EQ(r.removed, 5);
  // 15 (cm) and 150 (mm) are two designations; the first of a pair stays.
  EXPECT_EQ(specs(p, "2"), (QStringList{"20/24/150#12", "25/24/15#14", "25/24/150#11", "25/27/150#10"}));
  EXPECT_EQ(specs(p, "1"), (QStringList{"25/24/150#1", "25/24/150#2"}));
  // The work table holds what was appended.
  auto tmp = xb::DbfTable::open(QDir(p.ws()).filePath("MDBF/mdesign_tmp.dbf"));
  EXPECT_EQ(tmp->recordCount(), 4);
}

TEST(Tidy, AnEmptySeriesChangesNothing) {
  Series2 p;
  const Rewrite r = tidySeries(*p.rt, "7");
  EXPECT_EQ(r.removed + r.added, 0);
  EXPECT_EQ(specs(p, "2").size(), 5);
}

TEST(Register40, OneRowPerDesignationOfSize25) {
  MixPlant p;
  addMixes(p, "2", {{1, "25", 24, 150}, {2, "25", 24, 150}, {3, "25", 27, 180}, {4, "25", 30, 150},
                    {5, "20", 24, 150}, {6, "40", 24, 150}});
  setType(p, {{1, "25-24-150"}, {2, "25-24-150"}, {3, "25-27-180"}, {4, "25-30-150"}, {5, "20-24-150"},
              {6, "40-24-150"}});
  const Rewrite r = register40(*p.rt, "2");
  EXPECT_TRUE(r.written);
  // Four rows have size 25, and records 1 and 2 share a designation, which leaves three.
  EXPECT_EQ(r.added, 3);
  const QStringList rows = specs(p, "2");
  ASSERT_EQ(rows.size(), 9) << rows.join(" ").toStdString();
  // Skips the six original rows. The existing 40/24/150 of code 6 does not stop code 1 from being
  // added as the same designation.
  EXPECT_EQ(rows.mid(6), (QStringList{"40/24/150#1", "40/27/180#3", "40/30/150#4"}));
  // A second run adds them again; tidying removes them.
  register40(*p.rt, "2");
  EXPECT_EQ(specs(p, "2").size(), 12);
  tidySeries(*p.rt, "2");
  // Seven designations remain: three of size 25, one of size 20 and three of size 40.
  EXPECT_EQ(specs(p, "2").size(), 7);
}

TEST(Export, TheSeriesBySizeStrengthAndSlumpReadBack) {
  MixPlant p;
  addMixes(p, "2", {{1, "25", 27, 150}, {2, "20", 24, 150}, {3, "25", 24, 180}, {4, "25", 24, 150}});
  // Series 12 contains the digit 2, so a loose match on the series would let a fifth row into the
  // export.
  addMixes(p, "12", {{9, "25", 21, 150}});
  xb::WorkArea& md = p.area(50);
  md.go(1);
  md.replace("G25", 987.0);
  md.replace("UTW", 2345.0);
  (void)md.tableUpdate(false);
  // Leaves the area in another order, so the export must sort by itself.
  md.setOrder("코드순");
  const QString xlsx = QDir(p.ws()).filePath("out.xlsx");
  QString error;
  ASSERT_TRUE(exportSeries(*p.rt, 2, xlsx, &error)) << error.toStdString();
  auto t = xb::DbfTable::open(QDir(p.ws()).filePath("MDBF/t_mdesign.dbf"));
  ASSERT_EQ(t->fields().size(), 24);
  EXPECT_EQ(t->fields()[5].name, QStringLiteral("물시멘트비"));
  EXPECT_EQ(t->recordCount(), 4);
  // An independent reader opens the workbook, so this test needs Python with openpyxl on the
  // machine.
  QProcess py;
  py.start("/usr/bin/python3", {"-c",
                                "import openpyxl,sys\n"
                                "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                "for r in ws.iter_rows(values_only=True): print('|'.join('' if v is None else str(v) for v in r))\n",
                                xlsx});
  ASSERT_TRUE(py.waitForFinished(30000));
  const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split('\n');
  ASSERT_EQ(lines.size(), 5) << py.readAllStandardError().toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("종류|코드|골재|강도|슬럼프|물시멘트비|잔골재율|G1|G2|G3|S1|S2|S3|C1|")));
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("|A4|단위질량")));
  QStringList order;
  for (int i = 1; i < lines.size(); ++i) order << lines[i].section('|', 1, 1);
  EXPECT_EQ(order, (QStringList{"2", "4", "3", "1"}));
  // Code 1 has the highest strength at size 25 and so comes last. Its G25 value belongs under the
  // G1 heading, counted from zero as column 7.
  EXPECT_EQ(lines[4].section('|', 7, 7), QStringLiteral("987"));
  EXPECT_EQ(lines[4].section('|', 23, 23), QStringLiteral("2345"));
}

TEST(Maintenance, WithoutTheTableLockNothingChangesAndNoCompletionIsShown) {
  Series2 p;
  // A second handle on the same table file plays the other workstation and holds the lock.
  auto other = xb::DbfTable::open(p.area(50).store().name());
  ASSERT_TRUE(other->lockTable(1));
  QStringList texts;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    texts << m.text;
    // Yes lets each command pass its question and reach the refused lock.
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  });
  p.g.set("msx", QStringLiteral("2"));
  MdesignForm f(*p.rt);
  f.tidy();
  f.register40mm();
  other->unlockTable();
  EXPECT_EQ(specs(p, "2").size(), 5);
  EXPECT_FALSE(texts.contains(QStringLiteral("중복 규격을 삭제 완료!")));
  EXPECT_FALSE(texts.contains(QStringLiteral("작업 완료!")));
  EXPECT_TRUE(texts.contains(QStringLiteral("다른 작업자가 시방배합표를 사용하고 있어 중복 규격을 삭제하지 못했습니다.")));
  // With the lock free the command goes through and says so.
  texts.clear();
  f.tidy();
  EXPECT_EQ(specs(p, "2").size(), 4);
  EXPECT_TRUE(texts.contains(QStringLiteral("2번 배합중 중복 규격을 삭제 합니다!")));
  EXPECT_TRUE(texts.contains(QStringLiteral("중복 규격을 삭제 완료!")));
}

TEST(Maintenance, RightClickOpensTheLastExport) {
  Series2 p;
  ui::ScriptedAnswers answers;
  MdesignForm f(*p.rt);
  QStringList opened;
  // Records the path instead of launching a program.
  f.openFile = [&](const QString& path) { opened << path; };
  f.openLastSheet();
  // Nothing has been exported yet, so there is no sheet to open.
  EXPECT_TRUE(opened.isEmpty());
  f.exportSheet();
  f.openLastSheet();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(QFileInfo::exists(opened[0]));
}

}  // namespace
}  // namespace mix
