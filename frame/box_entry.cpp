// The entry of a frame box as the window sees it: which box is being written
// or left, a click away ending the typing, an entry's report, and the leave step.
#include "frame/boxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "frame/baseform.h"
#include "frame/boxes_internal.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/overflow.h"
#include "shell/runtime.h"
#include "platform/xbase/workarea.h"

namespace frame {

QPointer<InputBox> enteringBox;
QPointer<QWidget> leavingEntry;

namespace {

// How the screen shows a value of field `f`: as the box being written, else
// the first box on view over a field of that name, draws it.
QString shownOnScreen(const xb::Field& f, const xb::Value& v) {
  auto shows = [&](const InputBox* b) {
    const Binding& bind = b->binding();
    xb::WorkArea* wa = bind.bound() ? bind.area() : nullptr;
    const int pos = wa ? wa->fieldPos(bind.field) : 0;
    if (!pos) return !bind.bound() && b->showsField().compare(f.name, Qt::CaseInsensitive) == 0;
    return wa->field(pos).name.compare(f.name, Qt::CaseInsensitive) == 0 && wa->field(pos).type == f.type;
  };
  if (enteringBox && shows(enteringBox)) return enteringBox->textFor(v, &f);
  QList<QWidget*> roots;
  if (QWidget* top = QApplication::activeModalWidget()) roots << top;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !roots.contains(w)) roots << w;
  for (QWidget* root : roots)
    for (InputBox* b : root->findChildren<InputBox*>())
      if (b->isVisibleTo(root) && shows(b)) return b->textFor(v, &f);
  return {};
}

// The grid whose cell `w` edits, or null.
QAbstractItemView* cellEditorOf(QWidget* w) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* v = qobject_cast<QAbstractItemView*>(p)) return v->viewport()->isAncestorOf(w) ? v : nullptr;
  return nullptr;
}

// A click elsewhere in the window ends the typing, as a person expects, also
// on a spot that takes no focus (a page, a caption, a picture): the box is
// left before the click does what it does. Esc in a grid's cell being typed
// into leaves the cell as "종료" would, then goes on to close the window: the
// grid's own Esc would drop what was typed.
class ClickAway : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && o->isWidgetType()) return escInCell(static_cast<QWidget*>(o), *static_cast<QKeyEvent*>(e));
    if (e->type() != QEvent::MouseButtonPress || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    QWidget* typing = QApplication::focusWidget();
    if (!typing || typing == w || typing->isAncestorOf(w) || typing->window() != w->window()) return false;
    if (w->focusPolicy() & Qt::ClickFocus) return false;  // the click takes the focus itself
    auto* box = qobject_cast<InputBox*>(typing);
    auto* date = qobject_cast<DateBox*>(typing);
    if (!(box && box->pendingEdit()) && !(date && date->isModified())) return false;
    typing->window()->setFocus(Qt::MouseFocusReason);
    return false;
  }

 private:
  static bool escInCell(QWidget* w, const QKeyEvent& k) {
    if (k.key() != Qt::Key_Escape || k.modifiers() || w != QApplication::focusWidget()) return false;
    QAbstractItemView* view = cellEditorOf(w);
    if (!view || QApplication::activePopupWidget()) return false;
    QPointer<QAbstractItemView> v(view);
    // The cell is left as a click elsewhere leaves it: its editor's value
    // goes to the grid, judged and written, then the window takes the Esc.
    const int told = ui::shownCount();
    view->setFocus(Qt::OtherFocusReason);
    if (!v || !v->isVisible()) return true;
    // A value the cell refused keeps the window open, as "종료" does: the
    // person corrects it where it was typed.
    if (ui::shownCount() != told) return true;
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(v, &again);
    return true;
  }
};

}  // namespace

void watchClicksAway() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  qApp->installEventFilter(new ClickAway(qApp));
  shell::setValueShowing([](const xb::Field& f, const xb::Value& v) {
    switch (f.type) {
      case xb::FieldType::Numeric:
      case xb::FieldType::Float:
      case xb::FieldType::Double:
      case xb::FieldType::Currency: return shownOnScreen(f, v);
      default: return QString();
    }
  });
  // A form made but not shown (the window-less print) still names its
  // results by the captions of its boxes.
  shell::setHiddenFieldNaming([](const xb::WorkArea* wa, int pos) {
    for (QWidget* top : QApplication::topLevelWidgets())
      for (InputBox* b : top->findChildren<InputBox*>()) {
        const Binding& bind = b->binding();
        if (bind.bound() && bind.area() == wa && wa->fieldPos(bind.field) == pos) return boxCaption(*b);
      }
    return QString();
  });
}

