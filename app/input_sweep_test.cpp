// Every screen of the menu, on a fresh data folder, given what a careless
// user types: letters and numbers too wide for their field in every number
// box, a number with every place its field holds and with one too many,
// texts one character too long in ASCII and in Hangul, Esc in the middle of
// an edit (in a number, a text and a date box and a grid's cell of each
// screen, and in each dialog its buttons open), a date typed into an empty
// date box. The user is told each time, nothing wrong is stored, what a box
// shows once left is what its field holds, Esc keeps what was typed as
// "종료" does.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/families.h"
#include "app/test_menu.h"
#include "app/test_widgets.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/cells.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/errors.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

const QString kErrorBox = QStringLiteral("에러 발생");

bool refusalText(const QString& t) {
  return t.contains(QStringLiteral("숫자만 입력")) || t.startsWith(QStringLiteral("입력한 값이 너무 큽니다")) ||
         t.contains(QStringLiteral(" 형식으로 입력 하세요"));
}

bool numericField(const xb::Field& f) {
  return f.type == xb::FieldType::Numeric || f.type == xb::FieldType::Float;
}

struct Open;
struct EscPressed;

// What a sweep of one window found wrong, and what it did.
struct Findings {
  QStringList faults;
  int numberBoxes = 0, datesTyped = 0, exactTyped = 0, textBoxes = 0;
  int esc[4] = {};         // windows Esc closed, by kind of widget typed into
  bool others[4] = {};     // kinds the window has besides its number boxes
  QStringList notTried;    // cells that opened no editor to press Esc in
  QStringList open;        // faults known and waiting on their mend
  QList<const Open*> stillOpen, mended;
  // Where Esc goes to a dialog, judged once its caller has had its word too.
  QList<EscPressed>* pressed = nullptr;
};

// The boxes a user can type into, in the order the window lays them out.
QList<frame::InputBox*> numberBoxes(QWidget* w) {
  QList<frame::InputBox*> out;
  for (frame::InputBox* b : w->findChildren<frame::InputBox*>()) {
    if (!b->isVisibleTo(w) || !b->isEnabled() || b->isReadOnly() || !b->binding().bound() || !b->numberBox())
      continue;
    xb::WorkArea* wa = b->binding().area();
    if (!wa || wa->eof() || !wa->fieldPos(b->binding().field)) continue;
    out << b;
  }
  return out;
}

QVariant stored(frame::InputBox* b) {
  xb::WorkArea* wa = b->binding().area();
  if (!wa || wa->eof() || !wa->fieldPos(b->binding().field)) return {};
  return wa->get(b->binding().field);
}

// A dialog closed on the way leaves no window active on the offscreen
// platform; the user's window is the one in front again, as on a desktop.
void inFront(QWidget* w) {
  if (w && QApplication::activeWindow() != w->window()) {
    QApplication::setActiveWindow(w->window());
    QApplication::processEvents();
  }
}

// Key by key, as a user types, until a message comes up: the keys a user
// presses while a message stands go to the message, not to the box.
void typeAndLeave(QWidget* box, const QString& text, const QList<ui::Message>* seen = nullptr) {
  QPointer<QWidget> b(box);
  inFront(b);
  b->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  if (b && QApplication::focusWidget() != b) {
    // A window closed on the way left none active: the user's click brings it back.
    QApplication::setActiveWindow(b->window());
    b->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  if (!b) return;
  if (auto* line = qobject_cast<QLineEdit*>(b.data())) line->selectAll();
  const qsizetype before = seen ? seen->size() : 0;
  for (QChar c : text) {
    if (!b || (seen && seen->size() > before)) break;
    if (c.unicode() < 128) {
      QTest::keyClicks(b, QString(c));
    } else {
      // A Hangul syllable comes from the input method, committed whole.
      QInputMethodEvent e;
      e.setCommitString(QString(c));
      QApplication::sendEvent(b, &e);
    }
  }
  if (b) b->clearFocus();
  QApplication::processEvents();
}

// A number one digit wider than the field (or the mask) holds.
QString tooWide(frame::InputBox* b) {
  const xb::WorkArea* wa = b->binding().area();
  const xb::Field& f = wa->field(wa->fieldPos(b->binding().field));
  int width = numericField(f) ? f.width : 11;
  if (!b->mask().isEmpty()) width = qMin(width, int(b->mask().size()));
  return QString(width + 1, QLatin1Char('9'));
}

void sweepNumbers(QWidget* w, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  for (frame::InputBox* b : numberBoxes(w)) {
    QPointer<frame::InputBox> box(b);
    const QString name = where + QLatin1Char('.') + b->objectName();
    // Entered and left once as it is, so that its leave handler has run.
    typeAndLeave(b, QString());
    if (!box || !box->isVisibleTo(w) || !box->binding().area() || box->binding().area()->eof()) continue;
    ++out.numberBoxes;
    for (const QString& typed : {QStringLiteral("abc"), tooWide(box)}) {
      const QVariant before = stored(box);
      const qsizetype told = seen.size();
      typeAndLeave(box, typed, &seen);
      if (!box) break;
      bool refused = false;
      for (qsizetype i = told; i < seen.size(); ++i) refused = refused || refusalText(seen[i].text);
      if (!refused) out.faults << name + QStringLiteral(": \"%1\" taken without a word").arg(typed);
      if (stored(box) != before)
        out.faults << name + QStringLiteral(": \"%1\" changed %2 into %3")
                                 .arg(typed, before.toString(), stored(box).toString());
    }
  }
}

const xb::Field* fieldOf(frame::InputBox* b) {
  xb::WorkArea* wa = b->binding().area();
  const int pos = wa && !wa->eof() ? wa->fieldPos(b->binding().field) : 0;
  return pos ? &wa->field(pos) : nullptr;
}

// The number a box shows, without a mask's separators.
double shownNumber(const frame::InputBox* b) { return num::val(QString(b->text()).remove(u',')); }

// What the box shows once left is what its field holds: the number within
// the field's places, a text as stored without its trailing blanks.
bool showsStored(frame::InputBox* b) {
  const xb::Field* f = fieldOf(b);
  if (!f) return true;
  const QVariant v = stored(b);
  if (numericField(*f)) return std::fabs(shownNumber(b) - v.toDouble()) < 0.5 * std::pow(10.0, -f->decimals);
  if (f->type == xb::FieldType::Character) return text::rtrim(b->text()) == text::rtrim(v.toString());
  return true;
}

// The places and whole digits a number box takes: its field's, within a
// number mask's.
struct Room {
  int whole = 0, places = 0;
};
Room roomOf(frame::InputBox* b, const xb::Field& f) {
  Room r{qMax(1, f.width - (f.decimals > 0 ? f.decimals + 1 : 0)), f.decimals};
  const QString mask = b->mask();
  static const QRegularExpression numberMask(QStringLiteral("^9[9,]*(\\.9+)?$"));
  if (numberMask.match(mask).hasMatch()) {
    const int point = int(mask.indexOf(u'.'));
    r.whole = qMin(r.whole, int((point < 0 ? mask : mask.left(point)).count(u'9')));
    r.places = qMin(r.places, point < 0 ? 0 : int(mask.size()) - point - 1);
  }
  return r;
}

QString digits(int n, int from) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(u'1' + (from + i) % 9);
  return s;
}

