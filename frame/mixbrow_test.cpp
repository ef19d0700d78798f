#include "frame/mixbrow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace frame {
namespace {

// Series 1 holds the mixes 10, 11 and 12 (series 2 one more), area 50 is
// filtered to series 1 and stands where the caller leaves it.
struct BrowsePlant : shell::testing::Plant {
  BrowsePlant() {
    start();
    xb::WorkArea& md = area(50);
    const struct {
      const char* msx;
      int code;
      double hcgd;
    } rows[] = {{"1", 10, 21}, {"1", 11, 24}, {"2", 5, 27}, {"1", 12, 30}};
    for (const auto& r : rows) {
      md.appendBlank();
      md.replace("MSX", r.msx);
      md.replace("CODE", r.code);
      md.replace("GMAX", "25");
      md.replace("HCGD", r.hcgd);
      md.replace("SAND", 800.0);
    }
    EXPECT_TRUE(md.tableUpdate(false).ok);
    md.setFilter([](const xb::WorkArea& a) { return a.get("MSX").toString().trimmed() == "1"; });
    g.declare("mmsx", "1");
    g.declare(QStringLiteral("코드순"), 1);
    rt->session().select(50);
  }
  // Past the last row, as the picker leaves it after a failed search.
  void pastEnd() {
    xb::WorkArea& md = area(50);
    md.goBottom();
    if (!md.eof()) md.skip(1);
  }
  // The codes of MDESIGN's rows as another workstation reads them.
  QList<int> codesOnDisk() {
    auto t = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable("MDESIGN");
    QList<int> out;
    for (int r = 1; r <= t->recordCount(); ++r)
      if (!t->isDeleted(r)) out << t->read(r).values[t->fieldIndex("code")].toInt();
    return out;
  }
};

int rowOfCode(QAbstractItemModel* m, int code) {
  for (int r = 0; r < m->rowCount(); ++r)
    if (m->data(m->index(r, 1)).toInt() == code) return r;
  return -1;
}

// What a user does with the mouse and keys; every step paints the grid, as
// the screen would after it.
struct User {
  QDialog* dlg;
  QTableView* view;
  QAbstractItemModel* m() const { return view->model(); }
  void paint() {
    QApplication::processEvents();
    (void)view->viewport()->grab();
  }
  void click(int row, int column = 2) {
    ASSERT_GE(row, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(m()->index(row, column)).center());
    paint();
  }
  void key(int k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(view, Qt::Key(k), mods);
    paint();
  }
  int currentCode() const { return m()->data(m()->index(view->currentIndex().row(), 1)).toInt(); }
  void type(const char* heading, const QVariant& v) {
    const int row = view->currentIndex().row();
    for (int c = 0; c < m()->columnCount(); ++c)
      if (m()->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(heading)) m()->setData(m()->index(row, c), v);
    paint();
  }
};

// Runs the browse; `inside` acts in its window and ends with Esc.
void browse(BrowsePlant& p, const std::function<void(User&)>& inside) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    seen = true;
    User u{d, d->findChild<QTableView*>()};
    u.paint();
    inside(u);
    if (d->isVisible()) u.key(Qt::Key_Escape);
    if (d->isVisible()) d->reject();
  });
  mixbrow(*p.rt);
  EXPECT_TRUE(seen);
}

// A mix copied with Ctrl+Y is in the file while the browse is still open.
TEST(Mixbrow, ACopyMadeWithCtrlYIsInTheFileAtOnce) {
  BrowsePlant p;
  xb::WorkArea& md = p.area(50);
  for (int r : md.liveRecnos())
    if (md.valueAt(r, md.fieldPos("CODE") - 1).toInt() == 11) md.go(r);
  ui::ScriptedAnswers answers;
  browse(p, [&](User& u) {
    ASSERT_EQ(u.currentCode(), 11);
    u.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(p.codesOnDisk(), (QList<int>{10, 11, 5, 12, 11}));
  });
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_EQ(p.codesOnDisk(), (QList<int>{10, 11, 5, 12, 11}));
}