bool entersAtOnce(const QWidget& box, const xb::WorkArea& wa) {
  if (box.property("kvqcBuffersWhenLeft").toBool()) return false;
  auto* f = qobject_cast<const BaseForm*>(box.window());
  return !f || f->tableOrNull() == &wa;
}

void reportEntry(xb::WorkArea& wa, const xb::CommitResult& r) {
  // A write that carried another workstation's values of other fields
  // goes on to the report, which shows them and computes them again.
  if (r.ok && r.merged.isEmpty()) return;
  shell::Runtime* run = nullptr;
  try {
    run = &shell::rt();
  } catch (const std::logic_error&) {
  }
  if (run)
    shell::reportCommit(*run, wa.number(), r);
  else if (!r.ok)
    ui::message(QStringLiteral("서류를 저장하지 못했습니다. 입력한 내용은 남아 있습니다."), QStringLiteral("저장 확인"),
                ui::Icon::Warning);
}

int documentRecno(const QWidget* box) {
  auto* f = qobject_cast<BaseForm*>(box->window());
  xb::WorkArea* wa = f ? f->tableOrNull() : nullptr;
  return wa && !wa->eof() ? wa->recno() : 0;
}

QString refusedBoxName(const QWidget& box) {
  const QString name = nameAt(&box);
  return name.isEmpty() ? QStringLiteral("이") : QStringLiteral("'%1'").arg(name);
}

// ---- the leave step ----

void commitLeftRow(QWidget& box, const RowSnapshot& written) {
  // What was typed is in the file when the box is left, also where the leave
  // step commits nothing: the form's table under its lock, as its save does.
  auto* f = qobject_cast<BaseForm*>(box.window());
  xb::WorkArea* wa = f ? f->tableOrNull() : nullptr;
  if (!wa || written.area != wa || !wa->modified()) return;
  shell::s_save(f->rt());
}

QWidget* entryBeingLeft() { return leavingEntry; }

RefusedEntry::RefusedEntry() : box_(qobject_cast<InputBox*>(leavingEntry.data())) {
  if (box_) typed_ = box_->text();
}

void RefusedEntry::show() {
  if (box_) box_->setText(typed_);
}

void RefusedEntry::takeFocus() {
  if (box_) takeFocusBack(*box_);
}

void takeFocusBack(QWidget& w) {
  QWidget* win = w.window();
  if (!win || !w.isVisible() || !w.isEnabled()) return;
  if (QApplication::activeWindow() != win) {
    win->activateWindow();
    if (QApplication::activeWindow() != win) QApplication::setActiveWindow(win);
  }
  // Not the person's own move: the box it came from, or the one the focus
  // was going to, runs no leave step for it, and the refused box keeps
  // what it was entered with.
  w.setFocus(Qt::ActiveWindowFocusReason);
  if (auto* b = qobject_cast<InputBox*>(&w)) {
    b->selectAll();
    b->reentered_ = true;
  } else if (auto* d = qobject_cast<DateBox*>(&w)) {
    d->selectAll();
  }
}

void runLeaveStep(QWidget& box, const RowSnapshot& before, const std::function<void()>& step) {
  auto undo = [&] {
    if (!before.area) return;
    restoreRow(before);
    if (auto* b = qobject_cast<InputBox*>(&box))
      b->undone();
    else if (auto* d = qobject_cast<DateBox*>(&box))
      d->undone();
    auto* f = qobject_cast<BaseForm*>(box.window());
    if (!f) return;
    // The results shown go back to those of the stored row.
    QTimer::singleShot(0, f, [f = QPointer<BaseForm>(f)] {
      if (!f) return;
      runFormStep(*f, [&] { f->화면계산표시(); });
      if (f) f->refreshForm();
    });
  };
  (void)shell::takeEditRefusal();
  try {
    runFormStep(box, step);
  } catch (const xb::FieldOverflow&) {
    (void)shell::takeEditRefusal();
    undo();
    takeFocusBack(box);
    throw;
  }
  if (shell::takeEditRefusal()) {
    undo();
    takeFocusBack(box);
  }
}

}  // namespace frame
