// Every entry of the main menu chosen once on a fresh data folder, as a new
// plant's first user would: each screen opens, closes and leaves no error box.
// Each is chosen with a document number left behind by an earlier screen, and
// opens on its empty table with no document current. Every window it brings up
// is titled by its form and leaves the main window's menu bar free.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/families.h"
#include "app/test_menu.h"
#include "frame/baseform.h"
#include "platform/xbase/workarea.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

using app::testing::closeLeftWindows;
using app::testing::ModalCloser;

const QString kErrorBox = QStringLiteral("에러 발생");

TEST(EveryMenuEntry, OpensAndClosesOnAFreshDataFolder) {
  app::testing::MenuPlant program;
  shell::testing::Plant& plant = program.plant;
  QMainWindow& main = program.main;

  int chosen = 0;
  for (const auto& [path, entry] : app::testing::menuItems(main.menuBar())) {
    SCOPED_TRACE((path + QStringLiteral(" > ") + entry->text()).toStdString());
    QList<ui::Message> errors;
    ui::ScriptedAnswers answers([&errors](const ui::Message& m) {
      // The global error handler's box: a failure nobody tested for. Yes
      // goes on, as the user would to keep the program.
      if (m.title != kErrorBox) return m.defaultAnswer;
      errors << m;
      return ui::Answer::Yes;
    });
    if (plant.rt->g().exists("ddocuno"))
      plant.rt->g().set("ddocuno", QStringLiteral("2026122601"));
    else
      plant.rt->g().declare("ddocuno", QStringLiteral("2026122601"));
    QStringList shownOnEmpty;
    app::testing::WindowWatch windows(&main);
    {
      ModalCloser closer([&shownOnEmpty](QWidget* w) {
        auto* form = qobject_cast<frame::BaseForm*>(w);
        xb::WorkArea* wa = form ? form->tableOrNull() : nullptr;
        if (wa && wa->reccount() == 0 && !wa->eof()) shownOnEmpty << form->objectName();
      });
      entry->trigger();
    }
    for (const QString& f : shownOnEmpty) ADD_FAILURE() << f.toStdString() << ": a document current on an empty table";
    QCoreApplication::processEvents();
    for (const QString& f : windows.faults()) ADD_FAILURE() << f.toStdString();
    closeLeftWindows(&main);
    ++chosen;
    for (const ui::Message& m : errors) ADD_FAILURE() << m.text.toStdString();
  }
  EXPECT_GT(chosen, 50);
  program.finish();
}

}  // namespace
