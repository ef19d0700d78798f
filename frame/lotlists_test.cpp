/*
 * Drives the lot lists through real key presses and direct gesture calls against a throwaway
 * plant, then checks what they leave behind. Tests build a LotPlant, which writes its rows to the
 * tables before the program starts, and then open a LotList over work area 6. Results are read in
 * three places: the work area, the grid's model, and the table file reopened through the helpers
 * further down. The file reads matter because a work area can show a value that is still buffered.
 */
#include "frame/lotlists.h"

#include <QDialog>
#include <algorithm>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"
#include "platform/xbase/model.h"
#include "shell/dataservices.h"
#include "shell/documents.h"
#include "shell/test_plant.h"

using shell::testing::Plant;

namespace {

// A plant with one receiving lot, a `규격` kind and a form open.
struct LotPlant : Plant {
  // Declared ahead of the form, so it is destroyed after it and is still there while the form goes
  // away.
  ui::ScriptedAnswers quiet;
  QDialog form;
  LotPlant() {
    xb::Container s = xb::Container::open(schema::containerPath(data(), "KVQC_SDBF"));
    {
      // The two values are set by position, so this relies on code and name being the first two
      // columns of JONG; the other tables are filled by field name.
      auto jong = s.openTable("JONG");
      xb::Row r = jong->blankRow();
      r.values[0] = QString("0007");
      r.values[1] = QString::fromUtf8("25mm 쇄석");
      jong->append(r);
      auto lots = s.openTable("L_CONTROL");
      xb::Row l = lots->blankRow();
      auto set = [&](const char* f, const xb::Value& v) { l.values[lots->fieldIndex(f)] = v; };
      set("RNO", 1.0);
      set("TNO", QString("L-1"));
      set("NAP", QString::fromUtf8("한빛골재"));
      set("NDATE", QDate(2026, 12, 1));
      set("MAN", QString::fromUtf8("홍길동"));
      set("SL", 150.0);
      lots->append(l);
      auto mix = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable("MDESIGN");
      // Both mixes carry code 12 and differ in series, size and strength, so a lookup by code
      // alone could return 20-210-150 where series 2 must give 25-240-150.
      for (auto [series, gmax, hcgd] : {std::tuple{"1", "20", 210.0}, std::tuple{"2", "25", 240.0}}) {
        xb::Row m = mix->blankRow();
        m.values[mix->fieldIndex("MSX")] = QString(series);
        m.values[mix->fieldIndex("CODE")] = 12.0;
        m.values[mix->fieldIndex("GMAX")] = QString(gmax);
        m.values[mix->fieldIndex("HCGD")] = hcgd;
        m.values[mix->fieldIndex("SLMP")] = 150.0;
        mix->append(m);
      }
    }
    addForm("CUNIT", {{"2026122601"}});
    start();
    form.setObjectName("CUNIT");
    shell::form_load(*rt, &form);
  }
};

}  // namespace

TEST(LotList, DownArrowInTheLotNumberAddsACopyOfTheHeader) {
  LotPlant p;
  frame::LotList list(*p.rt, true);
  ASSERT_TRUE(list.openForm());
  list.grid()->setCurrentIndex(list.model()->index(0, 0));
  QTest::keyClick(list.grid(), Qt::Key_Down);
  xb::WorkArea& lots = p.area(6);
  EXPECT_EQ(lots.count(), 2);
  EXPECT_EQ(lots.get("TNO").toString().trimmed(), "L-1");
  EXPECT_EQ(lots.get("NAP").toString().trimmed(), QString::fromUtf8("한빛골재"));
  EXPECT_EQ(lots.get("NDATE").toDate(), QDate(2026, 12, 1));
  EXPECT_EQ(lots.get("SL").toDouble(), 0.0);  // results start blank
  EXPECT_EQ(list.model()->rowCount(), 2);
  // The lots are numbered on from the lot on file, pending or not (1, 2, 3),
  // each with the number it keeps once written.
  QTest::keyClick(list.grid(), Qt::Key_Down);
  ASSERT_EQ(list.model()->rowCount(), 3);
  // Labels are collected in row order, so two calls compare equal only if each row kept its own
  // number.
  auto numbers = [&] {
    QList<int> n;
    for (int row = 0; row < 3; ++row) n << list.model()->headerData(row, Qt::Vertical).toInt();
    return n;
  };
  // Sorted for the 1, 2, 3 check because the grid's row order is not assumed; the unsorted list is
  // kept to compare with after the commit and reload.
  const QList<int> pending = numbers();
  QList<int> sorted = pending;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (QList<int>{1, 2, 3}));
  EXPECT_EQ(list.model()->headerData(list.grid()->currentIndex().row(), Qt::Vertical).toInt(), 3);
  ASSERT_TRUE(lots.tableUpdate().ok);
  list.model()->reload();
  EXPECT_EQ(numbers(), pending);
}

TEST(LotList, PickingAKindWritesCodeAndName) {
  LotPlant p;
  frame::LotList list(*p.rt, true);
  ASSERT_TRUE(list.openForm());
  list.grid()->setCurrentIndex(list.model()->index(0, 1));
  list.pickCode(1, "0007");
  // Compared untrimmed, unlike the name below: the code must come back as exactly the four
  // characters picked, leading zeros included.
  EXPECT_EQ(p.area(6).get("J_CODE").toString(), "0007");
  EXPECT_EQ(p.area(6).get("AGG").toString().trimmed(), QString::fromUtf8("25mm 쇄석"));
}

