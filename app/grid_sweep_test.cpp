// Every screen of the menu, on a fresh data folder with a document shown,
// handled as a person does (a press in the middle, a pause longer than the
// box's timers, the keys one by one, Tab or Enter): every box left without
// typing says nothing, every grid cell over a number field refuses letters
// with the number boxes' message and keeps its value, and every editable cell
// is edited in the frame's box of its field's kind.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QComboBox>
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
#include "frame/lookups.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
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
  // Editors opened on editable cells, by the kind of the field under them;
  // `picks` are code cells chosen from the frame's pick list.
  int numberEditors = 0, textEditors = 0, dateEditors = 0, picks = 0, otherEditors = 0, secrets = 0;
  QStringList unnamed;  // cells whose grid does not tell the field
  int lotLists = 0;     // lot lists opened from the screens' lot boxes and swept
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

// The kind of the field under a cell: by the field's type in a list over a
// work area, by the frame's cells in any other grid; unknown otherwise.
enum class Kind { Number, Text, Date, Unknown };

Kind kindOf(xb::FieldType t) {
  switch (t) {
    case xb::FieldType::Character: return Kind::Text;
    case xb::FieldType::Date: return Kind::Date;
    default: return frame::numberFieldType(t) ? Kind::Number : Kind::Unknown;
  }
}

Kind fieldKind(const QAbstractItemView& view, const QModelIndex& i) {
  QModelIndex s = i;
  while (auto* proxy = qobject_cast<const QAbstractProxyModel*>(s.model())) s = proxy->mapToSource(s);
  if (auto* table = qobject_cast<const xb::TableModel*>(s.model())) return kindOf(table->fieldAt(s.column()).type);
  if (auto* cells = qobject_cast<frame::NumberCells*>(view.itemDelegateForIndex(i)))
    if (const xb::Field* f = cells->cellField(i)) return kindOf(f->type);
  return Kind::Unknown;
}

// A password is typed hidden and goes to the keyring; its field holds the
// keyring's mark, never what was typed.
bool secretLine(QWidget* e) {
  auto* line = qobject_cast<QLineEdit*>(e);
  return line && !qobject_cast<frame::InputBox*>(e) && line->echoMode() == QLineEdit::Password;
}

// A platform editor a person could type a field's value into, or empty: the
// frame's boxes and pick lists are none.
QString platformEditor(QWidget* e) {
  if (secretLine(e)) return {};
  if (qobject_cast<frame::InputBox*>(e) || qobject_cast<frame::DateBox*>(e) || qobject_cast<frame::CodeList*>(e))
    return {};
  if (qobject_cast<QLineEdit*>(e) || qobject_cast<QAbstractSpinBox*>(e) || qobject_cast<QComboBox*>(e))
    return QString::fromLatin1(e->metaObject()->className());
  return {};
}

// The cell's editor, once the view opened it: the focus, or the widget the
// view put over the cell.
QWidget* editorOver(QAbstractItemView& view, const QModelIndex& i) {
  QWidget* f = QApplication::focusWidget();
  if (f && f != &view && view.viewport()->isAncestorOf(f)) {
    // A box's own button or popup is part of it.
    for (QWidget* p = f; p && p != view.viewport(); p = p->parentWidget())
      if (p->parentWidget() == view.viewport()) return p;
    return f;
  }
  const QRect r = view.visualRect(i);
  for (QWidget* c : view.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c->isVisible() && c->geometry().intersects(r)) return c;
  return nullptr;
}

