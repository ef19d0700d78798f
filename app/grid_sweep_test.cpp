// Every screen of the menu, on a fresh data folder with a document shown,
// handled as a person does (a press in the middle, a pause longer than the
// box's timers, the keys one by one, Tab or Enter): every box left without
// typing says nothing, and every grid cell over a number field refuses
// letters with the number boxes' message and keeps its value.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/families.h"
#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/cells.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

bool refusalText(const QString& t) {
  return t.contains(QStringLiteral("숫자만 입력")) || t.startsWith(QStringLiteral("입력한 값이 너무 큽니다")) ||
         t.contains(QStringLiteral(" 형식으로 입력 하세요"));
}

struct Findings {
  QStringList faults;
  int boxesLeft = 0, cellsTyped = 0, dateCellsTyped = 0, dateColumns = 0;
};

void inFront(QWidget* w) {
  if (w && QApplication::activeWindow() != w->window()) {
    QApplication::setActiveWindow(w->window());
    QApplication::processEvents();
  }
}

// Every box a user can enter, left by Tab after a press in its middle.
void sweepUntouchedBoxes(QWidget* w, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  QList<QPointer<frame::InputBox>> boxes;
  for (frame::InputBox* b : w->findChildren<frame::InputBox*>())
    if (b->isVisibleTo(w) && b->isEnabled() && !b->isReadOnly()) boxes << b;
  for (const QPointer<frame::InputBox>& b : boxes) {
    if (!b || !b->isVisibleTo(w) || !b->isEnabled()) continue;
    inFront(b);
    // Coming from the window, as a click from elsewhere does.
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const QString shown = b->text();
    const qsizetype told = seen.size();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QTest::qWait(5);
    if (b && b->hasFocus()) QTest::keyClick(b, Qt::Key_Tab);
    QApplication::processEvents();
    ++out.boxesLeft;
    for (qsizetype i = told; i < seen.size(); ++i)
      if (refusalText(seen[i].text))
        out.faults << QStringLiteral("%1.%2 showing \"%3\", left untouched: %4")
                          .arg(where, b ? b->objectName() : QStringLiteral("?"), shown, seen[i].text);
  }
}

// A cell over a number field: by the field's type in a list over a work
// area; in any other grid, a cell that shows a number (a code with a leading
// zero is no number).
bool numberCell(const QModelIndex& i) {
  if (auto* table = qobject_cast<const xb::TableModel*>(i.model())) {
    const xb::FieldType t = table->fieldAt(i.column()).type;
    return t == xb::FieldType::Numeric || t == xb::FieldType::Float || t == xb::FieldType::Double ||
           t == xb::FieldType::Currency || t == xb::FieldType::Integer;
  }
  static const QRegularExpression number(QStringLiteral("^ *-?(0|[1-9]\\d*)(\\.\\d+)? *$"));
  return number.match(i.data().toString()).hasMatch();
}

