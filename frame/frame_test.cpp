// The frame on its sample form, offscreen over a data folder made here.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/globals.h"
#include "frame/numbering.h"
#include "frame/recordlist.h"
#include "frame/sample_form.h"
#include "platform/ui/messages.h"
#include "shell/test_plant.h"

namespace {

using frame::sample::SampleForm;
using shell::testing::Plant;

const QDate kToday(2026, 12, 26);

struct Doc {
  QString docuno;
  QString nap;
  double w1 = 0, w2 = 0;
};

// A started plant with the sample table holding `docs` in entry order.
struct SamplePlant : Plant {
  explicit SamplePlant(const QList<Doc>& docs = {}) {
    start();
    frame::sample::createTable(data());
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    for (const Doc& d : docs) {
      xb::Row r = t->blankRow();
      r.values[0] = d.docuno;
      r.values[3] = d.nap;
      r.values[12] = d.w1;
      r.values[13] = d.w2;
      t->append(r);
    }
    frame::setToday(kToday);
  }
  ~SamplePlant() { frame::setToday({}); }

  // The table as another workstation reads it.
  QStringList numbersOnDisk() {
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    QStringList out;
    for (int r = 1; r <= t->recordCount(); ++r)
      if (!t->isDeleted(r)) out << t->read(r).values[0].toString().trimmed();
    return out;
  }
};

std::unique_ptr<SampleForm> openForm(SamplePlant& p) {
  auto f = std::make_unique<SampleForm>(*p.rt);
  EXPECT_TRUE(f->openForm());
  return f;
}

QString cur(SampleForm& f, const char* field) { return f.table().get(field).toString().trimmed(); }

}  // namespace

TEST(BaseForm, OpensOnTheLastDocumentWithTheHostingContract) {
  SamplePlant p({{"2026122401", "A", 100, 90}, {"2026122501", "B", 200, 150}});
  auto f = openForm(p);
  EXPECT_EQ(f->objectName(), "SAMPLE");
  EXPECT_EQ(p.g.text("finame"), "SAMPLE");
  EXPECT_EQ(f->recordList()->objectName(), "SAMPLE");
  EXPECT_EQ(f->size(), QSize(1065, 800));
  EXPECT_TRUE(f->isModal());
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122501");
  EXPECT_EQ(p.g.number(QString::fromUtf8("현레코드위치")), 2);
  EXPECT_EQ(p.g.number("work"), 1);
  // The row step recalculated the opening document and showed its number.
  EXPECT_EQ(f->table().get("avg").toDouble(), 175.0);
  EXPECT_EQ(f->output(QString::fromUtf8("손실률"))->text(), "25.00");
  EXPECT_EQ(f->search()->box()->text(), "2026122501");
  EXPECT_EQ(p.g.number("m_avg"), 175.0);
  f->reject();
  EXPECT_EQ(p.g.number("work"), 0);
  EXPECT_FALSE(p.g.exists("m_avg"));
}

TEST(BaseForm, BoxesByDescriptionBindColourAndFireLeaveEveryTime) {
  SamplePlant p({{"2026122401", "A", 100, 90}});
  int leaves = 0;
  SampleForm f(*p.rt);
  f.extraBuild = [&](frame::BaseForm& form) {
    QList<frame::BoxDesc> rows;
    for (int i = 1; i <= 3; ++i)
      rows.push_back({.member = QStringLiteral("통과율%1").arg(i), .mask = "999.9", .at = {300, 200 + 30 * i, 80, 24},
                      .onLeave = [&](frame::BaseForm&) { ++leaves; }});
    form.addBoxes(rows);
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  // Reachable by member name and row number; code writes through the binding.
  ASSERT_NE(f.box(QString::fromUtf8("통과율"), 2), nullptr);
  f.setBox(QString::fromUtf8("질량전"), "120.5");
  EXPECT_EQ(f.table().get("w1").toDouble(), 120.5);

  frame::InputBox* b = f.box(QString::fromUtf8("통과율"), 1);
  frame::InputBox* other = f.box(QString::fromUtf8("평균"));
  EXPECT_EQ(b->palette().color(QPalette::Base), QColor(255, 255, 255));
  b->setText("12.5");
  b->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(b->palette().color(QPalette::Base), QColor(128, 255, 255));
  EXPECT_EQ(b->selectedText(), "12.5");
  // Left unchanged, twice: the handler fires each time.
  other->setFocus(Qt::TabFocusReason);
  b->setFocus(Qt::TabFocusReason);
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(leaves, 2);
  EXPECT_EQ(b->palette().color(QPalette::Base), QColor(255, 255, 255));

  // Typing stores at once; leaving recalculates.
  frame::InputBox* w2 = f.box(QString::fromUtf8("질량후"));
  w2->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(w2, "60");
  EXPECT_EQ(f.table().get("w2").toDouble(), 60.0);
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.table().get("avg").toDouble(), 90.3);  // (120.5 + 60) / 2 = 90.25, half away from zero
  EXPECT_EQ(f.output(QString::fromUtf8("손실률"))->text(), "50.21");
}
