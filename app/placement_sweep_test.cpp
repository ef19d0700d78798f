// Every screen of the menu, on a fresh data folder: the dialogs its buttons
// open (the approval box, the deletion, the print and what they say) stand
// centred over the screen they belong to, never at the screen's top left over
// the main window's menu. Run offscreen and on a display with no window
// manager, where nobody else places a window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <cstdio>

#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/buttonbar.h"
#include "shell/printdialog.h"
#include "platform/ui/messages.h"
#include "shell/test_plant.h"

namespace {

// Each dialog that comes up, looked at once it stands where it opens (after
// every handler of its showing): centred over the window it belongs to,
// within the screen.
class DialogWatch : public QObject {
 public:
  explicit DialogWatch(QMainWindow* main) : main_(main) { qApp->installEventFilter(this); }
  ~DialogWatch() override { qApp->removeEventFilter(this); }
  QString where;
  QStringList faults;
  int looked = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow() || w == main_ || !qobject_cast<QDialog*>(w)) return false;
    if (qobject_cast<QMessageBox*>(w)) return false;  // the messages' own sweep looks at them
    QWidget* owner = ui::ownerOf(*w);
    // A screen over the main window stands in its area by its own rule.
    if (!owner || owner == main_ || owner == w || !owner->isVisible()) return false;
    QTimer::singleShot(0, w, [this, p = QPointer<QWidget>(w), o = QPointer<QWidget>(owner)] {
      if (p && o) look(p, o);
    });
    return false;
  }

 private:
  void look(QWidget* w, QWidget* owner) {
    ++looked;
    const QRect at = w->frameGeometry(), over = owner->frameGeometry();
    const QRect room = owner->screen()->availableGeometry();
    QRect want(QPoint(0, 0), at.size());
    want.moveCenter(over.center());
    want.moveRight(std::min(want.right(), room.right()));
    want.moveBottom(std::min(want.bottom(), room.bottom()));
    want.moveLeft(std::max(want.left(), room.left()));
    want.moveTop(std::max(want.top(), room.top()));
    // Nothing stands over the main window's menu: a window that would is
    // put below it, as the program places every window.
    if (const QMenuBar* bar = main_ ? main_->menuBar() : nullptr; bar && bar->isVisible()) {
      const QRect menu(bar->mapToGlobal(QPoint(0, 0)), bar->size());
      if (want.intersects(menu)) want.moveTop(menu.bottom() + 1);
    }
    if ((at.topLeft() - want.topLeft()).manhattanLength() > 3)
      faults << QStringLiteral("%1: \"%2\" at %3,%4, not over \"%5\" (%6,%7)")
                    .arg(where, w->windowTitle())
                    .arg(at.x())
                    .arg(at.y())
                    .arg(owner->windowTitle())
                    .arg(want.x())
                    .arg(want.y());
  }

  QMainWindow* main_;
};

TEST(PlacementSweep, EveryScreensDialogsStandCentredOverIt) {
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  DialogWatch watch(&main);
  int screens = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    watch.where = where;
    ui::ScriptedAnswers quiet([](const ui::Message& m) { return m.defaultAnswer; });
    screens += app::testing::sweepEntry(
        entry, &main, [](QWidget* w) { return qobject_cast<frame::BaseForm*>(w) != nullptr; },
        [](QWidget* w) {
          auto* bar = w->findChild<frame::ButtonBar*>();
          if (!bar) return;
          for (const char* name : {"결제", "정리", "인쇄"}) {
            QPushButton* b = bar->button(QString::fromUtf8(name));
            if (!b || !b->isVisibleTo(w) || !b->isEnabled()) continue;
            b->click();
            QApplication::processEvents();
          }
        });
  }
  for (const QString& f : watch.faults) ADD_FAILURE() << f.toStdString();
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
    EXPECT_GT(watch.looked, 100);
  }
  std::printf("swept %d screens, %d dialogs looked at\n", screens, watch.looked);
  program.finish();
}

// Where a window stands when centred over `over`, within the screen.
QPoint centredOver(const QRect& at, const QWidget* over) {
  const QRect room = over->screen()->availableGeometry();
  QRect want(QPoint(0, 0), at.size());
  want.moveCenter(over->frameGeometry().center());
  want.moveRight(std::min(want.right(), room.right()));
  want.moveBottom(std::min(want.bottom(), room.bottom()));
  want.moveLeft(std::max(want.left(), room.left()));
  want.moveTop(std::max(want.top(), room.top()));
  return want.topLeft();
}

