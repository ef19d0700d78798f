#include "shell/placement.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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

// The height of a window's title bar: its own once it has been on screen,
// else the main window's, which the window manager gives every window alike.
int titleBar(const QWidget* w, const QMainWindow* main) {
  if (w->windowFlags() & Qt::FramelessWindowHint) return 0;
  if (const QWindow* h = w->windowHandle(); h && h->frameMargins().top() > 0) return h->frameMargins().top();
  return std::max(0, main->geometry().top() - main->frameGeometry().top());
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
      if (main && w->isWindow() && w != main && placed(w)) placeBelowMenu(w, main);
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

QMainWindow* placementMain() { return kept(); }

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
    window->move(area.topLeft());
    window->resize(area.width(), area.height() - titleBar(window, main));
    return;
  }
  // Before its first showing a window knows no frame: its title bar is counted.
  QRect frame = window->frameGeometry();
  if (frame == window->geometry()) frame.setTop(frame.top() - titleBar(window, main));
  if (!frame.intersects(menu)) return;
  window->move(frame.left(), menu.bottom() + 1);
}

void placeInMainArea(QWidget* window, QPoint at) {
  if (!window) return;
  const QRect area = areaBelowMenu(kept());
  window->move(area.isEmpty() ? at : area.topLeft() + at);
}

}  // namespace shell
