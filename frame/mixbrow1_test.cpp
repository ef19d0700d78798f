#include "frame/mixbrow1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTableView>
#include <QProcess>
#include <QShortcut>
#include <QTimer>

#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace frame {
namespace {

struct DirectPlant : shell::testing::Plant {
  DirectPlant() {
    start();
    xb::WorkArea& md = area(50);
    const struct {
      const char* msx;
      int code;
      const char* gmax;
      double hcgd;
    } rows[] = {{"1", 9, "25", 24}, {"1", 2, "40", 18}, {"2", 5, "25", 21}, {"1", 4, "20", 27}};
    for (const auto& r : rows) {
      md.appendBlank();
      md.replace("MSX", r.msx);
      md.replace("CODE", r.code);
      md.replace("GMAX", r.gmax);
      md.replace("HCGD", r.hcgd);
      md.replace("G19", 700.0);
    }
    md.setFilter([](const xb::WorkArea& a) { return a.get("MSX").toString().trimmed() == "1"; });
    md.goTop();
    rt->session().select(50);
  }
};

// Runs the browse, hands its window to `inside`, and closes it.
void browse(DirectPlant& p, const std::function<void(QDialog*, QTableView*)>& inside) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    seen = true;
    inside(d, d->findChild<QTableView*>());
    d->close();
  });
  mixbrow1(*p.rt);
  EXPECT_TRUE(seen);
}

TEST(Mixbrow1, ColumnsOrderAndTitle) {
  DirectPlant p;
  // The plant's column map names G1 after the 20 mm gravel.
  xb::WorkArea& pp = p.area(88);
  pp.goTop();
  pp.replace("G1", p.area(50).fieldPos("G19"));
  p.g.set("코드순", 0);
  browse(p, [](QDialog* d, QTableView* v) {
    EXPECT_EQ(d->windowTitle(), " >   1 번 배합재료량 직접입력   [ F1=규격/코드,종료=ESC키 ]  < ");
    auto* m = v->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "종류");
    EXPECT_EQ(m->headerData(7, Qt::Horizontal).toString(), " G1 ");
    EXPECT_EQ(m->headerData(m->columnCount() - 1, Qt::Horizontal).toString(), " 질량 ");
    EXPECT_EQ(m->columnCount(), 31);
    // G1 shows G19's masses; the series cannot be typed over.
    EXPECT_EQ(m->data(m->index(0, 7)).toDouble(), 700);
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    // 규격순: 20, 25, 40.
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->data(m->index(0, 1)).toInt(), 4);
    EXPECT_EQ(m->data(m->index(2, 1)).toInt(), 2);
  });
  EXPECT_EQ(p.g.number("chg1"), p.area(50).fieldPos("G19"));
  p.g.set("코드순", 1);
  browse(p, [](QDialog*, QTableView* v) { EXPECT_EQ(v->model()->data(v->model()->index(0, 1)).toInt(), 2); });
}

// The copy is in the file while the window is still open, also over a
// buffered area: nothing waits for the closing.
TEST(Mixbrow1, CtrlYStartsANewMixAsACopyInTheFileAtOnce) {
  DirectPlant p;
  p.g.set("코드순", 1);
  p.area(50).setBuffering(xb::Buffering::Table);
  auto copiesOnDisk = [&] {
    auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDESIGN");
    int n = 0;
    for (int r = 1; r <= t->recordCount(); ++r)
      if (!t->isDeleted(r) && t->read(r).values[t->fieldIndex("code")].toInt() == 4) ++n;
    return n;
  };
  browse(p, [&](QDialog* d, QTableView* v) {
    v->setCurrentIndex(v->model()->index(1, 0));  // code 4
    auto* carry = d->findChild<QShortcut*>();
    ASSERT_NE(carry, nullptr);
    EXPECT_EQ(carry->key(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    emit carry->activated();
    EXPECT_EQ(v->model()->rowCount(), 4);
    EXPECT_EQ(copiesOnDisk(), 2);
  });
  int copies = 0;
  xb::WorkArea& md = p.area(50);
  for (int r : md.liveRecnos())
    if (md.valueAt(r, md.fieldPos("CODE") - 1).toInt() == 4) ++copies;
  EXPECT_EQ(copies, 2);
  EXPECT_FALSE(md.modified());
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

// A cell goes to the file when it is left: where another workstation holds
// the row's lock then, the refusal is told at once and what was typed stays
// in the row, for the closing to write once the lock is gone.
TEST(Mixbrow1, ACellRefusedByALockIsToldAndKept) {
  DirectPlant p;
  p.g.set("코드순", 1);
  xb::WorkArea& md = p.area(50);
  md.setBuffering(xb::Buffering::Table);
  QProcess holder;
  ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::No; });
  browse(p, [&](QDialog*, QTableView* v) {
    v->setCurrentIndex(v->model()->index(0, 3));
    // Another workstation holds the row's lock when the cell is left.
    const char* script = R"(
import fcntl, sys
f = open(sys.argv[1], 'r+b')
fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0x7FFFFFFE - int(sys.argv[2]), 0)
print('locked', flush=True)
sys.stdin.readline()
)";
    holder.start("/usr/bin/python3",
                 {"-c", script, schema::tablePath(p.data(), schema::table("MDESIGN")), QString::number(md.recno())});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    EXPECT_FALSE(v->model()->setData(v->model()->index(0, 3), 30));
    ASSERT_FALSE(answers.seen().isEmpty());
    EXPECT_TRUE(md.modified());  // nothing typed is lost
    EXPECT_DOUBLE_EQ(md.get("HCGD").toDouble(), 30);
    holder.write("\n");
    holder.waitForFinished(5000);
  });
  // Closed once the lock is gone: what was typed is in the file.
  EXPECT_FALSE(md.modified());
  EXPECT_DOUBLE_EQ(md.onDisk(md.fieldPos("HCGD")).value.toDouble(), 30);
}

}  // namespace
}  // namespace frame
