// Every entry of the main menu chosen twice in a row on a fresh data folder,
// and the entries whose screens hold one of the workstation's work tables
// exclusively chosen one after the other: each opening finds the table the
// one before held (or left open) and opens it without an error box.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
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
  void SetUp() override { items = app::testing::menuItems(main.menuBar()); }
  // The conversion closes every table and ends the program: chosen last.
  bool endsTheRun(int i) const { return items[i].second->data().toString() == QLatin1String("data_con"); }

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

  app::testing::MenuPlant program;
  shell::testing::Plant& plant = program.plant;
  QMainWindow& main = program.main;
  QList<std::pair<QString, QAction*>> items;
  std::map<int, std::set<QString>> held;
};

TEST_F(ReopenSweep, EveryEntryTwiceInARowAndEveryTwoSharingAWorkTable) {
  ASSERT_GT(items.size(), 50);
  for (int i = 0; i < items.size(); ++i) {
    if (endsTheRun(i)) continue;
    choose(i, name(i) + QStringLiteral(" (first)"));
    choose(i, name(i) + QStringLiteral(" (again)"));
  }
  // The screens holding each work table, one after the other in menu order
  // and back again: every screen opens once after each of its neighbours in
  // the list had the table (all of them when two screens share it).
  std::map<QString, std::vector<int>> holders;
  for (const auto& [i, tables] : held)
    for (const QString& t : tables) holders[t].push_back(i);
  std::set<std::vector<int>> chains;
  for (const auto& [t, screens] : holders)
    if (screens.size() > 1) chains.insert(screens);
  int pairs = 0;
  for (const std::vector<int>& chain : chains) {
    std::vector<int> walk = chain;
    walk.insert(walk.end(), chain.rbegin() + 1, chain.rend());
    for (size_t k = 0; k < walk.size(); ++k) {
      const QString after = k ? name(walk[k - 1]) : QStringLiteral("the screen before");
      choose(walk[k], name(walk[k]) + QStringLiteral(" (after ") + after + u')');
    }
    pairs += int(walk.size()) - 1;
  }
  // The grading screens share their curve tables at least.
  EXPECT_GE(pairs, 2);
  int ending = 0;
  for (int i = 0; i < items.size(); ++i) {
    if (!endsTheRun(i)) continue;
    ++ending;
    choose(i, name(i) + QStringLiteral(" (first)"));
    choose(i, name(i) + QStringLiteral(" (again)"));
  }
  EXPECT_EQ(ending, 1);

  // One folder, one name: no two entries of a folder differ only in case.
  for (const QString& root : {plant.ws(), plant.data()}) {
    QStringList folders{root};
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) folders << it.next();
    for (const QString& f : folders) {
      std::map<QString, QString> seen;
      for (const QString& e : QDir(f).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        auto [at, fresh] = seen.emplace(e.toLower(), e);
        if (!fresh) ADD_FAILURE() << (f + QStringLiteral(": ") + at->second + QStringLiteral(" and ") + e).toStdString();
      }
    }
  }
}

}  // namespace
