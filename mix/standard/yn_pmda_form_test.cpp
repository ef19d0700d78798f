#include "mix/standard/yn_pmda_form.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "mix/design_grid.h"
#include "mix/peer_testing.h"
#include "mix/standard/series_tables.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace standard {
namespace {

struct BandPlant : shell::testing::Plant {
  BandPlant() {
    start();
    add(kHgesuArea, "3", {{"SIZE", 25}, {"HGD", 0}, {"HGD1", 50}, {"HJGS", 1.2}});
    g.set("msx", "2");
  }
  void add(int n, const QString& msx, const Initial& values) {
    xb::WorkArea& wa = area(n);
    wa.appendBlank();
    wa.replace("MSX", msx);
    for (const auto& [f, v] : values) wa.replace(f, v);
    ASSERT_TRUE(wa.tableUpdate(false).ok);
  }
  int stored(const char* table, const QString& series) {
    auto t = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable(table);
    int n = 0;
    for (int r = 1; r <= t->recordCount(); ++r)
      if (!t->isDeleted(r) && seriesNumber(t->read(r).values[t->fieldIndex("MSX")].toString()) == seriesNumber(series))
        ++n;
    return n;
  }
};

void key(mix::DesignGrid* g, int column) {
  g->setCurrentIndex(g->model()->index(0, column));
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
  QCoreApplication::sendEvent(g, &e);
}

TEST(YnPmda, OpeningCreatesNothingAndChoosingCreatesOneRow) {
  BandPlant p;
  auto [f3, f4] = openBandWindows(*p.rt, nullptr);
  std::unique_ptr<BandWindow> k3(f3), k4(f4);
  EXPECT_EQ(f3->shownSeries(), "2");
  EXPECT_EQ(f3->grid()->model()->rowCount(), 0);
  EXPECT_EQ(f4->grid()->model()->rowCount(), 0);
  f3->chooseSeries(f3->series()->findText("2"));
  f3->chooseSeries(f3->series()->findText("2"));
  EXPECT_EQ(f3->grid()->model()->rowCount(), 1);
  const SeriesTables t = readTables(*p.rt, "2");
  ASSERT_EQ(t.hgesu.size(), 1);
  EXPECT_EQ(t.hgesu[0].size, 25);
  EXPECT_EQ(t.hgesu[0].upper, 50);
  EXPECT_EQ(t.hgesu[0].first, 0);
  // Series 3's row is not shown beside series 2's.
  f3->chooseSeries(f3->series()->findText("3"));
  EXPECT_EQ(f3->grid()->model()->rowCount(), 1);
  EXPECT_EQ(readTables(*p.rt, "3").hgesu.size(), 1);
}

TEST(YnPmda, InsertAddsABlankRowOfTheSeriesOnlyInTheSizeColumn) {
  BandPlant p;
  auto [f3, f4] = openBandWindows(*p.rt, nullptr);
  std::unique_ptr<BandWindow> k3(f3), k4(f4);
  f3->chooseSeries(f3->series()->findText("2"));
  key(f3->grid(), 3);  // 할증계수
  EXPECT_EQ(f3->grid()->model()->rowCount(), 1);
  key(f3->grid(), 0);  // 골재
  EXPECT_EQ(f3->grid()->model()->rowCount(), 2);
  EXPECT_EQ(readTables(*p.rt, "2").hgesu.size(), 2);
  EXPECT_EQ(readTables(*p.rt, "3").hgesu.size(), 1);
}

TEST(YnPmda, ClosingOneWindowClosesBothAndCommitsBothTables) {
  BandPlant p;
  auto [f3, f4] = openBandWindows(*p.rt, nullptr);
  std::unique_ptr<BandWindow> k3(f3), k4(f4);
  f3->show();
  f4->show();
  f3->chooseSeries(f3->series()->findText("2"));
  f4->chooseSeries(f4->series()->findText("2"));
  // The series' first row is in the file when it is made: another
  // workstation finds it rather than appending its own.
  ASSERT_EQ(p.stored("HGESU", "2"), 1);
  f4->close();
  EXPECT_FALSE(f3->isVisible());
  EXPECT_EQ(p.stored("HGESU", "2"), 1);
  EXPECT_EQ(p.stored("FLY_M1", "2"), 1);
}


// The grid over FLY_M1 (table buffering) keeps reaching its rows after the
// combo's commit has written them: the series' first row, a row added by a
// right click, clicks in their 골재 cells and the repaint after each.
TEST(YnPmda, RowsWrittenByTheCombosCommitStayReachableInTheGrid) {
  BandPlant p;
  auto [f3, f4] = openBandWindows(*p.rt, nullptr);
  std::unique_ptr<BandWindow> k3(f3), k4(f4);
  f3->show();
  f4->show();
  QApplication::setActiveWindow(f4);
  ui::ScriptedAnswers answers;
  mix::DesignGrid* g = f4->grid();
  auto paint = [&] {
    QApplication::processEvents();
    (void)g->viewport()->grab();
  };
  auto click = [&](int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(g->viewport(), button, {}, g->visualRect(g->model()->index(row, 0)).center());
    paint();
  };
  f4->chooseSeries(f4->series()->findText("4"));  // no rows: one is made
  f4->comboLeft();                                 // and written
  ASSERT_EQ(p.stored("FLY_M1", "4"), 1);
  ASSERT_EQ(g->model()->rowCount(), 1);
  click(0);
  EXPECT_EQ(g->model()->data(g->model()->index(0, 0)).toDouble(), 25);
  click(0, Qt::RightButton);  // a blank row of the series
  ASSERT_EQ(g->model()->rowCount(), 2);
  f4->comboLeft();
  EXPECT_EQ(p.stored("FLY_M1", "4"), 2);
  click(1);
  EXPECT_TRUE(g->model()->setData(g->model()->index(1, 0), 40.0));
  click(0);
  f4->close();
  EXPECT_EQ(p.stored("FLY_M1", "4"), 2);
  EXPECT_EQ(readTables(*p.rt, "4").fly.size(), 2);
  EXPECT_TRUE(answers.seen().isEmpty());
}

// A share typed into 혼화재입력 and its Return, then the windows closed by Esc
// or by the close box of either: both close, both tables are written with the
// typed share, and no row is added on the way.
TEST(YnPmda, EscOrTheCloseBoxOfEitherWindowClosesBothAndWritesTheTypedShare) {
  enum How { Esc, CloseBox };
  struct Case {
    const char* name;
    bool onForm4;
    How how;
  } cases[] = {{"Esc on 혼화재입력", true, Esc},
               {"Esc on 할증계수입력", false, Esc},
               {"close box of 혼화재입력", true, CloseBox},
               {"close box of 할증계수입력", false, CloseBox}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BandPlant p;
    auto [f3, f4] = openBandWindows(*p.rt, nullptr);
    std::unique_ptr<BandWindow> k3(f3), k4(f4);
    f3->show();
    f4->show();
    EXPECT_NE(f3->geometry().topLeft(), f4->geometry().topLeft());
    f3->chooseSeries(f3->series()->findText("2"));
    f4->chooseSeries(f4->series()->findText("2"));
    QApplication::setActiveWindow(f4);
    mix::DesignGrid* g = f4->grid();
    ASSERT_EQ(g->model()->rowCount(), 1);
    const QModelIndex c2 = g->model()->index(0, 3);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(c2).center());
    QApplication::processEvents();
    // The cell's edit, as its editor hands it over.
    ASSERT_TRUE(g->model()->setData(c2, 30.0));
    QTest::keyClick(g, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->model()->rowCount(), 1);
    EXPECT_EQ(g->model()->data(g->model()->index(0, 3)).toDouble(), 30);
    BandWindow* w = c.onForm4 ? f4 : f3;
    if (c.how == Esc) {
      QApplication::setActiveWindow(w);
      QTest::keyClick(w, Qt::Key_Escape);
    } else {
      w->close();
    }
    QApplication::processEvents();
    EXPECT_FALSE(f3->isVisible());
    EXPECT_FALSE(f4->isVisible());
    EXPECT_EQ(p.stored("FLY_M1", "2"), 1);
    EXPECT_EQ(p.stored("HGESU", "2"), 1);
    auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("FLY_M1");
    for (int r = 1; r <= t->recordCount(); ++r) {
      if (seriesNumber(t->read(r).values[t->fieldIndex("MSX")].toString()) == 2) {
        EXPECT_EQ(t->read(r).values[t->fieldIndex("FHJGS")].toDouble(), 30);
      }
    }
  }
}

