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
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/buttonbar.h"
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

}  // namespace
