// Every window, dialog and message the menu opens reads in Korean, Qt's own
// windows included, with Qt's Korean translations installed as the program
// installs them. The English words of the system itself (units, field and
// form names, the Parts' own words such as "DATE" and "QC") are allowed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <cstdio>

#include "app/families.h"
#include "app/test_menu.h"
#include "platform/ui/messages.h"
#include "shell/application.h"
#include "shell/errors.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

using app::testing::closeLeftWindows;
using app::testing::ModalCloser;

QString plain(const QString& t) {
  if (!Qt::mightBeRichText(t)) return t;
  QTextDocument d;
  d.setHtml(t);
  return d.toPlainText();
}

// Qt's own English, which its Korean translations replace.
const QSet<QString>& qtWords() {
  static const QSet<QString> w{"OK", "Cancel", "Yes", "Apply", "Close", "Print", "Preview", "Help", "Save",
                               "Open", "Discard", "Abort", "Retry", "Ignore", "Reset", "Page", "Setup", "Portrait",
                               "Landscape", "January", "February", "March", "April", "May", "June", "July", "August",
                               "September", "October", "November", "December", "Mon", "Tue", "Wed", "Thu", "Fri",
                               "Sat", "Sun"};
  return w;
}

// The system's own texts that hold English (captions, words, units and names
// that the screens show as they are); upper-case names (fields, tables,
// forms, abbreviations such as DATE, QC, AIR), names with digits or
// underscores (Form1, b_fname) and the one- and two-letter symbols of units
// and formulas are the system's own as well.
const QStringList& systemPhrases() {
  static const QStringList p{"Load URL to string", "Print를 위한 설정 작업", "Xbar", "Workability", "Water에",
                             "(Mgo)", "MgO", "MPa", "cal/g", "No.", "Quorlan"};
  return p;
}

// The English words of a text.
QStringList english(QString text) {
  text.remove(QLatin1Char('&'));
  for (const QString& p : systemPhrases()) text.remove(p);
  static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]+"));
  static const QRegularExpression nameMark(QStringLiteral("[0-9_]"));
  QStringList out;
  for (auto it = word.globalMatch(text); it.hasNext();) {
    const QString w = it.next().captured();
    const bool name = w == w.toUpper() || w.size() <= 2 || w.contains(nameMark);
    if (qtWords().contains(w) || !name) out << w;
  }
  return out;
}

// What a window shows as words of its own: its caption, labels, buttons,
// group titles and tabs (not the values of its boxes, which are the data).
QStringList captions(QWidget* w) {
  QStringList out{w->windowTitle()};
  for (QLabel* l : w->findChildren<QLabel*>())
    if (l->isVisibleTo(w)) out << plain(l->text());
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(w)) out << b->text() << b->toolTip();
  for (QGroupBox* g : w->findChildren<QGroupBox*>())
    if (g->isVisibleTo(w)) out << g->title();
  for (QTabBar* t : w->findChildren<QTabBar*>())
    if (t->isVisibleTo(w))
      for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
  return out;
}

TEST(Korean, EveryWindowTheMenuOpensReadsInKorean) {
  ASSERT_TRUE(shell::installKorean()) << "Qt's Korean translations (qt6-translations-l10n) are not installed";
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;

  QMap<QString, QSet<QString>> found;  // word -> where
  const auto look = [&](const QString& where, const QStringList& texts) {
    for (const QString& t : texts)
      for (const QString& w : english(t)) found[w].insert(where + QStringLiteral(": ") + t.left(60));
  };
  for (const auto& [path, entry] : app::testing::menuItems(main.menuBar())) {
    const QString where = path + QStringLiteral(" > ") + entry->text();
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      look(where + QStringLiteral(" (box)"), {ui::titleFor(m), m.text});
      return m.defaultAnswer;
    });
    {
      ModalCloser closer([&](QWidget* w) { look(where, captions(w)); });
      entry->trigger();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &main && w->isVisible()) look(where, captions(w));
    closeLeftWindows(&main);
  }
  program.finish();
  for (auto it = found.begin(); it != found.end(); ++it)
    ADD_FAILURE() << it.key().toStdString() << " in " << QStringList(it.value().values()).join(" | ").toStdString();
}

// Qt's own windows the program opens (the preview, the pick lists' buttons)
// read in Korean.
TEST(Korean, QtsOwnWindowsReadInKorean) {
  ASSERT_TRUE(shell::installKorean());
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text().remove('&'), QString::fromUtf8("확인"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QString::fromUtf8("취소"));
  QPrintPreviewDialog preview;
  QStringList texts;
  for (QAction* a : preview.findChildren<QAction*>())
    if (!a->text().isEmpty()) texts << a->text();
  ASSERT_FALSE(texts.isEmpty());
  static const QRegularExpression latin(QStringLiteral("[A-Za-z]{3,}"));
  for (const QString& t : texts) EXPECT_FALSE(latin.match(t).hasMatch()) << t.toStdString();
}

// The calendar of the date boxes names its months and days in Korean.
TEST(Korean, TheCalendarNamesItsMonthsInKorean) {
  ASSERT_TRUE(shell::installKorean());
  QCalendarWidget c;
  c.setSelectedDate(QDate(2026, 11, 3));
  c.show();
  QStringList shown;
  for (QAbstractButton* b : c.findChildren<QAbstractButton*>()) shown << b->text();
  EXPECT_FALSE(shown.join(' ').contains("November")) << shown.join(' ').toStdString();
  EXPECT_TRUE(shown.join(' ').contains(QString::fromUtf8("11월"))) << shown.join(' ').toStdString();
  EXPECT_EQ(c.locale().dayName(1, QLocale::ShortFormat), QString::fromUtf8("월"));
  EXPECT_EQ(QLocale().monthName(11), QString::fromUtf8("11월"));
}

}  // namespace
