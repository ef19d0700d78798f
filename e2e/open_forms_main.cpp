// The workstation's program as its user leaves it beside a window-less print:
// started on the settings of KVQC_SETTINGS, it opens each FORM named through
// its menu entry and closes it with its "종료"; the form after --keep it
// leaves open. Then it says "ready" and runs until its stdin closes.
//
// usage: kvqc_e2e_forms FORM... [--keep FORM]
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <unistd.h>

#include "app/families.h"
#include "frame/buttonbar.h"
#include "platform/ui/messages.h"
#include "shell/runtime.h"
#include "shell/startup.h"
#include "shell/tool.h"

namespace {

QWidget* shown(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
  return nullptr;
}

// Once the form shows (inside its modal run, or beside the main window),
// `then` is done with it.
void whenShown(const QString& name, std::function<void(QWidget*)> then) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, [poll, name, then] {
    if (QWidget* w = shown(name)) {
      poll->stop();
      poll->deleteLater();
      then(w);
    }
  });
  poll->start();
}

void pressClose(QWidget* form) {
  auto* bar = form->findChild<frame::ButtonBar*>();
  QPushButton* close = bar ? bar->button(QStringLiteral("종료")) : nullptr;
  if (!close) {
    std::fprintf(stderr, "%s has no 종료\n", qPrintable(form->objectName()));
    std::exit(1);
  }
  close->click();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("kvqc"));
  QCoreApplication::setApplicationName(QStringLiteral("kvqc"));
  // A box would wait for a user who is not there: it is written out and
  // answered with its default, as the user would close it.
  ui::setHandler([](const ui::Message& m) {
    std::fprintf(stderr, "box: %s: %s\n", qPrintable(m.title), qPrintable(m.text));
    return m.defaultAnswer;
  });
  shell::Runtime rt(std::make_unique<shell::Installation>());
  shell::setRuntime(&rt);
  app::registerFamilies(rt);
  QMainWindow main;
  shell::StartupHooks hooks;
  hooks.showStartWindows = false;
  shell::Startup start(rt, &main, hooks);
  start.run();

  // Runs on, its windows and tables as the user left them, until told to end.
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  input.setEnabled(false);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
    char buf[64];
    if (::read(STDIN_FILENO, buf, sizeof buf) > 0) return;
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
    app.quit();
  });
  const auto ready = [&input] {
    std::printf("ready\n");
    std::fflush(stdout);
    input.setEnabled(true);
  };

  bool keep = false;
  for (int i = 1; i < argc; ++i) {
    const QString name = QString::fromLocal8Bit(argv[i]);
    if (name == QLatin1String("--keep")) {
      keep = true;
      continue;
    }
    const shell::ScreenEntry* e = shell::findScreen(name);
    if (!e || !e->open) {
      std::fprintf(stderr, "%s has no menu entry\n", argv[i]);
      return 1;
    }
    if (keep)
      whenShown(name, [&ready](QWidget*) { ready(); });
    else
      whenShown(name, pressClose);
    // As the menu opens it: a modal form runs here until it closes.
    e->open(&main);
    if (keep) break;
    // A modeless one stands beside the main window until its "종료".
    while (shown(name)) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
  }
  if (!keep) ready();
  // A form kept open that is modal has run the program until stdin closed.
  if (!keep || shown(QString::fromLocal8Bit(argv[argc - 1]))) app.exec();
  start.shutdown();
  return 0;
}