// Every place the box takes, one place too many, one whole digit too many:
// each is stored as the box then shows it, or refused with a word and the
// field unchanged. The first must not be refused by the box, the last must:
// a whole part wider than the box's picture is never stored by giving up
// the places its field keeps.
void sweepExact(QWidget* w, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  for (frame::InputBox* b : numberBoxes(w)) {
    QPointer<frame::InputBox> box(b);
    const xb::Field* f = fieldOf(b);
    if (!f || !numericField(*f)) continue;
    const Room room = roomOf(b, *f);
    const QString name = where + QLatin1Char('.') + b->objectName();
    const QString whole = digits(qMax(1, room.whole - 1), 0);  // the sign's room left free
    const QString full = room.places ? whole + u'.' + digits(room.places, 3) : whole;
    const QString placeMore = whole + u'.' + digits(room.places + 1, 3);
    const QString wider = digits(room.whole + 1, 0);
    // A typed result whose leave works back to the readings and computes it
    // again from them (a density, a soft-particle result) stores the result
    // of the readings, as the form gives it: so for every value it takes.
    // The densities typed on the density sheets are such results, though a
    // value with their own places works back and forth to itself.
    const QStringList densities{"굵은골재 밀도 및 흡수율 시험.Text3", "굵은골재 밀도 및 흡수율 시험.Text4",
                                "잔골재 밀도 및 흡수율 시험.Text1", "잔골재 밀도 및 흡수율 시험.Text2"};
    bool recomputes = false;
    for (const QString& d : densities) recomputes = recomputes || name.endsWith(d);
    for (const QString& typed : {full, placeMore, wider}) {
      if (!box || !fieldOf(box)) break;
      const QVariant before = stored(box);
      const qsizetype told = seen.size();
      typeAndLeave(box, typed, &seen);
      if (!box || !fieldOf(box)) break;
      ++out.exactTyped;
      bool refused = false;
      for (qsizetype i = told; i < seen.size(); ++i) refused = refused || refusalText(seen[i].text);
      if (typed == full && refused)
        out.faults << name + QStringLiteral(": \"%1\" refused though its field holds it").arg(typed);
      if (typed == wider && !refused && !recomputes)
        out.faults << name + QStringLiteral(": \"%1\" wider than %2 taken without a word").arg(typed, box->mask().isEmpty() ? QStringLiteral("its field") : box->mask());
      if (typed == full && !refused) recomputes = recomputes || std::fabs(stored(box).toDouble() - num::val(typed)) > 1e-9;
      if (typed != full && !refused && !recomputes && stored(box).toDouble() != before.toDouble() &&
          std::fabs(stored(box).toDouble() - num::val(typed)) > 1e-9)
        out.faults << name + QStringLiteral(": \"%1\" stored as %2 without a word").arg(typed, stored(box).toString());
      if (refused && stored(box) != before)
        out.faults << name + QStringLiteral(": \"%1\" refused but %2 became %3")
                                 .arg(typed, before.toString(), stored(box).toString());
      if (!showsStored(box))
        out.faults << name + QStringLiteral(": \"%1\" left showing \"%2\" over %3")
                                 .arg(typed, box->text(), stored(box).toString());
    }
  }
}

// A text one character longer than its field, in ASCII and in Hangul: not
// taken beyond the field's room, or refused; never cut on its way in, so
// the box shows what the field holds.
void sweepTexts(QWidget* w, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  for (frame::InputBox* b : w->findChildren<frame::InputBox*>()) {
    if (!b->isVisibleTo(w) || !b->isEnabled() || b->isReadOnly() || !b->binding().bound() || b->numberBox()) continue;
    const xb::Field* f = fieldOf(b);
    if (!f || f->type != xb::FieldType::Character || !b->mask().isEmpty()) continue;
    // The document's number renumbers the document: the number field's own tests judge it.
    if (b->binding().field.compare(QLatin1String("docuno"), Qt::CaseInsensitive) == 0) continue;
    QPointer<frame::InputBox> box(b);
    const QString name = where + QLatin1Char('.') + b->objectName();
    ++out.textBoxes;
    const int width = f->width;
    for (const QString& typed : {QString(width + 1, u'A'), QString(width / 2 + 1, QChar(0xAC00))}) {
      if (!box || !fieldOf(box)) break;
      typeAndLeave(box, typed, &seen);
      if (!box || !fieldOf(box)) break;
      if (!showsStored(box))
        out.faults << name + QStringLiteral(": left showing \"%1\" over \"%2\"")
                                 .arg(box->text(), text::rtrim(stored(box).toString()));
    }
  }
}

