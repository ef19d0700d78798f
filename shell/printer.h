#pragma once
// prt_docu: prints a range of documents of the open test form with its layout,
// each document recalculated by the form just before it is printed.
#include <QString>
#include <QStringList>

#include "platform/report/layout.h"
#include "platform/report/render.h"

namespace shell {

class Runtime;

enum class PrintTarget { Printer = 1, Preview = 2, Pdf = 3 };

// Rows per page of a form of print mode 2 (0: the rows the document has).
int rowsPerPage(const QString& finame, int format);
// Blank rows appended to n print rows for pages of s rows.
int paddingRows(int n, int s);

struct PrintOutcome {
  int documents = 0;
  int pages = 0;
};

// Reads the print-run publics (인쇄양식, SS_DOCU, LL_DOCU, P_COPY, 빈양식인쇄매수,
// TOP_MARGIN, HOR_MARGIN, PRT_JONG, finame, form_name). `pdfFile` for the PDF
// target. A range that reaches no document is told to the user.
PrintOutcome prt_docu(Runtime& rt, PrintTarget target, const QString& pdfFile = QString());

// The working copy PRINT\PRT_DOCU of the stored layout `name` of print
// format `format`, never the stored layout itself: a blank form when
// 빈양식인쇄매수 is above 0 (keeping the keep-list and `keep`), shifted by
// TOP_MARGIN and HOR_MARGIN, saved. `folder` gets the stored layout's folder
// (its pictures). A missing layout fails into the error box, naming `routine`.
report::Layout prepareWorkingCopy(Runtime& rt, const QString& name, const QString& routine, QString* folder = nullptr,
                           int format = 1, const QStringList& keep = {});
// A report run to the printer, the preview or the PDF file.
report::Outcome runReport(const report::Run& run, PrintTarget target, const QString& pdfFile = QString());

// The layouts' folder of the workstation (PRINT, print_q, print_j lie in it).
QString layoutsFolder(Runtime& rt);

// The first start: the layouts shipped with the program, copied into the
// workstation's format folders where the workstation has none of that name
// (the print dialog edits the workstation's copies, never the shipped ones).
void installLayouts(const QString& workstationFolder);

}  // namespace shell