// Closed by its window or by Enter, the list leaves the lot current for
// lot_input: closing counts as choosing.
TEST(LotList, ClosingTheListChoosesTheCurrentLot) {
  // Both ways out must hand over the same lot; only chosen() tells them apart, true for Enter and
  // false for the window.
  for (bool enter : {false, true}) {
    LotPlant p;
    {
      frame::LotList list(*p.rt, true);
      ASSERT_TRUE(list.openForm());
      list.grid()->setCurrentIndex(list.model()->index(0, 0));
      if (enter)
        QTest::keyClick(list.grid(), Qt::Key_Return);
      else
        list.reject();
      EXPECT_EQ(list.chosen(), enter);
    }
    // The list is already destroyed here, so the choice survives only as the current row of work
    // area 6, which lot_input copies into work area 1.
    ASSERT_FALSE(p.area(6).eof());
    shell::lot_input(*p.rt);
    p.rt->session().select(1);
    EXPECT_EQ(p.area(1).get("NAP").toString().trimmed(), QString::fromUtf8("한빛골재"));
  }
}

TEST(LotList, MixOfAConcreteLotIsLookedUpInItsSeries) {
  LotPlant p;
  frame::LotList list(*p.rt, false);
  ASSERT_TRUE(list.openForm());
  list.grid()->setCurrentIndex(list.model()->index(0, 3));
  xb::WorkArea& lots = p.area(6);
  lots.replace("MSX", QString("2"));
  // The series is settled before the number is entered, since code 12 exists in both series.
  list.leaveSeries();
  lots.replace("SNO", 12.0);
  list.leaveMixNumber();
  EXPECT_EQ(lots.get("TYPE").toString().trimmed(), "25-240-150");
  EXPECT_EQ(frame::lotMixType("25", 240, 150), "25-240-150");
  // Short numbers show the padding: 24 becomes " 24" and 8 becomes "  8", while the size is left
  // as given.
  EXPECT_EQ(frame::lotMixType("20", 24, 8), "20- 24-  8");
}

namespace {
QString lotsPath(Plant& p) {
  return xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF")).tablePath("L_CONTROL");
}
// Opens the table afresh on each call, so it sees what has reached the file and not the list's
// buffered row; record numbers start at 1.
xb::Row lotOnDisk(Plant& p, int recno = 1) { return xb::DbfTable::open(lotsPath(p))->read(recno); }
double slumpOnDisk(Plant& p) {
  auto t = xb::DbfTable::open(lotsPath(p));
  return t->read(1).values[t->fieldIndex("SL")].toDouble();
}
}  // namespace

// A value typed into a lot's cell is in the file when the cell is left,
// not when the list or the form closes; another workstation's value stored
// meanwhile is asked about once, naming the column, and the answer holds.
TEST(LotList, ACellTypedIsInTheFileWhenLeft) {
  struct Round {
    const char* what;
    ui::Answer answer;
    double want;
  };
  // The lot opens with 150, the other process stores 130 and 120 is typed here. Yes must leave 120
  // in the file, No must leave 130.
  for (const Round& round : {Round{"예", ui::Answer::Yes, 120}, Round{"아니오", ui::Answer::No, 130}}) {
    SCOPED_TRACE(round.what);
    LotPlant p;
    frame::LotList list(*p.rt, false);
    ASSERT_TRUE(list.openForm());
    list.show();
    // Without an active window focusWidget() can be null, and the keys below are sent to whatever
    // it returns.
    QApplication::setActiveWindow(&list);
    QApplication::processEvents();
    // The column is searched for by field name so that reordering the list does not break the
    // test; the loop has no bound and relies on "sl" being present.
    int sl = 0;
    while (QString::fromUtf8(frame::concreteLotColumns()[sl].field) != "sl") ++sl;
    const QString path = lotsPath(p);
    // A separate process with its own session plays the other workstation. It starts after the
    // list has opened and is waited for, so the list still holds 150 when 130 is already stored.
    const pid_t pid = xb::testing::spawn([path] {
      xb::Session other;
      xb::WorkArea& wa = other.use(path, "lots", 6);
      wa.go(1);
      wa.replace("sl", 130.0);
      other.closeAll();
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);

    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      asked << m;
      return round.answer;
    });
    list.grid()->setCurrentIndex(list.model()->index(0, sl));
    list.grid()->setFocus();
    // The focus widget is asked for again at each key, because the first key can open a cell
    // editor that takes the focus from the grid.
    for (QChar c : QStringLiteral("120")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(asked.size(), 1);
    // The count above is an EXPECT, which does not stop the test, so the first message is read
    // only if there is one.
    if (!asked.isEmpty()) {
      EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("다른 작업자가 '슬럼프' 난의 값을"))) << asked[0].text.toStdString();
    }
    EXPECT_EQ(slumpOnDisk(p), round.want);  // the list still open
    EXPECT_EQ(list.model()->data(list.model()->index(0, sl)).toString().trimmed(), QString::number(round.want));
  }
}

// A lot added with ↓ is in the file at once, with the header it copies.
TEST(LotList, ALotAddedWithTheDownArrowIsInTheFileAtOnce) {
  LotPlant p;
  frame::LotList list(*p.rt, true);
  ASSERT_TRUE(list.openForm());
  list.grid()->setCurrentIndex(list.model()->index(0, 0));
  QTest::keyClick(list.grid(), Qt::Key_Down);
  // Opened after the key press and with no tableUpdate() in between, so the second record can only
  // come from the gesture itself.
  auto t = xb::DbfTable::open(lotsPath(p));
  ASSERT_EQ(t->recordCount(), 2);
  EXPECT_EQ(t->read(2).values[t->fieldIndex("TNO")].toString().trimmed(), "L-1");
  EXPECT_EQ(t->read(2).values[t->fieldIndex("NAP")].toString().trimmed(), QString::fromUtf8("한빛골재"));
  // The lot copied from keeps its own result of 150.
  EXPECT_EQ(lotOnDisk(p, 1).values[t->fieldIndex("SL")].toDouble(), 150.0);
}
