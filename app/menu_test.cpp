// The main menu of the whole program: every screen that only the menu opens
// has its item, a screen that works over another one has none, and the menu
// reads as the lab staff look for things.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "app/families.h"
#include "app/test_menu.h"
#include "platform/ui/messages.h"
#include "shell/mainwindow.h"
#include "shell/startwindows.h"
#include "shell/test_plant.h"
#include "shell/tool.h"

namespace {

// A screen of the list: its name, its subsystem, and, for a screen that works
// over another one, that host (which the menu opens instead).
struct Screen {
  const char* name;
  int subsystem;
  const char* host = nullptr;
};

const Screen kScreens[] = {
    {"newgr25", 4}, {"newgr5", 4}, {"grade25", 4}, {"grade5", 4},
    {"mdesign", 5}, {"conmix", 5}, {"idong", 5}, {"b_sakje", 5}, {"b_read", 5}, {"mda1", 5},
    {"strep", 6}, {"strep2", 6}, {"kangdo", 6}, {"cpkt", 6}, {"gcre", 6}, {"gcre2", 6}, {"공시체1", 6},
    {"air", 7}, {"bltest", 7}, {"conjil", 7}, {"wash", 7},
    {"pyo", 8}, {"pyochk", 8}, {"pyo1", 8},
    {"hjbhap", 9}, {"nhjbhap", 9}, {"chogi", 9},
    {"dong", 10}, {"wcon", 10},
    {"cunit", 11}, {"rchk", 11}, {"rchk2", 11}, {"rchk3", 11},
    {"xrschart", 12}, {"xrschart1", 12},
    {"ga_xrs1", 12, "xrschart1"}, {"관리도인쇄1", 12, "xrschart1"}, {"인쇄_xgra", 12, "xrschart"},
    {"gongjung", 13}, {"sengsan", 13}, {shell::kBatchImportScreen, 13, "gongjung"},
    {"agg40", 14}, {"busunip", 14}, {"gunit", 14}, {"iptest", 14}, {"sand", 14},
    {"cereport", 15}, {"cmpt", 15}, {"gorocmnt", 15}, {"bunmal", 15},
    {"hept", 16}, {"adrep", 16}, {"susu", 16}, {"sutest", 16}, {"uwat", 16}, {"wpt", 16},
    {"nasatest", 17}, {"new_nasatest", 17},
    {"ymda", 18}, {"ymdesign", 18}, {"ymdesign1", 18}, {"yn_pmda", 18}, {"ypmda", 18},
    {"satest", 19}, {"sttest", 19}, {"stip", 19}, {"wsachk", 19},
    {"baehap", 20}, {"baehapsu", 20}, {"mwonga", 20}, {"b_code", 20}, {"pmdes", 20},
    {"anjung", 21}, {"anjung2", 21}, {"los", 21},
    {"jumto", 22}, {"yuhae", 22}, {"yum", 22}, {"yunsuk", 22},
    {"gtp", 23}, {"gtp2", 23}, {"gulpyo", 23}, {"no200", 23}, {"gulgae", 23}, {"jno4", 23},
    {"hapsung", 24}, {"hapsun25", 24},
    {"flyas", 25}, {"slag", 25}, {"slag1", 25}, {"gang", 25},
    {"misung", 26}, {"mtruck", 26}, {"reconju", 26},
    {"jung", 27}, {"jung2", 27, "jung1"},
    {"logo", 28}, {"geturl", 28},
    {"data_read", 1}, {"drive", 1}, {"관련규격", 1}, {"errorchk", 1},
    {"sql_연결1", 1}, {"sql_연결2", 1}, {"서버뷰", 1},
};

const char* const kNotBuilt[] = {"ynasaset"};

// One menu item: where it stands and what it says.
struct Item {
  QString menu;  // "배합설계" or "배합설계/표준표 배합"
  QString caption;
};

// The program as it starts on a fresh plant: every family registered, the
// start-up run up to the menu.
class MainMenu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    plant_ = new shell::testing::Plant;
    app::registerFamilies(*plant_->rt);
    window_ = new shell::MainWindow;
    ui::ScriptedAnswers quiet;
    shell::StartupHooks hooks;
    shell::Startup(*plant_->rt, window_, hooks).run();
  }
  static void TearDownTestSuite() {
    delete window_;
    delete plant_;
  }

  // Every item of the menu bar by its screen's name (lower case).
  static QHash<QString, Item> items() {
    QHash<QString, Item> found;
    for (const auto& [path, a] : app::testing::menuItems(window_->menuBar()))
      found.insert(a->data().toString().toLower(), {path, a->text()});
    return found;
  }

  static QList<QMenu*> menus() {
    QList<QMenu*> all;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
      all << menu;
      for (QAction* a : menu->actions())
        if (a->menu()) walk(a->menu());
    };
    for (QAction* a : window_->menuBar()->actions())
      if (a->menu()) walk(a->menu());
    return all;
  }

  static inline shell::testing::Plant* plant_ = nullptr;
  static inline shell::MainWindow* window_ = nullptr;
};

