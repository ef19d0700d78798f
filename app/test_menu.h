#pragma once
// For tests: the items of a menu bar in menu order, the sections' items with
// them, each with the path of menu titles it stands under.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "app/families.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace app::testing {

// ("배합설계/표준표 배합", item) for every item but separators and "종료".
inline QList<std::pair<QString, QAction*>> menuItems(QMenuBar* bar) {
  QList<std::pair<QString, QAction*>> items;
  std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
    for (QAction* a : menu->actions()) {
      if (a->menu())
        walk(a->menu(), path + QLatin1Char('/') + a->menu()->title());
      else if (!a->isSeparator())
        items.push_back({path, a});
    }
  };
  for (QAction* a : bar->actions())
    if (a->menu()) walk(a->menu(), a->menu()->title());
  return items;
}

// Closes whatever modal window is up, again and again, so that a screen run
// with exec() (and the dialogs it opens on the way) returns. `beforeClose`
// sees each modal window while it is still up.
class ModalCloser {
 public:
  explicit ModalCloser(std::function<void(QWidget*)> beforeClose = {}) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [look = std::move(beforeClose)] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      if (look) look(w);
      if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
      else
        w->close();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// Every window that comes up beside the main window while it lives, looked at
// once it stands where it opens: its title must be its own (never empty, never
// the base form's "Form1") and it must leave the main window's menu bar free.
class WindowWatch : public QObject {
 public:
  explicit WindowWatch(QMainWindow* main) : main_(main) { qApp->installEventFilter(this); }
  ~WindowWatch() override { qApp->removeEventFilter(this); }
  // "title: what is wrong" per window, in the order they opened.
  const QStringList& faults() const { return faults_; }
  int seen() const { return count_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow() || w == main_ || seen_.contains(w)) return false;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop) return false;
    seen_.insert(w);
    ++count_;
    connect(w, &QObject::destroyed, this, [this, w] { seen_.remove(w); });
    // Looked at after every handler of the show (the placement among them).
    QTimer::singleShot(0, w, [this, p = QPointer<QWidget>(w)] {
      if (p) look(p);
    });
    return false;
  }

 private:
  void look(QWidget* w) {
    const QString title = w->windowTitle().trimmed();
    const QString name = (title.isEmpty() ? QStringLiteral("(%1)").arg(QString::fromLatin1(w->metaObject()->className()))
                                          : title);
    if (title.isEmpty())
      faults_ << name + QStringLiteral(": no title");
    else if (title == QStringLiteral("Form1"))
      faults_ << name + QStringLiteral(": titled Form1, not by its form");
    if (QMenuBar* bar = main_ ? main_->menuBar() : nullptr; bar && bar->isVisible()) {
      const QRect menu(bar->mapToGlobal(QPoint(0, 0)), bar->size());
      if (w->frameGeometry().intersects(menu))
        faults_ << name + QStringLiteral(": opens over the main window's menu bar (%1,%2 %3x%4)")
                              .arg(w->frameGeometry().x())
                              .arg(w->frameGeometry().y())
                              .arg(w->frameGeometry().width())
                              .arg(w->frameGeometry().height());
    }
  }

  QMainWindow* main_;
  QSet<QWidget*> seen_;
  QStringList faults_;
  int count_ = 0;
};

// The program as the menu tests run it: a plant's folders with every family
// registered, the start-up run without its start windows (the menu's tools
// keep it), the main window up, and the conversion's end of the program
// turned off so that the run goes on. `finish()` shuts it down.
struct MenuPlant {
  MenuPlant() {
    app::registerFamilies(*plant.rt);
    shell::StartupHooks hooks;
    hooks.showStartWindows = false;
    start = std::make_unique<shell::Startup>(*plant.rt, &main, hooks);
    start->run();
    main.show();
    oldQuit = shell::setQuitHandler([] {});
  }
  ~MenuPlant() { finish(); }
  void finish() {
    if (!start) return;
    start->shutdown();
    start.reset();
    shell::setQuitHandler(std::move(oldQuit));
  }

