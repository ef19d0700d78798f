#pragma once
// prt_gong: the process control documents of the chosen range, each with all
// its stored rows two to a page (left PDBF\GONGJUN, right PDBF\GONGJUN1),
// over the layout GONGJUNG.
#include <QList>
#include <QString>

#include "shell/printer.h"

namespace shell {
class Runtime;
}

namespace production {

// The pages of a document of n rows: rows (1, 2), (3, 4) ... ; 0 for the
// right half of a page without a second row.
QList<QPair<int, int>> sideBySide(int rows);
// The right half's fields carry this prefix in the page's row.
inline const QString kRightPrefix = QStringLiteral("R_");

shell::PrintOutcome prt_gong(shell::Runtime& rt, shell::PrintTarget target, const QString& pdfFile = {});
void registerProcessPrinter();

}  // namespace production
