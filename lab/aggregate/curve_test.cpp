/*
 * Checks the curve work table from the datasheet text up to a whole drawing pass. The datasheet
 * tests grade fixed masses in memory and compare the exact text, blanks and line breaks included.
 * The work table tests use a temporary workstation folder, run the pass and then reopen the table
 * to see what was really stored. One test reads it through Python, so it needs /usr/bin/python3
 * with the dbfread module.
 */
#include "lab/aggregate/curve.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace aggregate {
namespace {

// Limits for sieves 2, 3, 5, 7 and 8 only, counted from 1. The remaining sieves have none, which
// is what drops them from the coarse chart.
Limits coarse25() {
  Limits l;
  for (auto [k, u, lo] : {std::tuple{2, 100, 100}, {3, 100, 95}, {5, 60, 25}, {7, 10, 0}, {8, 5, 0}}) {
    l.upper[k - 1] = u;
    l.lower[k - 1] = lo;
  }
  return l;
}
const QList<double> kCoarseMasses{0, 0, 250, 1500, 2500, 1200, 900, 100, 30, 20};

// The rows as a new table holds them: sizes set, limits and percentages still 0.
QList<CurveRow> installed(Form f) {
  QList<CurveRow> rows;
  for (double s : installedSizes(f)) rows.append({s, 0, 0, 0});
  return rows;
}

QList<CurveRow> gradedCoarse(const Limits& l) {
  return grade(Form::NEWGR25, kCoarseMasses, l, installed(Form::NEWGR25), {"good", "bad"}).curve;
}

TEST(ChartDatasheet, CoarseDocumentOfAKindBeginningWith25) {
  const QString want = QStringLiteral(
      "\t 1.6\t 1.4\t 1.1\t 0.7\t 0.4\r\n"
      "\t100.0\t100.0\t 60.0\t 10.0\t  5.0\r\n"
      "\t100.0\t 95.0\t 25.0\t  0.0\t  0.0\r\n"
      "\t100.0\t 96.2\t 34.6\t  2.3\t  0.8\r\n");
  // The leading blank in the name is deliberate: it must be trimmed before the "25" is looked for.
  EXPECT_EQ(chartDatasheet(Form::NEWGR25, gradedCoarse(coarse25()), QStringLiteral(" 25mm 굵은골재")), want);
}

// Gives the fourth and sixth sieves limits, so that only the kind name can remove them. The "40mm"
// name keeps seven columns, the "25mm" name five.
TEST(ChartDatasheet, The20And10MmColumnsByKindName) {
  Limits l = coarse25();
  l.upper[3] = 80, l.lower[3] = 40;  // 20 mm
  l.upper[5] = 30, l.lower[5] = 5;   // 10 mm
  const QString other = chartDatasheet(Form::NEWGR25, gradedCoarse(l), QStringLiteral("40mm 굵은골재"));
  EXPECT_TRUE(other.startsWith(QStringLiteral("\t 1.6\t 1.4\t 1.3\t 1.1\t 1.0\t 0.7\t 0.4\r\n"))) << other.toStdString();
  const QString size25 = chartDatasheet(Form::NEWGR25, gradedCoarse(l), QStringLiteral("25mm 굵은골재"));
  EXPECT_TRUE(size25.startsWith(QStringLiteral("\t 1.6\t 1.4\t 1.1\t 0.7\t 0.4\r\n"))) << size25.toStdString();
  // A kind without limits gives four empty lines.
  EXPECT_EQ(chartDatasheet(Form::NEWGR25, gradedCoarse(Limits{}), QStringLiteral("40mm")),
            QStringLiteral("\r\n\r\n\r\n\r\n"));
}

TEST(ChartDatasheet, FineDocumentTakesEveryRow) {
  Limits l;
  const double up[] = {100, 100, 100, 85, 60, 30, 10}, lo[] = {100, 95, 80, 50, 25, 10, 2};
  for (int k = 0; k < 7; ++k) l.upper[k] = up[k], l.lower[k] = lo[k];
  // The masses add up to 500. The 10 on the second sieve leaves 98.0 percent passing; with the
  // next 60 it is 86.0.
  const Grading g = grade(Form::NEWGR5, {0, 10, 60, 90, 130, 120, 60, 30}, l, installed(Form::NEWGR5), fineWords());
  EXPECT_EQ(chartDatasheet(Form::NEWGR5, g.curve, QString()),
            QStringLiteral("\t 1.0\t 0.7\t 0.4\t 0.1\t-0.2\t-0.5\t-0.8\r\n"
                           "\t100.0\t100.0\t100.0\t 85.0\t 60.0\t 30.0\t 10.0\r\n"
                           "\t100.0\t 95.0\t 80.0\t 50.0\t 25.0\t 10.0\t  2.0\r\n"
                           "\t100.0\t 98.0\t 86.0\t 68.0\t 42.0\t 18.0\t  6.0\r\n"));
}

// A workstation folder with the installed work table, and the document and
// kind areas of the coarse form.
struct Workstation {
  QTemporaryDir dir;
  // The cursors are declared before the work areas because members are initialised in this order
  // and doc and jong are built from them.
  std::shared_ptr<xb::Cursor> docs = xb::Cursor::create("NEWGR25", schema::table("NEWGR25").fields);
  std::shared_ptr<xb::Cursor> kinds = xb::Cursor::create("JONG", schema::table("JONG").fields);
  xb::WorkArea doc{docs, "NEWGR25"};
  xb::WorkArea jong{kinds, "JONG"};
  vars::Registry reg;

