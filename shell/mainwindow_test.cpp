/*
 * Checks the main window's caption and size and the menu that tool() builds from the registered
 * screens. Each menu test registers its screens first and then calls tool() on a fresh window,
 * because the menu is read right after that call. Entries are found by their text, so the titles
 * used here must not clash with those of other screens in the test program.
 */
#include "shell/mainwindow.h"

#include "shell/tool.h"

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

TEST(MainWindow, CaptionAndSizeAsThePlantKnowsThem) {
  shell::MainWindow w;
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("레미콘 품질관리 시스템(Marnock)"));
  // Written as numbers and not as kMainWidth and kMainHeight, so changing a constant by accident
  // fails here.
  EXPECT_EQ(w.size(), QSize(1150, 850));
}

// Every registered screen reaches the menu: the families in their order, and
// one the list does not name yet before "도구".
TEST(MainMenu, EveryRegisteredScreenHasItsMenuEntry) {
  shell::registerScreen({QStringLiteral("제품검사"), QStringLiteral("MENUTEST1"), QStringLiteral("시험 항목 1"),
                         [](QMainWindow*) {}});
  shell::registerScreen({QStringLiteral("관리도 시험"), QStringLiteral("MENUTEST2"), QStringLiteral("시험 항목 2"),
                         [](QMainWindow*) {}});
  shell::MainWindow w;
  shell::tool(&w);
  QStringList titles;
  for (QAction* a : w.menuBar()->actions()) titles << a->text();
  const qsizetype product = titles.indexOf(QStringLiteral("제품검사")), other = titles.indexOf(QStringLiteral("관리도 시험"));
  // indexOf gives -1 for a missing title, which would pass the order check below; both must be
  // found first.
  ASSERT_GE(product, 0);
  ASSERT_GE(other, 0);
  EXPECT_LT(product, other);
  // A missing "종료" gives -1 and fails here as well.
  EXPECT_LT(other, titles.indexOf(QStringLiteral("종료")));
  for (QAction* a : w.menuBar()->actions())
    if (a->text() == QStringLiteral("관리도 시험")) {
      ASSERT_TRUE(a->menu());
      ASSERT_EQ(a->menu()->actions().size(), 1);
      EXPECT_EQ(a->menu()->actions().first()->text(), QStringLiteral("시험 항목 2"));
    }
}

// A program started again in the same process registers its screens again:
// the menu keeps one entry, and it opens the latest registration.
TEST(MainMenu, AScreenRegisteredAgainOpensItsLatestRegistration) {
  QStringList opened;
  for (const char* run : {"first", "second"})
    shell::registerScreen({QStringLiteral("제품검사"), QStringLiteral("MENUTEST3"), QStringLiteral("시험 항목 3"),
                           [&opened, run](QMainWindow*) { opened << QString::fromLatin1(run); }});
  shell::MainWindow w;
  shell::tool(&w);
  QList<QAction*> items;
  for (QAction* family : w.menuBar()->actions())
    if (family->menu())
      for (QAction* a : family->menu()->actions())
        if (a->text() == QStringLiteral("시험 항목 3")) items << a;
  ASSERT_EQ(items.size(), 1);
  items.first()->trigger();
  EXPECT_EQ(opened, QStringList{"second"});
}

// "family/section" entries form a submenu after the family's own items, and
// every item carries its screen's name.
TEST(MainMenu, SectionsAreSubmenusAfterTheFamilysItems) {
  // The section's item is registered before the family's own one, so the order checked below
  // cannot come from the order of registration.
  shell::registerScreen({QStringLiteral("전화번호부/묶음 시험"), QStringLiteral("MENUTEST3"), QStringLiteral("묶음 항목"),
                         [](QMainWindow*) {}});
  shell::registerScreen({QStringLiteral("전화번호부"), QStringLiteral("MENUTEST4"), QStringLiteral("바로 항목"),
                         [](QMainWindow*) {}});
  shell::MainWindow w;
  shell::tool(&w);
  QMenu* book = nullptr;
  for (QAction* a : w.menuBar()->actions())
    if (a->text() == QStringLiteral("전화번호부")) book = a->menu();
  ASSERT_TRUE(book);
  const QList<QAction*> items = book->actions();
  // The family's own item, a separator and the submenu: this holds only while no other screen is
  // registered under this family.
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->data().toString(), QStringLiteral("MENUTEST4"));
  EXPECT_TRUE(items[1]->isSeparator());
  ASSERT_TRUE(items[2]->menu());
  EXPECT_EQ(items[2]->text(), QStringLiteral("묶음 시험"));
  ASSERT_EQ(items[2]->menu()->actions().size(), 1);
  EXPECT_EQ(items[2]->menu()->actions().first()->text(), QStringLiteral("묶음 항목"));
  EXPECT_EQ(items[2]->menu()->actions().first()->data().toString(), QStringLiteral("MENUTEST3"));
}