// Keys typed one by one into a cell's editor, after a click in the cell, reach
// FLY_M1; the keys that end the edit on the last row add no row, and the close
// box writes the typed share into the series' one row.
TEST(YnPmda, KeysTypedIntoTheShareCellReachTheTableAndEndingTheEditAddsNoRow) {
  struct Case {
    const char* name;
    QList<Qt::Key> after;
  } cases[] = {{"Return", {Qt::Key_Return}},
               {"Return twice", {Qt::Key_Return, Qt::Key_Return}},
               {"Enter, then Down", {Qt::Key_Enter, Qt::Key_Down}},
               {"Tab to the last column and past it", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BandPlant p;
    auto [f3, f4] = openBandWindows(*p.rt, nullptr);
    std::unique_ptr<BandWindow> k3(f3), k4(f4);
    f3->show();
    f4->show();
    f4->chooseSeries(f4->series()->findText("2"));
    QApplication::setActiveWindow(f4);
    mix::DesignGrid* g = f4->grid();
    ASSERT_EQ(g->model()->rowCount(), 1);
    const QModelIndex c2 = g->model()->index(0, 3);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(c2).center());
    QApplication::processEvents();
    auto type = [&](Qt::Key k, char text = 0) {
      QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : g;
      if (text)
        QTest::keyClick(to, text);
      else
        QTest::keyClick(to, k);
      QApplication::processEvents();
    };
    type(Qt::Key_3, '3');
    type(Qt::Key_0, '0');
    for (Qt::Key k : c.after) type(k);
    EXPECT_EQ(g->model()->rowCount(), 1);
    EXPECT_EQ(g->model()->data(c2).toDouble(), 30);
    f4->close();
    QApplication::processEvents();
    EXPECT_FALSE(f3->isVisible());
    auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("FLY_M1");
    int rows = 0;
    for (int r = 1; r <= t->recordCount(); ++r) {
      const xb::Row row = t->read(r);
      if (t->isDeleted(r) || seriesNumber(row.values[t->fieldIndex("MSX")].toString()) != 2) continue;
      ++rows;
      EXPECT_EQ(row.values[t->fieldIndex("FSIZE")].toDouble(), 25);
      EXPECT_EQ(row.values[t->fieldIndex("FHGD1")].toDouble(), 50);
      EXPECT_EQ(row.values[t->fieldIndex("FHJGS")].toDouble(), 30);
    }
    EXPECT_EQ(rows, 1);
  }
}