// The first empty date box: a typed date is stored, its calendar is at today.
void sweepDate(QWidget* w, const QString& where, Findings& out) {
  for (frame::DateBox* d : w->findChildren<frame::DateBox*>()) {
    if (!d->isVisibleTo(w) || !d->isEnabled() || d->isReadOnly() || !d->binding().bound()) continue;
    xb::WorkArea* wa = d->binding().area();
    if (!wa || wa->eof() || !wa->fieldPos(d->binding().field) || wa->get(d->binding().field).toDate().isValid())
      continue;
    const QString name = where + QLatin1Char('.') + d->objectName();
    inFront(d);
    d->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (d->calendarWidget()->selectedDate() != QDate::currentDate())
      out.faults << name + QStringLiteral(": calendar at ") + d->calendarWidget()->selectedDate().toString();
    QTest::keyClicks(d, QStringLiteral("20251120"));
    d->clearFocus();
    QApplication::processEvents();
    const QDate got = wa->eof() ? QDate() : wa->get(d->binding().field).toDate();
    if (got != QDate(2025, 11, 20)) out.faults << name + QStringLiteral(": typed date stored as ") + got.toString();
    ++out.datesTyped;
    return;
  }
}

// ---- Esc in the middle of an edit ----

enum class Kind { Number, Text, Date, Cell };

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Number: return "number box";
    case Kind::Text: return "text box";
    case Kind::Date: return "date box";
    case Kind::Cell: return "grid cell";
  }
  return "";
}

// What a widget of each kind is given: the keys and what its field then
// holds, two of them, so that the one Esc leaves differs from the one stored
// before it.
struct Typed {
  QString keys;
  QVariant holds;
};

bool holds(const QVariant& got, const QVariant& want) {
  if (!got.isValid()) return false;
  if (want.typeId() == QMetaType::QDate) return got.toDate() == want.toDate();
  if (want.typeId() == QMetaType::Double) return got.toDouble() == want.toDouble();
  return text::rtrim(got.toString()) == want.toString();
}

QString shown(const QVariant& v) {
  if (!v.isValid()) return QStringLiteral("(nothing)");
  if (v.typeId() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
  return QStringLiteral("\"%1\"").arg(text::rtrim(v.toString()));
}

std::array<Typed, 2> numbers() { return {Typed{QStringLiteral("2"), 2.0}, Typed{QStringLiteral("1"), 1.0}}; }

// Letters that fit the field; upper case, as a box that raises them keeps them.
std::array<Typed, 2> letters(int width) {
  const QString a = QStringLiteral("QC").left(qMax(1, width)), b = QStringLiteral("KV").left(qMax(1, width));
  return {Typed{a, a}, Typed{b, b}};
}

std::array<Typed, 2> dates() {
  const QDate a = QDate::currentDate().addDays(-2), b = QDate::currentDate().addDays(-1);
  return {Typed{a.toString(QStringLiteral("yyyyMMdd")), a}, Typed{b.toString(QStringLiteral("yyyyMMdd")), b}};
}

// A field of a row as another workstation reads it.
struct Place {
  QString file;
  int recno = 0;
  QString field;
};

QVariant onDisk(const Place& p) {
  auto t = app::testing::reader(p.file);
  const int i = t ? t->fieldIndex(p.field) : -1;
  if (i < 0 || p.recno < 1 || p.recno > t->recordCount()) return {};
  return t->read(p.recno).values[i];
}

// Faults Esc is known to have and that wait on their own mend: shown, not
// failed; a row here that no longer fails fails the sweep.
struct Open {
  const char* screen;  // part of the screen's name; a dialog's: "screen / \"its title\""
  const char* widget;  // its object name, a cell as "grid:column"
  Kind kind;
  const char* why;
};
const std::vector<Open> kOpenEsc{};

const Open* openFault(const QString& where, const QString& widget, Kind kind) {
  for (const Open& o : kOpenEsc)
    if (o.kind == kind && where.contains(QString::fromUtf8(o.screen)) && widget == QString::fromUtf8(o.widget))
      return &o;
  return nullptr;
}

// A box retyped from its whole text selected, as a person retypes it.
void retype(QLineEdit* b, const QString& keys) {
  inFront(b);
  b->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  b->selectAll();
  QTest::keyClicks(b, keys);
}

// An Esc pressed, and what judging it takes: whether the window stood after it.
struct EscPressed {
  bool stays;
  Kind kind;
  QString where, widget;
  Place at;
  Typed typed;
};

void judgeEscAfter(bool stays, Kind kind, const QString& where, const QString& widget, const Place& at,
                   const Typed& typed, Findings& out);

// What Esc came to, `typed` being in the widget when it was pressed: the
// window closed and counted, the table's file holding what was typed.
void judgeEsc(const QPointer<QWidget>& w, Kind kind, const QString& where, const QString& widget, const Place& at,
              const Typed& typed, Findings& out) {
  QApplication::processEvents();
  // The window closes, as by "종료".
  const bool stays = w && w->isVisible();
  if (out.pressed)
    *out.pressed << EscPressed{stays, kind, where, widget, at, typed};
  else
    judgeEscAfter(stays, kind, where, widget, at, typed, out);
}

void judgeEscAfter(bool stays, Kind kind, const QString& where, const QString& widget, const Place& at,
                   const Typed& typed, Findings& out) {
  if (!stays) ++out.esc[int(kind)];
  // A table kept on a server, not in a file of the folder, is the server's to judge.
  const bool file = at.recno > 0 && at.file.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive) &&
                    QFileInfo::exists(at.file);
  if (!file && !stays) return;
  // What was being typed is stored, as "종료" stores it.
  const QVariant got = file ? onDisk(at) : QVariant();
  if (qEnvironmentVariableIsSet("KVQC_ESC_TRACE"))
    std::printf("  Esc %s.%s (%s): %s row %d %s holds %s\n", qPrintable(where), qPrintable(widget), kindName(kind),
                qPrintable(QFileInfo(at.file).fileName()), at.recno, qPrintable(at.field), qPrintable(shown(got)));
  if (holds(got, typed.holds) && !stays) {
    if (openFault(where, widget, kind)) out.mended << openFault(where, widget, kind);
    return;
  }
  const QString fault = QStringLiteral("%1.%2 (%3): typed %4, after Esc %5the table holds %6 (%7 row %8 %9)")
                            .arg(where, widget, QString::fromLatin1(kindName(kind)), shown(typed.holds),
                                 stays ? QStringLiteral("the window stands and ") : QString(), shown(got),
                                 QFileInfo(at.file).fileName())
                            .arg(at.recno)
                            .arg(at.field);
  if (const Open* o = openFault(where, widget, kind)) {
    out.open << fault + QStringLiteral(" (open: ") + QString::fromUtf8(o->why) + u')';
    out.stillOpen << o;
  } else {
    out.faults << fault;
  }
}