void sweepGrids(QWidget* w, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>()) {
    if (!view->isVisibleTo(w) || !view->isEnabled() || !view->model() || view->model()->rowCount() == 0) continue;
    if (view->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
    QAbstractItemModel* model = view->model();
    for (int c = 0; c < model->columnCount(); ++c) {
      QPointer<QAbstractItemView> v(view);
      const QModelIndex i = model->index(0, c);
      if (!(model->flags(i) & Qt::ItemIsEditable) || !numberCell(i)) continue;
      if (auto* table = qobject_cast<QTableView*>(view); table && table->isColumnHidden(c)) continue;
      view->scrollTo(i);
      const QRect r = view->visualRect(i);
      if (r.isEmpty()) continue;
      const QString name = QStringLiteral("%1.%2 column %3").arg(where, view->objectName()).arg(c + 1);
      const QVariant before = model->data(i, Qt::EditRole);
      inFront(view);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
      if (!v) break;
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
      QTest::qWait(5);
      if (!v) break;
      // A grid whose double click opens nothing is typed into: the key opens the cell.
      QPointer<QWidget> e(QApplication::focusWidget());
      const qsizetype told = seen.size();
      bool opened = e && e != view && view->isAncestorOf(e);
      for (QChar ch : QStringLiteral("abc")) {
        if (!e || seen.size() > told) break;
        QTest::keyClicks(e, QString(ch));
        e = QApplication::focusWidget();
        opened = opened || (e && e != view && v && v->isAncestorOf(e));
      }
      if (e && opened) QTest::keyClick(e, Qt::Key_Return);
      QApplication::processEvents();
      if (!v) break;
      if (!opened) continue;
      ++out.cellsTyped;
      bool refused = false;
      for (qsizetype k = told; k < seen.size(); ++k) refused = refused || refusalText(seen[k].text);
      if (!refused) out.faults << name + QStringLiteral(": \"abc\" taken without a word");
      const QVariant after = model->data(model->index(0, c), Qt::EditRole);
      if (after != before)
        out.faults << name + QStringLiteral(": \"abc\" changed %1 into %2").arg(before.toString(), after.toString());
    }
  }
}

// A cell over a date field: by the field's type in a list over a work area,
// by the frame's cells in any other grid, else a cell that shows a date.
bool dateCell(const QAbstractItemView& view, const QModelIndex& i) {
  if (auto* table = qobject_cast<const xb::TableModel*>(i.model())) return table->fieldAt(i.column()).type == xb::FieldType::Date;
  if (auto* cells = qobject_cast<frame::NumberCells*>(view.itemDelegate()); cells && cells->dateField(i)) return true;
  static const QRegularExpression date(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}$"));
  return date.match(i.data().toString().trimmed()).hasMatch();
}

// Every editable date cell is typed as the frame's date box: its editor is
// one, and an impossible date is refused with the date boxes' word, the cell
// keeping its value. No platform date editor or spin box is on any screen:
// a value is typed into the frame's boxes.
void sweepDateCells(QWidget* w, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  for (QWidget* e : w->findChildren<QWidget*>()) {
    if (!e->isVisibleTo(w)) continue;
    if (qobject_cast<QDateTimeEdit*>(e))
      out.faults << QStringLiteral("%1.%2: a platform date editor").arg(where, e->objectName());
    else if (qobject_cast<QAbstractSpinBox*>(e))
      out.faults << QStringLiteral("%1.%2: a platform spin box").arg(where, e->objectName());
  }
  // Whether or not the grid has rows yet, a date column of a list over a work
  // area that can be edited is typed through the frame's cells.
  for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>()) {
    auto* table = qobject_cast<const xb::TableModel*>(view->model());
    // A list's headings are a view over its model too, and edit nothing.
    if (!table || qobject_cast<QHeaderView*>(view) || view->editTriggers() == QAbstractItemView::NoEditTriggers)
      continue;
    for (int c = 0; c < table->columnCount(); ++c) {
      if (table->fieldAt(c).type != xb::FieldType::Date) continue;
      ++out.dateColumns;
      QAbstractItemDelegate* d = view->itemDelegateForColumn(c);
      if (!d) d = view->itemDelegate();
      if (!qobject_cast<frame::NumberCells*>(d))
        out.faults << QStringLiteral("%1.%2 (%3) column %4: a date column without the frame's cells")
                          .arg(where, view->objectName(), view->metaObject()->className())
                          .arg(c + 1);
    }
  }
  for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>()) {
    if (!view->isVisibleTo(w) || !view->isEnabled() || !view->model() || view->model()->rowCount() == 0) continue;
    if (view->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
    QAbstractItemModel* model = view->model();
    for (int c = 0; c < model->columnCount(); ++c) {
      QPointer<QAbstractItemView> v(view);
      const QModelIndex i = model->index(0, c);
      if (!(model->flags(i) & Qt::ItemIsEditable) || !dateCell(*view, i)) continue;
      if (auto* table = qobject_cast<QTableView*>(view); table && table->isColumnHidden(c)) continue;
      view->scrollTo(i);
      const QRect r = view->visualRect(i);
      if (r.isEmpty()) continue;
      const QString name = QStringLiteral("%1.%2 column %3").arg(where, view->objectName()).arg(c + 1);
      const QVariant before = model->data(i, Qt::DisplayRole);
      inFront(view);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
      if (!v) break;
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
      QTest::qWait(5);
      if (!v) break;
      QPointer<QWidget> e(QApplication::focusWidget());
      if (!e || e == view || !view->isAncestorOf(e)) continue;
      ++out.dateCellsTyped;
      if (!qobject_cast<frame::DateBox*>(e.data())) {
        out.faults << name + QStringLiteral(": a date cell edited by %1").arg(e->metaObject()->className());
        QTest::keyClick(e, Qt::Key_Escape);
        continue;
      }
      const qsizetype told = seen.size();
      for (QChar ch : QStringLiteral("2099.02.30")) {
        if (!e || seen.size() > told) break;
        QTest::keyClicks(e, QString(ch));
      }
      if (e) QTest::keyClick(e, Qt::Key_Return);
      QApplication::processEvents();
      if (!v) break;
      bool refused = false;
      for (qsizetype k = told; k < seen.size(); ++k)
        refused = refused || seen[k].text.startsWith(QStringLiteral("올바른 날짜가 아닙니다"));
      if (!refused) out.faults << name + QStringLiteral(": \"2099.02.30\" taken without a word");
      if (model->data(model->index(0, c), Qt::DisplayRole) != before)
        out.faults << name + QStringLiteral(": \"2099.02.30\" changed %1").arg(before.toString());
    }
  }
}

