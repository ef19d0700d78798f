#pragma once
// A number too wide for its field (xb::FieldOverflow), told to the user in
// the system's words: which box or column (by its caption, never the table's
// or the field's own name), what it holds (its picture, "999.9"), the number
// as that field would show it, and that nothing changed. Where the number is
// a result computed from what was typed, the message names both: the box
// typed into and the result.
#include <QString>
#include <functional>

class QObject;

namespace xb {
class FieldOverflow;
class WorkArea;
}

namespace shell {

// `caption`: the box's or the column's caption typed into; empty says "this
// box". `result`: the caption of the result that did not fit, where it is
// not what was typed into; empty: the value typed is the one that did not fit.
QString overflowText(const xb::FieldOverflow& e, const QString& caption = {}, const QString& result = {});
// The caption of what was being typed into when `at` (or, failing it, the
// widget with the focus) raised the overflow: a list's column heading.
QString overflowCaption(QObject* at);
// What shows the field that did not fit on the open screens (its box, by its
// caption), found by the table and field the overflow names; empty where
// nothing shows it.
QString resultCaption(const xb::FieldOverflow& e);
// The message box; the stored value is unchanged. `result` as for overflowText.
void tellOverflow(const xb::FieldOverflow& e, const QString& caption = {}, const QString& result = {});
// Where no screen on view shows a field (a form made for the window-less
// print), the screens' frame names it from the boxes of the forms not shown.
void setHiddenFieldNaming(std::function<QString(const xb::WorkArea* area, int pos)> naming);

}  // namespace shell