// Esc after typing into a box whose leave keeps what is typed: as "종료",
// the box is left first, so what was typed is in the table's file once the
// window is gone. A box whose field the form computes again when it is left
// (the strength of the mix on the certificates), or whose leave looks the
// value up (the mix pickers), keeps only what the form gives it: both values
// are typed and left first, and the box is tried only if it kept them.
template <class Box>
bool escBox(QWidget* w, Box* b, Kind kind, const QString& where, const std::array<Typed, 2>& values, Findings& out) {
  QPointer<Box> box(b);
  xb::WorkArea* wa = b->binding().area();
  const QString field = b->binding().field;
  for (const Typed& v : {values[0], values[1]}) {
    if (!box) return false;
    retype(box, v.keys);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    if (!box || !w->isVisible() || wa->eof() || !holds(wa->get(field), v.holds)) return false;
  }
  const Place at{wa->store().name(), wa->recno(), field};
  QPointer<QWidget> window(w);
  retype(box, values[0].keys);
  if (!box) return false;
  QTest::keyClick(box, Qt::Key_Escape);
  judgeEsc(window, kind, where, b->objectName(), at, values[0], out);
  return true;
}

bool tried(frame::InputBox* b, QWidget* w) {
  return app::testing::sweptBox(b, w) && b->isEnabled() && app::testing::boxSkip(b, true).isEmpty();
}

QList<frame::InputBox*> textBoxes(QWidget* w) {
  QList<frame::InputBox*> out;
  for (frame::InputBox* b : w->findChildren<frame::InputBox*>()) {
    if (b->numberBox() || !b->mask().isEmpty() || !b->binding().bound() || !tried(b, w)) continue;
    const xb::Field* f = fieldOf(b);
    if (f && f->type == xb::FieldType::Character) out << b;
  }
  return out;
}

QList<frame::DateBox*> dateBoxes(QWidget* w) {
  QList<frame::DateBox*> out;
  for (frame::DateBox* d : w->findChildren<frame::DateBox*>()) {
    if (!d->isVisibleTo(w) || d->window() != w || !d->isEnabled() || d->isReadOnly() || !d->binding().bound()) continue;
    if (!app::testing::boundSkip(d->binding()).isEmpty()) continue;
    xb::WorkArea* wa = d->binding().area();
    if (wa->field(wa->fieldPos(d->binding().field)).type == xb::FieldType::Date) out << d;
  }
  return out;
}

// The grids of a window over a table that take typing: a form's own grids
// before its record list, which every form shares.
QList<QAbstractItemView*> tableGrids(QWidget* w) {
  QList<QAbstractItemView*> out, lists;
  for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>()) {
    if (v->window() != w || !v->isVisibleTo(w) || !v->isEnabled() || qobject_cast<QHeaderView*>(v) ||
        app::testing::ancestor<QComboBox>(v) || v->editTriggers() == QAbstractItemView::NoEditTriggers)
      continue;
    if (qobject_cast<xb::TableModel*>(v->model())) (qobject_cast<frame::RecordList*>(v) ? lists : out) << v;
  }
  return out + lists;
}

// Typed into a cell's editor, opened as the grid opens it for a person.
void typeIntoCell(QAbstractItemView* v, const QModelIndex& i, const QString& keys) {
  QPointer<QAbstractItemView> view(v);
  // What the grid queued after the last entry (its redraw from the file) has
  // run, as before a person's next click.
  QApplication::processEvents();
  if (!view) return;
  v->scrollTo(i);
  app::testing::clickAt(v->viewport(), v->visualRect(i).center());
  if (!view) return;
  const auto triggers = v->editTriggers();
  if (!(triggers & QAbstractItemView::AnyKeyPressed)) {
    if (triggers & QAbstractItemView::EditKeyPressed)
      app::testing::press(Qt::Key_F2);
    else
      app::testing::clickAt(v->viewport(), v->visualRect(i).center(), true);
    app::testing::press(Qt::Key_A, Qt::ControlModifier);
  }
  app::testing::typeKeys(keys);
}

