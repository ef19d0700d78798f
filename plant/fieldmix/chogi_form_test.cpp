#include "plant/fieldmix/chogi_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTableView>

#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/model.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace fieldmix {
namespace {

struct SettingsPlant : shell::testing::Plant {
  SettingsPlant() { start(); }
  QString storedW1w2() {
    auto t = xb::Container::open(schema::containerPath(data(), schema::kMasterContainer)).openTable("PP");
    return t->read(1).values[t->fieldIndex("w1w2")].toString().trimmed();
  }
};

TEST(Chogi, GridTextsAndHeadings) {
  SettingsPlant p;
  ChogiForm f(*p.rt);
  ASSERT_TRUE(f.openForm());
  EXPECT_EQ(f.windowTitle(), plantSettingTexts()[0]);
  ASSERT_EQ(f.model()->columnCount(), 16);
  EXPECT_EQ(f.model()->headerData(0, Qt::Horizontal).toString(), "표면수");
  EXPECT_EQ(f.model()->headerData(15, Qt::Horizontal).toString(), "A3");
  EXPECT_EQ(f.model()->rowCount(), 1);
  QStringList shown;
  for (QLabel* l : f.findChildren<QLabel*>()) shown << l->text();
  EXPECT_TRUE(shown.contains("Print를 위한 설정 작업"));
  for (const QString& t : plantSettingTexts()) EXPECT_TRUE(shown.contains(t)) << t.toStdString();
  EXPECT_EQ(plantSettingTexts()[1], "벳차 : 판넬 1 호기, 2호기 물 W1/W2 적용 : W  물 QC 적용 : QC            '");
}

TEST(Chogi, AnEditIsCommittedWhenTheScreenCloses) {
  SettingsPlant p;
  {
    ChogiForm f(*p.rt);
    ASSERT_TRUE(f.openForm());
    ASSERT_TRUE(f.model()->setData(f.model()->index(0, 0), "W1"));
    EXPECT_NE(p.storedW1w2(), "W1");  // not before the screen closes
    ui::ScriptedAnswers answers;
    f.reject();
    EXPECT_TRUE(answers.seen().isEmpty());
  }
  EXPECT_EQ(p.storedW1w2(), "W1");
  ChogiForm again(*p.rt);
  ASSERT_TRUE(again.openForm());
  EXPECT_EQ(again.model()->data(again.model()->index(0, 0)).toString().trimmed(), "W1");
}

TEST(Chogi, ARefusedLockIsToldAndTheEditKept) {
  SettingsPlant p;
  ChogiForm f(*p.rt);
  ASSERT_TRUE(f.openForm());
  ASSERT_TRUE(f.model()->setData(f.model()->index(0, 3), "QC"));
  auto other = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("PP");
  ASSERT_TRUE(other->lockTable(1));
  ui::ScriptedAnswers answers;
  f.reject();
  other->unlockTable();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(p.area(kPlantSettingsArea).modified());
  EXPECT_EQ(p.area(kPlantSettingsArea).get("wqc").toString().trimmed(), "QC");
}

}  // namespace
}  // namespace fieldmix
