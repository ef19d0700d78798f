/*
 * Refuses to start without a display; otherwise builds the runtime and the main window, runs
 * start-up and stays in the event loop until the program ends.
 */
#include <QFont>
#include <cstdio>
#include <memory>

#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/runtime.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  // QT_QPA_PLATFORM counts too, since Qt's offscreen platform needs no display.
  const bool haveDisplay = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  if (!haveDisplay) {
    std::fprintf(stderr,
                 "kvqc: no display. Start it on a desktop session, or under a virtual display:\n"
                 "  xvfb-run -a scripts/start\n");
    return 2;
  }
  shell::Application app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("kvqc"));
  QCoreApplication::setApplicationName(QStringLiteral("kvqc"));
  QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10));

  shell::Runtime rt(std::make_unique<shell::Installation>());
  shell::setRuntime(&rt);
  shell::MainWindow w;
  w.show();
  shell::Startup start(rt, &w);
  start.run();
  const int rc = app.exec();
  // Runs while the window and runtime still exist; both are destroyed after it.
  start.shutdown();
  return rc;
}
