// Every editable grid of every screen, on a fresh data folder with a document
// shown: each text cell over a field of known width, typed as a person types
// (a double click in its middle, the keys one by one, Enter), refuses a text
// one character longer than its field with the boxes' word naming the cell;
// nothing is stored, and the editor keeps the typed text with the focus.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdio>

#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/buttonbar.h"
#include "frame/cells.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"

namespace {

// One instance gathers the results of the whole run: `typed` and `cases` grow together, one per
// cell typed into, while `faults` may gain several lines for the same cell.
struct Found {
  QStringList faults, cases;
  int typed = 0;
};

// The text field under a cell: by the list's work area, or by the frame's cells.
const xb::Field* textFieldOf(const QAbstractItemView& view, const QModelIndex& i, xb::Field& keep) {
  // The model is asked first; `keep` gives its field a place to live after the return, so the
  // pointer is good only as long as the caller's `keep`. A field that is not character type gives
  // null, and the cell is passed over.
  if (auto* table = qobject_cast<const xb::TableModel*>(i.model())) {
    keep = table->fieldAt(i.column());
    return keep.type == xb::FieldType::Character ? &keep : nullptr;
  }
  // A column's own delegate takes precedence over the view's, as it does when Qt edits the cell.
  QAbstractItemDelegate* d = view.itemDelegateForColumn(i.column());
  if (!d) d = view.itemDelegate();
  if (auto* cells = qobject_cast<frame::NumberCells*>(d))
    if (const xb::Field* f = cells->textField(i)) return f;
  return nullptr;
}

// `seen` grows while the keys are being handled, so a cell's messages are those past the size
// noted before typing.
void sweepTextCells(QWidget* w, const QString& where, const QList<ui::Message>& seen, Found& out) {
  if (auto* f = qobject_cast<frame::BaseForm*>(w)) {
    auto* bar = f->findChild<frame::ButtonBar*>();
    QPushButton* add = bar ? bar->button(QStringLiteral("작업")) : nullptr;
    if (add && add->isVisibleTo(f) && add->isEnabled()) {
      add->click();
      QApplication::processEvents();
    }
  }
  // Guarded pointers, because typing in one grid can destroy another that is still waiting in the
  // list.
  QList<QPointer<QAbstractItemView>> views;
  for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>()) views << view;
  for (const QPointer<QAbstractItemView>& v : views) {
    QAbstractItemView* view = v.data();
    if (!view || qobject_cast<QHeaderView*>(view) || !view->isVisibleTo(w) || !view->isEnabled() || !view->model() ||
        view->model()->rowCount() == 0 || view->editTriggers() == QAbstractItemView::NoEditTriggers)
      continue;
    // A grid may take a model of its own again after a cell's entry.
    QPointer<QAbstractItemModel> m(view->model());
    // The condition is checked again for each column, since the entry before may have deleted the
    // view, swapped its model or emptied it; any of these ends this grid. Only row 0 is tried.
    for (int c = 0; v && m && v->model() == m && m->rowCount() > 0 && c < m->columnCount(); ++c) {
      QAbstractItemModel* model = m.data();
      const QModelIndex i = model->index(0, c);
      xb::Field keep;
      const xb::Field* field = textFieldOf(*view, i, keep);
      if (!field || !(model->flags(i) & Qt::ItemIsEditable)) continue;
      if (auto* table = qobject_cast<QTableView*>(view); table && table->isColumnHidden(c)) continue;
      // The clicks go to viewport coordinates, so the cell must be scrolled into view before its
      // rectangle is taken.
      view->scrollTo(i);
      const QRect r = view->visualRect(i);
      if (r.isEmpty()) continue;
      // A copy, because the pointer may lead into the delegate's data and the events below can
      // change that.
      const xb::Field f = *field;
      const QString name = frame::cellCaption(*view, i);
      const QString at = QStringLiteral("%1.%2 \"%3\" (%4 C(%5))").arg(where, view->objectName(), name, f.name).arg(f.width);
      const QString before = model->data(i, Qt::DisplayRole).toString();
      QApplication::setActiveWindow(view->window());
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
      if (!v) break;
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
      QTest::qWait(5);
      if (!v) break;
      QPointer<QWidget> e(QApplication::focusWidget());
      // Focus still on the view itself means that no editor opened.
      if (!e || e == view || !view->isAncestorOf(e)) continue;  // a cell that opens a browse, or nothing
      auto* line = qobject_cast<QLineEdit*>(e.data());
      if (!line) {
        // A code picked from a list, not typed.
        std::printf("  %s: edited by %s, not typed\n", qPrintable(at), e->metaObject()->className());
        std::fflush(stdout);
        QTest::keyClick(e, Qt::Key_Escape);
        continue;
      }
      ++out.typed;
      out.cases << at;
      std::printf("  %s\n", qPrintable(at));
      std::fflush(stdout);
      // For a field of width 4 this is five letters, the shortest text that must be refused.
      const QString typed(f.width + 1, u'W');
      const qsizetype told = seen.size();
      // Selects what the cell held, so the first letter replaces it and the length typed is
      // exactly width + 1.
      QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
      for (QChar ch : typed) {
        // Stops at the first message. One that comes too early leaves fewer letters in the editor,
        // which the comparison with `typed` below then reports.
        if (!e || seen.size() > told) break;
        QTest::keyClicks(e, QString(ch));
      }
      if (e) QTest::keyClick(e, Qt::Key_Return);
      QApplication::processEvents();
      if (!v || !m) break;
      const QString want = QStringLiteral("입력한 값이 너무 큽니다!! '%1' 난에는 %2 자리까지 들어갑니다.").arg(name).arg(f.width);
      QStringList said;
      for (qsizetype k = told; k < seen.size(); ++k) said << seen[k].text;
      // Exactly one message with exactly this wording passes; silence, a second message or another
      // cell's name is a fault.
      if (said != QStringList{want})
        out.faults << at + QStringLiteral(": %1 letters and Enter told [%2]").arg(typed.size()).arg(said.join(u'|'));
      // The index is made anew, as `i` may no longer be valid after the entry.
      if (model->data(model->index(0, c), Qt::DisplayRole).toString() != before)
        out.faults << at + QStringLiteral(": the cell changed from \"%1\" to \"%2\"")
                               .arg(before, model->data(model->index(0, c), Qt::DisplayRole).toString());
      // The focus is looked up again instead of using `e`, so an editor reopened with the same
      // text passes too.
      auto* kept = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (!kept || !view->isAncestorOf(kept) || kept->text() != typed)
        out.faults << at + QStringLiteral(": the editor with the typed text does not keep the focus");
      // Escape drops the refused text, so that the next column starts with no editor open.
      if (QWidget* now = QApplication::focusWidget(); now && view->isAncestorOf(now)) QTest::keyClick(now, Qt::Key_Escape);
      QApplication::processEvents();
    }
  }
}

TEST(TextCellSweep, EveryTextCellOfEveryGridRefusesATextLongerThanItsField) {
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  Found all;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    std::printf("%s\n", qPrintable(where));
    std::fflush(stdout);
    QList<ui::Message> seen;
    // Declared after `seen`, which it fills, and so destroyed before it; each menu entry starts
    // with an empty list.
    ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
    auto worth = [](QWidget* w) { return !w->findChildren<QAbstractItemView*>().isEmpty(); };
    app::testing::sweepEntry(
        entry, &main, worth, [&](QWidget* w) { sweepTextCells(w, where, seen, all); }, true);
  }
  // Reported only after the last screen, so one bad cell does not hide the others.
  for (const QString& fault : all.faults) ADD_FAILURE() << fault.toStdString();
  std::printf("%d text cells typed past their fields:\n", all.typed);
  for (const QString& c : all.cases) std::printf("  %s\n", qPrintable(c));
  // A run narrowed by this variable may meet no text cell at all; in a full run, none found means
  // the sweep tested nothing.
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_FALSE(all.cases.isEmpty());
  }
  program.finish();
}

}  // namespace
