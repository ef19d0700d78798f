#include <QFont>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/families.h"
#include "shell/application.h"
#include "shell/headless.h"
#include "shell/mainwindow.h"
#include "shell/runtime.h"
#include "shell/startup.h"
#include "shell/update.h"

int main(int argc, char** argv) {
  // The updater's helper mode: no window, no display needed.
  if (argc > 1 && std::strcmp(argv[1], "--install-update") == 0) {
    QCoreApplication helper(argc, argv);
    QStringList args = helper.arguments().mid(2);
    return shell::installUpdate(args, QDir::currentPath());
  }
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  QString argError;
  const std::optional<shell::PrintRequest> print = shell::parsePrintArgs(args, &argError);
  if (!argError.isEmpty()) {
    std::fprintf(stderr, "kvqc: %s\n", qPrintable(argError));
    return 2;
  }
  const bool haveDisplay = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  if (print && !haveDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");  // the print run needs no window
  if (!print && !haveDisplay) {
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
  app::registerFamilies(rt);
  if (print) return shell::runHeadlessPrint(rt, *print);

  shell::MainWindow w;
  w.show();
  shell::Startup start(rt, &w);
  start.run();
  const int rc = app.exec();
  start.shutdown();
  return rc;
}
