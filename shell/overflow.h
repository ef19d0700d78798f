#pragma once
// A number too wide for its field (xb::FieldOverflow), told to the user in
// the system's words: which box or column (by its caption, never the table's
// or the field's own name), how wide it is, and that nothing changed.
#include <QString>

class QObject;

namespace xb {
class FieldOverflow;
}

namespace shell {

// `caption`: the box's or the column's caption; empty says "this box".
QString overflowText(const xb::FieldOverflow& e, const QString& caption = {});
// The caption of what was being typed into when `at` (or, failing it, the
// widget with the focus) raised the overflow: a list's column heading.
QString overflowCaption(QObject* at);
// The message box; the stored value is unchanged.
void tellOverflow(const xb::FieldOverflow& e, const QString& caption = {});

}  // namespace shell