bool cellEditing(QAbstractItemView* v) {
  QWidget* e = QApplication::focusWidget();
  return v && e && e != v && v->viewport()->isAncestorOf(e);
}

// Esc in an editable cell of a grid over a table, a number or text column
// whose cell keeps what is typed when it is left: the cell is left and its
// row written, then the window closes.
bool escCell(QWidget* w, const QString& where, Findings& out) {
  auto* form = qobject_cast<frame::BaseForm*>(w);
  const int document = form && form->tableOrNull() && !form->table().eof() ? form->table().recno() : -1;
  for (QAbstractItemView* v : tableGrids(w)) {
    QPointer<QAbstractItemView> view(v);
    auto* tm = qobject_cast<xb::TableModel*>(v->model());
    QSet<int> columns;
    for (const app::testing::GridCell& cell : app::testing::editableCells(v, document)) {
      if (!view || columns.contains(cell.column)) continue;
      columns.insert(cell.column);
      // A copy: the click into the cell may read the table again (a form's
      // period on a server), which gives the model a new field list.
      const xb::Field f = tm->fieldAt(cell.column);
      if (f.name.compare(QLatin1String("docuno"), Qt::CaseInsensitive) == 0) continue;
      std::array<Typed, 2> values;
      if (frame::numberFieldType(f.type))
        values = numbers();
      else if (f.type == xb::FieldType::Character)
        values = letters(f.width);
      else
        continue;
      const int recno = tm->recnoAt(cell.row);
      auto cellHolds = [&](const Typed& t) {
        return view && tm->rowCount() > cell.row && tm->recnoAt(cell.row) == recno &&
               holds(tm->index(cell.row, cell.column).data(Qt::EditRole), t.holds);
      };
      bool keeps = true;
      for (const Typed& t : {values[0], values[1]}) {
        if (!keeps || !view) break;
        typeIntoCell(view, tm->index(cell.row, cell.column), t.keys);
        app::testing::press(Qt::Key_Return);
        if (cellEditing(view)) app::testing::press(Qt::Key_Tab);
        keeps = w->isVisible() && !cellEditing(view) && cellHolds(t);
      }
      if (!view || !w->isVisible()) return false;
      if (!keeps) {
        // A refused cell's editor may still stand: left without a trace.
        if (cellEditing(view)) app::testing::press(Qt::Key_Escape);
        if (!w->isVisible()) return false;
        continue;
      }
      const QString widget = QStringLiteral("%1:%2").arg(v->objectName(), f.name);
      const Place at{tm->area()->store().name(), recno, f.name};
      QPointer<QWidget> window(w);
      typeIntoCell(view, tm->index(cell.row, cell.column), values[0].keys);
      if (!cellEditing(view)) {
        out.notTried << QStringLiteral("%1.%2 (grid cell): no editor open to press Esc in").arg(where, widget);
        continue;
      }
      app::testing::press(Qt::Key_Escape);
      judgeEsc(window, Kind::Cell, where, widget, at, values[0], out);
      return true;
    }
  }
  return false;
}

// The first widget of `kind` in the window that keeps what is typed, given
// Esc in the middle of an edit; whether Esc was pressed.
bool sweepEsc(QWidget* w, Kind kind, const QString& where, Findings& out) {
  QPointer<QWidget> window(w);
  switch (kind) {
    case Kind::Number:
      for (frame::InputBox* b : numberBoxes(w)) {
        if (!window) return false;
        if (escBox(w, b, kind, where, numbers(), out)) return true;
      }
      return false;
    case Kind::Text:
      for (frame::InputBox* b : textBoxes(w)) {
        if (!window) return false;
        if (escBox(w, b, kind, where, letters(fieldOf(b)->width), out)) return true;
      }
      return false;
    case Kind::Date:
      for (frame::DateBox* d : dateBoxes(w)) {
        if (!window) return false;
        if (escBox(w, d, kind, where, dates(), out)) return true;
      }
      return false;
    case Kind::Cell: return escCell(w, where, out);
  }
  return false;
}

// The kinds besides number boxes a window has, each tried on the screen opened again.
QList<Kind> otherKinds(QWidget* w) {
  QList<Kind> out;
  if (!textBoxes(w).isEmpty()) out << Kind::Text;
  if (!dateBoxes(w).isEmpty()) out << Kind::Date;
  if (!tableGrids(w).isEmpty()) out << Kind::Cell;
  return out;
}

// A new document up, as the user starts one, so that its boxes stand on a row.
void ready(QWidget* w) {
  // The user works in the window in front.
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
  if (auto* f = qobject_cast<frame::BaseForm*>(w))
    if (auto* bar = f->findChild<frame::ButtonBar*>())
      if (QPushButton* add = bar->button(QStringLiteral("작업")); add && add->isVisibleTo(f) && add->isEnabled()) {
        add->click();
        QApplication::processEvents();
      }
}

void sweepWindow(QWidget* w, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  ready(w);
  sweepNumbers(w, where, seen, out);
  sweepExact(w, where, seen, out);
  sweepTexts(w, where, seen, out);
  sweepDate(w, where, out);
  for (Kind k : {Kind::Text, Kind::Date, Kind::Cell}) out.others[int(k)] = out.others[int(k)] || otherKinds(w).contains(k);
  sweepEsc(w, Kind::Number, where, out);
}

