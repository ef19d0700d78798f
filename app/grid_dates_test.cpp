// Texts typed into each grid date cell of the program (공시체 로트, the lot
// list, the X-R data window), each with Enter, as a person types them: the
// three spellings stored as typed, an emptied cell, an impossible date
// refused naming the cell with the cell keeping its date.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "frame/boxes.h"
#include "frame/lotlists.h"
#include "frame/sharedwrite.h"
#include "lab/concrete/lotcylinders_form.h"
#include "lab/concrete/test_fixture.h"
#include "plant/charts/chart_form.h"
#include "plant/charts/chartrows.h"
#include "plant/charts/stats_form.h"
#include "plant/inspection/test_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"

namespace {

// One step in a sequence on the same cell. The expected date is the cell's state after the step,
// not a reading of the typed text, so a refused text carries the date of the step before it.
struct DateText {
  const char* typed;  // empty: the date removed with Backspace
  QDate stored;       // what the cell holds after it
  bool refused;
};
// The order matters, as each row starts from what the row before left. 2099.02.30 expects
// 2099-03-17 because 20990317 was stored just before it, and the last row shows that an emptied
// cell takes a date again.
const DateText kTexts[] = {
    {"2099.03.15", QDate(2099, 3, 15), false}, {"2099-03-16", QDate(2099, 3, 16), false},
    {"20990317", QDate(2099, 3, 17), false},   {"2099.02.30", QDate(2099, 3, 17), true},
    {"", QDate(), false},                       {"2099.04.05", QDate(2099, 4, 5), false},
};

// The cell opened as a double click opens it, the keys one by one to the
// focus, Enter.
void typeIntoCell(QAbstractItemView& view, const QModelIndex& at, const char* typed) {
  // The keys go to the application's focus widget, so the view's window has to be active and the
  // view focused before the editor opens.
  QApplication::setActiveWindow(view.window());
  view.setFocus(Qt::MouseFocusReason);
  view.setCurrentIndex(at);
  view.edit(at);
  QApplication::processEvents();
  // With no editor open the focus stays on the view itself, which the assertion catches. It leaves
  // only this helper, and the caller goes on to its own checks.
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, &view) << "no editor opened";
  EXPECT_NE(qobject_cast<frame::DateBox*>(editor), nullptr) << editor->metaObject()->className();
  if (!*typed) QTest::keyClick(editor, Qt::Key_Backspace);
  // The focus widget is asked for again at each key, so the typing follows the focus if it moves.
  // An empty text sends nothing here.
  for (const char* k = typed; *k; ++k) QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*k)));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
}

// Both the cell and the stored date come as functions and are asked for anew at each use, so no
// index or value from before an edit is compared after it.
void checkTexts(QAbstractItemView& view, const std::function<QModelIndex()>& cell,
                const std::function<QDate()>& stored) {
  for (const DateText& t : kTexts) {
    SCOPED_TRACE(t.typed);
    // A fresh collector for each text, so that a message counts only against the text that raised
    // it.
    ui::ScriptedAnswers answers;
    // The caption is taken before typing, because a refusal is expected to name the cell by it.
    const QString name = frame::cellCaption(view, cell());
    typeIntoCell(view, cell(), t.typed);
    EXPECT_EQ(stored(), t.stored);
    // The display has one form whatever was typed: 20990317 has to show as 2099.03.17. An emptied
    // cell shows nothing but blanks.
    const QString shown = t.stored.isValid() ? t.stored.toString(QStringLiteral("yyyy.MM.dd")) : QString();
    EXPECT_EQ(cell().data().toString().trimmed(), shown);
    if (t.refused) {
      // Exactly one message, asserted first because the next line indexes the list.
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_EQ(answers.seen()[0].text, frame::DateBox::noDateText(name));
    } else {
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    }
  }
}

TEST(GridDates, TheLotGridOfTheSpecimenForm) {
  concrete::testing::ConcretePlant p;
  {
    // The lot is written before the plant starts and the table handle is gone by the end of this
    // block, so the form finds the record already in its file.
    auto t = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("L_CONTROL");
    xb::Row row = t->blankRow();
    row.values[t->fieldIndex("RNO")] = 1.0;
    row.values[t->fieldIndex("TNO")] = QStringLiteral("A-0418");
    row.values[t->fieldIndex("DOCUNO")] = QStringLiteral("2005041801");
    row.values[t->fieldIndex("CDATE")] = QDate(2005, 4, 18);
    t->append(row);
  }
  p.start();
  concrete::LotCylinderForm f(*p.rt);
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::processEvents();
  QTableView* g = f.grid();
  ASSERT_GE(g->model()->rowCount(), 1);
  checkTexts(
      *g, [&] { return g->model()->index(0, 6); },
      [&] {
        // The container is opened again on each call, so the date compared is the one in the file
        // and not one the form still holds.
        auto disk = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("L_CONTROL");
        return disk->read(1).values[disk->fieldIndex("CDATE")].toDate();
      });
}