  shell::testing::Plant plant;
  QMainWindow main;
  std::unique_ptr<shell::Startup> start;
  shell::QuitHandler oldQuit;
};

// A sweep's answers: every message noted in `seen` and answered at once, the
// error box with Yes (the run goes on), any other with its default.
inline std::function<ui::Answer(const ui::Message&)> notingAnswers(QList<ui::Message>& seen) {
  return [&seen](const ui::Message& m) {
    seen << m;
    return m.title == QStringLiteral("에러 발생") ? ui::Answer::Yes : m.defaultAnswer;
  };
}

// The menu's items named as a sweep reports them ("path > item"); with
// KVQC_SWEEP_ONLY=<part of that name> only those, while a fault is looked into
// (several parts between '|': the items with any of them).
inline QList<std::pair<QString, QAction*>> sweptItems(QMenuBar* bar) {
  QList<std::pair<QString, QAction*>> out;
  const QStringList only = qEnvironmentVariable("KVQC_SWEEP_ONLY").split(u'|', Qt::SkipEmptyParts);
  for (const auto& [path, entry] : menuItems(bar)) {
    const QString where = path + QStringLiteral(" > ") + entry->text();
    if (qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY") &&
        std::none_of(only.begin(), only.end(), [&where](const QString& part) { return where.contains(part); }))
      continue;
    out.push_back({where, entry});
  }
  return out;
}

// A window closed as its user closes it: a dialog cancelled.
inline void closeWindow(QWidget* w) {
  if (auto* d = qobject_cast<QDialog*>(w))
    d->reject();
  else
    w->close();
}

// The windows a modeless screen left open, closed and deleted.
inline void closeLeftWindows(QMainWindow* main) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == main || !w->isVisible()) continue;
    QPointer<QWidget> p(w);
    w->close();
    if (p && !p->testAttribute(Qt::WA_DeleteOnClose)) p->deleteLater();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Triggers a menu entry and sweeps each window it brings up that `worth`
// picks: modal ones while they are up (then closed, as the user would close
// them), and those left open beside the main window. A dialog that comes up
// during a sweep is closed unswept; with `closingSwept` also one that closing
// a window brings up. Every window but the main one is closed afterwards.
// `leaveNested`, while it says so, leaves a dialog that comes up during a
// sweep to the sweep. Returns the number of windows swept.
inline int sweepEntry(QAction* entry, QMainWindow* main, const std::function<bool(QWidget*)>& worth,
                      const std::function<void(QWidget*)>& sweep, bool closingSwept = false,
                      const std::function<bool()>& leaveNested = {}) {
  int screens = 0;
  QSet<QWidget*> swept;
  QPointer<QWidget> sweeping;
  auto close = closeWindow;
  auto sweepOne = [&](QWidget* w) {
    swept.insert(w);
    sweeping = w;
    sweep(w);
    sweeping = nullptr;
    ++screens;
  };
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QPointer<QWidget> w = QApplication::activeModalWidget();
    if (!w || sweeping) return;
    if (!swept.contains(w) && worth(w)) {
      sweepOne(w);
      if (!w || !w->isVisible()) return;
    }
    if (closingSwept) sweeping = w;
    close(w);
    if (closingSwept) sweeping = nullptr;
  });
  // A timer does not fire inside its own handler, so this is a second one.
  QTimer nested;
  nested.setInterval(20);
  QObject::connect(&nested, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (sweeping && w && w != sweeping && !(leaveNested && leaveNested())) close(w);
  });
  nested.start();
  timer.start();
  entry->trigger();
  timer.stop();
  QList<QPointer<QWidget>> open;
  for (QWidget* w : QApplication::topLevelWidgets()) open << w;
  for (const QPointer<QWidget>& w : open)
    if (w && w != main && w->isVisible() && !swept.contains(w) && worth(w)) sweepOne(w);
  nested.stop();
  closeLeftWindows(main);
  return screens;
}

}  // namespace app::testing