// Raw field bytes of every N and F field of every table in a folder that hold
// an asterisk (the run time's mark of a value that did not fit).
QStringList asterisks(const QString& folder) {
  QStringList out;
  QDirIterator it(folder, {QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray b = f.readAll();
    if (b.size() < 32) continue;
    auto u32 = [&](int at) { return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
                                    quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24; };
    auto u16 = [&](int at) { return int(quint8(b[at])) | int(quint8(b[at + 1])) << 8; };
    const quint32 count = u32(4);
    const int header = u16(8), length = u16(10);
    struct F {
      QString name;
      int offset, width;
    };
    QList<F> numeric;
    int offset = 1;
    for (int at = 32; at + 32 <= header && b[at] != '\r'; at += 32) {
      const int width = quint8(b[at + 16]);
      if (b[at + 11] == 'N' || b[at + 11] == 'F')
        numeric << F{QString::fromLatin1(b.mid(at, 11).constData()), offset, width};
      offset += width;
    }
    for (quint32 r = 0; r < count; ++r) {
      const qint64 rec = header + qint64(r) * length;
      if (rec + length > b.size()) break;
      for (const F& n : numeric)
        if (b.mid(rec + n.offset, n.width).contains('*'))
          out << QStringLiteral("%1 row %2 %3").arg(QFileInfo(path).fileName()).arg(r + 1).arg(n.name);
    }
  }
  return out;
}

// What a screen's sweep found: its faults fail the test, the known ones and
// what could not be tried go to the log.
void report(const Findings& found) {
  for (const QString& fault : found.faults) ADD_FAILURE() << fault.toStdString();
  for (const QString& s : found.open) std::printf("open Esc fault: %s\n", qPrintable(s));
  for (const QString& s : found.notTried) std::printf("Esc not tried: %s\n", qPrintable(s));
}

// A known fault that no longer shows anywhere is to be taken out of its table.
void expectStillOpen(const Findings& all) {
  for (const Open* o : all.mended)
    if (!all.stillOpen.contains(o))
      ADD_FAILURE() << "no longer fails, to be taken out of kOpenEsc: " << o->screen << " | " << o->widget;
}

TEST(InputSweep, EveryNumberBoxRefusesLettersAndTooWideNumbersEscStoresTypingAndEmptyDatesTakeTypedDates) {
  app::testing::MenuPlant program;
  // A row in the grids a fresh folder leaves empty, for their cells' Esc.
  app::testing::seedGridRows(*program.plant.rt);
  shell::testing::Plant& plant = program.plant;
  QMainWindow& main = program.main;

  Findings all;
  int screens = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
    Findings found;
    auto hasBoxes = [](QWidget* w) { return !w->findChildren<frame::InputBox*>().isEmpty(); };
    screens += app::testing::sweepEntry(entry, &main, [&](QWidget* w) {
      // A window with a grid and no box of its own is opened again for its cells.
      found.others[int(Kind::Cell)] = found.others[int(Kind::Cell)] || !tableGrids(w).isEmpty();
      return hasBoxes(w);
    }, [&](QWidget* w) { sweepWindow(w, where, seen, found); });
    // Esc closes the window: each other kind of widget on the screen opened again.
    for (Kind k : {Kind::Text, Kind::Date, Kind::Cell})
      if (found.others[int(k)])
        app::testing::sweepEntry(
            entry, &main, [&](QWidget* w) { return hasBoxes(w) || (k == Kind::Cell && !tableGrids(w).isEmpty()); },
            [&](QWidget* w) {
              ready(w);
              sweepEsc(w, k, where, found);
            });
    report(found);
    all.stillOpen += found.stillOpen;
    all.mended += found.mended;
    // Error boxes on the way are the menu walk's to judge (every_screen_test);
    // here they are shown for whoever reads the log.
    for (const ui::Message& m : seen)
      if (m.title == kErrorBox) std::printf("error box under %s: %s\n", qPrintable(where), qPrintable(m.text));
    all.numberBoxes += found.numberBoxes;
    for (int k = 0; k < 4; ++k) all.esc[k] += found.esc[k];
    all.datesTyped += found.datesTyped;
    all.exactTyped += found.exactTyped;
    all.textBoxes += found.textBoxes;
  }
  // The sweep reached the screens, their number boxes and their dates, and
  // Esc each kind of widget on many of them.
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
    EXPECT_GT(all.numberBoxes, 500);
    for (Kind k : {Kind::Number, Kind::Text, Kind::Date, Kind::Cell}) EXPECT_GT(all.esc[int(k)], 30) << kindName(k);
    EXPECT_GT(all.datesTyped, 20);
    EXPECT_GT(all.exactTyped, 1000);
    EXPECT_GT(all.textBoxes, 100);
  }
  expectStillOpen(all);
  std::printf("swept %d screens, %d number boxes (%d exact), %d text boxes, %d empty dates typed; "
              "Esc on %d number boxes, %d text boxes, %d date boxes, %d grid cells\n",
              screens, all.numberBoxes, all.exactTyped, all.textBoxes, all.datesTyped, all.esc[int(Kind::Number)],
              all.esc[int(Kind::Text)], all.esc[int(Kind::Date)], all.esc[int(Kind::Cell)]);
  program.finish();
  for (const QString& folder : {plant.data(), plant.ws()})
    for (const QString& a : asterisks(folder)) ADD_FAILURE() << "asterisks in " << a.toStdString();
}

// ---- Esc in the dialogs a screen's buttons open ----

// The dialogs a pass found, and by kind of widget those that have one and
// those where Esc was pressed in one.
struct DialogCount {
  int buttons = 0, dialogs = 0, bound = 0;
  int found[4] = {}, tried[4] = {};
};