// Every editable cell of every grid, its editor opened as the grid opens it
// for a person: over a number or a text field the frame's input box (a number
// box over a number), over a date field the frame's date box, over a code
// chosen from a master list the frame's pick list; a cell whose field the
// grid does not tell still gets a frame's box, never a platform editor. The
// editor is closed without writing. Persistent editors a grid shows are held
// to the same.
void sweepCellEditors(QWidget* w, const QString& where, Findings& out) {
  QList<QPointer<QAbstractItemView>> views;
  for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>())
    if (!qobject_cast<QHeaderView*>(view)) views << view;
  for (const QPointer<QAbstractItemView>& v : views) {
    if (!v || !v->isVisibleTo(w) || !v->isEnabled() || !v->model() || v->model()->rowCount() == 0) continue;
    if (v->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
    for (QWidget* shown : v->viewport()->findChildren<QWidget*>())
      if (const QString cls = platformEditor(shown); !cls.isEmpty() && shown->isVisibleTo(v))
        out.faults << QStringLiteral("%1.%2: a %3 standing in the grid").arg(where, v->objectName(), cls);
    QPointer<QAbstractItemModel> m(v->model());
    for (int c = 0; v && m && v->model() == m && m->rowCount() > 0 && c < m->columnCount(); ++c) {
      const QModelIndex i = m->index(0, c);
      if (!(m->flags(i) & Qt::ItemIsEditable)) continue;
      if (auto* table = qobject_cast<QTableView*>(v.data()); table && table->isColumnHidden(c)) continue;
      v->scrollTo(i);
      if (v->visualRect(i).isEmpty()) continue;
      const Kind kind = fieldKind(*v, i);
      const QString name = QStringLiteral("%1.%2 column %3 \"%4\"").arg(where, v->objectName()).arg(c + 1)
                               .arg(frame::cellCaption(*v, i));
      inFront(v);
      // As a person opens it: a double click in its middle, else F2 on it.
      const QPoint middle = v->visualRect(i).center();
      QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, middle);
      if (!v) break;
      QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, middle);
      QTest::qWait(5);
      if (!v) break;
      // Standing on the cell may have moved a record list's form to its row
      // and shown the list again: the cell is looked up anew.
      if (!m || v->model() != m || m->rowCount() == 0) break;
      if (!editorOver(*v, i) && v->hasFocus() && (v->editTriggers() & QAbstractItemView::EditKeyPressed)) {
        QTest::keyClick(v, Qt::Key_F2);
        QApplication::processEvents();
        if (!v) break;
      }
      QPointer<QWidget> e(editorOver(*v, i));
      if (!e) continue;  // a cell that opens a browse, or nothing
      auto* box = qobject_cast<frame::InputBox*>(e.data());
      auto* date = qobject_cast<frame::DateBox*>(e.data());
      auto* pick = qobject_cast<frame::CodeList*>(e.data());
      QString wrong;
      if (const QString cls = platformEditor(e); !cls.isEmpty())
        wrong = QStringLiteral("the platform's %1").arg(cls);
      else if (kind == Kind::Date && !date)
        wrong = QStringLiteral("%1 over a date").arg(e->metaObject()->className());
      else if (kind == Kind::Number && !(box && box->numberBox()))
        wrong = QStringLiteral("%1 over a number").arg(e->metaObject()->className());
      else if (kind == Kind::Text && !box && !pick)
        wrong = QStringLiteral("%1 over a text").arg(e->metaObject()->className());
      else if (!box && !date && !pick)
        wrong = QString::fromLatin1(e->metaObject()->className());
      if (secretLine(e)) wrong.clear();
      if (!wrong.isEmpty()) out.faults << name + QStringLiteral(": edited by ") + wrong;
      if (secretLine(e))
        ++out.secrets;
      else if (pick)
        ++out.picks;
      else if (kind == Kind::Number)
        ++out.numberEditors;
      else if (kind == Kind::Text)
        ++out.textEditors;
      else if (kind == Kind::Date)
        ++out.dateEditors;
      else {
        ++out.otherEditors;
        out.unnamed << name + QStringLiteral(" (%1)").arg(QString::fromLatin1(e->metaObject()->className()));
      }
      // Closed as Esc closes it, nothing written.
      if (QAbstractItemDelegate* d = v->itemDelegateForIndex(i); d && e && v->viewport()->isAncestorOf(e))
        emit d->closeEditor(e, QAbstractItemDelegate::RevertModelCache);
      QApplication::processEvents();
    }
  }
}

