#pragma once
// For the sweeps: a person's hands on a screen (keys one at a time to the
// focused widget, clicks as the display delivers them) and which widgets of
// a screen are a person's entries, found in its widget tree.
#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <exception>
#include <memory>

#include "frame/boxes.h"
#include "frame/docsearch.h"
#include "frame/recordlist.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"

namespace app::testing {

// ---- the person's hands ----

// Where a key goes now: an open pop-up's focus, else the focused widget.
inline QWidget* keyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
  if (QWidget* f = QApplication::focusWidget()) return f;
  if (QWidget* m = QApplication::activeModalWidget()) return m;
  return QApplication::activeWindow();
}

// Keys pressed while no widget could take them.
inline int keysLost = 0;

inline void press(int key, Qt::KeyboardModifiers m = {}) {
  QWidget* to = keyTarget();
  if (!to) {
    ++keysLost;
    return;
  }
  QTest::keyClick(to, Qt::Key(key), m);
  QApplication::processEvents();
}

inline void typeKeys(const QString& text) {
  for (QChar c : text) {
    QWidget* to = keyTarget();
    if (!to) {
      ++keysLost;
      continue;
    }
    QTest::keyClick(to, c.toLatin1());
    QApplication::processEvents();
  }
}

inline bool offscreen() { return QGuiApplication::platformName().startsWith(QLatin1String("offscreen")); }

// The window in front and active, as a person's click on it leaves it.
inline void activate(QWidget* w) {
  QWidget* top = w->window();
  if (QApplication::activeWindow() == top) return;
  top->raise();
  top->activateWindow();
  QApplication::setActiveWindow(top);
  if (!offscreen()) (void)QTest::qWaitForWindowActive(top, 500);
  QApplication::processEvents();
}

// A press of the left button, as the display delivers it to the window.
inline void clickAt(QWidget* w, QPoint at = {}, bool twice = false) {
  if (!w) return;
  activate(w);
  if (at.isNull()) at = w->rect().center();
  // A page that scrolls is scrolled to the widget first, as a person does.
  for (QWidget* up = w->parentWidget(); up; up = up->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(up)) {
      area->ensureVisible(w->mapTo(area->widget(), at).x(), w->mapTo(area->widget(), at).y(), 20, 20);
      QApplication::processEvents();
    }
  QWidget* top = w->window();
  QWindow* win = top->windowHandle();
  const QPoint p = w->mapTo(top, at);
  if (win) {
    if (twice)
      QTest::mouseDClick(win, Qt::LeftButton, {}, p);
    else
      QTest::mouseClick(win, Qt::LeftButton, {}, p);
  } else {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
  }
  QApplication::processEvents();
}

// ---- which widgets are entries ----

inline bool inside(const QWidget* w, const char* className) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p->inherits(className)) return true;
  return false;
}

template <class T>
T* ancestor(const QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* t = qobject_cast<T*>(p)) return t;
  return nullptr;
}

// The table of a file, read as another workstation reads it; none where this
// one holds the file alone.
inline std::unique_ptr<xb::DbfTable> reader(const QString& file) {
  try {
    return xb::DbfTable::open(file);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Why a bound widget is not tried, if it is not.
inline QString boundSkip(const frame::Binding& b) {
  if (!b.bound()) return {};
  xb::WorkArea* wa = b.area();
  if (!wa) return QStringLiteral("its table is not open");
  if (!wa->fieldPos(b.field)) return QStringLiteral("bound to no field of its table (%1)").arg(b.field);
  if (wa->eof()) return QStringLiteral("no document (its table %1 stands on no row)").arg(wa->alias());
  const QString file = wa->store().name();
  if (!file.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive) || !QFileInfo::exists(file))
    return QStringLiteral("not a table file (%1)").arg(wa->alias());
  if (!reader(file)) return QStringLiteral("its table %1 is held by this workstation alone").arg(QFileInfo(file).fileName());
  return {};
}

// A box of `window` that a sweep looks at: shown, of that window, no grid's
// cell editor.
inline bool sweptBox(const frame::InputBox* b, const QWidget* window) {
  if (!b->isVisibleTo(window) || b->window() != window) return false;
  return !qobject_cast<QAbstractItemView*>(b->parentWidget() ? b->parentWidget()->parentWidget() : nullptr);
}

// Why a box is no person's entry of a field, if it is not: `enabled` as the
// window has it.
inline QString boxSkip(const frame::InputBox* b, bool enabled) {
  if (!enabled) return QStringLiteral("disabled");
  if (b->isReadOnly()) return QStringLiteral("read-only");
  if (ancestor<frame::DocSearch>(b)) return QStringLiteral("the document search (it finds, it writes nothing)");
  if (ancestor<frame::DocNumberField>(b)) return QStringLiteral("the document's number (it renumbers the document)");
  if (!b->binding().bound()) return {};
  if (QString why = boundSkip(b->binding()); !why.isEmpty()) return why;
  xb::WorkArea* wa = b->binding().area();
  if (wa->field(wa->fieldPos(b->binding().field)).name.compare(QLatin1String("docuno"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("the document's number (it renumbers the document)");
  return {};
}

// The cells of a grid a person types into, row by row: shown, editable; of a
// record list only the document's row (`documentRow`, another row moves the
// form).
struct GridCell {
  int row = -1, column = -1;
  QString heading;
};
inline QList<GridCell> editableCells(QAbstractItemView* v, int documentRow) {
  QList<GridCell> out;
  QAbstractItemModel* m = v->model();
  if (!m) return out;
  auto* t = qobject_cast<QTableView*>(v);
  auto* list = qobject_cast<frame::RecordList*>(v);
  auto* tm = qobject_cast<xb::TableModel*>(m);
  for (int r = 0; r < m->rowCount(); ++r) {
    if (list && tm && documentRow >= 0 && tm->recnoAt(r) != documentRow) continue;
    if (t && t->isRowHidden(r)) continue;
    for (int c = 0; c < m->columnCount(); ++c) {
      if (t && t->isColumnHidden(c)) continue;
      const QModelIndex i = m->index(r, c);
      if (!(m->flags(i) & Qt::ItemIsEditable) || !(m->flags(i) & Qt::ItemIsEnabled)) continue;
      out << GridCell{r, c, m->headerData(c, Qt::Horizontal).toString().simplified()};
    }
  }
  return out;
}

}  // namespace app::testing
