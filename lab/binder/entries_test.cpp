// The kind boxes of the slag powder and fly ash sheets with another
// workstation (another process) on the same folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "lab/binder/bunmal_form.h"
#include "lab/binder/flyash.h"
#include "lab/binder/flyas_form.h"
#include "lab/binder/slag1_form.h"
#include "lab/binder/slag_form.h"
#include "lab/binder/slagpowder.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/test_plant.h"

namespace binder {
namespace {

QWidget* focused() { return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(); }

void keys(const QString& typed) {
  for (QChar c : typed) {
    QTest::keyClick(focused(), c.toLatin1());
    QApplication::processEvents();
  }
  QTest::keyClick(focused(), Qt::Key_Tab);
  QApplication::processEvents();
}

// The other workstation stores `value` in the first document's `field`.
void otherStores(const QString& file, const QVariant& value, const char* field = "GUBUN") {
  const pid_t other = xb::testing::spawn([&] {
    auto t = xb::DbfTable::open(file, xb::OpenMode::Shared);
    if (!t->lockRecord(1, 50)) return 3;
    xb::Row row = t->readFresh(1);
    row.values[t->fieldIndex(QString::fromLatin1(field))] = value;
    t->write(1, row);
    t->unlockRecord(1);
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(other), 0);
}

// SLAG and SLAG1: a kind outside 1..3 is no refusal: leaving the box puts 1 back, with no
// word. Typed over another workstation's kind, it is one entry with one
// question: 예 stores it (and the recalculation puts 1 back), 아니오 keeps the
// other's; the other's supplier stays either way.
template <class F>
void slagKindRounds(const QString& table, bool yes) {
  SCOPED_TRACE(table.toStdString() + (yes ? " 예" : " 아니오"));
  shell::testing::Plant p;
  p.start();
  p.addRow(table, QStringLiteral("2026122901"), {{"GUBUN", 2}});
  const QString file = xb::Container::open(p.kdbf()).tablePath(table);
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers([&seen, yes](const ui::Message& m) {
    seen << m;
    return m.buttons == ui::Buttons::Ok ? ui::Answer::Ok : yes ? ui::Answer::Yes : ui::Answer::No;
  });
  auto f = shell::testing::openShown<F>(p);
  seen.clear();
  frame::InputBox* kind = f->box(QStringLiteral("구분"));
  ASSERT_NE(kind, nullptr);
  auto clickKind = [&] {
    QTest::mouseClick(kind, Qt::LeftButton, {}, kind->rect().center());
    if (!QApplication::activeWindow()) QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    ASSERT_EQ(focused(), kind);
  };
  clickKind();
  keys(QStringLiteral("4"));
  EXPECT_TRUE(seen.isEmpty()) << (seen.isEmpty() ? std::string() : seen[0].text.toStdString());
  EXPECT_DOUBLE_EQ(p.stored(table, "GUBUN").toDouble(), 1);
  EXPECT_EQ(kind->text().trimmed(), QStringLiteral("1"));

  clickKind();
  otherStores(file, 2);
  otherStores(file, QStringLiteral("B상사"), "NAP");
  seen.clear();
  keys(QStringLiteral("5"));
  ASSERT_EQ(seen.size(), 1);
  EXPECT_NE(seen[0].buttons, ui::Buttons::Ok);
  const QString want = yes ? QStringLiteral("1") : QStringLiteral("2");
  EXPECT_DOUBLE_EQ(p.stored(table, "GUBUN").toDouble(), want.toDouble());
  EXPECT_EQ(kind->text().trimmed(), want);
  EXPECT_EQ(p.stored(table, "NAP").toString().trimmed(), QStringLiteral("B상사"));
}

TEST(SlagKindBox, AKindOutsideTheThreeIsPutBackToOneWithNoWordAndATypedKindIsOneEntry) {
  for (const bool yes : {true, false}) {
    slagKindRounds<SlagForm>(QStringLiteral("SLAG"), yes);
    slagKindRounds<Slag1Form>(QStringLiteral("SLAG1"), yes);
  }
}

// The kind list shows the kind the file holds after 아니오, also one that is
// not in its list (the form then tells that the kind is to be entered again).
TEST(FlyasKindList, AfterNoItShowsTheOthersKind) {
  shell::testing::Plant p;
  p.start();
  p.addRow("FLYAS", QStringLiteral("2026122901"), {{"GUBUN", 1}});
  const QString file = xb::Container::open(p.kdbf()).tablePath("FLYAS");
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers([&seen](const ui::Message& m) {
    seen << m;
    return m.buttons == ui::Buttons::Ok ? ui::Answer::Ok : ui::Answer::No;
  });
  auto f = shell::testing::openShown<FlyasForm>(p);
  seen.clear();
  QComboBox* kind = f->kindBox();
  ASSERT_EQ(kind->currentText(), QStringLiteral("1"));
  otherStores(file, 7);
  kind->setCurrentIndex(1);
  emit kind->activated(1);
  QApplication::processEvents();
  ASSERT_GE(seen.size(), 1);
  EXPECT_NE(seen[0].buttons, ui::Buttons::Ok);
  EXPECT_DOUBLE_EQ(p.stored("FLYAS", "GUBUN").toDouble(), 7);
  EXPECT_EQ(kind->currentText(), QStringLiteral("7"));
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[1].text, kFlyAshKindMessage);
}


// BUNMAL: a reading typed over another workstation's: the mass of mercury the
// sheet works out (② − ①) is computed from the reading the file keeps after
// the answer, never from the one declined.
TEST(FinenessSheet, TheMassOfMercuryFollowsTheReadingTheFileKeeps) {
  struct Case {
    const char* box;
    const char* field;
    double theirs;
    const char* typed;
    bool yes;
    double cell1, su1;  // in the file afterwards
  };
  const Case cases[] = {
      {"셀1", "CELL1", 12, "28", false, 12, 20},
      {"셀1", "CELL1", 12, "14", true, 14, 20},
      {"수은1", "SU1", 30, "26", false, 10, 30},
      {"수은1", "SU1", 30, "26", true, 10, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + (c.yes ? " 예" : " 아니오"));
    shell::testing::Plant p;
    p.start();
    p.addRow(QStringLiteral("BUNMAL"), QStringLiteral("2026122901"), {{"CELL1", 10}, {"SU1", 20}, {"WEI1", 10}});
    const QString file = xb::Container::open(p.kdbf()).tablePath(QStringLiteral("BUNMAL"));
    int questions = 0;
    ui::ScriptedAnswers answers([&questions, &c](const ui::Message& m) {
      if (m.buttons == ui::Buttons::Ok) return ui::Answer::Ok;
      ++questions;
      return c.yes ? ui::Answer::Yes : ui::Answer::No;
    });
    auto f = shell::testing::openShown<BunmalForm>(p);
    frame::InputBox* box = f->box(QString::fromUtf8(c.box));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    if (!QApplication::activeWindow()) QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    ASSERT_EQ(focused(), box);
    otherStores(file, c.theirs, c.field);
    questions = 0;
    keys(QString::fromUtf8(c.typed));
    EXPECT_EQ(questions, 1);
    EXPECT_DOUBLE_EQ(p.stored(QStringLiteral("BUNMAL"), "CELL1").toDouble(), c.cell1);
    EXPECT_DOUBLE_EQ(p.stored(QStringLiteral("BUNMAL"), "SU1").toDouble(), c.su1);
    EXPECT_DOUBLE_EQ(p.stored(QStringLiteral("BUNMAL"), "WEI1").toDouble(), c.su1 - c.cell1);
  }
}

}  // namespace
}  // namespace binder
