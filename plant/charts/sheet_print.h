#pragma once
// The chart document's data sheet (prt_xrsd, prt_xrsd1): the header and
// the print rows of area 8 dated within the period, in date order.
#include <QString>
#include <QStringList>

#include "plant/charts/chartprint.h"
#include "plant/charts/rows.h"
#include "shell/printer.h"

namespace shell {
class Runtime;
}

namespace charts {

class ChartForm;

QString sheetLayoutName(Family family);

// Prints the data sheets of the documents, each prepared by the form as its
// record list would (recalculation, kind and grouping choice, row
// preparation) with its print rows filled from the row copy. Returns the pages.
int prt_xrsd(shell::Runtime& rt, ChartForm& form, const QStringList& documents, shell::PrintTarget target,
             const QString& pdf = QString());
int prt_xrsd(shell::Runtime& rt, ChartForm& form, const QStringList& documents, const Output& out);

// The window-less print run: the documents of the range, in number order,
// each with its chart pages and histogram after its data sheet.
bool printSheetsHeadless(shell::Runtime& rt, Family family, const QString& from, const QString& to,
                         const QString& pdf);

}  // namespace charts