// Over MDESIGN in row buffering: an unknown code opens the browse on a new
// row; moves, clicks and Ctrl+Y reach rows appended and written meanwhile;
// the row left on is the caller's; a new row left as it came is never written.
TEST(Mixbrow, TheRowLeftOnIsTheMixAndAnUntouchedNewRowIsNeverWritten) {
  struct Case {
    const char* what;
    int start;  // the code of the row the caller stands on; 0: past the last row
    std::function<void(User&)> inside;
    int current;  // code of the current row afterwards; -1: past the last row
    QList<int> onDisk;
  } cases[] = {
      {"unknown code, Esc at once", 0,
       [](User& u) {
         EXPECT_EQ(u.m()->rowCount(), 4);
         EXPECT_EQ(u.currentCode(), 0);
       },
       -1, {10, 11, 5, 12}},
      {"unknown code, a click on another row, Esc", 0,
       [](User& u) {
         u.click(rowOfCode(u.m(), 11));
         EXPECT_EQ(u.m()->rowCount(), 3);
         EXPECT_EQ(u.currentCode(), 11);
         u.key(Qt::Key_Down);
         EXPECT_EQ(u.currentCode(), 12);
       },
       12, {10, 11, 5, 12}},
      {"unknown code, a new mix typed, moves and clicks away and back", 0,
       [](User& u) {
         u.type("코드", 7777.0);
         u.type(" C1 ", 300.0);
         u.type(" W1 ", 170.0);
         u.key(Qt::Key_Down);  // leaves the new row: it is written
         u.click(rowOfCode(u.m(), 11));
         EXPECT_EQ(u.currentCode(), 11);
         u.click(rowOfCode(u.m(), 7777));
         EXPECT_EQ(u.currentCode(), 7777);
         u.type(" S1 ", 750.0);
         u.click(rowOfCode(u.m(), 10));
         u.click(rowOfCode(u.m(), 7777));
       },
       7777, {10, 11, 5, 12, 7777}},
      {"Ctrl+Y on a mix, a click away, back, a new code", 10,
       [](User& u) {
         EXPECT_EQ(u.currentCode(), 10);
         u.key(Qt::Key_Y, Qt::ControlModifier);
         EXPECT_EQ(u.m()->rowCount(), 4);
         const int added = u.view->currentIndex().row();
         u.click(rowOfCode(u.m(), 12));
         u.click(added);
         u.type("코드", 20.0);
         u.click(rowOfCode(u.m(), 11));
         u.click(rowOfCode(u.m(), 20));
       },
       20, {10, 11, 5, 12, 20}},
      {"left on another series' row: a new row, typed", 5,
       [](User& u) {
         EXPECT_EQ(u.m()->rowCount(), 4);
         EXPECT_EQ(u.currentCode(), 0);
         u.type("코드", 30.0);
       },
       30, {10, 11, 5, 12, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BrowsePlant p;
    xb::WorkArea& md = p.area(50);
    if (c.start == 0)
      p.pastEnd();
    else
      for (int r : md.liveRecnos())
        if (md.valueAt(r, md.fieldPos("CODE") - 1).toInt() == c.start) md.go(r);
    ui::ScriptedAnswers answers;
    browse(p, c.inside);
    EXPECT_TRUE(answers.seen().isEmpty()) << answers.seen().value(0).text.toStdString();
    if (c.current < 0) {
      EXPECT_TRUE(md.eof());
    } else {
      ASSERT_FALSE(md.eof());
      EXPECT_EQ(md.get("CODE").toInt(), c.current);
      EXPECT_GT(md.recno(), 0);
    }
    EXPECT_FALSE(md.modified());
    EXPECT_EQ(md.buffering(), xb::Buffering::Row);
    EXPECT_EQ(p.codesOnDisk(), c.onDisk);
  }
}

// The unit mass of the row left on is its quantities' sum; the new mix's row
// carries it on disk.
TEST(Mixbrow, ANewMixIsWrittenWithItsUnitMass) {
  BrowsePlant p;
  p.pastEnd();
  browse(p, [](User& u) {
    u.type("코드", 7777.0);
    u.type(" S1 ", 750.0);
    u.type(" C1 ", 300.0);
    u.type(" W1 ", 170.0);
    u.type(" A1 ", 3.5);  // not part of it
    u.key(Qt::Key_Up);
    u.click(rowOfCode(u.m(), 7777));
  });
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDESIGN");
  ASSERT_EQ(t->recordCount(), 5);
  const xb::Row row = t->read(5);
  EXPECT_EQ(row.values[t->fieldIndex("msx")].toString().trimmed(), "1");
  EXPECT_EQ(row.values[t->fieldIndex("code")].toInt(), 7777);
  EXPECT_EQ(row.values[t->fieldIndex("utw")].toDouble(), 1220.0);
}

}  // namespace
}  // namespace frame
