#include "shell/placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "platform/ui/messages.h"
#include "shell/formhost.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;

// The main window as the menu leaves it: a menu bar over its area.
struct Main {
  QMainWindow w;
  Main() {
    w.menuBar()->addMenu(QStringLiteral("골재시험"));
    w.setGeometry(100, 100, 1150, 850);
    w.show();
    QApplication::processEvents();
    shell::keepMenuFree(&w);
  }
  ~Main() { shell::keepMenuFree(nullptr); }
  QRect menu() const { return {w.menuBar()->mapToGlobal(QPoint(0, 0)), w.menuBar()->size()}; }
};

// Wherever a screen would open, it leaves the menu bar free: one over the
// menu goes down below it, its left edge kept; one elsewhere stays; one that
// opens maximised fills the area under the menu.
TEST(Placement, NoWindowOpensOverTheMainWindowsMenuBar) {
  Main m;
  const QRect area = shell::areaBelowMenu(&m.w);
  EXPECT_EQ(area.top(), m.menu().bottom() + 1);
  EXPECT_EQ(area.left(), m.w.geometry().left());
  EXPECT_EQ(area.bottom(), m.w.geometry().bottom());
  struct Case {
    const char* what;
    QRect at;  // the window's own rectangle, inside its frame
    bool maximised, moves;
  };
  const Case cases[] = {
      {"at the screen's top", {10, 0, 600, 400}, false, true},
      {"over the menu's right end", {700, 105, 300, 200}, false, true},
      {"below the menu", {300, 400, 300, 200}, false, false},
      {"beside the main window", {1400, 100, 300, 200}, false, false},
      {"maximised", {0, 0, 600, 400}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool modal : {false, true}) {
      std::unique_ptr<QWidget> w;
      if (modal)
        w = std::make_unique<QDialog>(&m.w);
      else
        w = std::make_unique<QWidget>(&m.w, Qt::Window);
      w->setGeometry(c.at);
      if (c.maximised)
        w->showMaximized();
      else
        w->show();
      QApplication::processEvents();
      EXPECT_FALSE(w->frameGeometry().intersects(m.menu()));
      if (c.maximised) {
        EXPECT_FALSE(w->isMaximized());
        EXPECT_EQ(w->frameGeometry(), area);
      } else if (c.moves) {
        EXPECT_EQ(w->frameGeometry().top(), m.menu().bottom() + 1);
        EXPECT_EQ(w->geometry().left(), c.at.left());
        EXPECT_EQ(w->size(), c.at.size());
      } else {
        EXPECT_EQ(w->geometry(), c.at);
      }
    }
  }
}

// A place a screen gives counts from the main window's area below its menu.
TEST(Placement, AScreensOwnPlaceCountsFromTheAreaBelowTheMenu) {
  Main m;
  QDialog d(&m.w);
  shell::placeInMainArea(&d, {40, 40});
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.frameGeometry().topLeft(), shell::areaBelowMenu(&m.w).topLeft() + QPoint(40, 40));
  // Without a main window the place is the screen's.
  shell::keepMenuFree(nullptr);
  QDialog e;
  shell::placeInMainArea(&e, {40, 40});
  EXPECT_EQ(e.pos(), QPoint(40, 40));
}

// Where a message shown on screen stands, with no window active (as on a
// display without a window manager) when it comes.
QRect messageShown(const QString& text) {
  QApplication::setActiveWindow(nullptr);
  QRect at;
  QTimer::singleShot(0, [&at] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      at = box->frameGeometry();
      box->done(QMessageBox::Ok);
    }
  });
  ui::message(text, QStringLiteral("Server Connect Error"), ui::Icon::Stop);
  return at;
}

QPoint centredOver(const QRect& box, const QWidget& over) {
  QRect r(QPoint(0, 0), box.size());
  r.moveCenter(over.frameGeometry().center());
  const QRect room = over.screen()->availableGeometry();
  r.moveRight(std::min(r.right(), room.right()));
  r.moveBottom(std::min(r.bottom(), room.bottom()));
  r.moveLeft(std::max(r.left(), room.left()));
  r.moveTop(std::max(r.top(), room.top()));
  return r.topLeft();
}

// A message no window is in front of - the start's connection box, a routine
// of the menu - stands over the main window, not at the screen's centre; one
// that comes as a form closes (hidden already) stands over the form's place.
TEST(Placement, AMessageWithNoWindowInFrontStandsOverTheMainWindowOrTheClosingForm) {
  Plant p;
  Main m;
  m.w.setGeometry(10, 40, 360, 260);
  QApplication::processEvents();
  QRect at = messageShown(QStringLiteral("출하 서버에 연결할 수 없습니다."));
  ASSERT_TRUE(at.isValid());
  EXPECT_LE((at.topLeft() - centredOver(at, m.w)).manhattanLength(), 3) << at.x() << "," << at.y();

  QDialog form(&m.w);
  form.setGeometry(420, 300, 340, 260);
  form.show();
  QApplication::processEvents();
  shell::setOpenForm(p.g, &form);
  form.hide();  // closing
  at = messageShown(QStringLiteral("저장하지 못했습니다."));
  ASSERT_TRUE(at.isValid());
  EXPECT_LE((at.topLeft() - centredOver(at, form)).manhattanLength(), 3) << at.x() << "," << at.y();
  // A dialog of the closing form, too.
  QDialog asked(&form);
  asked.resize(200, 100);
  QTimer::singleShot(0, &asked, [&] {
    at = asked.frameGeometry();
    asked.reject();
  });
  QApplication::setActiveWindow(nullptr);
  asked.exec();
  EXPECT_LE((at.topLeft() - centredOver(at, form)).manhattanLength(), 3) << at.x() << "," << at.y();
  shell::setOpenForm(p.g, nullptr);
}

}  // namespace
