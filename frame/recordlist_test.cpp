// A cell of the record list typed into where another workstation (another
// process on the same data folder) changed the document since this screen
// showed it: one entry of the frame, one question naming the column, and the
// supplier's code and name from one side only, on disk and on screen.
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include "frame/lookups.h"
#include "frame/recordlist.h"
#include "frame/sample_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/test_plant.h"

namespace {

using frame::sample::SampleForm;

// One document: supplier 0001 한빛건설, aggregate kind SAND, 100 before.
struct ListPlant : shell::testing::Plant {
  ListPlant() {
    start();
    frame::sample::createTable(data());
    xb::WorkArea& gorae = *rt->session().area(2);
    int n = 0;
    for (const char* name : {"한빛건설", "미래산업", "동해골재"}) {
      gorae.appendBlank();
      gorae.replace("code", QString::number(++n).rightJustified(4, QLatin1Char('0')));
      gorae.replace("goname", QString::fromUtf8(name));
    }
    EXPECT_TRUE(gorae.tableUpdate(false).ok);
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    xb::Row r = t->blankRow();
    r.values[0] = QStringLiteral("2026122401");
    r.values[2] = QStringLiteral("0001");
    r.values[3] = QStringLiteral("한빛건설");
    r.values[8] = QStringLiteral("SAND");
    r.values[12] = 100.0;
    t->append(r);
  }
  // The document as it was made.
  void resetDocument() {
    otherStores({{"nap_code", QStringLiteral("0001")},
                 {"nap", QStringLiteral("한빛건설")},
                 {"agg", QStringLiteral("SAND")},
                 {"w1", 100.0}});
  }
  QString file() { return xb::Container::open(kdbf()).tablePath("SAMPLE"); }
  QString onDisk(const char* field) {
    auto t = xb::DbfTable::open(file());
    return t->read(1).values[t->fieldIndex(QString::fromLatin1(field))].toString().trimmed();
  }
  // The other workstation, in a process of its own, stores `values` in the document.
  void otherStores(const QList<QPair<QString, xb::Value>>& values) {
    const QString path = file();
    const pid_t pid = xb::testing::spawn([path, values] {
      xb::Session other;
      xb::WorkArea& wa = other.use(path, "sample", 1);
      wa.go(1);
      wa.replaceFields(values);
      other.closeAll();
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
  }
};

struct Answers {
  QList<ui::Answer> turns;
  QList<ui::Message> asked;
  ui::ScriptedAnswers script{[this](const ui::Message& m) {
    asked << m;
    return turns.isEmpty() ? ui::Answer::No : turns.takeFirst();
  }};
};

int columnOf(frame::RecordList& list, const QString& field) {
  const QList<frame::ListColumn> cols = list.columns();
  for (int c = 0; c < cols.size(); ++c)
    if (cols[c].field == field) return c;
  return -1;
}

// A click on the document's cell of the column.
void clickCell(frame::RecordList& list, const QString& field) {
  const QModelIndex at = list.model()->index(list.listModel()->currentRow(), columnOf(list, field));
  ASSERT_TRUE(at.isValid());
  list.scrollTo(at);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(at).center());
  QTest::qWait(20);
  ASSERT_EQ(list.currentIndex(), at);
}

// The keys one at a time to the widget that has the focus, Return, Tab.
void typeKeys(const QString& text) {
  for (QChar c : text) {
    QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::qWait(5);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::qWait(20);
  QApplication::processEvents();
}

QString shownIn(frame::RecordList& list, const QString& field) {
  return list.model()->index(list.listModel()->currentRow(), columnOf(list, field)).data().toString().trimmed();
}

// The other stored first in the cell's field (a name alone, or a pick of
// another supplier with its code); this one types into the cell, and 예 or
// 아니오 to the one question naming the column: the supplier's pair is one
// side's, in the file, the list and the lookup.
TEST(RecordListTwoWorkstations, ACellIsOneEntryAndASuppliersNameGoesWithItsCode) {
  struct Case {
    const char* what;
    const char* field;
    const char* heading;
    QList<QPair<QString, xb::Value>> theirs;
    ui::Answer answer;
    const char *nap, *code, *agg;  // the file after
  };
  const QString mine = QStringLiteral("MINE");
  const QList<Case> cases{
      {"name, 예", "nap", "납 품 처", {{"nap", QStringLiteral("동해골재")}}, ui::Answer::Yes, "MINE", "0001", "SAND"},
      {"name, 아니오", "nap", "납 품 처", {{"nap", QStringLiteral("동해골재")}}, ui::Answer::No, "동해골재", "0001", "SAND"},
      {"pick, 예", "nap", "납 품 처", {{"nap_code", QStringLiteral("0003")}, {"nap", QStringLiteral("동해골재")}},
       ui::Answer::Yes, "MINE", "0001", "SAND"},
      {"pick, 아니오", "nap", "납 품 처", {{"nap_code", QStringLiteral("0003")}, {"nap", QStringLiteral("동해골재")}},
       ui::Answer::No, "동해골재", "0003", "SAND"},
      {"kind, 예", "agg", "규 격", {{"agg", QStringLiteral("GRAVEL")}}, ui::Answer::Yes, "한빛건설", "0001", "MINE"},
      {"kind, 아니오", "agg", "규 격", {{"agg", QStringLiteral("GRAVEL")}}, ui::Answer::No, "한빛건설", "0001", "GRAVEL"},
  };
  ListPlant p;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.resetDocument();
    auto f = shell::testing::openShown<SampleForm>(p);
    QApplication::processEvents();
    frame::RecordList& list = *f->recordList();
    auto* supplier = f->findChild<frame::HeaderLookup*>(QStringLiteral("납품처"));
    ASSERT_NE(supplier, nullptr);
    ASSERT_EQ(shownIn(list, "nap"), QStringLiteral("한빛건설"));

    clickCell(list, QString::fromLatin1(c.field));
    p.otherStores(c.theirs);
    Answers answers;
    answers.turns = {c.answer};
    typeKeys(mine);

    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_TRUE(answers.asked[0].text.startsWith(QStringLiteral("다른 작업자가 '%1' 난의 값을").arg(QString::fromUtf8(c.heading))))
        << answers.asked[0].text.toStdString();
    EXPECT_EQ(p.onDisk("nap"), QString::fromUtf8(c.nap));
    EXPECT_EQ(p.onDisk("nap_code"), QString::fromUtf8(c.code));
    EXPECT_EQ(p.onDisk("agg"), QString::fromUtf8(c.agg));
    EXPECT_EQ(shownIn(list, "nap"), QString::fromUtf8(c.nap));
    EXPECT_EQ(shownIn(list, "agg"), QString::fromUtf8(c.agg));
    EXPECT_EQ(supplier->codeBox()->currentText(), QString::fromUtf8(c.code));
    EXPECT_EQ(supplier->nameBox()->text(), QString::fromUtf8(c.nap));
  }
}

// Nobody else changed the cell's field: what is typed is stored at once,
// without a question, and the other's value of another field stays, shown
// in its box.
TEST(RecordListTwoWorkstations, AnotherFieldOfTheRowStaysTheOthers) {
  ListPlant p;
  auto f = shell::testing::openShown<SampleForm>(p);
  QApplication::processEvents();
  frame::RecordList& list = *f->recordList();
  clickCell(list, QStringLiteral("nap"));
  p.otherStores({{"w1", 150.0}});
  ui::ScriptedAnswers answers;
  typeKeys(QStringLiteral("MINE"));
  EXPECT_EQ(p.onDisk("nap"), QStringLiteral("MINE"));
  EXPECT_EQ(p.onDisk("nap_code"), QStringLiteral("0001"));
  EXPECT_EQ(p.onDisk("w1").toDouble(), 150);
  EXPECT_EQ(f->box(QStringLiteral("질량전"))->text().trimmed().toDouble(), 150);
  EXPECT_EQ(f->findChild<frame::HeaderLookup*>(QStringLiteral("납품처"))->nameBox()->text(), QStringLiteral("MINE"));
  // Typed again as it shows: nothing to enter.
  clickCell(list, QStringLiteral("nap"));
  typeKeys(QStringLiteral("MINE"));
  EXPECT_EQ(p.onDisk("nap"), QStringLiteral("MINE"));
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

// A list narrower than its columns, scrolled to its last one: a click into
// that column's cell from a box of the form lands on it, though the click's
// focus steps the list and reads its rows anew, and the keys go into it.
TEST(RecordList, AClickFromABoxLandsOnTheCellAimedAt) {
  ListPlant p;
  auto f = shell::testing::openShown<SampleForm>(p);
  QApplication::processEvents();
  frame::RecordList& list = *f->recordList();
  list.setFixedWidth(list.columnWidth(0) + 40);
  QApplication::processEvents();
  const QModelIndex at = list.model()->index(list.listModel()->currentRow(), columnOf(list, QStringLiteral("nap")));
  list.scrollTo(at);
  ASSERT_GT(list.horizontalScrollBar()->value(), 0);
  frame::InputBox* box = f->box(QStringLiteral("질량전"));
  box->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  ui::ScriptedAnswers answers;
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(at).center());
  QTest::qWait(20);
  EXPECT_EQ(list.currentIndex(), at);
  typeKeys(QStringLiteral("MINE"));
  EXPECT_EQ(p.onDisk("nap"), QStringLiteral("MINE"));
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

}  // namespace