// A button of a document's bar (a form's own row of them too): the buttons
// named "작업" and "종료" stand beside it.
bool inBar(const QPushButton* b) {
  const QWidget* row = b->parentWidget();
  return row && row->findChild<QPushButton*>(QStringLiteral("작업"), Qt::FindDirectChildrenOnly) &&
         row->findChild<QPushButton*>(QStringLiteral("종료"), Qt::FindDirectChildrenOnly);
}

// A screen's buttons that open a window of the screen's own: none of its
// button bar (the shared dialogs and the moves), none of a search, none that
// prints, deletes, fetches from a server or closes.
QList<QPushButton*> openingButtons(QWidget* w) {
  static const QStringList avoid{"인쇄", "출력", "프린트", "삭제", "정리", "지우", "종료", "닫기", "취소", "서버",
                                 "전송", "ERP", "가져오", "불러오", "업로드", "찾기", "검색", "미리보기"};
  QList<QPushButton*> out;
  for (QPushButton* b : w->findChildren<QPushButton*>()) {
    if (b->window() != w || !b->isVisibleTo(w) || !b->isEnabled()) continue;
    if (inBar(b) || app::testing::ancestor<frame::DocSearch>(b) || app::testing::ancestor<QAbstractItemView>(b))
      continue;
    const QString says = QString(b->text() + u' ' + b->toolTip()).remove(u' ').remove(u'&');
    // A data window that also prints ("데이타입력/인쇄") opens for the entry first.
    const QString caption = QString(b->text()).remove(u' ');
    if (caption.contains(QStringLiteral("입력")) ||
        std::none_of(avoid.begin(), avoid.end(), [&](const QString& a) { return says.contains(a, Qt::CaseInsensitive); }))
      out << b;
    else if (qEnvironmentVariableIsSet("KVQC_ESC_TRACE"))
      std::fprintf(stderr, "  not pressed on \"%s\": %s (%s)\n", qPrintable(w->windowTitle()), qPrintable(b->text().simplified()), qPrintable(b->objectName()));
  }
  return out;
}

QString nameOf(const QWidget* w) {
  const QString t = w->windowTitle().simplified();
  return t.isEmpty() ? QStringLiteral("(%1 %2)").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                     : t;
}

// While a dialog is looked into, a window that comes up inside it is closed
// by the look, not by the screen's own watch.
int lookingIntoDialogs = 0;

// Presses `b` as a person does and runs `inside` in each window it brings up
// while that stands (a modal one from within its own loop); whatever it
// leaves up is closed, and whatever comes up inside it.
void pressAndLook(QPushButton* b, QWidget* screen, QMainWindow* main, const std::function<void(QWidget*)>& inside) {
  QSet<QWidget*> before, looked;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->isVisible()) before << t;
  QPointer<QWidget> current;
  auto look = [&](QWidget* d) {
    QPointer<QWidget> dialog(d);
    looked.insert(d);
    if (!qobject_cast<QMessageBox*>(d)) {
      current = d;
      inside(d);
      current = nullptr;
    }
    if (dialog && dialog->isVisible()) app::testing::closeWindow(dialog);
    QApplication::processEvents();
  };
  QTimer watch, inner;
  watch.setInterval(20);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (m && !current && m != screen && !looked.contains(m)) look(m);
  });
  // A timer does not fire inside its own handler: a second one closes what
  // comes up inside the dialog looked into.
  inner.setInterval(20);
  QObject::connect(&inner, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (current && m && m != current && m != screen) app::testing::closeWindow(m);
  });
  ++lookingIntoDialogs;
  watch.start();
  inner.start();
  // A press as the display delivers it: what goes wrong in its handler is the program's error box.
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  QApplication::processEvents();
  watch.stop();
  // One that stands beside the screen.
  QList<QPointer<QWidget>> up;
  for (QWidget* t : QApplication::topLevelWidgets()) up << t;
  for (const QPointer<QWidget>& t : up) {
    if (!t || !t->isVisible() || t == main || t == screen || before.contains(t) || looked.contains(t)) continue;
    const Qt::WindowType type = t->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop) continue;
    look(t);
  }
  inner.stop();
  --lookingIntoDialogs;
  QApplication::processEvents();
}

// The cells of a dialog's grids over a table that take typing, on the rows they show.
int gridCells(QWidget* d) {
  auto* form = qobject_cast<frame::BaseForm*>(d);
  const int document = form && form->tableOrNull() && !form->table().eof() ? form->table().recno() : -1;
  int n = 0;
  for (QAbstractItemView* v : tableGrids(d)) n += int(app::testing::editableCells(v, document).size());
  return n;
}

// The kinds of widget a dialog has that keep what is typed into a table: a
// grid with no row on a fresh data folder has no cell to type into.
QList<Kind> kindsIn(QWidget* d) {
  QList<Kind> out;
  for (frame::InputBox* b : numberBoxes(d))
    if (tried(b, d)) {
      out << Kind::Number;
      break;
    }
  out += otherKinds(d);
  if (out.contains(Kind::Cell) && !gridCells(d)) out.removeAll(Kind::Cell);
  return out;
}

