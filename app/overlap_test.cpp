// Every screen of the main menu, and the windows it opens on the way, read as
// a drawn form: no control lies over another (a caption over a box takes the
// box's clicks) and none is cut by the edge of its window or of its panel.
// The run's offscreen screen is 1920 x 1080 (app/CMakeLists.txt), so no window
// is shrunk to fit.
#include <gtest/gtest.h>

#include <iostream>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include "app/families.h"
#include "app/test_menu.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

// What a user reads or presses. A panel that only holds controls is none.
bool isControl(const QWidget* w) {
  if (qobject_cast<const QScrollArea*>(w)) return true;  // its content is read apart
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
      qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
      qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabBar*>(w))
    return true;
  // Drawn charts: their scale captions are their own.
  if (w->inherits("frame::panels::GradingChartBox") || w->inherits("aggregate::GradingCurve")) return true;
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    // An output box is framed and may be empty; a caption counts when it says something.
    return l->frameShape() != QFrame::NoFrame || !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
  }
  return false;
}

struct Placed {
  const QWidget* w;
  QRect r;  // in the coordinates of its ground (window or scrolled content)
};

// An empty framed caption drawn around other controls is a table's cell, a panel.
bool isCellAround(const Placed& cell, const Placed& inner) {
  auto* l = qobject_cast<const QLabel*>(cell.w);
  return l && l->text().trimmed().isEmpty() && l->pixmap().isNull() && cell.r.contains(inner.r);
}

QString describe(const QWidget* w, const QRect& g) {
  QString s = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) s += QStringLiteral(" ") + w->objectName();
  QString text;
  if (auto* l = qobject_cast<const QLabel*>(w))
    text = l->text();
  else if (auto* b = qobject_cast<const QAbstractButton*>(w))
    text = b->text();
  text = text.simplified();
  if (!text.isEmpty()) s += QStringLiteral(" \"") + text.left(24) + QStringLiteral("\"");
  s += QStringLiteral(" [%1,%2 %3x%4]").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
  return s;
}

// The controls of one ground, and the problems of lying outside it.
class Reader {
 public:
  explicit Reader(QWidget* window) : window_(window) {}

  QStringList problems() {
    // A window that cannot shrink to the screen size of the forms is cut on
    // a smaller display.
    const QSize least = window_->minimumSizeHint().expandedTo(window_->minimumSize());
    if (least.width() > 1065 || least.height() > 800)
      problems_ << QStringLiteral("cannot shrink to 1065 x 800: needs %1 x %2").arg(least.width()).arg(least.height());
    read(window_);
    return problems_;
  }

 private:
  void read(QWidget* ground) {
    QList<Placed> placed;
    collect(ground, ground, placed);
    for (qsizetype i = 0; i < placed.size(); ++i)
      for (qsizetype j = i + 1; j < placed.size(); ++j)
        if (placed[i].r.intersects(placed[j].r) && !isCellAround(placed[i], placed[j]) &&
            !isCellAround(placed[j], placed[i]))
          problems_ << QStringLiteral("overlap: %1  <>  %2")
                           .arg(describe(placed[i].w, placed[i].r), describe(placed[j].w, placed[j].r));
  }

  void collect(QWidget* ground, QWidget* parent, QList<Placed>& placed) {
    for (QObject* o : parent->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow() || !w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
      if (!isControl(w)) {
        collect(ground, w, placed);
        continue;
      }
      const QRect at(w->mapTo(ground, QPoint(0, 0)), w->size());
      placed.push_back({w, at});
      // Cut by the window's edge or by a panel it lies in.
      for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
        const QRect in(w->mapTo(up, QPoint(0, 0)), w->size());
        if (!up->rect().contains(in)) {
          problems_ << QStringLiteral("clipped: %1 by %2")
                           .arg(describe(w, at), up == window_ ? QStringLiteral("the window")
                                                               : describe(up, QRect(up->mapTo(ground, QPoint(0, 0)), up->size())));
          break;
        }
        if (up == ground) break;
      }
      if (auto* scroll = qobject_cast<QScrollArea*>(w); scroll && scroll->widget()) read(scroll->widget());
    }
  }

  QWidget* window_;
  QStringList problems_;
};

