#pragma once
// The eleven pages of the design report, NASATEST1 .. NASATEST11, for each
// document of a range: the document is made current and recalculated, then
// every page prints from a working copy of its layout shifted by TOP_MARGIN.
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

// All pages of the documents from..to (document numbers) into one PDF;
// the number of pages written, 0 when nothing was printed.
int printAll(shell::Runtime& rt, NasatestForm& form, const QString& from, const QString& to, const QString& pdf);
// The window-less run: the form unshown, the whole range as "모두인쇄".
bool printHeadless(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf);

}  // namespace basis
