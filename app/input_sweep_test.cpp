// Every screen of the menu, on a fresh data folder, given what a careless
// user types: letters and numbers too wide for their field in every number
// box, a number with every place its field holds and with one too many,
// texts one character too long in ASCII and in Hangul, Esc in the middle of
// an edit, a date typed into an empty date box. The user is told each time,
// nothing wrong is stored, what a box shows once left is what its field
// holds, Esc keeps what was typed as "종료" does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QInputMethodEvent>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>

#include "app/families.h"
#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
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

// What a sweep of one window found wrong, and what it did.
struct Findings {
  QStringList faults;
  int numberBoxes = 0, escChecked = 0, datesTyped = 0, exactTyped = 0, textBoxes = 0;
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

// Esc after typing into a box whose leave keeps what is typed: as "종료",
// the box is left first, so what was typed is in the table's file once the
// window is gone.
void sweepEsc(QWidget* w, const QString& where, Findings& out) {
  for (frame::InputBox* b : numberBoxes(w)) {
    xb::WorkArea* wa = b->binding().area();
    // A box whose field the form computes again when it is left (the
    // strength of the mix on the certificates) keeps nothing typed, by
    // "종료" or by Esc: only boxes that keep what is typed are tried.
    // A code box whose leave looks the value up (the mix pickers) keeps
    // only what its lookup finds: both values Esc uses must be kept when left.
    bool keeps = true;
    for (const QString& v : {QStringLiteral("2"), QStringLiteral("1")}) {
      inFront(b);
      b->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      b->selectAll();
      QTest::keyClicks(b, v);
      QTest::keyClick(b, Qt::Key_Tab);
      QApplication::processEvents();
      keeps = keeps && !wa->eof() && stored(b).toDouble() == v.toDouble();
    }
    if (!keeps) continue;
    const QString file = wa->store().name();
    const int recno = wa->recno();
    const int field = wa->fieldPos(b->binding().field) - 1;
    const QString name = where + QLatin1Char('.') + b->objectName();
    inFront(b);
    b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    b->selectAll();
    QTest::keyClicks(b, QStringLiteral("2"));
    QTest::keyClick(b, Qt::Key_Escape);
    QApplication::processEvents();
    if (w->isVisible()) return;  // a window that Esc does not close
    ++out.escChecked;
    if (recno <= 0) return;
    // What was being typed is stored, as "종료" stores it.
    const double onDisk = xb::DbfTable::open(file)->read(recno).values[field].toDouble();
    if (onDisk != 2.0)
      out.faults << name + QStringLiteral(": after Esc the table holds %1 (%2 row %3)").arg(onDisk).arg(file).arg(recno);
    return;
  }
}

void sweepWindow(QWidget* w, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  // The user works in the window in front.
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
  if (auto* f = qobject_cast<frame::BaseForm*>(w))
    if (auto* bar = f->findChild<frame::ButtonBar*>())
      if (QPushButton* add = bar->button(QStringLiteral("작업")); add && add->isVisibleTo(f) && add->isEnabled()) {
        add->click();
        QApplication::processEvents();
      }
  sweepNumbers(w, where, seen, out);
  sweepExact(w, where, seen, out);
  sweepTexts(w, where, seen, out);
  sweepDate(w, where, out);
  sweepEsc(w, where, out);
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

TEST(InputSweep, EveryNumberBoxRefusesLettersAndTooWideNumbersEscStoresTypingAndEmptyDatesTakeTypedDates) {
  app::testing::MenuPlant program;
  shell::testing::Plant& plant = program.plant;
  QMainWindow& main = program.main;

  Findings all;
  int screens = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
    Findings found;
    screens += app::testing::sweepEntry(
        entry, &main, [](QWidget* w) { return !w->findChildren<frame::InputBox*>().isEmpty(); },
        [&](QWidget* w) { sweepWindow(w, where, seen, found); });
    for (const QString& fault : found.faults) ADD_FAILURE() << fault.toStdString();
    // Error boxes on the way are the menu walk's to judge (every_screen_test);
    // here they are shown for whoever reads the log.
    for (const ui::Message& m : seen)
      if (m.title == kErrorBox) std::printf("error box under %s: %s\n", qPrintable(where), qPrintable(m.text));
    all.numberBoxes += found.numberBoxes;
    all.escChecked += found.escChecked;
    all.datesTyped += found.datesTyped;
    all.exactTyped += found.exactTyped;
    all.textBoxes += found.textBoxes;
  }
  // The sweep reached the screens, their number boxes and their dates.
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
    EXPECT_GT(all.numberBoxes, 500);
    EXPECT_GT(all.escChecked, 30);
    EXPECT_GT(all.datesTyped, 20);
    EXPECT_GT(all.exactTyped, 1000);
    EXPECT_GT(all.textBoxes, 100);
  }
  std::printf("swept %d screens, %d number boxes (%d exact), %d text boxes, Esc on %d, %d empty dates typed\n",
              screens, all.numberBoxes, all.exactTyped, all.textBoxes, all.escChecked, all.datesTyped);
  program.finish();
  for (const QString& folder : {plant.data(), plant.ws()})
    for (const QString& a : asterisks(folder)) ADD_FAILURE() << "asterisks in " << a.toStdString();
}

}  // namespace
