#pragma once
// A screen that is about to tell something stands in front first, so that
// the message stands centred over it: without a window manager a window
// shown beside the main window is not made active by itself.
class QWidget;

namespace mix {

void standInFront(QWidget& screen);

}  // namespace mix
