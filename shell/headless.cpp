#include "shell/headless.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "platform/ui/messages.h"
#include "shell/errors.h"
#include "shell/formhost.h"
#include "shell/printdialog.h"
#include "shell/runtime.h"
#include "shell/startup.h"
#include "shell/tool.h"

namespace shell {

std::optional<PrintRequest> parsePrintArgs(const QStringList& args, QString* error) {
  const int at = int(args.indexOf(QStringLiteral("--print")));
  if (at < 0) return std::nullopt;
  PrintRequest r;
  if (at + 3 >= args.size()) {
    if (error) *error = QStringLiteral("usage: kvqc --print FORM FROM TO --pdf FILE [--data DIR]");
    return PrintRequest{};
  }
  r.form = args[at + 1].toUpper();
  r.from = args[at + 2];
  r.to = args[at + 3];
  const int pdf = int(args.indexOf(QStringLiteral("--pdf")));
  if (pdf >= 0 && pdf + 1 < args.size()) r.pdf = args[pdf + 1];
  const int data = int(args.indexOf(QStringLiteral("--data")));
  if (data >= 0 && data + 1 < args.size()) r.dataFolder = args[data + 1];
  if (r.pdf.isEmpty() && error) *error = QStringLiteral("--print needs --pdf FILE");
  return r;
}

namespace {

// A failed run that has told nothing says at least what it did not do.
int failed(bool told, const PrintRequest& req) {
  if (!told)
    std::fprintf(stderr, "kvqc: %s: nothing printed from %s to %s: no document of that range could be printed\n",
                 qPrintable(req.form), qPrintable(req.from), qPrintable(req.to));
  return 1;
}

}  // namespace

int runHeadlessPrint(Runtime& rt, const PrintRequest& req) {
  bool told = false;
  // Every box is written out and answered with its default.
  ui::Handler old = ui::setHandler([&told](const ui::Message& m) {
    told = true;
    std::fprintf(stderr, "kvqc: %s%s%s\n", qPrintable(m.title), m.title.isEmpty() ? "" : ": ",
                 qPrintable(QString(m.text).replace('\r', ' ')));
    return m.defaultAnswer;
  });
  struct Restore {
    ui::Handler h;
    ~Restore() { ui::setHandler(std::move(h)); }
  } restore{std::move(old)};
  // No in the error box ends the run with a failure instead of the process.
  QuitHandler oldQuit = setQuitHandler([] {});
  struct RestoreQuit {
    QuitHandler h;
    ~RestoreQuit() { setQuitHandler(std::move(h)); }
  } restoreQuit{std::move(oldQuit)};

  // The exit code says whether this run wrote the file: one left by an earlier
  // run must not pass for it.
  if (QFileInfo::exists(req.pdf) && !QFile::remove(req.pdf)) {
    std::fprintf(stderr, "kvqc: cannot replace %s\n", qPrintable(req.pdf));
    return 1;
  }
  if (!req.dataFolder.isEmpty()) rt.installation().overrideShareFolder(req.dataFolder);
  StartupHooks hooks;
  hooks.showStartWindows = false;
  Startup start(rt, nullptr, hooks);
  try {
    start.run();
    const ScreenEntry* screen = findScreen(req.form);
    if (screen && screen->print) {
      const bool printed = screen->print(req.from, req.to, req.pdf);
      start.shutdown();
      return printed && QFileInfo::exists(req.pdf) ? 0 : failed(told, req);
    }
    const auto noForm = [&] {
      std::fprintf(stderr, "kvqc: no form named %s can print\n", qPrintable(req.form));
      start.shutdown();
      return 2;
    };
    // A screen without a menu item of its own is made only over its host
    // form: it has nothing to print alone.
    if (!screen || !screen->create || !screen->open) return noForm();
    std::unique_ptr<QDialog> form(screen->create(nullptr));
    if (!form) {
      // The form did not open (its error box is written above): nothing to print.
      start.shutdown();
      return failed(told, req);
    }
    QString from = req.from, to = req.to;
    if (FormHost* host = formHost(form.get())) host->takePrintRange(from, to);
    PrintDialog d(rt);
    d.setPdfTarget(req.pdf);
    d.몇번부터->setCurrentText(from);
    d.몇번까지->setCurrentText(to);
    d.Command6->click();
    form.reset();
  } catch (const QuitRequested&) {
    start.shutdown();
    return failed(told, req);
  } catch (...) {
    // A form that cannot open or print ends the run with a failure, not an abort.
    err_chk(describe(std::current_exception(), QStringLiteral("kvqc --print"), req.form, 0));
    start.shutdown();
    return failed(told, req);
  }
  start.shutdown();
  return QFileInfo::exists(req.pdf) ? 0 : failed(told, req);
}

}  // namespace shell
