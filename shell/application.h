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

}  // namespace shell
