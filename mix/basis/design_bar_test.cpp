/*
 * Clicks the bar's buttons over a fixture that starts with one document, using hooks that count
 * their calls, and checks the stored rows, the printed workbook and the counters.
 */
#include "mix/basis/design_bar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>

#include "mix/basis/design_fixture.h"
#include "platform/paths/paths.h"
#include "platform/ui/messages.h"

namespace basis {
namespace {

TEST(DesignBar, ButtonsMakeACopyPrintChangeNothingAndClose) {
  testing::DesignPlant p;
  ui::ScriptedAnswers answers;
  testing::addDocument(p, "2020010101");
  p.plant.set("sheet/open", "true");
  Design d(p.db, [] { return 0.5; });
  int focused = 0, closed = 0, asked = 0;
  // The print receives an all-zero Page4, and the counter shows whether the boxes were asked for
  // at all.
  DesignBar bar(d, {[&] { ++focused; }, [&] {
                      ++asked;
                      return Page4{};
                    },
                    [&] { ++closed; }});
  EXPECT_EQ(bar.button(0)->text(), "입력");
  EXPECT_EQ(bar.button(3)->objectName(), "Command4");

  bar.button(2)->click();  // "삭제": nothing
  EXPECT_EQ(p.db.parent().count(), 1);
  EXPECT_EQ(p.db.table("재료시험결과").count(), 9);

  // The new document becomes the current one. Its number is today's date plus 01, and it holds
  // nine material rows of its own.
  bar.button(0)->click();
  EXPECT_EQ(p.db.parent().count(), 2);
  EXPECT_EQ(p.db.docuno(), QDate::currentDate().toString("yyyyMMdd") + "01");
  EXPECT_EQ(p.db.rows("재료시험결과").size(), 9u);
  EXPECT_EQ(focused, 1);

  bar.button(1)->click();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(QFile::exists(QDir(paths::lookup(p.plant.ws(), {"MDBF"})).filePath("new_nasatest.xlsx")));
  bar.button(3)->click();
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace basis
