#pragma once
// A window whose content needs more than the screen's 1065 x 800: the
// content scrolls inside the window instead of pushing it past the screen.
#include <QWidget>

namespace frame {

// The page the window's content is laid on, inside a scroll area that fills
// the window.
QWidget* scrolledPage(QWidget* window);

}  // namespace frame