// Opening a combo's list to pick another series is not leaving the combo: the
// series shown until then gets no row, in the buffer or on disk; leaving the
// combo afterwards writes the picked series' row.
TEST(YnPmda, OpeningTheSeriesListMakesNoRowForTheSeriesShownBeforeThePick) {
  BandPlant p;
  auto [f3, f4] = openBandWindows(*p.rt, nullptr);
  std::unique_ptr<BandWindow> k3(f3), k4(f4);
  f3->show();
  f4->show();
  for (BandWindow* w : {f4, f3}) {
    SCOPED_TRACE(w->objectName().toStdString());
    QApplication::setActiveWindow(w);
    QComboBox* box = w->series();
    const QString table = w == f4 ? QStringLiteral("FLY_M1") : QStringLiteral("HGESU");
    auto rows = [&](const QString& s) {
      const SeriesTables t = readTables(*p.rt, s);
      return w == f4 ? t.fly.size() : t.hgesu.size();
    };
    // The combo has the focus (tabbed into); a click opens its list, where
    // the user goes to 5 and takes it.
    box->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(box->view()->isVisible());
    for (int i = box->currentIndex(); i < box->findText("5"); ++i) QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(w->shownSeries(), "5");
    EXPECT_EQ(rows("2"), 0);
    EXPECT_EQ(p.stored(table.toLatin1().constData(), "2"), 0);
    EXPECT_EQ(rows("5"), 1);
    // Leaving it for the grid is leaving the combo: the choice is written.
    mix::DesignGrid* g = w->grid();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
    QApplication::processEvents();
    EXPECT_EQ(p.stored(table.toLatin1().constData(), "5"), 1);
    EXPECT_EQ(p.stored(table.toLatin1().constData(), "2"), 0);
  }
}

