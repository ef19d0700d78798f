#pragma once
// Where the windows beside the main window open. The screens stand in the main
// window's area below its menu bar: a place a screen gives counts from that
// area's top left, and no window opens over the menu, which stays in reach
// while any screen is up.
#include <QPoint>
#include <QRect>

class QMainWindow;
class QWidget;

namespace shell {

// From now on every window that opens keeps the main window's menu bar free.
// The menu installs it; the window-less print has no main window and no menu.
void keepMenuFree(QMainWindow* main);

// The main window's area below its menu bar, in screen pixels; empty without one.
QRect areaBelowMenu(const QMainWindow* main);
// A window that would open over the menu bar goes down to just below it, its
// left edge kept. What it does not overlap stays where it is.
void placeBelowMenu(QWidget* window, const QMainWindow* main);
// A screen's own place `at`, counted from the top left of the main window's
// area below its menu (from the screen's top left when there is no main window).
void placeInMainArea(QWidget* window, QPoint at);

}  // namespace shell
