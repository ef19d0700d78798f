/*
 * Brings the screen's top-level window forward and makes it the active one, unless it is hidden.
 */
#include "mix/in_front.h"

#include <QApplication>
#include <QWidget>

namespace mix {

void standInFront(QWidget& screen) {
  QWidget* w = screen.window();
  if (!w->isVisible()) return;
  w->raise();
  w->activateWindow();
  if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
}

}  // namespace mix