// ---- another workstation, in its own process ----

// A click in the cell.
void clickCell(mix::DesignGrid* g, int row, int column) {
  mix::testing::activate(g->window());
  const QModelIndex at = g->model()->index(row, column);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
  QApplication::processEvents();
}
// Then the keys one at a time to whatever has the focus, Return.
void typeIntoCell(mix::DesignGrid* g, int row, int column, const QString& text) {
  clickCell(g, row, column);
  mix::testing::typeKeys(text);
  mix::testing::press(Qt::Key_Return);
}

// The other workstation types a surcharge factor into series 7's row and closes.
const bool hgesuFactor = mix::testing::peerTurn("hgesu-factor", [](mix::testing::OtherWorkstation& o) {
  o.g.set("msx", "7");
  auto [f3, f4] = openBandWindows(*o.rt, nullptr);
  std::unique_ptr<BandWindow> k3(f3), k4(f4);
  f3->show();
  f4->show();
  typeIntoCell(f3->grid(), 0, 3, "1.10");
  f3->close();
  QApplication::processEvents();
});

double storedFactor(BandPlant& p, const QString& series) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("HGESU");
  for (int r = 1; r <= t->recordCount(); ++r) {
    const xb::Row row = t->read(r);
    if (!t->isDeleted(r) && seriesNumber(row.values[t->fieldIndex("MSX")].toString()) == seriesNumber(series))
      return row.values[t->fieldIndex("HJGS")].toDouble();
  }
  return -1;
}

// A cell typed over a value another workstation stored since the grid showed
// it is asked about once when it is left, naming the cell as the grid shows
// it; the answer is what the file keeps and the grid shows, also after
// closing (which tells nothing) and opening the windows again.
TEST(YnPmdaWorkstations, ACellTypedOverAnothersValueIsAskedOnceWhenLeft) {
  for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    BandPlant p;
    p.add(kHgesuArea, "7", {{"SIZE", 25}, {"HGD", 0}, {"HGD1", 50}});
    p.g.set("msx", "7");
    auto [f3, f4] = openBandWindows(*p.rt, nullptr);
    std::unique_ptr<BandWindow> k3(f3), k4(f4);
    f3->show();
    f4->show();
    mix::DesignGrid* g = f3->grid();
    ASSERT_EQ(g->model()->rowCount(), 1);
    const QModelIndex factor = g->model()->index(0, 3);
    ASSERT_EQ(g->model()->data(factor).toString(), "0.000");
    // The person is in the cell when the other workstation stores.
    clickCell(g, 0, 3);

    mix::testing::otherTakes(p, "hgesu-factor");
    ASSERT_DOUBLE_EQ(storedFactor(p, "7"), 1.10);

    QList<ui::Message> told;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      told << m;
      return m.buttons == ui::Buttons::YesNo ? answer : ui::Answer::Ok;
    });
    mix::testing::typeKeys("1.20");
    mix::testing::press(Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("'골재 25 할증계수'"))) << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("1.100"))) << told[0].text.toStdString();
    const double kept = answer == ui::Answer::Yes ? 1.20 : 1.10;
    EXPECT_DOUBLE_EQ(storedFactor(p, "7"), kept);
    EXPECT_DOUBLE_EQ(g->model()->data(factor).toDouble(), kept);

    f3->close();
    QApplication::processEvents();
    EXPECT_EQ(told.size(), 1);
    for (const ui::Message& m : told) {
      EXPECT_FALSE(m.text.contains(QStringLiteral("HGESU"))) << m.text.toStdString();
      EXPECT_FALSE(m.text.contains(QStringLiteral("HJGS"))) << m.text.toStdString();
    }
    EXPECT_DOUBLE_EQ(storedFactor(p, "7"), kept);

    auto [again3, again4] = openBandWindows(*p.rt, nullptr);
    std::unique_ptr<BandWindow> a3(again3), a4(again4);
    EXPECT_DOUBLE_EQ(again3->grid()->model()->data(again3->grid()->model()->index(0, 3)).toDouble(), kept);
  }
}


