// A cell of a grid over a work area's rows (a browse window, a dialog's
// grid) typed into where another workstation (another process on the same
// data folder) changed the row since the grid showed it: the cell is the
// frame's entry when it is left, with one question naming the cell, and the
// answer in the file at once, under buffering too: nothing waits for a row
// change or a commit at closing.
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>

#include "frame/cells.h"
#include "frame/sample_form.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/test_plant.h"

namespace {

// Two documents: SAND and 100 before, GRAVEL and 200 before.
struct GridPlant : shell::testing::Plant {
  GridPlant() {
    start();
    frame::sample::createTable(data());
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    for (const auto& [docuno, agg, w1] : {std::tuple{"2026122401", "SAND", 100.0}, {"2026122402", "GRAVEL", 200.0}}) {
      xb::Row r = t->blankRow();
      r.values[t->fieldIndex("DOCUNO")] = QString::fromLatin1(docuno);
      r.values[t->fieldIndex("AGG")] = QString::fromLatin1(agg);
      r.values[t->fieldIndex("W1")] = w1;
      t->append(r);
    }
  }
  QString file() { return xb::Container::open(kdbf()).tablePath("SAMPLE"); }
  xb::Value onDisk(int recno, const char* field) {
    auto t = xb::DbfTable::open(file());
    return t->read(recno).values[t->fieldIndex(QString::fromLatin1(field))];
  }
  // The other workstation, in a process of its own, stores `values` in row `recno`.
  void otherStores(int recno, const QList<QPair<QString, xb::Value>>& values) {
    const QString path = file();
    const pid_t pid = xb::testing::spawn([path, recno, values] {
      xb::Session other;
      xb::WorkArea& wa = other.use(path, "sample", 1);
      wa.go(recno);
      wa.replaceFields(values);
      other.closeAll();
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
  }
};

// The keys one at a time to the widget that has the focus, then Return.
void typeKeys(const QString& text) {
  for (QChar c : text) {
    QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::qWait(5);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::qWait(20);
  QApplication::processEvents();
}

TEST(TableCellsTwoWorkstations, ACellIsOneEntryInTheFileWhenItIsLeft) {
  struct Case {
    const char* what;
    bool theyChangeTheCell;
    ui::Answer answer;
    double w1;  // in the file and in the cell afterwards
  };
  const Case cases[] = {
      {"their value under the cell, 예", true, ui::Answer::Yes, 120},
      {"their value under the cell, 아니오", true, ui::Answer::No, 150},
      {"nobody else changed the cell", false, ui::Answer::No, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GridPlant p;
    xb::WorkArea& wa = p.rt->session().use(p.file(), "sample", 30);
    // The grid's table is buffered for its owner's save: a cell waits for no save.
    wa.setBuffering(xb::Buffering::Table);
    wa.goTop();
    QTableView view;
    auto* model = new xb::TableModel(&wa, {"DOCUNO", "AGG", "W1"}, &view);
    model->setHeadings({QStringLiteral("서류번호"), QStringLiteral("규격"), QStringLiteral("질량전")});
    view.setModel(model);
    frame::numberCells(&view);
    view.resize(600, 200);
    view.show();
    QApplication::setActiveWindow(&view);
    QApplication::processEvents();

    // The other changes the second row after the grid showed it: the cell
    // this one types into, or only a field beside it.
    if (c.theyChangeTheCell)
      p.otherStores(2, {{"W1", 150.0}, {"AGG", QStringLiteral("SILT")}});
    else
      p.otherStores(2, {{"AGG", QStringLiteral("SILT")}});
    const QModelIndex cell = model->index(1, 2);
    ASSERT_EQ(cell.data().toString(), QStringLiteral("200.0"));
    view.setFocus();
    view.setCurrentIndex(cell);
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      asked << m;
      return c.answer;
    });
    QTest::keyClick(&view, Qt::Key_F2);
    QApplication::processEvents();
    typeKeys(QStringLiteral("120"));

    if (c.theyChangeTheCell) {
      ASSERT_EQ(asked.size(), 1);
      const QString name = frame::cellCaption(view, cell);
      EXPECT_TRUE(name.contains(QStringLiteral("질량전"))) << name.toStdString();
      EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("다른 작업자가 '%1' 난의 값을").arg(name)))
          << asked[0].text.toStdString();
    } else {
      for (const ui::Message& m : asked) ADD_FAILURE() << "asked: " << m.text.toStdString();
    }
    // In the file as soon as the cell is left: no row change, no save, no closing.
    EXPECT_DOUBLE_EQ(p.onDisk(2, "W1").toDouble(), c.w1);
    EXPECT_DOUBLE_EQ(model->index(1, 2).data(Qt::EditRole).toDouble(), c.w1);
    // The field beside it, which this one never touched, keeps the other's value.
    EXPECT_EQ(p.onDisk(2, "AGG").toString().trimmed(), QStringLiteral("SILT"));
    EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("SILT"));
    // Nothing is left for a save to ask about.
    EXPECT_FALSE(wa.modified());
    asked.clear();
    const xb::CommitResult saved = wa.tableUpdate(false);
    EXPECT_TRUE(saved.ok);
    for (const ui::Message& m : asked) ADD_FAILURE() << "asked at the save: " << m.text.toStdString();
    EXPECT_DOUBLE_EQ(p.onDisk(2, "W1").toDouble(), c.w1);
    EXPECT_DOUBLE_EQ(p.onDisk(1, "W1").toDouble(), 100);
    p.rt->session().close(30);
  }
}

}  // namespace
