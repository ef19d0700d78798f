#include "mix/shown_entry.h"

#include <QWidget>

#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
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
  if (xb::compareValues(mine, base) == 0) return Entered::Unchanged;
  xb::Value over = base;
  if (box) {
    // Asked here rather than by the data layer: a box's leave step keeps
    // another's value silently, and this is the user's own entry.
    const xb::DiskField disk = wa.onDisk(pos);
    if (disk.deleted) {
      shell::tellDeletedDocument(box->window());
      return Entered::Failed;
    }
    const xb::Value from = disk.edited ? disk.editedFrom : base;
    if (!disk.ownValue && xb::compareValues(disk.value, from) != 0) {
      const bool yes =
          ui::yesNo(shell::changedElsewhereText(frame::boxCaption(*box), shell::fieldValueText(f, disk.value)),
                    QStringLiteral("저장 확인"), ui::Icon::Warning, false);
      if (!yes) {
        if (now) *now = disk.value.toDouble();
        return Entered::Kept;
      }
      over = disk.value;
    }
  }
  xb::CommitResult r;
  {
    frame::WritingBox writing(box);
    r = wa.enter(pos, mine, over);
  }
  const bool ok = shell::reportCommit(rt, area, r);
  const double stored = wa.get(pos).toDouble();
  if (now) *now = stored;
  if (!ok) return Entered::Failed;
  return xb::compareValues(xb::fitValue(f, stored), mine) == 0 ? Entered::Written : Entered::Kept;
}

}  // namespace mix
