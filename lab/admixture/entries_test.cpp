// The recycled-water test after this workstation deletes the first of two
// documents: the form stands on the other one and takes the keys, and what
// is typed next into one of its boxes is stored, beside what another
// workstation (another process) stored in it meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frame/buttonbar.h"
#include "frame/shared_dialogs.h"
#include "lab/admixture/adrep.h"
#include "lab/admixture/adrep_form.h"
#include "lab/admixture/susu_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/shareddialogs.h"
#include "shell/test_plant.h"

namespace admixture {
namespace {

QWidget* focused() { return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(); }

TEST(SusuScreen, AfterTheOwnDeletionTheNextEditIsStored) {
  shell::testing::Plant p;
  p.start();
  frame::registerSharedDialogs(*p.rt);
  for (const char* n : {"2026122701", "2026122702"}) p.addRow("SUSU", QString::fromLatin1(n), {{"SL1", 50.0}, {"SSL1", 5.0}});
  const QString file = xb::Container::open(p.kdbf()).tablePath("SUSU");
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers([&seen](const ui::Message& m) {
    seen << m;
    return m.text.contains(QStringLiteral("삭제하시겠습니까")) ? ui::Answer::Yes : m.defaultAnswer;
  });
  auto f = shell::testing::openShown<SusuForm>(p);
  auto* bar = f->findChild<frame::ButtonBar*>();
  for (QPushButton* b : bar->findChildren<QPushButton*>())
    if (b->toolTip() == QStringLiteral("맨 처음 데이타로 갑니다")) b->click();
  QApplication::processEvents();
  ASSERT_EQ(f->table().recno(), 1);
  frame::InputBox* mass = f->box(QStringLiteral("sl1"));
  // The person has been in the box on the document that goes.
  QTest::mouseClick(mass, Qt::LeftButton, {}, mass->rect().center());
  QTest::keyClick(focused(), Qt::Key_Tab);
  QTimer dialog;
  dialog.setInterval(20);
  QObject::connect(&dialog, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<shell::DeleteDialog*>(QApplication::activeModalWidget())) d->Command2->click();
  });
  dialog.start();
  bar->button(QStringLiteral("정리"))->click();
  dialog.stop();
  QApplication::processEvents();
  ASSERT_FALSE(f->table().eof());
  EXPECT_EQ(f->table().recno(), 2);
  EXPECT_EQ(QApplication::activeWindow(), f.get());
  const pid_t other = xb::testing::spawn([&] {
    auto t = xb::DbfTable::open(file, xb::OpenMode::Shared);
    if (!t->lockRecord(2, 50)) return 3;
    xb::Row row = t->readFresh(2);
    row.values[t->fieldIndex("SSL1")] = 5.5;
    t->write(2, row);
    t->unlockRecord(2);
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(other), 0);
  QTest::mouseClick(mass, Qt::LeftButton, {}, mass->rect().center());
  // Where no window manager handed the window the focus, the click does.
  if (!QApplication::activeWindow()) QApplication::setActiveWindow(f.get());
  QApplication::processEvents();
  ASSERT_EQ(focused(), mass);
  QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
  for (char c : {'5', '2'}) QTest::keyClick(focused(), c);
  QTest::keyClick(focused(), Qt::Key_Tab);
  QApplication::processEvents();
  auto t = xb::DbfTable::open(file);
  EXPECT_TRUE(t->read(1).deleted);
  EXPECT_EQ(t->read(1).values[t->fieldIndex("SL1")].toDouble(), 50);
  EXPECT_EQ(t->read(2).values[t->fieldIndex("SL1")].toDouble(), 52);
  EXPECT_EQ(t->read(2).values[t->fieldIndex("SSL1")].toDouble(), 5.5);
  for (const ui::Message& m : seen)
    EXPECT_TRUE(m.text.contains(QStringLiteral("삭제하시겠습니까"))) << m.text.toStdString();
}

// The kind and type code boxes take 1 to 3 only: another code is refused with
// its word before anything is written, so what another workstation stored
// meanwhile stays and shows; the box keeps the keys.
TEST(AdrepScreen, ACodeOutsideTheThreeIsRefusedAndTheOthersCodeStays) {
  struct Case {
    const char* box;
    const char* field;
    QString word;
  };
  const Case cases[] = {{"혼화제규격", "JO", kAdrepKindMessage}, {"혼화제종류", "JO1", kAdrepTypeMessage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    shell::testing::Plant p;
    p.start();
    p.addRow("ADREP", QStringLiteral("2026122901"), {{"JO", "1"}, {"JO1", "1"}});
    const QString file = xb::Container::open(p.kdbf()).tablePath("ADREP");
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&seen](const ui::Message& m) {
      seen << m;
      return m.buttons == ui::Buttons::Ok ? ui::Answer::Ok : ui::Answer::Yes;
    });
    auto f = shell::testing::openShown<AdrepForm>(p);
    seen.clear();
    frame::InputBox* code = f->box(QString::fromUtf8(c.box));
    ASSERT_NE(code, nullptr);
    const QString field = QString::fromLatin1(c.field);
    const pid_t other = xb::testing::spawn([&] {
      auto t = xb::DbfTable::open(file, xb::OpenMode::Shared);
      if (!t->lockRecord(1, 50)) return 3;
      xb::Row row = t->readFresh(1);
      row.values[t->fieldIndex(field)] = QStringLiteral("2");
      t->write(1, row);
      t->unlockRecord(1);
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(other), 0);
    QTest::mouseClick(code, Qt::LeftButton, {}, code->rect().center());
    if (!QApplication::activeWindow()) QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    ASSERT_EQ(focused(), code);
    auto keys = [](char k) {
      QTest::keyClick(focused(), k);
      QApplication::processEvents();
      QTest::keyClick(focused(), Qt::Key_Tab);
      QApplication::processEvents();
    };
    keys('7');
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].text, c.word);
    EXPECT_EQ(p.stored("ADREP", field).toString().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(focused(), code);
    // Showing the other's code, the box takes the next one with nothing to ask.
    EXPECT_EQ(code->text().trimmed(), QStringLiteral("2"));
    seen.clear();
    keys('3');
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(p.stored("ADREP", field).toString().trimmed(), QStringLiteral("3"));
    EXPECT_EQ(code->text().trimmed(), QStringLiteral("3"));
  }
}

}  // namespace
}  // namespace admixture
