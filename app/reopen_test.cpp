// Every entry of the main menu chosen twice in a row on a fresh data folder,
// and every two entries whose screens hold one of the workstation's work
// tables exclusively chosen one after the other: the second opening finds the
// table the first one held and opens it again without an error box.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <map>
#include <set>

#include "app/families.h"
#include "app/test_menu.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

const QString kErrorBox = QStringLiteral("에러 발생");

class ReopenSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    app::registerFamilies(*plant.rt);
    shell::StartupHooks hooks;
    hooks.showStartWindows = false;
    start = std::make_unique<shell::Startup>(*plant.rt, &main, hooks);
    start->run();
    main.show();
    // The conversion ends the program when it has run; here the run goes on.
    oldQuit = shell::setQuitHandler([] {});
    items = app::testing::menuItems(main.menuBar());
  }
  void TearDown() override {
    start->shutdown();
    shell::setQuitHandler(std::move(oldQuit));
  }

  QString name(int i) const { return items[i].first + QStringLiteral(" > ") + items[i].second->text(); }

  // The work tables the session holds exclusively under the workstation
  // folder, as the screen of entry `i` has them open.
  void look(int i) {
    const QString ws = QDir::cleanPath(QFileInfo(plant.ws()).absoluteFilePath()) + u'/';
    xb::Session& s = plant.rt->session();
    for (int n : s.usedAreas()) {
      const xb::WorkArea* a = s.area(n);
      const QString file = QDir::cleanPath(QFileInfo(a->store().name()).absoluteFilePath());
      if (a->store().exclusive() && file.startsWith(ws, Qt::CaseInsensitive)) held[i].insert(file.toLower());
    }
  }

  // Chooses entry `i` as the user would and closes what it opened; the
  // error boxes it raised, each with `when`.
  void choose(int i, const QString& when) {
    QList<ui::Message> errors;
    {
      ui::ScriptedAnswers answers([&errors](const ui::Message& m) {
        if (m.title != kErrorBox) return m.defaultAnswer;
        errors << m;
        return ui::Answer::Yes;  // goes on, as the user would to keep the program
      });
      app::testing::ModalCloser closer([this, i](QWidget*) { look(i); });
      items[i].second->trigger();
      look(i);
    }
    app::testing::closeLeftWindows(&main);
    for (const ui::Message& m : errors) ADD_FAILURE() << (when + QStringLiteral(": ") + m.text).toStdString();
  }

  shell::testing::Plant plant;
  QMainWindow main;
  std::unique_ptr<shell::Startup> start;  // the menu's tools keep it
  shell::QuitHandler oldQuit;
  QList<std::pair<QString, QAction*>> items;
  std::map<int, std::set<QString>> held;
};

TEST_F(ReopenSweep, EveryEntryTwiceInARowAndEveryTwoSharingAWorkTable) {
  ASSERT_GT(items.size(), 50);
  for (int i = 0; i < items.size(); ++i) {
    choose(i, name(i) + QStringLiteral(" (first)"));
    choose(i, name(i) + QStringLiteral(" (again)"));
  }
  int pairs = 0;
  for (const auto& [a, tablesA] : held) {
    for (const auto& [b, tablesB] : held) {
      if (a == b) continue;
      bool shared = false;
      for (const QString& t : tablesA) shared |= tablesB.count(t) != 0;
      if (!shared) continue;
      ++pairs;
      choose(a, name(a) + QStringLiteral(" (before ") + name(b) + u')');
      choose(b, name(b) + QStringLiteral(" (after ") + name(a) + u')');
    }
  }
  // The grading screens share their curve tables at least.
  EXPECT_GE(pairs, 2);
}

}  // namespace
