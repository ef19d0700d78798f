#pragma once
// "인쇄" of the mix design document: the workbook new_nasatest.xlsx in the
// workstation's MDBF folder, written afresh from its description and the
// current document's cells, then handed to the desktop's spreadsheet program.
#include <QString>

#include "mix/basis/design_calc.h"
#include "platform/sheet/sheet.h"

namespace basis {

// The workbook's captions, formats and formulas as shipped.
sheet::Workbook designWorkbookDescription();

// The description followed by the document's cells, group by group; runs
// the corrections and reloads page 4 first, as printing does. `shown`: the
// page-4 boxes as they stand when printing starts.
sheet::Workbook designWorkbook(Design& d, const Page4& shown);

// The B34 sentence of a design strength.
QString requiredStrengthSentence(double fck);

// "엑셀인쇄": writes the workbook and opens it with the installation's
// spreadsheet command (`sheet/open`, default xdg-open), detached. Its path;
// a file that cannot be written or a program that cannot start throws
// shell::Failure for the error box.
QString 엑셀인쇄(Design& d, const Page4& shown);

}  // namespace basis
