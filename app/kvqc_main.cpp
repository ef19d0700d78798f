/*
 * Runs one of three modes chosen from the command line: installing an update, a print without a
 * window, or the windowed program. The mode and the display are settled before the application
 * object exists, because Qt picks its platform plugin while that object is built. The print and
 * windowed modes share the setup of font, translations and runtime, and part only once the
 * families are registered.
 */
#include <QFont>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/families.h"
#include "platform/ui/messages.h"
#include "shell/application.h"
#include "shell/errors.h"
#include "shell/headless.h"
#include "shell/mainwindow.h"
#include "shell/runtime.h"
#include "shell/startup.h"
#include "shell/update.h"

int main(int argc, char** argv) {
  // The updater's helper mode: no window, no display needed.
  if (argc > 1 && std::strcmp(argv[1], "--install-update") == 0) {
    QCoreApplication helper(argc, argv);
    // Drops the program name and the flag: "kvqc --install-update a b" leaves a and b.
    QStringList args = helper.arguments().mid(2);
    return shell::installUpdate(args, QDir::currentPath());
  }
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  QString argError;
  const std::optional<shell::PrintRequest> print = shell::parsePrintArgs(args, &argError);
  if (!argError.isEmpty()) return shell::refusePrintArgs(argError);
  // A variable set to an empty value still counts; a platform the user has set is therefore kept
  // on a print run.
  const bool haveDisplay = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  if (print && !haveDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");  // the print run needs no window
  if (print) shell::quietQtNotes();
  if (!print && !haveDisplay) {
    std::fprintf(stderr, "%s",
                 qPrintable(QStringLiteral("kvqc: 화면이 없습니다. 데스크톱에서 시작하거나 가상 화면에서 시작하십시오:\n"
                                           "  xvfb-run -a scripts/start\n")));
    return 2;
  }
  shell::Application app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("kvqc"));
  QCoreApplication::setApplicationName(QStringLiteral("kvqc"));
  QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10));
  shell::installKorean();
  ui::setDefaultTitle(shell::mainCaption());
  shell::tellDamagedNumbers();

  // Locals are destroyed in reverse order, so the runtime outlives the window and goes before the
  // application.
  shell::Runtime rt(std::make_unique<shell::Installation>());
  shell::setRuntime(&rt);
  app::registerFamilies(rt);
  if (print) return shell::runHeadlessPrint(rt, *print);

  shell::MainWindow w;
  w.show();
  shell::Startup start(rt, &w);
  start.run();
  const int rc = app.exec();
  // Runs after the event loop ends, while the window and the runtime still exist.
  start.shutdown();
  return rc;
}
