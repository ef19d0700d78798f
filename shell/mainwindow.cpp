#include "shell/mainwindow.h"

#include <QApplication>
#include <QMenuBar>

namespace shell {

QString mainCaption() { return QStringLiteral("레미콘 품질관리 시스템(Marnock)"); }

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(mainCaption());
  resize(kMainWidth, kMainHeight);
  QMenu* file = menuBar()->addMenu(QStringLiteral("파일"));
  file->addAction(QStringLiteral("종료"), qApp, &QApplication::quit);
}

}  // namespace shell
