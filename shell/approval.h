#pragma once
// Approval boxes: the settings key of a form in SEO and the title variables.
#include <QString>
#include <QStringList>

namespace vars {
class Registry;
}

namespace shell {

// The SEO key of a form: aggregate forms keep separate rows per aggregate kind.
// `agg` is the kind of the form's current row as stored (empty on an empty table).
QString settingsKey(const QString& finame, const QString& agg);
// The forms whose key takes the aggregate kind.
bool keyedByKind(const QString& finame);

// Sets yang1, 결재칸수 and, for n boxes, 결재n1..결재nn from the titles man1..man5
// (결재nn gets man1). Throws when n is above 5, as the missing title field does.
void setApprovalGlobals(vars::Registry& g, const QString& seono, int boxes, const QStringList& titles);

// Titles of a row made for a key met for the first time.
QStringList defaultApprovalTitles();

}  // namespace shell