// Every message, shown on the screen as the user sees it, and every dialog
// that a dialog or the closing of a screen brings up: each stands centred
// over its form - the dialog it came from, the screen being swept (also while
// it closes), or for a routine of the menu the main window. A message is
// answered, once looked at, with its default button, as the other sweeps'
// answers do.
class FormWatch : public QObject {
 public:
  explicit FormWatch(QMainWindow* main) : main_(main) { qApp->installEventFilter(this); }
  ~FormWatch() override { qApp->removeEventFilter(this); }
  QString where;
  QPointer<QWidget> form;  // the screen being swept, until the next entry
  QStringList faults;
  int messages = 0, dialogs = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow() || w == main_ || !qobject_cast<QDialog*>(w)) return false;
    const bool message = qobject_cast<QMessageBox*>(w) != nullptr;
    QWidget* over = ownerOf(w, message);
    if (!over) return false;
    QTimer::singleShot(0, w, [this, p = QPointer<QWidget>(w), o = QPointer<QWidget>(over), message] {
      if (!p) return;
      if (o) look(p, o, message);
      if (auto* box = qobject_cast<QMessageBox*>(p.data())) {
        if (QAbstractButton* b = box->defaultButton())
          b->click();
        else
          box->done(0);
      }
    });
    return false;
  }

 private:
  // The form a window belongs to as the user sees it; none where the other
  // sweep's rule holds (a screen over the main window, a dialog over a
  // screen on view).
  QWidget* ownerOf(QWidget* w, bool message) const {
    QWidget* parent = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    if (parent && parent != main_ && parent->isVisible()) return message ? parent : nullptr;
    // A screen closing: hidden already, its place still where the user looked.
    if (parent && parent == form && !parent->isVisible()) return parent;
    if (!message) return nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != w && modal != main_ && modal->isVisible()) return modal->window();
    if (form && form->windowHandle()) return form;
    return main_;
  }

  void look(QWidget* w, QWidget* over, bool message) {
    ++(message ? messages : dialogs);
    const QRect at = w->frameGeometry();
    const QPoint want = centredOver(at, over);
    if ((at.topLeft() - want).manhattanLength() > 3)
      faults << QStringLiteral("%1: %2 \"%3\" (%4) at %5,%6, not over \"%7\" (%8,%9)")
                    .arg(where, message ? QStringLiteral("message") : QStringLiteral("dialog"), w->windowTitle(),
                         message ? static_cast<QMessageBox*>(w)->text().left(40) : w->metaObject()->className())
                    .arg(at.x())
                    .arg(at.y())
                    .arg(over == main_ ? QStringLiteral("main window") : over->windowTitle())
                    .arg(want.x())
                    .arg(want.y());
  }

  QMainWindow* main_;
};

// The buttons of a dialog that open a dialog of their own, pressed once per
// dialog: the print dialog's printer set-up, then its preview (which runs the
// form's computation, with its guards, over the document).
class DialogOpener {
 public:
  DialogOpener() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<shell::PrintDialog*>(QApplication::activeModalWidget());
      if (!d || done_.contains(d)) return;
      done_.insert(d);
      pressing_ = true;
      d->Command9->click();
      if (d->isVisible()) d->Command8->click();
      pressing_ = false;
    });
    timer_.start();
  }
  // The print dialog stays up until its buttons have been pressed.
  bool holds() const {
    QWidget* w = QApplication::activeModalWidget();
    if (qobject_cast<QMessageBox*>(w)) return true;  // answered by the watch
    auto* d = qobject_cast<shell::PrintDialog*>(w);
    return d && !done_.contains(d) && !pressing_;
  }

 private:
  QTimer timer_;
  QSet<QWidget*> done_;
  bool pressing_ = false;
};

TEST(PlacementSweep, MessagesAndTheDialogsOfDialogsAndOfClosingStandOverTheirForm) {
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  FormWatch watch(&main);
  DialogWatch nested(&main);
  DialogOpener opener;
  int screens = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    watch.where = nested.where = where;
    watch.form = nullptr;
    screens += app::testing::sweepEntry(
        entry, &main, [](QWidget* w) { return qobject_cast<frame::BaseForm*>(w) != nullptr; },
        [&watch](QWidget* w) {
          watch.form = w;
          auto* bar = w->findChild<frame::ButtonBar*>();
          if (!bar) return;
          // A new document first, so that the preview runs the form's computation on it.
          for (const char* name : {"작업", "결제", "정리", "인쇄"}) {
            QPushButton* b = bar->button(QString::fromUtf8(name));
            if (!b || !b->isVisibleTo(w) || !b->isEnabled()) continue;
            b->click();
            QApplication::processEvents();
          }
        },
        true, [&opener] { return opener.holds(); });
  }
  for (const QString& f : watch.faults + nested.faults) ADD_FAILURE() << f.toStdString();
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
    EXPECT_GT(watch.messages, 20);
  }
  std::printf("swept %d screens, %d messages and %d dialogs of closing looked at, %d dialogs of dialogs\n", screens,
              watch.messages, watch.dialogs, nested.looked);
  program.finish();
}

}  // namespace