// Qt's own dialogs, popups and the message boxes are laid out by Qt.
bool isOwnWindow(QWidget* w) {
  if (!w->isWindow() || !w->isVisible()) return false;
  if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) return false;
  if (qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w)) return false;
  const QString cls = QString::fromLatin1(w->metaObject()->className());
  return !cls.startsWith(QLatin1String("QPrint")) && !cls.startsWith(QLatin1String("QPageSetup")) &&
         cls != QLatin1String("QProgressDialog") && cls != QLatin1String("QInputDialog");
}

// Reads every window of ours that is up and not read yet, then closes the
// modal one, again and again, so that a screen run with exec() returns.
class Inspector {
 public:
  Inspector(QMainWindow* main, QStringList& report) : main_(main), report_(report) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(true); });
    timer_.start();
  }

  // Reads what is up; then the modal window on top is probed (once, a form
  // only) and closed.
  void tick(bool probing) {
    readWindows();
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (probing && !probed_.contains(w) && w->inherits("frame::BaseForm")) {
      probed_.insert(w);
      probe(w);
    }
    if (QApplication::activeModalWidget() != w) return;
    if (auto* d = qobject_cast<QDialog*>(w))
      d->reject();
    else
      w->close();
  }

  // The windows a form opens from its button bar: the print, approval and
  // delete dialogs and the chart workbench. A timer does not fire again while
  // its own slot runs, so a second one reads and closes them in their loops.
  void probe(QWidget* w) {
    QTimer nested;
    nested.setInterval(20);
    QObject::connect(&nested, &QTimer::timeout, [this] { tick(false); });
    nested.start();
    for (const char* name : {"인쇄", "결제", "정리", "Command17"}) {
      auto* b = w->findChild<QPushButton*>(QString::fromUtf8(name));
      if (b && b->isVisible() && b->isEnabled()) b->click();
    }
    readWindows();  // a modeless one (the workbench) goes with the form
  }

  void readWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w == main_ || !isOwnWindow(w) || seen_.contains(w)) continue;
      seen_.insert(w);
      const QString title = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
      const QStringList p = Reader(w).problems();
      // KVQC_OVERLAP_SEEN=1 lists every window read, with its size.
      if (qEnvironmentVariableIsSet("KVQC_OVERLAP_SEEN"))
        std::cout << "  seen [" << title.toStdString() << "] " << w->width() << 'x' << w->height() << std::endl;
      for (const QString& line : p) report_ << QStringLiteral("  [%1] %2").arg(title, line);
      // KVQC_OVERLAP_SHOTS=folder keeps a picture of every window read.
      if (const QString shots = qEnvironmentVariable("KVQC_OVERLAP_SHOTS"); !shots.isEmpty())
        w->grab().save(QStringLiteral("%1/%2 %3.png").arg(shots).arg(++shot_, 3, 10, QLatin1Char('0')).arg(title.left(20).replace(QLatin1Char('/'), QLatin1Char('_'))));
    }
  }

 private:
  QMainWindow* main_;
  QStringList& report_;
  QSet<QWidget*> seen_, probed_;
  int shot_ = 0;
  QTimer timer_;
};

using app::testing::closeLeftWindows;

TEST(EveryScreen, HasNoControlOverAnotherAndNoneCut) {
  const QSize screen = QGuiApplication::primaryScreen()->availableSize();
  ASSERT_GE(screen.width(), 1920) << "run with QT_QPA_PLATFORM=offscreen:configfile=app/offscreen_1920x1080.json";
  ASSERT_GE(screen.height(), 1080);

  app::testing::MenuPlant program;
  QMainWindow& main = program.main;

  int screens = 0, bad = 0, pairs = 0;
  for (const auto& [path, entry] : app::testing::menuItems(main.menuBar())) {
    ui::ScriptedAnswers answers([](const ui::Message& m) { return m.defaultAnswer; });
    QStringList report;
    {
      Inspector inspector(&main, report);
      entry->trigger();
      inspector.readWindows();  // a modeless screen is still up
    }
    closeLeftWindows(&main);
    ++screens;
    if (qEnvironmentVariableIsSet("KVQC_OVERLAP_SEEN"))
      std::cout << "entry " << (path + QStringLiteral(" > ") + entry->text()).toStdString() << std::endl;
    if (report.isEmpty()) continue;
    ++bad;
    pairs += report.size();
    ADD_FAILURE() << (path + QStringLiteral(" > ") + entry->text()).toStdString() << " (" << report.size()
                  << ")\n"
                  << report.join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_GT(screens, 50);
  if (bad) std::cout << bad << " screens, " << pairs << " problems\n";
  program.finish();
}

}  // namespace
