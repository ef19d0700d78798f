#include "shell/tool.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <memory>

#include "shell/errors.h"
#include "shell/placement.h"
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

QString menuFamily(const QString& family) { return family.section(QLatin1Char('/'), 0, 0); }

QStringList menuFamilies() {
  return {QStringLiteral("골재시험"), QStringLiteral("시멘트·혼화제·물"), QStringLiteral("콘크리트시험"),
          QStringLiteral("제품검사"),         QStringLiteral("관리도"),           QStringLiteral("배합설계"), QStringLiteral("생산관리"),         QStringLiteral("전화번호부"),
          QStringLiteral("도구")};
}

void registerScreen(ScreenEntry e) {
  // A program started again in the same process (the menu tests) registers
  // its screens over its own runtime: the later registration takes the place.
  for (auto& x : entries())
    if (x.name.compare(e.name, Qt::CaseInsensitive) == 0) {
      x = std::move(e);
      return;
    }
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
  // Every screen the menu opens leaves the menu in reach.
  keepMenuFree(main);
  // A family the list does not name yet still gets its menu, after the others:
  // no registered screen is left out of the menu.
  QStringList families = menuFamilies();
  for (const auto& e : entries())
    if (!families.contains(menuFamily(e.family))) families.insert(families.size() - 1, menuFamily(e.family));
  for (const QString& family : families) {
    QMenu* menu = nullptr;
    // The family's own items first, then its sections as submenus.
    QHash<QString, QMenu*> submenus;
    for (int pass = 0; pass < 2; ++pass)
      for (const auto& e : entries()) {
        // A print-only entry (a report of another screen) has no menu item.
        if (menuFamily(e.family) != family || !e.open) continue;
        const QString section = e.family.section(QLatin1Char('/'), 1);
        if (section.isEmpty() != (pass == 0)) continue;
        if (!menu) menu = bar->addMenu(family);
        QMenu* into = menu;
        if (!section.isEmpty()) {
          QMenu*& sub = submenus[section];
          if (!sub) {
            if (submenus.size() == 1 && !menu->isEmpty()) menu->addSeparator();
            sub = menu->addMenu(section);
          }
          into = sub;
        }
        auto open = e.open;
        const QString name = e.name;
        into->addAction(e.caption, main, [open, main, name] {
              // A failure a screen did not catch goes to the error box: it must
              // not leave the event loop and end the program with the user's work.
              try {
                open(main);
              } catch (const QuitRequested&) {
              } catch (...) {
                err_chk(describe(std::current_exception(), QStringLiteral("tool"), name, 0));
              }
            })->setData(name);
      }
  }
  bar->addAction(QStringLiteral("종료"), qApp, [] { QCoreApplication::exit(0); });
}

}  // namespace shell
