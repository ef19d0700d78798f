/*
 * Keeps the work table behind the printed grading curve and fills it from a document.
 * installCurveTable makes sure the table has its rows and a chart object; drawingPass then reads
 * masses and limits, grades them, writes the rows back, puts the new datasheet into the first
 * row's chart and publishes the results. The table must be installed before the pass, since an
 * empty one has no row to hold the chart.
 */
#include "lab/aggregate/curve.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/scratch.h"

namespace aggregate {

namespace {

const QString kSize = QStringLiteral("체크기");
const QString kUpper = QStringLiteral("상한");
const QString kLower = QStringLiteral("하한");
const QString kPassing = QStringLiteral("통과율");
const QString kChart = QStringLiteral("GEN1");

}  // namespace

QString chartDatasheet(Form f, const QList<CurveRow>& rows, const QString& aagg) {
  const bool coarse = isCoarse(f);
  // The blend of gravels charts every row with limits.
  const bool size25 = f != Form::HAPSUN25 && text::alltrim(aagg).startsWith(QStringLiteral("25"));
  chart::Datasheet d;
  // The empty first cell gives each written line its leading TAB. When no row qualifies, the lines
  // hold nothing but their line break.
  d.rows = {{QString()}, {QString()}, {QString()}, {QString()}};
  d.endsWithBreak = true;
  for (int i = 0; i < rows.size(); ++i) {
    const CurveRow& r = rows[i];
    // The index i counts skipped rows as well, so 3 and 5 stay the fourth and sixth sieve
    // whichever rows were left out before them.
    if (coarse && (r.upper + r.lower <= 0 || (size25 && (i == 3 || i == 5)))) continue;
    // The cells hold logarithms to match xCellsAreLog10 in installedChart: a size of 25 is written
    // as 1.4.
    d.rows[0] << num::str(std::log10(r.size), 4, 1);
    d.rows[1] << num::str(r.upper, 5, 1);
    d.rows[2] << num::str(r.lower, 5, 1);
    d.rows[3] << num::str(r.passing, 5, 1);
  }
  return d.write();
}

chart::Chart installedChart(Form f) {
  chart::Chart c;
  c.type = chart::Type::XyLines;
  c.format.title = isCoarse(f) ? QStringLiteral("굵은골재 입도곡선") : QStringLiteral("잔골재 입도곡선");
  c.format.xTitle = QStringLiteral("체크기(mm)");
  c.format.yTitle = QStringLiteral("통과율(%)");
  c.format.logX = true;
  c.format.xCellsAreLog10 = true;
  // Two decades per form: 1 to 100 spans the coarse ticks 1.25 to 50, and 0.1 to 10 the fine ones
  // 0.15 to 10.
  c.format.xMin = isCoarse(f) ? 1 : 0.1;
  c.format.xMax = isCoarse(f) ? 100 : 10;
  c.format.yMin = 0;
  c.format.yMax = 100;
  c.format.yMajor = 20;  // every label has room on the printed chart
  c.format.mainSeries = 2;  // the sheet lists the upper and lower limits before the result
  // The x axis reads the sieve sizes of the form, as the sieve table does.
  c.format.xTicks = isCoarse(f) ? QList<double>{1.25, 2.5, 5, 10, 13, 20, 25, 40, 50}
                                       : QList<double>{0.15, 0.3, 0.6, 1.25, 2.5, 5, 10};
  return c;
}

QString installCurveTable(const QString& workstationFolder, Form f) {
  return installCurveTable(workstationFolder, f, curveTable(f));
}

QString installCurveTable(const QString& workstationFolder, Form f, const QString& tableName) {
  const schema::TableDef& def = schema::table(tableName);
  QString path = paths::lookup(workstationFolder, {def.folder, def.name + QStringLiteral(".dbf")});
  if (!QFileInfo::exists(path)) {
    schema::create({&def}, QString(), workstationFolder);
    // Once the table has been created, its path is derived from the table definition, not from the
    // earlier lookup.
    path = schema::workstationTablePath(workstationFolder, def);
  }
  // The callback lets the check create the table anew; when the check returns true, the path is
  // derived again.
  if (shell::checkScratchTable(path, [&] { schema::create({&def}, QString(), workstationFolder); }))
    path = schema::workstationTablePath(workstationFolder, def);
  auto table = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
  // Only an empty table is filled, so rows already there survive repeated calls.
  if (table->recordCount() == 0) {
    const int size = table->fieldIndex(kSize), chart = table->fieldIndex(kChart);
    bool first = true;
    for (double s : installedSizes(f)) {
      xb::Row row = table->blankRow();
      // A negative index means the table lacks the field; the row is then appended without that
      // value.
      if (size >= 0) row.values[size] = s;
      if (first && chart >= 0) row.values[chart] = installedChart(f).store();
      first = false;
      table->append(row);
    }
  }
  return path;
}

QList<CurveRow> readCurve(xb::WorkArea& curve) {
  QList<CurveRow> rows;
  for (curve.goTop(); !curve.eof(); curve.skip(1))
    rows.append({curve.get(kSize).toDouble(), curve.get(kUpper).toDouble(), curve.get(kLower).toDouble(),
                 curve.get(kPassing).toDouble()});
  return rows;
}

void writeCurve(xb::WorkArea& curve, const QList<CurveRow>& rows) {
  // Counts only rows with a size, so a stray row of size 0 uses up no computed entry.
  int i = 0;
  bool removed = false;
  for (curve.goTop(); !curve.eof(); curve.skip(1)) {
    if (curve.get(kSize).toDouble() == 0) {
      curve.deleteRecord();
      removed = true;
      continue;
    }
    // Goes on instead of stopping, so that rows of size 0 further down are still deleted. Surplus
    // rows keep their old values.
    if (i >= rows.size()) continue;
    curve.replace(kUpper, rows[i].upper);
    curve.replace(kLower, rows[i].lower);
    curve.replace(kPassing, rows[i].passing);
    ++i;
  }
  // Packing needs exclusive use; in a shared table the rows stay marked as deleted.
  if (removed && curve.store().exclusive()) curve.pack();
}

void storeDatasheet(xb::WorkArea& curve, Form f, const QString& datasheet) {
  curve.goTop();
  if (curve.eof()) return;
  const QByteArray bytes = curve.get(kChart).toByteArray();
  // Loading the stored object first keeps its format; only the data is replaced.
  chart::Chart c = bytes.isEmpty() ? installedChart(f) : chart::Chart::load(bytes);
  c.data = datasheet;
  curve.replace(kChart, c.store());
}

QList<double> massesOf(const xb::WorkArea& doc, Form f, const QString& prefix) {
  QList<double> m;
  // One more than the sieves, because the pan comes last: nine sieves read JR1 to JR10.
  for (int k = 1; k <= sieveCount(f) + 1; ++k) m << doc.get(prefix + QString::number(k)).toDouble();
  return m;
}

Grading drawingPass(Form f, xb::WorkArea& doc, xb::WorkArea& jong, xb::WorkArea& curve, vars::Registry& reg) {
  const QString agg = doc.get(QStringLiteral("AGG")).toString();
  // Must come first: the limits and the kind name below are read from the record this call leaves
  // jong on. An unknown code leaves it at the end, and the name is then empty.
  findKind(jong, doc.get(QStringLiteral("J_CODE")).toString());
  const Limits limits = limitsOf(jong, f);
  const QString kindName = jong.eof() ? QString() : jong.get(QStringLiteral("NAME")).toString();
  // For NEWGR25 the verdict words come from the registry, so "good" and "nogood" must be set there
  // before the pass.
  const Words words = f == Form::NEWGR25 ? Words{reg.text(QStringLiteral("good")), reg.text(QStringLiteral("nogood"))}
                                         : fineWords();
  Grading g = grade(f, massesOf(doc, f), limits, readCurve(curve), words, kindName);
  writeCurve(curve, g.curve);
  // The document's own AGG text, not the name found in jong, decides whether the 20-mm and 10-mm
  // rows are charted.
  storeDatasheet(curve, f, chartDatasheet(f, g.curve, agg));
  publish(reg, f, g, limits, agg, kindName);
  return g;
}

}  // namespace aggregate