// Each button of the screen that opens a dialog, pressed again for each kind
// of widget the dialog has: typed into, Esc pressed to it, and once the
// dialog is gone (its caller has had the word) the table's file holds what
// was typed.
void sweepDialogs(QWidget* screen, QMainWindow* main, const QString& where, DialogCount& count, Findings& out) {
  QPointer<QWidget> w(screen);
  QList<QPointer<QPushButton>> buttons;
  for (QPushButton* b : openingButtons(screen)) buttons << b;
  for (const QPointer<QPushButton>& b : buttons) {
    if (!w || !w->isVisible()) return;
    if (!b || !b->isVisibleTo(w) || !b->isEnabled()) continue;
    const QString button = b->text().simplified().isEmpty() ? b->objectName() : b->text().simplified();
    ++count.buttons;
    if (qEnvironmentVariableIsSet("KVQC_ESC_TRACE"))
      std::fprintf(stderr, "  press %s / %s (%s)\n", qPrintable(where), qPrintable(button), qPrintable(b->objectName()));
    QList<Kind> left, has0, pressedIn;
    QString title;
    bool first = true;
    for (int opening = 0; opening < 5; ++opening) {
      if (!b || !w || !w->isVisible() || !b->isVisibleTo(w) || !b->isEnabled()) break;
      bool opened = false;
      QList<EscPressed> pressed;
      Findings found;
      found.pressed = &pressed;
      inFront(w);
      pressAndLook(b, w, main, [&](QWidget* d) {
        // The first dialog a press brings up; one it opens on the way is closed.
        if (opened) return;
        opened = true;
        const QList<Kind> has = kindsIn(d);
        if (first) {
          first = false;
          ++count.dialogs;
          if (!has.isEmpty()) ++count.bound;
          for (Kind k : has) ++count.found[int(k)];
          left = has0 = has;
          title = nameOf(d);
          if (qEnvironmentVariableIsSet("KVQC_ESC_TRACE"))
            std::fprintf(stderr, "  dialog %s / %s: \"%s\" (%s), %d kinds, %d grids %d cells\n", qPrintable(where),
                         qPrintable(button), qPrintable(nameOf(d)), d->metaObject()->className(), int(has.size()),
                         int(tableGrids(d).size()), gridCells(d));
        }
        const QString at = QStringLiteral("%1 / \"%2\"").arg(where, nameOf(d));
        QPointer<QWidget> dialog(d);
        while (!left.isEmpty() && dialog && dialog->isVisible()) {
          const Kind k = left.takeFirst();
          if (!has.contains(k)) continue;
          inFront(d);
          if (sweepEsc(d, k, at, found)) {
            ++count.tried[int(k)];
            pressedIn << k;
            return;
          }
        }
      });
      // Judged now that the press is done with.
      for (const EscPressed& p : pressed) judgeEscAfter(p.stays, p.kind, p.where, p.widget, p.at, p.typed, found);
      out.faults += found.faults;
      out.open += found.open;
      out.notTried += found.notTried;
      out.stillOpen += found.stillOpen;
      out.mended += found.mended;
      for (int k = 0; k < 4; ++k) out.esc[k] += found.esc[k];
      if (!opened || left.isEmpty()) break;
    }
    for (Kind k : has0)
      if (!pressedIn.contains(k))
        out.notTried << QStringLiteral("%1 / \"%2\" (%3): none kept what was typed, or it did not open again")
                            .arg(where, title, QString::fromLatin1(kindName(k)));
  }
}

// Mixes of the first series, so that the dialogs over a series' mixes (its
// copy, its move, the direct entry of its quantities) have rows to type into:
// enough of them, as letters typed into a row's series take it out of the
// series the next dialog shows.
void seedMixes(const QString& data) {
  auto md = xb::DbfTable::open(schema::tablePath(data, schema::table(QStringLiteral("MDESIGN"))), xb::OpenMode::Shared);
  for (int n = 1; n <= 12; ++n)
    app::testing::appendRow(*md, {{"MSX", QStringLiteral("1")}, {"CODE", double(n)}, {"GMAX", QStringLiteral("25")},
                                  {"HCGD", 24.0}, {"SLMP", 150.0}, {"TYPE", QStringLiteral("25-24-150")}});
}

TEST(InputSweep, EscInTheDialogsAScreensButtonsOpenStoresWhatWasTyped) {
  app::testing::MenuPlant program;
  seedMixes(program.plant.data());
  QMainWindow& main = program.main;
  DialogCount count;
  Findings all;
  int screens = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
    Findings found;
    // The dialogs that come up meanwhile are the look's own.
    screens += app::testing::sweepEntry(
        entry, &main, [](QWidget* w) { return qobject_cast<QDialog*>(w) && !openingButtons(w).isEmpty(); },
        [&](QWidget* w) {
          ready(w);
          sweepDialogs(w, &main, where, count, found);
        },
        true, [] { return lookingIntoDialogs > 0; });
    report(found);
    for (const ui::Message& m : seen)
      if (m.title == kErrorBox || qEnvironmentVariableIsSet("KVQC_ESC_TRACE"))
        std::printf("%s under %s: %s\n", qPrintable(m.title), qPrintable(where), qPrintable(m.text));
    all.stillOpen += found.stillOpen;
    all.mended += found.mended;
    for (int k = 0; k < 4; ++k) all.esc[k] += found.esc[k];
  }
  // The pass reached the dialogs with boxes and grids over a table, and
  // pressed Esc in them.
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(count.dialogs, 8);
    EXPECT_GE(count.bound, 4);
    for (Kind k : {Kind::Number, Kind::Text, Kind::Date, Kind::Cell}) EXPECT_GE(count.tried[int(k)], 1) << kindName(k);
  }
  expectStillOpen(all);
  std::printf("dialogs: %d screens, %d buttons pressed, %d dialogs, %d with a widget bound to a table; "
              "found/tried/closed by Esc: %d/%d/%d with number boxes, %d/%d/%d text boxes, %d/%d/%d date boxes, "
              "%d/%d/%d grid cells\n",
              screens, count.buttons, count.dialogs, count.bound, count.found[0], count.tried[0], all.esc[0],
              count.found[1], count.tried[1], all.esc[1], count.found[2], count.tried[2], all.esc[2], count.found[3],
              count.tried[3], all.esc[3]);
  program.finish();
}

}  // namespace
