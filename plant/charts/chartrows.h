#pragma once
// The chart documents' work on their row tables (XBAR, XBAR1), without
// widgets: the pulls from the product inspection tables, the row preparation
// with the row copy, the chart-row list's write-back, the range delete and
// the print rows of the data sheet. Each takes the open work areas.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "plant/charts/rows.h"
#include "platform/xbase/workarea.h"

namespace vars {
class Registry;
}

namespace charts {

// The shown document as the last recalculation left it.
struct ChartDoc {
  Family family = Family::Xrs;
  QString docuno;
  int kind = 4;      // NUM
  int grouping = 6;  // KK1 / NUM2
  QString item;      // GGY
  QDate from, to;    // START_DATE, END_DATE
};

// The shown document as the publics hold it, of the kind and grouping chosen.
ChartDoc shownChartDoc(vars::Registry& g, Family family, int kind, int grouping);

struct PullResult {
  int taken = 0;  // 0: nothing selected, the document's rows are kept
  xb::CommitResult commit;
};

// Replaces the document's rows by the inspection rows of the period (the
// fields shared by name, docuno, tdate and g set). A pull that selects
// nothing leaves the rows as they are.
PullResult pull(xb::WorkArea& rows, xb::WorkArea& source, const ChartDoc& doc);

// The row preparation of the shown document only: xave, the charted values
// and their mean, and `no` 1..n in stored order (the order of the row copy).
xb::CommitResult prepare(xb::WorkArea& rows, const ChartDoc& doc);

// Empties the row copy and fills it with the document's stored rows,
// numbered 1..n as prepare numbers them.
void fillCopy(xb::WorkArea& copy, xb::WorkArea& rows, const ChartDoc& doc);

// The fields of a chart row the write-back writes, one for each reading.
QStringList writeBackFields();
// Whether the chart-row list may write an edit back: strengths only, not the
// development rate.
bool listEditable(int kind, int grouping);
// Writes a list row's three values into s281..s283 of the stored row with
// that document number and `no`. false when nothing was written (not
// editable, or no such row); the commit result otherwise. It is the
// person's entry of the row: each value over what the list showed there
// (`shown`, in the same order; the row's own values when not given); with
// `typed` (0..2) the entry carries that reading only, the cell typed.
bool writeBack(xb::WorkArea& rows, const ChartDoc& doc, int no, double v1, double v2, double v3,
               xb::CommitResult* result = nullptr, const QList<QVariant>& shown = {}, int typed = -1);

// The delete dialog's range: every row whose document number, read as a
// number, lies within the two bounds.
xb::CommitResult deleteRange(xb::WorkArea& rows, const QString& firstDocuno, const QString& lastDocuno);

// The data sheet's print rows: every row of the copy, then filler rows
// (docuno set, `no` numbered on) up to a multiple of 31. Returns the count
// of real rows; with none the print rows stay empty.
inline constexpr int kSheetRows = 31;
int fillPrintRows(xb::WorkArea& print, xb::WorkArea& copy, const QString& docuno);
// What the data sheet prints of them: the record numbers of the rows dated
// within the period, in date order.
std::vector<int> sheetRows(xb::WorkArea& print, const QDate& from, const QDate& to);

}  // namespace charts