TEST_F(MainMenu, OpensEveryScreenNoOtherScreenOpens) {
  const QHash<QString, Item> menu = items();
  const QStringList families = shell::menuFamilies();
  for (const Screen& s : kScreens) {
    if (s.host) continue;
    const QString name = QString::fromUtf8(s.name);
    const auto it = menu.constFind(name.toLower());
    EXPECT_NE(it, menu.constEnd()) << s.name << " (subsystem " << s.subsystem << ") has no menu item";
    if (it == menu.constEnd()) continue;
    EXPECT_FALSE(it->caption.trimmed().isEmpty()) << s.name;
    const shell::ScreenEntry* e = shell::findScreen(name);
    ASSERT_TRUE(e) << s.name;
    EXPECT_TRUE(families.contains(shell::menuFamily(e->family))) << s.name << " under " << e->family.toStdString();
  }
}

TEST_F(MainMenu, LeavesAScreenOfAnotherScreenToItsHost) {
  const QHash<QString, Item> menu = items();
  for (const Screen& s : kScreens) {
    if (!s.host) continue;
    EXPECT_FALSE(menu.contains(QString::fromUtf8(s.name).toLower())) << s.name << " works over " << s.host;
    EXPECT_TRUE(menu.contains(QString::fromUtf8(s.host).toLower())) << "host " << s.host << " of " << s.name;
  }
  // The batching import is made over the form that hosts it, never alone.
  const shell::ScreenEntry* import = shell::findScreen(QString::fromUtf8(shell::kBatchImportScreen));
  ASSERT_TRUE(import);
  EXPECT_FALSE(import->open);
  EXPECT_TRUE(import->create);
}

TEST_F(MainMenu, ListsNoScreenThatIsNotBuilt) {
  const QHash<QString, Item> menu = items();
  for (const char* name : kNotBuilt) {
    EXPECT_FALSE(shell::findScreen(QString::fromUtf8(name))) << name << " is built now: give it its row";
    EXPECT_FALSE(menu.contains(QString::fromUtf8(name).toLower())) << name;
  }
}

TEST_F(MainMenu, NoTwoItemsOfOneMenuShareACaption) {
  for (QMenu* m : menus()) {
    QHash<QString, int> seen;
    for (QAction* a : m->actions())
      if (!a->isSeparator()) ++seen[a->text()];
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
      EXPECT_EQ(it.value(), 1) << m->title().toStdString() << ": " << it.key().toStdString();
  }
}

TEST_F(MainMenu, EveryFamilyIsAMenuOfTheList) {
  const QStringList families = shell::menuFamilies();
  for (const shell::ScreenEntry& e : shell::registeredScreens())
    EXPECT_TRUE(families.contains(shell::menuFamily(e.family)))
        << e.name.toStdString() << " under " << e.family.toStdString();
  QStringList bar;
  for (QAction* a : window_->menuBar()->actions())
    if (a->menu()) bar << a->menu()->title();
  for (const QString& title : bar) EXPECT_TRUE(families.contains(title)) << title.toStdString();
  // In the list's order, the tools last.
  QStringList ordered = families;
  ordered.removeIf([&](const QString& f) { return !bar.contains(f); });
  EXPECT_EQ(bar, ordered);
  EXPECT_EQ(bar.last(), QStringLiteral("도구"));
}

// Each item opens the screen it names: a print-only entry has no item, and
// a submenu holds only entries of its own section.
TEST_F(MainMenu, EveryItemIsARegisteredScreenThatOpens) {
  const QHash<QString, Item> menu = items();
  for (auto it = menu.cbegin(); it != menu.cend(); ++it) {
    const shell::ScreenEntry* e = shell::findScreen(it.key());
    ASSERT_TRUE(e) << it.key().toStdString();
    EXPECT_TRUE(e->open) << it.key().toStdString();
    EXPECT_EQ(e->family, it->menu) << it.key().toStdString();
    EXPECT_EQ(e->caption, it->caption) << it.key().toStdString();
  }
  for (const char* printOnly : {"MDESIG1", "CONMIX1", "MSENGSAN"})
    EXPECT_FALSE(menu.contains(QString::fromLatin1(printOnly).toLower())) << printOnly;
}

// The splash is the start-up's own, shown before the menu is installed.
TEST_F(MainMenu, StartShowsTheSplashBesideTheMenu) {
  const shell::SplashWindow* splash = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* s = qobject_cast<shell::SplashWindow*>(w)) splash = s;
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->lines().startsWith(QStringLiteral("Quorlan\nTMQ (LAN버젼) 시스템\nTEL :")));
  EXPECT_FALSE(items().contains(QStringLiteral("splash")));
}

}  // namespace
