#pragma once
// The sheet the fly ash and slag powder forms share: under the frame's
// header, a table of items with their value boxes, an unbound mean box, the
// criterion and the verdict label. A box runs its handler when it is left
// with a changed text.
#include <functional>

#include "lab/binder/ash_rules.h"
#include "lab/binder/binder_form.h"

namespace binder {

class AshForm : public BinderForm {
  Q_OBJECT

 public:
  using BinderForm::BinderForm;
  Words verdictWords() const;

 protected:
  struct SheetRow {
    QString group;  // side title over `span` rows from this one; empty: none
    int span = 1;
    QString item;
    QStringList members, fields;
    QString mask;
    QString mean;                // unbound mean box; empty: none
    QString limit, limitText;    // the criterion label (member may be empty) and its text
    QString verdict;             // verdict label; empty: none
  };
  // Headings, then the rows from `top` (values in `columns` columns).
  // Returns the bottom of the sheet.
  int buildSheetRows(const QList<SheetRow>& rows, int top, int rowHeight, int columns);

  // `handler` when the box is left with a text other than the one it was
  // entered with.
  void onChangedLeave(frame::InputBox* box, std::function<void(const QString& before)> handler);
  void recalcOnChange(const QStringList& members);
  // The boxes take only what `accepted` says yes to: anything else is
  // refused with the message when the box is left, nothing written, the box
  // keeping the focus; what is taken is recalculated.
  void checkedEntry(const QStringList& members, std::function<bool(const QString&)> accepted, const QString& message);
  void setMeanBox(const QString& member, const QString& text);
};

}  // namespace binder
