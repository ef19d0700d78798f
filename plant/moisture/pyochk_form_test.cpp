// The sand moisture check's screen: the chart rebuilt from the masses, the
// chart table installed when it is missing or empty.
#include "plant/moisture/pyochk_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QImage>
#include <QScreen>
#include "plant/workstation_testing.h"
#include <QToolButton>
#include "frame/boxes.h"
#include "frame/recordlist.h"

#include "plant/moisture/check.h"
#include "platform/chart/chart.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "plant/moisture/screen_fixture.h"
#include "shell/test_plant.h"

namespace moisture {
namespace {

struct CheckPlant : testing::ScreenPlant<PyochkForm> {
  CheckPlant() : ScreenPlant(QStringLiteral("로트크기")) {}
  // Fills only the document number and the masses, at most four of them; other fields such as the
  // date stay blank.
  void addCheck(const QString& docuno, QList<double> masses) {
    auto t = xb::Container::open(kdbf()).openTable("PYOCHK");
    xb::Row r = t->blankRow();
    r.values[t->fieldIndex("docuno")] = docuno;
    for (int k = 0; k < masses.size(); ++k) r.values[t->fieldIndex(QStringLiteral("ss%1").arg(k + 1))] = masses[k];
    t->append(r);
  }
  QString chartTablePath() const { return schema::workstationTablePath(ws(), schema::table("PYOCHK1")); }
  // Row 1 of the chart table, read after the screen let it go.
  xb::Row chartRow() {
    // The screen leaves its chart table open exclusively in area 7, so the form and then the area
    // must be closed before the file can be read here. After this call the fixture has no form
    // left.
    form->close();
    form.reset();
    rt->session().close(7, true);
    auto t = xb::DbfTable::open(chartTablePath());
    EXPECT_EQ(t->recordCount(), 1);
    return t->read(1);
  }
};

TEST(PyochkScreen, LeavingAMassBoxRebuildsBothChartsAndCommits) {
  CheckPlant p;
  p.addCheck("2026031501", {512.3, 0, 0, 0});
  p.addCheck("2026031601", {600, 610, 620, 630});
  PyochkForm& f = p.open();
  // The list opens on the last document and charts it.
  EXPECT_EQ(f.chartData(), checkDatasheet({600, 610, 620, 630}));
  // Moving the table does not change ddocuno, under which the chart is stored, so the test sets
  // both to the first document before it recalculates.
  f.table().goTop();
  p.g.set("ddocuno", "2026031501");
  f.화면계산표시();
  // The largest number the mask 9999.99 admits; it fills the seven places of its datasheet column.
  p.type("표면수9", "9999.99");
  // A line of percentages and a line of masses, each cell led by a tab and padded on the left:
  // 512.3 becomes " 512.30".
  EXPECT_EQ(f.chartData(), QStringLiteral("\t 3\t 6\t 9\t12\r\n\t 512.30\t   0.00\t9999.99\t   0.00\r\n"));
  auto stored = xb::Container::open(p.kdbf()).openTable("PYOCHK");
  EXPECT_DOUBLE_EQ(stored->read(1).values[stored->fieldIndex("ss3")].toDouble(), 9999.99);
  // The layout's chart is the work table's.
  EXPECT_EQ(chart::Chart::load(p.g.get("gen1").toByteArray()).data, f.chartData());
  const xb::Row row = p.chartRow();
  EXPECT_EQ(row.values[0].toString().trimmed(), "2026031501");
  // Both chart fields of the row must carry the new data.
  for (int field : {1, 2}) {
    const chart::Chart c = chart::Chart::load(row.values[field].toByteArray());
    EXPECT_EQ(c.data, checkDatasheet({512.3, 0, 9999.99, 0})) << field;
    // Only the data is replaced; the axis title still comes from the installed chart.
    EXPECT_EQ(c.format.xTitle, installedCheckChart().format.xTitle);
  }
}

TEST(PyochkScreen, AMissingOrEmptyChartTableIsInstalled) {
  struct Case {
    const char* name;
    bool keepEmptyTable;
  };
  // A new plant for each case, so the table installed in the first cannot help the second.
  for (const Case c : {Case{"missing", false}, Case{"empty", true}}) {
    CheckPlant p;
    p.addCheck("2026031501", {1, 2, 3, 4});
    const QString path = p.chartTablePath();
    if (!c.keepEmptyTable) {
      QFile::remove(path);
      // The memo file goes along with its table, so that nothing of the pair is left.
      QFile::remove(QString(path).replace(".dbf", ".fpt"));
    } else if (QFile::exists(path)) {
      // A table the fixture brought along must have no rows, or this case would not test the empty
      // one.
      ASSERT_EQ(xb::DbfTable::open(path)->recordCount(), 0) << c.name;
    }
    p.open();
    const xb::Row row = p.chartRow();
    EXPECT_EQ(row.values[0].toString().trimmed(), "2026031501") << c.name;
    EXPECT_EQ(chart::Chart::load(row.values[2].toByteArray()).data, checkDatasheet({1, 2, 3, 4})) << c.name;
  }
}

TEST(PyochkScreen, AChartTableHeldElsewhereIsReportedAndTheScreenStaysShut) {
  CheckPlant p;
  p.addCheck("2026031501", {1, 2, 3, 4});
  // Installed beforehand so that there is a file to hold. The handle below lives until the end of
  // the test and blocks the screen's own exclusive opening.
  installCheckTable(p.ws());
  auto held = xb::DbfTable::open(p.chartTablePath(), xb::OpenMode::Exclusive);
  // Built directly and not through the fixture's open, because here the opening is expected to
  // fail.
  PyochkForm f(*p.rt);
  ui::ScriptedAnswers answers([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  });
  EXPECT_FALSE(f.openForm());
  // One message only, and it names the table, so the user can tell what is being held.
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains("PYOCHK1", Qt::CaseInsensitive)) << answers.seen()[0].text.toStdString();
}

}  // namespace
}  // namespace moisture

