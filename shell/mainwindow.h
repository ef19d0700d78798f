#pragma once
#include <QMainWindow>

namespace shell {

// The program's one main window; the menu and start-up fill it.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

inline constexpr int kMainWidth = 1150;
inline constexpr int kMainHeight = 850;
QString mainCaption();

}  // namespace shell
