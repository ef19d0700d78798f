#pragma once
// The eleven pages of the design report, NASATEST1 .. NASATEST11. Each page
// prints from a working copy of its layout (PRT_DOCU1 ..) shifted up by
// TOP_MARGIN, over the rows of area 1 whose number begins with DDOCUNO, as
// the document stood at its last recalculation.
#include <QString>

namespace shell {
class Runtime;
}

namespace basis {

class NasatestForm;

// Page name of a page number: "NASATEST1" .. "NASATEST11".
QString pageName(int page);
// The page number of a page name, 0 when it is none.
int pageNumber(const QString& name);

// The pages' folder of a print format: 1 PRINT, 2 QPRINT, 3 JPRINT (any
// other value PRINT), under the workstation's layouts folder.
QString pageFolder(shell::Runtime& rt, int format);
// The layout of a page in a format's folder, found in any letter case; ""
// when the folder has none.
QString pageLayout(shell::Runtime& rt, int format, int page);
// The saved defaults of pages 1 to 6: PRINT\FRX.
QString defaultsFolder(shell::Runtime& rt);

class PdfBook;

// prt_nasatest (view, page): view 2 previews, any other view prints to the
// printer of the layout's DEVICE= line; page 0 runs pages 1 to 11. `pdf`
// writes every page run into that file instead (tests, the window-less run).
// The number of pages written; a missing layout is told and stops the run.
// A preview window is titled `title`, the document form's ("설계과정근거"
// when none is given).
int prt_nasatest(shell::Runtime& rt, int view, int page, const QString& pdf = QString(),
                 const QString& title = QString());
// prt_ynasa: the same pages; the document found becomes DDOCUNO and the run
// ends with finame "YNASATEST".
int prt_ynasa(shell::Runtime& rt, int view, int page, const QString& pdf = QString(), const QString& title = QString());

// All pages of the documents from..to (document numbers) into one PDF,
// each document made current and recalculated first; the number of pages
// written, 0 when nothing was printed.
int printAll(shell::Runtime& rt, NasatestForm& form, const QString& from, const QString& to, const QString& pdf);
// The window-less run: the form unshown, the whole range as "모두인쇄".
bool printHeadless(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf);

}  // namespace basis
