#include "frame/sharedwrite.h"

#include <QDateEdit>
#include <QTimer>
#include <QWidget>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/recordlist.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"

namespace frame {

Shown shownOf(const xb::WorkArea* wa, int pos) {
  if (!wa || !pos || wa->eof()) return {};
  return {wa->recno(), wa->get(pos)};
}

namespace {

// The other boxes of the form and its list show the row as read now; the box
// being typed into keeps what the user typed.
void showRowAgain(QWidget& box) {
  QWidget* form = box.window();
  if (!form) return;
  for (InputBox* b : form->findChildren<InputBox*>())
    if (b != &box) b->refresh();
  for (DateBox* b : form->findChildren<DateBox*>())
    if (b != &box && !b->isAncestorOf(&box)) b->refresh();
  if (auto* f = qobject_cast<BaseForm*>(form); f && f->recordList()) f->recordList()->reload();
}

}  // namespace

bool mayWrite(QWidget& box, xb::WorkArea& wa, int pos, Shown& shown) {
  if (wa.eof()) return true;
  const xb::DiskField disk = wa.onDisk(pos);
  if (disk.deleted) {
    shell::tellDeletedDocument(box.window());
    // At once, before the box's leave handler computes on the row.
    auto* f = qobject_cast<BaseForm*>(box.window());
    if (f && f->tableOrNull() == &wa && f->recordList()) {
      f->recordList()->reload();
    } else if (standOnLiveDocument(wa) && f) {
      f->refreshForm();
    }
    return false;
  }
  // What the comparison starts from: this area's own buffered edit, else what the box showed.
  const QVariant base = disk.edited ? disk.editedFrom : shown.value;
  if (!disk.edited && (!shown.valid() || shown.recno != wa.recno() || disk.ownValue)) return true;
  if (xb::compareValues(disk.value, base) == 0 && disk.value.isValid() == base.isValid()) return true;
  const bool yes = ui::yesNo(shell::changedElsewhereText(shell::fieldValueText(wa.field(pos), disk.value)),
                             QStringLiteral("저장 확인"), ui::Icon::Warning, false);
  shown = {wa.recno(), disk.value};
  showRowAgain(box);
  return yes;
}

bool standOnLiveDocument(xb::WorkArea& wa) {
  if (wa.eof() || !wa.deleted()) return false;
  const int here = wa.recno();
  wa.skip(1);
  if (!wa.eof() && !wa.deleted()) return true;
  wa.go(here);
  wa.skip(-1);
  if (!wa.eof() && !wa.deleted()) return true;
  // No live row: past the last one, with nothing to show.
  wa.goBottom();
  if (!wa.eof()) wa.skip(1);
  return true;
}

}  // namespace frame