  Workstation() {
    const Limits l = coarse25();
    jong.appendBlank();
    jong.replace("CODE", "0007");
    jong.replace("NAME", "25mm 굵은골재");
    for (int k = 1; k <= 10; ++k) {
      // SA takes the upper limits and HA the lower ones, numbered from 1 while the arrays start at
      // 0.
      jong.replace(QStringLiteral("SA%1").arg(k), l.upper[k - 1]);
      jong.replace(QStringLiteral("HA%1").arg(k), l.lower[k - 1]);
    }
    jong.replace("SA10", 50);  // the pan's limit is never read
    doc.appendBlank();
    doc.replace("DOCUNO", "2026122601");
    doc.replace("J_CODE", "0007");
    doc.replace("AGG", "25mm 굵은골재");
    for (int k = 1; k <= 10; ++k) doc.replace(QStringLiteral("JR%1").arg(k), kCoarseMasses[k - 1]);
    // The pass for NEWGR25 takes its verdict words from these two variables.
    reg.declare("good", QStringLiteral("적  합"));
    reg.declare("nogood", QStringLiteral("부적합"));
    declareResults(reg, Form::NEWGR25);
  }
  // Each call goes through the installation again, which leaves a table with rows alone, so tests
  // can reopen the table to read what a pass wrote.
  std::shared_ptr<xb::Store> curveTable(xb::OpenMode mode = xb::OpenMode::Exclusive) {
    return xb::DbfTable::open(installCurveTable(dir.path(), Form::NEWGR25), mode);
  }
};

TEST(WorkTable, InstalledAsAFreeTableOfTheWorkstationWithItsRows) {
  Workstation w;
  const QString path = installCurveTable(w.dir.path(), Form::NEWGR5);
  EXPECT_TRUE(path.startsWith(w.dir.path() + "/GRDBF/")) << path.toStdString();
  {
    // The block closes this handle before the table is opened exclusively below. Records count
    // from 1, so 7 is the last and smallest sieve.
    auto t = xb::DbfTable::open(path);
    ASSERT_EQ(t->recordCount(), 7);
    EXPECT_TRUE(t->backlink().isEmpty());
    EXPECT_EQ(t->read(7).values[t->fieldIndex("체크기")].toDouble(), 0.15);
    const chart::Chart c = chart::Chart::load(t->read(1).values[t->fieldIndex("GEN1")].toByteArray());
    EXPECT_TRUE(c.format.xCellsAreLog10);
    // Only the first row carries a chart object.
    EXPECT_TRUE(t->read(2).values[t->fieldIndex("GEN1")].toByteArray().isEmpty());
  }
  // A table already there keeps its rows.
  {
    xb::WorkArea a(xb::DbfTable::open(path, xb::OpenMode::Exclusive), "SA_CURVE");
    a.go(1);
    a.deleteRecord();
    // Removes the deleted row for good, so the count below really is one short.
    a.pack();
  }
  // Six, not seven: installing again must not restore the missing row.
  EXPECT_EQ(xb::DbfTable::open(installCurveTable(w.dir.path(), Form::NEWGR5))->recordCount(), 6);
}

TEST(WorkTable, DrawingPassFillsTableChartAndResults) {
  Workstation w;
  {
    // The exclusive work area ends with this block, so the shared reopening below sees the stored
    // table.
    xb::WorkArea curve(w.curveTable(), "GR_CURVE");
    // A stray blank row goes and the table is packed.
    curve.appendBlank();
    w.doc.goTop();
    const Grading g = drawingPass(Form::NEWGR25, w.doc, w.jong, curve, w.reg);
    EXPECT_EQ(g.fm, QStringLiteral("5.97"));
    EXPECT_EQ(g.ptot, QStringLiteral("부적합"));
    EXPECT_TRUE(g.fault.isEmpty());
  }
  auto t = w.curveTable(xb::OpenMode::Shared);
  // Ten rows went in with the stray one; nine are left after packing.
  ASSERT_EQ(t->recordCount(), 9);
  const int pass = t->fieldIndex("통과율"), up = t->fieldIndex("상한"), low = t->fieldIndex("하한");
  // Rows without limits hold 0, even the 20-mm and 10-mm ones, on which 1500 and 1200 were
  // retained.
  const double want[] = {0, 100.0, 96.2, 0, 34.6, 0, 2.3, 0.8, 0};
  for (int r = 1; r <= 9; ++r) {
    const xb::Row row = t->read(r);
    EXPECT_EQ(row.values[pass].toDouble(), want[r - 1]) << r;
    EXPECT_EQ(row.values[up].toDouble(), coarse25().upper[r - 1]) << r;
    EXPECT_EQ(row.values[low].toDouble(), coarse25().lower[r - 1]) << r;
  }
  const chart::Chart c = chart::Chart::load(t->read(1).values[t->fieldIndex("GEN1")].toByteArray());
  // The short "25mm" gives the same datasheet as the document's full name, because only the
  // beginning is compared.
  EXPECT_EQ(c.data, chartDatasheet(Form::NEWGR25, gradedCoarse(coarse25()), "25mm"));
  EXPECT_EQ(c.format.title, installedChart(Form::NEWGR25).format.title);  // the object itself stays

  EXPECT_EQ(w.reg.text("fm"), QStringLiteral("5.97"));
  EXPECT_EQ(w.reg.text("ptot"), QStringLiteral("부적합"));
  // The kind name is padded to 40 characters, so the words after it start at a fixed column.
  EXPECT_EQ(w.reg.text("jjong"), text::padr(QStringLiteral("25mm 굵은골재"), 40) + QStringLiteral("굵은 골재"));
  EXPECT_EQ(w.reg.text("AAGG"), text::padr(QStringLiteral("25mm 굵은골재"), 40));
  EXPECT_EQ(w.reg.number("체개수"), 9);
  // The fixture sets SA10 to 50, so a 0 here shows that value was not taken over.
  EXPECT_EQ(w.reg.get("UPP").toList().value(9).toDouble(), 0);  // the pan has no limit
  // The kind list stands on the document's kind; the document is not written.
  EXPECT_EQ(w.jong.get("CODE").toString(), QStringLiteral("0007"));
  EXPECT_EQ(w.doc.get("JR5").toDouble(), 2500);
}

// Another reader sees the rows we wrote, Korean field names and all.
TEST(WorkTable, AnotherReaderReadsTheFilledTable) {
  Workstation w;
  {
    // The block releases the exclusive table before the Python process opens the same file.
    xb::WorkArea curve(w.curveTable(), "GR_CURVE");
    drawingPass(Form::NEWGR25, w.doc, w.jong, curve, w.reg);
  }
  const char* script = R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp949', char_decode_errors='replace', load=True)
for r in t.records:
    print('%s %s %s %s %d' % (r['체크기'], r['상한'], r['하한'], r['통과율'], len(r['GEN1'] or '')))
)";
  QProcess py;
  auto env = QProcessEnvironment::systemEnvironment();
  // Makes Python print UTF-8, as the output is decoded that way below, whatever the locale of the
  // machine.
  env.insert("PYTHONIOENCODING", "utf-8");
  py.setProcessEnvironment(env);
  py.start("/usr/bin/python3", {"-c", script, installCurveTable(w.dir.path(), Form::NEWGR25)});
  // A script that hangs fails the test after 30 seconds instead of blocking the run.
  ASSERT_TRUE(py.waitForFinished(30000));
  ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
  const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split('\n');
  ASSERT_EQ(lines.size(), 9);
  // Stops before the last column, the length of the stored chart object, which is not fixed here.
  // The rows compared in full have no chart, so theirs is 0.
  EXPECT_TRUE(lines[0].startsWith("50.0 0.0 0.0 0.0 ")) << lines[0].toStdString();
  EXPECT_FALSE(lines[0].endsWith(" 0"));  // the chart object is there
  EXPECT_EQ(lines[2], "25.0 100.0 95.0 96.2 0");
  EXPECT_EQ(lines[8], "1.25 0.0 0.0 0.0 0");
}

// No record in the kind list has the code 0099, so the search ends at the end of the list and no
// sieve gets limits. The pass must still finish, with a verdict and an empty datasheet.
TEST(WorkTable, DocumentOfAnUnknownKind) {
  Workstation w;
  w.doc.replace("J_CODE", "0099");
  xb::WorkArea curve(w.curveTable(), "GR_CURVE");
  const Grading g = drawingPass(Form::NEWGR25, w.doc, w.jong, curve, w.reg);
  EXPECT_EQ(g.fm, QStringLiteral("4.00"));
  EXPECT_EQ(g.ptot, QStringLiteral("부적합"));
  EXPECT_TRUE(w.jong.eof());
  EXPECT_EQ(w.reg.text("jjong"), QStringLiteral("잔        골          재"));
  // The chart object sits in the first row, so the area has to stand there before GEN1 is read.
  curve.goTop();
  EXPECT_EQ(chart::Chart::load(curve.get("GEN1").toByteArray()).data, QStringLiteral("\r\n\r\n\r\n\r\n"));
}

}  // namespace
}  // namespace aggregate
