// Every screen of the menu, on a fresh data folder, given what a careless
// user types: letters and numbers too wide for their field in every number
// box, Esc in the middle of an edit, a date typed into an empty date box.
// The user is told each time, nothing wrong is stored, Esc keeps nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/families.h"
#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

const QString kErrorBox = QStringLiteral("에러 발생");

bool refusalText(const QString& t) {
  return t.startsWith(QStringLiteral("숫자만 입력")) || t.startsWith(QStringLiteral("입력한 값이 너무 큽니다")) ||
         t.startsWith(QStringLiteral("이 난에는 "));
}

bool numericField(const xb::Field& f) {
  return f.type == xb::FieldType::Numeric || f.type == xb::FieldType::Float;
}

// What a sweep of one window found wrong, and what it did.
struct Findings {
  QStringList faults;
  int numberBoxes = 0, escChecked = 0, datesTyped = 0;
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
    QTest::keyClicks(b, QString(c));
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

// Esc after typing into a box whose leave keeps what is typed: what was
// being typed is dropped, the value stored before is in the table's file
// once the window is gone.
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
    // Esc dropped what was being typed: the value left in the box before stays.
    const double onDisk = xb::DbfTable::open(file)->read(recno).values[field].toDouble();
    if (onDisk != 1.0)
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

TEST(InputSweep, EveryNumberBoxRefusesLettersAndTooWideNumbersEscDropsTypingAndEmptyDatesTakeTypedDates) {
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
  }
  // The sweep reached the screens, their number boxes and their dates.
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
    EXPECT_GT(all.numberBoxes, 500);
    EXPECT_GT(all.escChecked, 30);
    EXPECT_GT(all.datesTyped, 20);
  }
  std::printf("swept %d screens, %d number boxes, Esc on %d, %d empty dates typed\n", screens, all.numberBoxes,
              all.escChecked, all.datesTyped);
  program.finish();
  for (const QString& folder : {plant.data(), plant.ws()})
    for (const QString& a : asterisks(folder)) ADD_FAILURE() << "asterisks in " << a.toStdString();
}

}  // namespace
