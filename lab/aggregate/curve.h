#pragma once
// The graph work tables GR_CURVE / SA_CURVE of the workstation, the chart
// datasheet the printed document's chart is fed with, and the drawing pass
// that fills both from a document.
#include <QList>
#include <QString>

#include "platform/chart/chart.h"
#include "lab/aggregate/grading.h"

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

// Four lines, CR LF after each: log10 of the sizes, upper limits, lower
// limits, percentages passing; each cell after a TAB. The coarse form takes
// only rows with limits, and for kinds whose name begins with "25" never the
// 20-mm and 10-mm rows (the 4th and 6th).
QString chartDatasheet(Form f, const QList<CurveRow>& rows, const QString& aagg);

// The chart object installed in the first row's GEN1.
chart::Chart installedChart(Form f);

// The work table is a free table of the workstation folder, <ws>/GRDBF/.
// Makes it, with one row per sieve and the chart object in the first row,
// when it is missing; an empty table gets its rows. An existing table with
// rows is left as it is. Returns the table's path.
QString installCurveTable(const QString& workstationFolder, Form f);
// The same for one of the form's work tables by name (the blends keep three).
QString installCurveTable(const QString& workstationFolder, Form f, const QString& tableName);

// Rows in entry order, deleted ones not seen.
QList<CurveRow> readCurve(xb::WorkArea& curve);
// Puts the computed limits and percentages into the rows, deletes the rows of
// size 0 (packing when the table is held exclusively).
void writeCurve(xb::WorkArea& curve, const QList<CurveRow>& rows);
// Replaces the datasheet of the first row's chart object; an empty GEN1 gets
// the installed object. Bytes that are no chart object raise
// std::runtime_error and nothing is written.
void storeDatasheet(xb::WorkArea& curve, Form f, const QString& datasheet);

// The drawing pass on the record `doc` stands on: the kind found in `jong`
// (which stays on it), the grading, the work table, the chart datasheet and
// the result variables. Commits nothing: the form commits the document.
Grading drawingPass(Form f, xb::WorkArea& doc, xb::WorkArea& jong, xb::WorkArea& curve, vars::Registry& reg);

// JR1.. and the pan of the record `doc` stands on (the blends' S2: JAN1..).
QList<double> massesOf(const xb::WorkArea& doc, Form f, const QString& prefix = QStringLiteral("JR"));

// The sample mass a person typed into an unbound 시료량 box, which the
// reverse grading reads: it stands over the redraws while the form shows the
// document it was typed on, with the masses that document had then.
class TypedSample {
 public:
  void take(int recno, const QList<double>& masses, double typed) {
    recno_ = recno;
    masses_ = masses;
    typed_ = typed;
  }
  // What the box shows: the typed mass where it stands, else `computed`.
  double shown(int recno, const QList<double>& masses, double computed) {
    if (recno_ != 0 && recno == recno_ && masses == masses_) return typed_;
    recno_ = 0;
    return computed;
  }

 private:
  int recno_ = 0;
  QList<double> masses_;
  double typed_ = 0;
};

}  // namespace aggregate