// While set, a dialog that comes up during a window's sweep is the sweep's
// own (a lot list its lot box opened), not one to close unswept.
bool sweepingNested = false;

// The lot lists the window's lot boxes open on a double click: their cells
// are held to the frame's boxes as the screens' own are.
void sweepLotLists(QWidget* w, const QString& where, Findings& out) {
  for (frame::LotNumberBox* lot : w->findChildren<frame::LotNumberBox*>()) {
    QPointer<frame::InputBox> box(lot->box());
    if (!box || !box->isVisibleTo(w) || !box->isEnabled()) continue;
    bool swept = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* list = QApplication::activeModalWidget();
      if (swept || !list || list == w) return;
      swept = true;
      poll.stop();
      sweepCellEditors(list, where + QStringLiteral(" > ") + list->windowTitle(), out);
      app::testing::closeWindow(list);
    });
    sweepingNested = true;
    poll.start();
    inFront(box);
    QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::qWait(50);
    poll.stop();
    sweepingNested = false;
    if (swept) ++out.lotLists;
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
  if (p) sweepCellEditors(w, where, out);
  if (p) sweepLotLists(w, where, out);
}

TEST(GridSweep, EveryBoxLeftUntouchedSaysNothingAndEveryCellIsTypedInTheFramesBoxOfItsKind) {
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  // A lot, so that the specimens' lot grid has a row of every kind of cell:
  // texts, numbers, a date, and the pick lists of its codes.
  {
    auto t = xb::Container::open(schema::containerPath(program.plant.data(), schema::kMasterContainer)).openTable("L_CONTROL");
    xb::Row row = t->blankRow();
    row.values[t->fieldIndex("RNO")] = 1.0;
    row.values[t->fieldIndex("TNO")] = QStringLiteral("A-0418");
    row.values[t->fieldIndex("DOCUNO")] = QStringLiteral("2005041801");
    row.values[t->fieldIndex("GONGNO")] = QStringLiteral("A01");
    // A lot without its supplier is purged as half-entered when a screen opens.
    row.values[t->fieldIndex("NAP")] = QStringLiteral("한빛건설");
    row.values[t->fieldIndex("CDATE")] = QDate(2005, 4, 18);
    t->append(row);
  }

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
        [&](QWidget* w) { sweepWindow(w, where, seen, found); }, true, [] { return sweepingNested; });
    for (const QString& fault : found.faults) ADD_FAILURE() << fault.toStdString();
    if (!found.faults.isEmpty()) faulty << where;
    all.boxesLeft += found.boxesLeft;
    all.cellsTyped += found.cellsTyped;
    all.dateCellsTyped += found.dateCellsTyped;
    all.dateColumns += found.dateColumns;
    all.numberEditors += found.numberEditors;
    all.textEditors += found.textEditors;
    all.dateEditors += found.dateEditors;
    all.picks += found.picks;
    all.otherEditors += found.otherEditors;
    all.secrets += found.secrets;
    all.lotLists += found.lotLists;
    all.unnamed << found.unnamed;
  }
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
    EXPECT_GT(all.boxesLeft, 500);
  }
  std::printf("swept %d screens: %d boxes left untouched, %d number cells and %d date cells typed into\n", screens,
              all.boxesLeft, all.cellsTyped, all.dateCellsTyped);
  std::printf("%d date columns of lists checked\n", all.dateColumns);
  std::printf("cell editors opened: %d over numbers, %d over texts, %d over dates (frame boxes), %d code pick lists, "
              "%d passwords typed hidden, %d over fields the grid does not name\n",
              all.numberEditors, all.textEditors, all.dateEditors, all.picks, all.secrets, all.otherEditors);
  for (const QString& c : all.unnamed) std::printf("  %s\n", qPrintable(c));
  std::printf("%d lot lists opened from lot boxes and swept\n", all.lotLists);
  for (const QString& w : faulty) std::printf("faults under %s\n", qPrintable(w));
  program.finish();
}

}  // namespace
