#include "frame/sharedwrite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/recordlist.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace frame {

Shown shownOf(const xb::WorkArea* wa, int pos) {
  if (!wa || !pos || wa->eof()) return {};
  return {wa->recno(), wa->get(pos)};
}

void keepShown(Shown& shown, const Shown& now) {
  if (!shown.valid() || !now.valid() || shown.recno != now.recno) shown = now;
}

namespace {

// The other boxes of the form and its list show the row as read now; the box
// being left shows it too once the answer is known.
void showRowAgain(QWidget& box) {
  QWidget* form = box.window();
  if (!form) return;
  for (InputBox* b : form->findChildren<InputBox*>())
    if (b != &box) b->refresh();
  for (DateBox* b : form->findChildren<DateBox*>())
    if (b != &box && !b->isAncestorOf(&box)) b->refresh();
  if (auto* f = qobject_cast<BaseForm*>(form); f && f->recordList()) f->recordList()->reload();
}

QString labelText(const QLabel* l) {
  QString t = l->text();
  t.remove(QLatin1Char('&'));
  return t.simplified();
}

}  // namespace

QString boxCaption(const QWidget& box) {
  const QVariant own = box.property("caption");
  if (own.isValid() && !own.toString().isEmpty()) return own.toString();
  QWidget* parent = box.parentWidget();
  if (!parent) return box.objectName();
  if (auto* named = parent->findChild<QLabel*>(box.objectName() + QStringLiteral("_caption"), Qt::FindDirectChildrenOnly))
    if (!labelText(named).isEmpty()) return labelText(named);
  for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (l->buddy() == &box && !labelText(l).isEmpty()) return labelText(l);
  // The nearest caption to the left on the box's line, else the nearest
  // heading above its column.
  const QRect r = box.geometry();
  const QLabel* left = nullptr;
  const QLabel* above = nullptr;
  int leftGap = 1 << 30, aboveGap = 1 << 30;
  for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    // A form's outputs are named; captions, framed table cells among them, are not.
    const bool output = !l->objectName().isEmpty() && !l->objectName().endsWith(QStringLiteral("_caption"));
    if (!l->isVisibleTo(parent) || labelText(l).isEmpty() || output) continue;
    const QRect g = l->geometry();
    if (g.right() <= r.left() + 2 && g.bottom() >= r.center().y() && g.top() <= r.center().y()) {
      const int gap = r.left() - g.right();
      if (gap < leftGap) leftGap = gap, left = l;
    } else if (g.bottom() <= r.top() + 2 && g.left() <= r.center().x() && g.right() >= r.center().x()) {
      const int gap = r.top() - g.bottom();
      if (gap < aboveGap) aboveGap = gap, above = l;
    }
  }
  if (left && leftGap <= 200) return labelText(left);
  if (above && aboveGap <= 200) return labelText(above);
  return box.objectName();
}

namespace {

QWidget* writingBox = nullptr;

// The box of the open form that shows field `pos` of `wa`.
QWidget* boxShowing(const xb::WorkArea* wa, int pos) {
  auto bound = [&](QWidget* w) {
    Binding b;
    if (auto* i = qobject_cast<InputBox*>(w)) b = i->binding();
    else if (auto* d = qobject_cast<DateBox*>(w)) b = d->binding();
    else return false;
    if (!b.bound() || b.area() != wa) return false;
    return wa->fieldPos(b.field) == pos;
  };
  if (writingBox && bound(writingBox)) return writingBox;
  QWidget* top = QApplication::activeModalWidget();
  QList<QWidget*> roots;
  if (top) roots << top;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != top && w->isVisible()) roots << w;
  for (QWidget* root : roots) {
    for (auto* b : root->findChildren<InputBox*>())
      if (bound(b)) return b;
    for (auto* b : root->findChildren<DateBox*>())
      if (bound(b)) return b;
  }
  return nullptr;
}

xb::Resolve askClash(const xb::FieldClash& c) {
  QWidget* box = boxShowing(c.area, c.pos);
  const QString caption = box ? boxCaption(*box) : QString();
  const bool yes = ui::yesNo(
      shell::changedElsewhereText(caption, shell::fieldValueText(c.area->field(c.pos), c.theirs)),
      QStringLiteral("저장 확인"), ui::Icon::Warning, false);
  if (box) showRowAgain(*box);
  return yes ? xb::Resolve::Mine : xb::Resolve::Theirs;
}

}  // namespace

namespace {
int clashQuestions = 0;
}

ClashQuestion::ClashQuestion() {
  if (clashQuestions++ == 0) xb::setClashHandler(askClash);
}

ClashQuestion::~ClashQuestion() {
  if (--clashQuestions == 0) xb::setClashHandler(nullptr);
}

WritingBox::WritingBox(QWidget* box) : previous_(writingBox) { writingBox = box; }
WritingBox::~WritingBox() { writingBox = previous_; }

void runFormStep(QWidget& box, const std::function<void()>& step) {
  const bool outer = !xb::StepWrites::active();
  bool stale = false;
  {
    xb::StepWrites scope;
    step();
    stale = scope.stale();
  }
  if (!outer || !stale) return;
  auto* f = qobject_cast<BaseForm*>(box.window());
  xb::WorkArea* wa = f ? f->tableOrNull() : nullptr;
  if (!wa || wa->eof()) return;
  // Once, on the row as the file holds it: a second stale write is left
  // to the next step.
  wa->rebase();
  {
    xb::StepWrites again;
    f->화면계산표시();
  }
  f->refreshForm();
}

void leaveDeletedDocument(QWidget& box, xb::WorkArea& wa) {
  // This workstation's unsaved edits of the row go with it, so that the
  // row reads as deleted and the form can step off it.
  if (wa.buffering() != xb::Buffering::None) wa.tableRevert(false);
  shell::tellDeletedDocument(box.window());
  auto* f = qobject_cast<BaseForm*>(box.window());
  const bool moved = standOnLiveDocument(wa);
  if (f && f->recordList()) {
    // The list steps onto a live document (or none) and recalculates it;
    // the keys typed next go to the list, not into a box of that document.
    f->recordList()->reload();
    if (moved && f->tableOrNull() == &wa) f->recordList()->rowStep();
    f->recordList()->setFocus(Qt::OtherFocusReason);
  } else if (moved && f) {
    f->refreshForm();
  }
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

RowSnapshot snapshotRow(xb::WorkArea& wa) {
  RowSnapshot s;
  if (wa.eof()) return s;
  s.area = &wa;
  s.recno = wa.recno();
  const QList<int> edited = wa.modifiedRows();
  s.buffered = s.recno < 0 || edited.contains(s.recno);
  const xb::Row row = wa.currentRow();
  s.values = row.values;
  s.deleted = row.deleted;
  return s;
}

void restoreRow(const RowSnapshot& s) {
  if (!s.area || !s.recno) return;
  xb::WorkArea& wa = *s.area;
  if (wa.eof() || wa.recno() != s.recno) return;
  const bool buffered = wa.buffering() != xb::Buffering::None;
  if (!s.buffered && !s.entered && buffered) {
    wa.tableRevert(false);
    return;
  }
  xb::Row row;
  row.values = s.values;
  row.deleted = s.deleted;
  if (wa.eof() || wa.recno() != s.recno) return;
  if (wa.currentRow().values != row.values) wa.replaceRow(row);
  if (s.entered && buffered) wa.commitRow();
}

}  // namespace frame
