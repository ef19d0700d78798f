#include "plant/fieldmix/chogi_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "plant/workstation_testing.h"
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

// A cell typed and left is in the file at once, each cell its own entry; a
// value another workstation stored since the cell showed is asked about,
// naming the cell by its heading, and the answer is in the file and on the
// screen; closing the screen asks nothing more.
TEST(Chogi, EachCellIsWrittenWhenLeftAndAnotherWorkstationsValueIsAskedAbout) {
  SettingsPlant p;
  const QString file = p.area(kPlantSettingsArea).store().name();
  const int recno = p.area(kPlantSettingsArea).recno();
  ChogiForm f(*p.rt);
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  auto clickCell = [&](int row, int column) {
    QTest::mouseClick(f.grid()->viewport(), Qt::LeftButton, {},
                      f.grid()->visualRect(f.model()->index(row, column)).center());
    QApplication::processEvents();
  };
  clickCell(0, 0);
  QList<ui::Message> seen;
  ui::Answer answer = ui::Answer::No;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    seen << m;
    return m.buttons == ui::Buttons::YesNo ? answer : m.defaultAnswer;
  });
  auto cell = [&](int column) { return f.model()->data(f.model()->index(0, column)).toString().trimmed(); };

  plant::testing::keys(QStringLiteral("W1\t2\t"));
  EXPECT_EQ(plant::testing::onFile(file, recno, "w1w2").toString().trimmed(), "W1");
  EXPECT_EQ(plant::testing::onFile(file, recno, "bno").toString().trimmed(), "2");
  EXPECT_TRUE(seen.isEmpty());

  // The other workstation stores its value over what this one shows; this
  // one types over it and answers.
  struct Round {
    const char* theirs;
    ui::Answer answer;
    const char* typed;
    const char* stored;
  };
  for (const Round& r : {Round{"W2", ui::Answer::No, "W3", "W2"}, Round{"W1W2", ui::Answer::Yes, "W1", "W1"}}) {
    SCOPED_TRACE(r.typed);
    plant::testing::otherWrites(file, recno, {{"w1w2", QString::fromLatin1(r.theirs)}});
    answer = r.answer;
    seen.clear();
    clickCell(0, 0);
    plant::testing::keys(QString::fromLatin1(r.typed) + QStringLiteral("\t"));
    QApplication::processEvents();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, QStringLiteral("저장 확인"));
    EXPECT_TRUE(seen[0].text.contains(QStringLiteral("표면수"))) << seen[0].text.toStdString();
    EXPECT_TRUE(seen[0].text.contains(QString::fromLatin1(r.theirs))) << seen[0].text.toStdString();
    EXPECT_EQ(plant::testing::onFile(file, recno, "w1w2").toString().trimmed(), QString::fromLatin1(r.stored));
    EXPECT_EQ(cell(0), QString::fromLatin1(r.stored));
    EXPECT_EQ(plant::testing::onFile(file, recno, "bno").toString().trimmed(), "2");
  }
  seen.clear();
  f.reject();
  EXPECT_TRUE(seen.isEmpty());
  ChogiForm again(*p.rt);
  ASSERT_TRUE(again.openForm());
  EXPECT_EQ(again.model()->data(again.model()->index(0, 0)).toString().trimmed(), "W1");
}

// 확인 holds "ON": the editor opens on "ON" as the person reads it, and
// "ON X", longer than the field, is refused naming the cell, the file
// unchanged and the cell's editor holding what was typed; a fitting text
// typed over it is then stored.
TEST(Chogi, ATextLongerThanItsCellIsRefusedNamingIt) {
  SettingsPlant p;
  const QString file = p.area(kPlantSettingsArea).store().name();
  const int recno = p.area(kPlantSettingsArea).recno();
  plant::testing::otherWrites(file, recno, {{"wchk", QStringLiteral("ON")}});
  p.area(kPlantSettingsArea).refresh();
  ChogiForm f(*p.rt);
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    seen << m;
    return m.defaultAnswer;
  });
  const QModelIndex at = f.model()->index(0, 2);
  QTest::mouseClick(f.grid()->viewport(), Qt::LeftButton, {}, f.grid()->visualRect(at).center());
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  QApplication::processEvents();
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("ON"));
  QTest::keyClick(editor, Qt::Key_End);
  plant::testing::keys(QStringLiteral(" X"));
  EXPECT_EQ(editor->text(), QStringLiteral("ON X"));
  plant::testing::keys(QStringLiteral("\t"));
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0].text, QStringLiteral("입력한 값이 너무 큽니다!! '확인' 난에는 3 자리까지 들어갑니다."));
  EXPECT_EQ(plant::testing::onFile(file, recno, "wchk").toString(), QStringLiteral("ON "));
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("ON X"));
  EXPECT_EQ(f.grid()->currentIndex(), at);
  editor->selectAll();
  plant::testing::keys(QStringLiteral("OFF\t"));
  QApplication::processEvents();
  EXPECT_EQ(seen.size(), 1);
  EXPECT_EQ(plant::testing::onFile(file, recno, "wchk").toString(), QStringLiteral("OFF"));
}

// An entry whose lock is refused is told and kept; closing the screen writes it.
TEST(Chogi, ARefusedLockIsToldAndTheEntryWrittenAtTheClose) {
  SettingsPlant p;
  const QString file = p.area(kPlantSettingsArea).store().name();
  const int recno = p.area(kPlantSettingsArea).recno();
  {
    ChogiForm f(*p.rt);
    ASSERT_TRUE(f.openForm());
    auto other = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("PP");
    ASSERT_TRUE(other->lockTable(1));
    ui::ScriptedAnswers answers;
    f.model()->setData(f.model()->index(0, 3), "QC");
    other->unlockTable();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_NE(plant::testing::onFile(file, recno, "wqc").toString().trimmed(), "QC");
    EXPECT_EQ(p.area(kPlantSettingsArea).get("wqc").toString().trimmed(), "QC");
    f.reject();
    EXPECT_EQ(answers.seen().size(), 1);
  }
  EXPECT_EQ(plant::testing::onFile(file, recno, "wqc").toString().trimmed(), "QC");
}

}  // namespace
}  // namespace fieldmix