// The other workstation types a C2 share into series 7's row of 혼화재입력.
const bool flyShare = mix::testing::peerTurn("fly-share", [](mix::testing::OtherWorkstation& o) {
  o.g.set("msx", "7");
  auto [f3, f4] = openBandWindows(*o.rt, nullptr);
  std::unique_ptr<BandWindow> k3(f3), k4(f4);
  f3->show();
  f4->show();
  typeIntoCell(f4->grid(), 0, 3, "20");
  f4->close();
  QApplication::processEvents();
});

double storedCell(BandPlant& p, const char* table, const char* field, const QString& series) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable(table);
  for (int r = 1; r <= t->recordCount(); ++r) {
    const xb::Row row = t->read(r);
    if (!t->isDeleted(r) && seriesNumber(row.values[t->fieldIndex("MSX")].toString()) == seriesNumber(series))
      return row.values[t->fieldIndex(field)].toDouble();
  }
  return -1;
}

// A value typed into a cell and Tab, then the next keys with no click: the
// focus stays in the grid on the next cell, whose keys are stored there, also
// after the question about the first cell.
TEST(YnPmdaWorkstations, TheKeysAfterACellsTabAreStoredInTheNextCell) {
  struct Case {
    const char* name;
    bool hgesu;
    const char* turn;  // the other's value in the first cell, or none
    ui::Answer answer;
    const char* first;
    const char* next;
    double theirs;
  } cases[] = {{"할증계수입력", true, nullptr, ui::Answer::Yes, "HJGS", "BDSU", 0},
               {"혼화재입력", false, nullptr, ui::Answer::Yes, "FHJGS", "FHJGS1", 0},
               {"할증계수입력 after 아니오", true, "hgesu-factor", ui::Answer::No, "HJGS", "BDSU", 1.10},
               {"혼화재입력 after 예", false, "fly-share", ui::Answer::Yes, "FHJGS", "FHJGS1", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BandPlant p;
    p.add(kHgesuArea, "7", {{"SIZE", 25}, {"HGD", 0}, {"HGD1", 50}});
    p.add(kFlyArea, "7", {{"FSIZE", 25}, {"FHGD", 0}, {"FHGD1", 50}});
    p.g.set("msx", "7");
    auto [f3, f4] = openBandWindows(*p.rt, nullptr);
    std::unique_ptr<BandWindow> k3(f3), k4(f4);
    f3->show();
    f4->show();
    BandWindow* w = c.hgesu ? f3 : f4;
    mix::DesignGrid* g = w->grid();
    ASSERT_EQ(g->model()->rowCount(), 1);
    clickCell(g, 0, 3);
    if (c.turn) mix::testing::otherTakes(p, c.turn);
    QList<ui::Message> told;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      told << m;
      return m.buttons == ui::Buttons::YesNo ? c.answer : ui::Answer::Ok;
    });
    const char* table = c.hgesu ? "HGESU" : "FLY_M1";
    mix::testing::typeKeys("15");
    mix::testing::press(Qt::Key_Tab);
    QTest::qWait(50);
    EXPECT_EQ(told.size(), c.turn ? 1 : 0);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && (focus == g || g->isAncestorOf(focus))) << (focus ? focus->metaObject()->className() : "none");
    EXPECT_EQ(g->currentIndex().column(), 4);
    mix::testing::typeKeys("5");
    mix::testing::press(Qt::Key_Return);
    QTest::qWait(50);
    const double first = c.turn && c.answer == ui::Answer::No ? c.theirs : 15;
    EXPECT_DOUBLE_EQ(storedCell(p, table, c.first, "7"), first);
    EXPECT_DOUBLE_EQ(storedCell(p, table, c.next, "7"), 5);
    EXPECT_DOUBLE_EQ(g->model()->data(g->model()->index(0, 4)).toDouble(), 5);
    EXPECT_EQ(told.size(), c.turn ? 1 : 0);
  }
}

}  // namespace
}  // namespace standard
