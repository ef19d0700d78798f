#pragma once
#include <QApplication>

namespace shell {

// Every failure that escapes a screen's handler reaches the error box; Yes
// leaves the screen running on the data it had.
class Application : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

// Korean for Qt's own windows and texts (the preview, the calendar, the
// standard buttons) and for dates, whatever the desktop's language. Call once
// the application exists, before the first window. False when Qt's Korean
// translations are not installed: the program runs on in Qt's own words.
bool installKorean();

}  // namespace shell
