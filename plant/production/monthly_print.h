#pragma once
// The monthly production report's printing: the month's total rows of
// PDBF\MPAN, ten a page, over the layout MSENGSAN, through the print dialog
// of the document forms.
#include <QString>

#include "shell/printer.h"

class QWidget;

namespace shell {
class Runtime;
}

namespace production {

inline constexpr int kMonthRowsPerPage = 10;

// prt_seng: prints the month totals (area 11) with the report values the
// monthly totals left.
shell::PrintOutcome prt_seng(shell::Runtime& rt, shell::PrintTarget target, const QString& pdfFile = {});
// 인쇄대화상자1: the print dialog family's member whose buttons print the
// month report, over the refreshed settings and the form's row "SENGSAN".
void openMonthlyPrintDialog(QWidget& form);

}  // namespace production