void sweepWindow(QWidget* w, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
  // A document shown: the form's own figures are in its boxes.
  if (auto* f = qobject_cast<frame::BaseForm*>(w))
    if (auto* bar = f->findChild<frame::ButtonBar*>())
      if (QPushButton* add = bar->button(QStringLiteral("작업")); add && add->isVisibleTo(f) && add->isEnabled()) {
        add->click();
        QApplication::processEvents();
      }
  QPointer<QWidget> p(w);
  sweepUntouchedBoxes(w, where, seen, out);
  if (p) sweepGrids(w, where, seen, out);
  if (p) sweepDateCells(w, where, seen, out);
}

TEST(GridSweep, EveryBoxLeftUntouchedSaysNothingAndEveryNumberCellRefusesLetters) {
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;

  Findings all;
  int screens = 0;
  QStringList faulty;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
    Findings found;
    auto worthSweeping = [](QWidget* w) {
      return !w->findChildren<frame::InputBox*>().isEmpty() || !w->findChildren<QAbstractItemView*>().isEmpty();
    };
    screens += app::testing::sweepEntry(
        entry, &main, worthSweeping,
        [&](QWidget* w) { sweepWindow(w, where, seen, found); }, true);
    for (const QString& fault : found.faults) ADD_FAILURE() << fault.toStdString();
    if (!found.faults.isEmpty()) faulty << where;
    all.boxesLeft += found.boxesLeft;
    all.cellsTyped += found.cellsTyped;
    all.dateCellsTyped += found.dateCellsTyped;
    all.dateColumns += found.dateColumns;
  }
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
    EXPECT_GT(all.boxesLeft, 500);
  }
  std::printf("swept %d screens: %d boxes left untouched, %d number cells and %d date cells typed into\n", screens,
              all.boxesLeft, all.cellsTyped, all.dateCellsTyped);
  std::printf("%d date columns of lists checked\n", all.dateColumns);
  for (const QString& w : faulty) std::printf("faults under %s\n", qPrintable(w));
  program.finish();
}

}  // namespace
