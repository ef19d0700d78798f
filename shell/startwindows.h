#pragma once
// The two start pictures and the errorchk utility window.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplashScreen>

namespace shell {

class Installation;

// `splash`: the maker's splash over the main window.
class SplashWindow : public QSplashScreen {
  Q_OBJECT
 public:
  explicit SplashWindow(const Installation& inst);
  QString lines() const { return lines_; }

 private:
  QString lines_;
};
using splash = SplashWindow;

// `log`: a centred picture without title bar, open until 종료 closes it (a
// click or a key does so too).
class StartPicture : public QWidget {
  Q_OBJECT
 public:
  StartPicture();
  void 종료() { close(); }

 protected:
  void mousePressEvent(QMouseEvent*) override { 종료(); }
  void keyPressEvent(QKeyEvent*) override { 종료(); }
};

// `errorchk`: "Form1" with an empty list and the button "Command1", which
// closes the window and ends the event loop.
class ErrorCheckWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ErrorCheckWindow(QWidget* parent = nullptr);
  QListWidget* list;
  QPushButton* command1;
};
using errorchk = ErrorCheckWindow;

}  // namespace shell
