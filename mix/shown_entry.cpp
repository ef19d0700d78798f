/*
 * Carries a typed number into a field in one pass: both values are fitted to the field and
 * compared, a real change is committed against what the box showed, and the field is read back.
 */
#include "mix/shown_entry.h"

#include <QWidget>

#include "frame/sharedwrite.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace mix {

Entered enterShown(shell::Runtime& rt, int area, xb::WorkArea& wa, const QString& field, double v, double shown,
                   QWidget* box, double* now) {
  const int pos = wa.fieldPos(field);
  if (now) *now = shown;
  if (!pos || wa.eof()) return Entered::Failed;
  const xb::Field& f = wa.field(pos);
  const xb::Value mine = xb::fitValue(f, v);
  const xb::Value base = xb::fitValue(f, shown);
  // Compared after fitting, so a difference the field cannot hold is no change and writes nothing.
  if (xb::compareValues(mine, base) == 0) return Entered::Unchanged;
  if (box && wa.onDisk(pos).deleted) {
    shell::tellDeletedDocument(box->window());
    return Entered::Failed;
  }
  xb::CommitResult r;
  {
    // The box is bound to no field: the question names it all the same.
    frame::WritingBox writing(box, &wa, pos, box ? frame::boxCaption(*box) : QString());
    r = wa.enter(pos, mine, base);
  }
  const bool ok = shell::reportCommit(rt, area, r);
  const double stored = wa.get(pos).toDouble();
  // Set before the failure return, so the caller's box can follow the field even then.
  if (now) *now = stored;
  if (!ok) return Entered::Failed;
  return xb::compareValues(xb::fitValue(f, stored), mine) == 0 ? Entered::Written : Entered::Kept;
}

}  // namespace mix
