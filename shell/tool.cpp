#include "shell/tool.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <memory>

#include "shell/errors.h"
#include "shell/startwindows.h"

namespace shell {

namespace {
QList<ScreenEntry>& entries() {
  static QList<ScreenEntry> e;
  return e;
}
}  // namespace

bool runOver(const QString& name, QWidget* host) {
  const ScreenEntry* e = findScreen(name);
  if (!e || !e->create) return false;
  std::unique_ptr<QDialog> screen(e->create(host));
  if (!screen) return false;
  screen->exec();
  return true;
}

QStringList menuFamilies() {
  return {QStringLiteral("골재시험"), QStringLiteral("시멘트·혼화제·물"), QStringLiteral("콘크리트시험"),
          QStringLiteral("제품검사"),         QStringLiteral("배합설계"), QStringLiteral("생산관리"),         QStringLiteral("전화번호부"),
          QStringLiteral("도구")};
}

void registerScreen(ScreenEntry e) {
  for (const auto& x : entries())
    if (x.name.compare(e.name, Qt::CaseInsensitive) == 0) return;
  entries().push_back(std::move(e));
}

const QList<ScreenEntry>& registeredScreens() { return entries(); }

const ScreenEntry* findScreen(const QString& name) {
  for (const auto& e : entries())
    if (e.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

void registerShellScreens() {
  registerScreen({QStringLiteral("도구"), QStringLiteral("errorchk"), QStringLiteral("오류 점검 창"), [](QMainWindow* w) {
                    auto* d = new ErrorCheckWindow(w);
                    d->setAttribute(Qt::WA_DeleteOnClose);
                    d->show();
                  }});
}

void tool(QMainWindow* main) {
  QMenuBar* bar = main->menuBar();
  bar->clear();
  // A family the list does not name yet still gets its menu, after the others:
  // no registered screen is left out of the menu.
  QStringList families = menuFamilies();
  for (const auto& e : entries())
    if (!families.contains(e.family)) families.insert(families.size() - 1, e.family);
  for (const QString& family : families) {
    QMenu* menu = nullptr;
    for (const auto& e : entries()) {
      // A print-only entry (a report of another screen) has no menu item.
      if (e.family != family || !e.open) continue;
      if (!menu) menu = bar->addMenu(family);
      auto open = e.open;
      const QString name = e.name;
      menu->addAction(e.caption, main, [open, main, name] {
        // A failure a screen did not catch goes to the error box: it must not
        // leave the event loop and end the program with the user's work.
        try {
          open(main);
        } catch (const QuitRequested&) {
        } catch (...) {
          err_chk(describe(std::current_exception(), QStringLiteral("tool"), name, 0));
        }
      });
    }
  }
  bar->addAction(QStringLiteral("종료"), qApp, [] { QCoreApplication::exit(0); });
}

}  // namespace shell
