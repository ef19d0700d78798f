#include "shell/placement.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QMargins>
#include <QWidget>
#include <QWindow>

#include <stdexcept>

#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "shell/formhost.h"
#include "shell/runtime.h"

namespace shell {

namespace {

QPointer<QMainWindow>& kept() {
  static QPointer<QMainWindow> m;
  return m;
}

bool placed(const QWidget* w) {
  switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
      return false;
    default:
      return true;
  }
}

// A window's frame: its own once it has been on screen, else the main
// window's, which the window manager gives every window alike.
QMargins frameOf(const QWidget* w, const QMainWindow* main) {
  if (w->windowFlags() & Qt::FramelessWindowHint) return {};
  if (const QWindow* h = w->windowHandle(); h && !h->frameMargins().isNull()) return h->frameMargins();
  const QRect inner = main->geometry(), outer = main->frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// A dialog of a screen (a print, a deletion, a search, a list) stands
// centred over the screen it belongs to, as a window manager would put it;
// without one it would stand at the screen's top left over the menu. A
// window that gives its own place keeps it, a screen over the main window
// its place in the main window's area, and a message centres itself.
void centreOverItsForm(QWidget* w, const QMainWindow* main) {
  if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return;
  if (w->testAttribute(Qt::WA_Moved) && !w->property("kvqcCentred").toBool()) return;
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  QWidget* owner = ui::ownerOf(*w);
  if (!owner || owner == w || owner == main || !owner->isVisible()) return;
  // The place is then the program's own: the dialog's own centring on the
  // platform's terms, which without a window manager is the screen's top
  // left, keeps off; shown again, it is centred again.
  ui::centreOver(*w, owner);
  w->setProperty("kvqcCentred", true);
}

// The window of the open form (form_name), while it is there: on view, or
// just closing (hidden, its place still its own); none without a run.
QWidget* openFormWindow() {
  try {
    vars::Registry& g = rt().g();
    // The public is guarded: a form destroyed reads as none.
    auto* named = qobject_cast<QWidget*>(openForm(g));
    if (!named) return nullptr;
    return named->window()->windowHandle() ? named->window() : nullptr;
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

// A message that found no window in front of it (nothing active, as on a
// display without a window manager) would stand at the screen's centre: it
// goes over the open form, else over the main window, whose menu opened it.
// A message or a dialog of a form that is closing (hidden already) goes over
// the place the form had.
void centreOverTheFormElseTheMain(QWidget* w, QMainWindow* main) {
  if (!qobject_cast<QDialog*>(w)) return;
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  QWidget* parent = w->parentWidget() ? w->parentWidget()->window() : nullptr;
  if (parent && parent->isVisible()) return;  // over the window it came from
  const bool closing = parent && parent->windowHandle();
  QWidget* over = nullptr;
  if (!qobject_cast<QMessageBox*>(w)) {
    if (!closing || w->property("kvqcOwnPlace").toBool()) return;
    over = parent;
  } else {
    over = closing ? parent : openFormWindow();
    if (!over || over == w) over = main;
  }
  if (over == main && !main->isVisible()) return;
  ui::centreOver(*w, over);
  w->setProperty("kvqcCentred", true);
}

class MenuKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Show comes before the window is on screen: it opens in its place at once.
    if (e->type() == QEvent::Show && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      QMainWindow* main = kept();
      if (main && w->isWindow() && w != main && placed(w)) {
        // A place given before the showing is the window's own; what is
        // moved from here on is the program's.
        w->setProperty("kvqcOwnPlace", w->testAttribute(Qt::WA_Moved) && !w->property("kvqcCentred").toBool());
        centreOverItsForm(w, main);
        placeBelowMenu(w, main);
      }
    }
    // After the window's own showing (a message centres itself then): one
    // that found no window in front of it is put over its form.
    if (e->type() == QEvent::ShowToParent && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      QMainWindow* main = kept();
      if (main && w->isWindow() && w != main && placed(w)) {
        centreOverTheFormElseTheMain(w, main);
        placeBelowMenu(w, main);
      }
    }
    return false;
  }
};

}  // namespace

void keepMenuFree(QMainWindow* main) {
  static MenuKeeper* keeper = nullptr;
  kept() = main;
  if (!keeper && qApp) {
    keeper = new MenuKeeper(qApp);
    qApp->installEventFilter(keeper);
  }
}

QRect areaBelowMenu(const QMainWindow* main) {
  if (!main) return {};
  const QRect client(main->mapToGlobal(QPoint(0, 0)), main->size());
  const QMenuBar* bar = main->menuBar();
  if (!bar || !bar->isVisible()) return client;
  const int below = bar->mapToGlobal(QPoint(0, bar->height())).y();
  return QRect(QPoint(client.left(), below), client.bottomRight());
}

void placeBelowMenu(QWidget* window, const QMainWindow* main) {
  if (!window || !main || window == main || (window->windowState() & Qt::WindowFullScreen)) return;
  const QMenuBar* bar = main->menuBar();
  if (!bar || !bar->isVisible() || !main->isVisible()) return;
  const QRect menu(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  if (window->windowState() & Qt::WindowMaximized) {
    // A screen that opens maximised fills the main window's area below the
    // menu, as a screen inside the main window does; the user may still
    // maximise it over everything.
    const QRect area = areaBelowMenu(main);
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    window->setGeometry(area.marginsRemoved(frameOf(window, main)));
    return;
  }
  // Before its first showing a window knows no frame: the main window's is counted.
  const QMargins m = frameOf(window, main);
  QRect frame = window->frameGeometry();
  if (frame == window->geometry()) frame = frame.marginsAdded(m);
  if (!frame.intersects(menu)) return;
  // The window's own rectangle, below its frame: every platform places that alike.
  window->setGeometry(QRect(QPoint(window->geometry().left(), menu.bottom() + 1 + m.top()), window->size()));
}

void placeInMainArea(QWidget* window, QPoint at) {
  if (!window) return;
  QMainWindow* main = kept();
  const QRect area = areaBelowMenu(main);
  if (area.isEmpty()) {
    window->move(at);
    return;
  }
  const QMargins m = frameOf(window, main);
  window->setGeometry(QRect(area.topLeft() + at + QPoint(m.left(), m.top()), window->size()));
}

}  // namespace shell