namespace moisture {
namespace {

TEST(PyochkScreen, Screenshot) {
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  CheckPlant p;
  p.addCheck("2026031501", {512.3, 530.25, 548.1, 566});
  PyochkForm& f = p.open();
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().save(out + "/pyochk.png"));
}

}  // namespace
}  // namespace moisture

namespace moisture {
namespace {

// The record list as it stands on the screen: the cell of `column` in the
// current row, as drawn last.
QImage drawnCell(PyochkForm& f, int column) {
  frame::RecordList* list = f.recordList();
  const QRect cell = list->visualRect(list->listModel()->index(list->listModel()->currentRow(), column));
  const QPoint at = list->viewport()->mapTo(&f, cell.topLeft());
  return f.screen()->grabWindow(f.winId()).toImage().copy(QRect(at * f.devicePixelRatio(), cell.size() * f.devicePixelRatio()));
}

// Another workstation stores the supplier of the check shown; this one picks
// the check's date in the calendar. The list then shows the row as the file
// holds it: the day picked and the other's supplier, drawn so.
TEST(PyochkScreen, AfterADayIsPickedTheListShowsTheFilesRow) {
  CheckPlant p;
  p.addCheck("2026031501", {512.3, 0, 0, 0});
  p.addCheck("2026031601", {600, 610, 620, 630});
  PyochkForm& f = p.open();
  ui::ScriptedAnswers quiet;
  frame::RecordList* list = f.recordList();
  int dateColumn = -1, supplierColumn = -1;
  for (int c = 0; c < list->listModel()->columnCount(); ++c) {
    if (list->listModel()->listColumns()[c].field == "tdate") dateColumn = c;
    if (list->listModel()->listColumns()[c].field == "nap") supplierColumn = c;
  }
  ASSERT_GE(dateColumn, 0);
  ASSERT_GE(supplierColumn, 0);
  const QString file = f.table().store().name();
  const int recno = f.table().recno();
  // The first paint must be finished, or the pictures to compare with would be incomplete.
  QApplication::processEvents();
  const QImage dateBefore = drawnCell(f, dateColumn), supplierBefore = drawnCell(f, supplierColumn);
  // Written behind the screen's back, after the list has already read the row with an empty
  // supplier.
  plant::testing::otherWrites(file, recno, {{"nap", QStringLiteral("ABC")}});
  frame::DateBox* d = f.dateBox(QStringLiteral("Dpk1"));
  ASSERT_NE(d, nullptr);
  auto* button = d->findChild<QToolButton*>();
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  QApplication::processEvents();
  // The check has no date, so the calendar starts at today. One step to the right and Return pick
  // tomorrow.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  const QDate picked = QDate::currentDate().addDays(1);
  // The picked day must have reached the file, not just the box.
  EXPECT_EQ(plant::testing::onFile(file, recno, "tdate").toDate(), picked);
  const int row = list->listModel()->currentRow();
  EXPECT_EQ(list->listModel()->index(row, dateColumn).data().toString(), picked.toString("yyyy.MM.dd"));
  EXPECT_EQ(list->listModel()->index(row, supplierColumn).data().toString(), "ABC");
  EXPECT_TRUE(quiet.seen().isEmpty());
  // As drawn: both cells drawn again.
  EXPECT_NE(drawnCell(f, dateColumn), dateBefore);
  EXPECT_NE(drawnCell(f, supplierColumn), supplierBefore);
}

}  // namespace
}  // namespace moisture
