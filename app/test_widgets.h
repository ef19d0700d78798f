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
#include <QUuid>
#include <QWindow>
#include <exception>
#include <memory>

#include "frame/boxes.h"
#include "frame/docsearch.h"
#include "frame/recordlist.h"
#include "platform/sql/connection.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/runtime.h"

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

// ---- the rows the grids need ----

using Values = QList<std::pair<const char*, QVariant>>;

inline void appendRow(xb::DbfTable& t, const Values& values) {
  xb::Row row = t.blankRow();
  for (const auto& [field, v] : values) {
    const int i = t.fieldIndex(QString::fromUtf8(field));
    if (i >= 0) row.values[i] = xb::fitValue(t.fields()[i], v);
  }
  t.append(row);
}

// A fresh data folder has no row for the grids of some screens to show:
// one document each, so that their columns are typed into too. The control
// charts' row lists are filled by a pull: an inspection within the chart
// document's period.
inline void seedGridRows(shell::Runtime& rt) {
  const QString data = rt.dataFolder();
  const QString corp = rt.g().text(QStringLiteral("v_법인코드")), plant = rt.g().text(QStringLiteral("v_공장코드"));
  auto server = [&rt](const char* handle) {
    return rt.g().exists(QString::fromLatin1(handle)) ? shell::connection(int(rt.g().number(QString::fromLatin1(handle)))) : nullptr;
  };
  const QString docuno = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("01");
  const xb::Container tests = xb::Container::open(schema::containerPath(data, schema::kTestContainer));
  // The design basis of 설계과정근거.
  appendRow(*tests.openTable(QStringLiteral("NASATEST")),
            {{"DOCUNO", docuno}, {"MSX", QStringLiteral("1")}, {"SNO", 1}, {"PYOWA", 175}, {"PYOSA", 45}, {"CHWC", 50},
             {"GISA", 45}, {"GIWA", 180}, {"PYAR", 4.5}});
  // An inspection of the day, listed under the register's first page.
  // Sampled and broken at 28 days today, so the control charts pull it.
  appendRow(*tests.openTable(QStringLiteral("RCHK")),
            {{"DOCUNO", docuno}, {"TDATE", QDate::currentDate()}, {"MSX", QStringLiteral("1")}, {"SNO", 1}, {"SL", 150},
             {"AIR", 4.5}, {"YUM", 0.02}, {"ONDO", 20}, {"CDATE", QDate::currentDate()}, {"DATE28", QDate::currentDate()},
             {"TYPE", QStringLiteral("25-24-150")}, {"S281", 24.5}, {"S282", 25.1}, {"S283", 24.8}});
  // A strength chart of the designation for each family, its period past
  // the 28-day date the inspection's screen works out from the sampling:
  // the new document copies it, period and all.
  for (const char* chart : {"XRSCHART", "XRSCHART1"})
    appendRow(*tests.openTable(QString::fromLatin1(chart)),
              {{"DOCUNO", QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("01")},
               {"GG1", QDate::currentDate().addDays(-30)}, {"GG2", QDate::currentDate().addDays(60)},
               {"GY", QStringLiteral("25-24-150")}, {"NNUM1", 4}, {"NNUM2", 2}});
  // A specimen made today on the shipping server's register, listed by 공시체관리대장.
  if (sql::Connection* c = server("nhnd1"))
    c->exec(QStringLiteral("INSERT INTO 공시체대장 (법인코드, 공장코드, docuno, cdate, saho, sno, rowkey) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {corp, plant, docuno, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 09:00:00")),
             QStringLiteral("가나건설"), QStringLiteral("1"), QUuid::createUuid().toString(QUuid::WithoutBraces)});
  // A lot of the lot list, its site named (a lot with none is purged as the list opens).
  {
    const xb::Container masters = xb::Container::open(schema::containerPath(data, schema::kMasterContainer));
    auto t = masters.openTable(QStringLiteral("L_CONTROL"));
    appendRow(*t, {{"RNO", 1}, {"TNO", QStringLiteral("L-001")}, {"NAP_CODE", QStringLiteral("0001")},
                   {"NAP", QStringLiteral("가나현장")}, {"LOT", QStringLiteral("150")}, {"CDATE", QDate::currentDate()},
                   {"TYPE", QStringLiteral("25-24-150")}, {"DOCUNO", docuno}, {"GONGNO", QStringLiteral("1")},
                   {"DAY7", 18}, {"DAY28", 25}, {"NUMBER", 3}});
  }
  // Two batches of the day on the quality server's panel, listed by 재료계량
  // as it opens on its weighing of the day.
  appendRow(*tests.openTable(QStringLiteral("WCON")), {{"DOCUNO", docuno}, {"TDATE", QDate::currentDate()}, {"MSX", QStringLiteral("1")},
                                                       {"SNO", 7}, {"M3", 2}, {"BP", 1}});
  if (sql::Connection* c = server("nhnd3"))
    for (const char* time : {"09:30:00", "10:10:00"})
      c->exec(QStringLiteral("INSERT INTO ds1000000 (법인코드, 공장코드, [date], gubun, bp, chk, [time], sno, msx, cno, type, m3) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {corp, plant, QDate::currentDate(), 1, 1, 0, QString::fromLatin1(time), QStringLiteral("7"), QStringLiteral("1"),
               QStringLiteral("1001"), QStringLiteral("25-24-150"), 2.0});
  // A mix design document with its materials.
  {
    const QString dbc = schema::containerPath(data, schema::kDesignContainer);
    if (!QFileInfo::exists(dbc)) schema::create(schema::tablesOf(QString::fromLatin1(schema::kDesignContainer)), data, {});
    const xb::Container design = xb::Container::open(dbc);
    auto doc = design.openTable(QStringLiteral("설계기준자료"));
    appendRow(*doc, {{"DOCUNO", docuno}, {"골재최대치", 25}, {"설계기준강도", 24}, {"슬럼프", 150}});
    auto materials = design.openTable(QStringLiteral("재료시험결과"));
    appendRow(*materials, {{"DOCUNO", docuno}, {"재료명", QStringLiteral("시멘트")}, {"밀도", 3.15}, {"사용비율", 100}});
  }
}

}  // namespace app::testing
