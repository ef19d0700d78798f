#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "shell/mainwindow.h"
#include "shell/tool.h"

int main(int argc, char** argv) {
  const bool haveDisplay = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  if (!haveDisplay) {
    std::fprintf(stderr,
                 "kvqc: no display. Start it on a desktop session, or under a virtual display:\n"
                 "  xvfb-run -a build/shell/kvqc\n");
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10));
  shell::MainWindow w;
  shell::registerShellScreens();
  shell::tool(&w);
  w.show();
  return app.exec();
}