TEST(GridDates, EveryDateColumnOfTheLotList) {
  shell::testing::Plant p;
  ui::ScriptedAnswers quiet;
  {
    xb::Container s = xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF"));
    auto jong = s.openTable("JONG");
    xb::Row r = jong->blankRow();
    r.values[0] = QString("0007");
    r.values[1] = QString::fromUtf8("25mm 쇄석");
    jong->append(r);
    auto lots = s.openTable("L_CONTROL");
    xb::Row l = lots->blankRow();
    l.values[lots->fieldIndex("RNO")] = 1.0;
    l.values[lots->fieldIndex("TNO")] = QStringLiteral("L-1");
    l.values[lots->fieldIndex("NAP")] = QString::fromUtf8("한빛골재");
    l.values[lots->fieldIndex("NDATE")] = QDate(2026, 12, 1);
    lots->append(l);
  }
  // The form's record has to exist before the start, and the dialog below bears the same name,
  // CUNIT. It is loaded before the lot list opens, and the area check then confirms that area 6
  // holds the one planted lot.
  p.addForm("CUNIT", {{"2026122601"}});
  p.start();
  QDialog form;
  form.setObjectName("CUNIT");
  shell::form_load(*p.rt, &form);
  frame::LotList list(*p.rt, true);
  ASSERT_TRUE(list.openForm());
  ASSERT_EQ(p.area(6).reccount(), 1) << p.area(6).alias().toStdString();
  ASSERT_EQ(list.model()->rowCount(), 1);
  list.show();
  QApplication::processEvents();
  const QList<frame::LotColumn>& cols = frame::receivingLotColumns();
  int dates = 0;
  for (int c = 0; c < cols.size(); ++c) {
    // Columns marked master are passed over. Of the rest, only those whose field exists in area 6
    // (position not zero) and has the date type are typed into.
    if (cols[c].master) continue;
    xb::WorkArea& lots = p.area(6);
    const int pos = lots.fieldPos(QString::fromLatin1(cols[c].field));
    if (!pos || lots.field(pos).type != xb::FieldType::Date) continue;
    ++dates;
    SCOPED_TRACE(cols[c].field);
    checkTexts(
        *list.grid(), [&] { return list.model()->index(0, c); },
        [&] {
          // The work area reads from its current record, so it is moved to the record behind the
          // first grid row before each read.
          lots.go(list.model()->recnoAt(0));
          return lots.get(pos).toDate();
        });
  }
  // Guards against a loop that finds no date columns and so passes without testing anything.
  EXPECT_GE(dates, 4);
}

TEST(GridDates, TheXrDataWindowsTestDate) {
  inspection::testing::InspectionPlant p;
  const QString doc = QStringLiteral("2026040102");
  p.addRow("XRSCHART1", {{"DOCUNO", doc}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}, {"GY", "2"},
                         {"NNUM1", 4.0}, {"NNUM2", 7.0}, {"LL", 21.0}, {"GESU1", 1.02}, {"GESU2", 2.57}});
  // The three rows are dated 1, 2 and 3 March 2026, within the GG1 to GG2 span of the document
  // above, and the grid is later expected to show all three.
  for (int i = 0; i < 3; ++i)
    p.addRow("XBAR1", {{"DOCUNO", doc}, {"TDATE", QDate(2026, 3, 1 + i)}, {"G", "25-24-150"}, {"S281", 22.0},
                       {"S282", 23.0}, {"S283", 21.5}});
  auto form = inspection::testing::openShown<charts::XrChartForm>(p);
  // The kind is chosen and the data gathered on the chart form before the data window is built,
  // since the window is expected to have its rows at once.
  form->chooseKind(4);
  form->데이타정리();
  charts::StatsWindow w(*p.rt, charts::Family::Xr);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_EQ(w.Grid1->rowCount(), 3);
  const QString file = xb::Container::open(p.kdbf()).openTable("XBAR1")->path();
  checkTexts(
      *w.Grid1, [&] { return w.Grid1->model()->index(0, 2); },
      [&] {
        auto t = xb::DbfTable::open(file);
        for (int i = 1; i <= t->recordCount(); ++i) {
          const xb::Row r = t->read(i);
          // The row is found by its NO and not by record number, skipping deleted records, so the
          // check doesn't depend on where the row lies in the file.
          if (!r.deleted && r.values[t->fieldIndex("NO")].toInt() == 1) return r.values[t->fieldIndex("TDATE")].toDate();
        }
        // A valid date that no text expects. A null date here would let a missing row pass for the
        // emptied cell.
        return QDate(1, 1, 1);
      });
}

}  // namespace
