/*
 * Gives the main window its caption and starting size; it adds no content.
 */
#include "shell/mainwindow.h"

namespace shell {

QString mainCaption() { return QStringLiteral("레미콘 품질관리 시스템(Marnock)"); }

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(mainCaption());
  resize(kMainWidth, kMainHeight);
}

}  // namespace shell
