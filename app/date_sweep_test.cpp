// Every bound date box of every screen of the menu, typed into as a person
// types: a press in the middle of the box, a pause, the keys one at a time
// into the window, Tab. Whatever the box held, a whole date typed in any of
// its three spellings is what the table file holds afterwards; Delete empties
// it; a text that is no date is refused with a message; keys typed into the
// open calendar and Esc store nothing; Enter leaves the box.
//
// It runs under the xcb platform on a virtual display of its own where one
// can be started (the test named DateSweepOnXvfb), else offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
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

// Longer than any timer of a box (the selection after a click, a spin box's
// repeat): what the box does after the click has been done.
void pause() { QTest::qWait(40); }

QDate asDate(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  const QString s = v.toString().trimmed();
  for (const char* f : {"yyyyMMdd", "yyyy-MM-dd", "yyyy.MM.dd"}) {
    const QDate d = QDate::fromString(s, QString::fromLatin1(f));
    if (d.isValid()) return d;
  }
  return {};
}

QString shown(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("empty"); }

// The window the box stands in, in front and active, as after a user's click on it.
void inFront(QWidget* w) {
  QWidget* top = w->window();
  if (QApplication::activeWindow() != top) {
    top->activateWindow();
    QApplication::setActiveWindow(top);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) (void)QTest::qWaitForWindowActive(top, 300);
    QApplication::processEvents();
  }
}

// A press of the left button at a point of a widget, delivered to its window
// as the display delivers it: the widget under the pointer takes it.
void clickAt(QWidget* w, const QPoint& at) {
  inFront(w);
  QWidget* top = w->window();
  QWindow* win = top->windowHandle();
  if (!win) return;
  const QPoint p = w->mapTo(top, at);
  QTest::mouseClick(win, Qt::LeftButton, {}, p);
  pause();
}

// Keys into the window, one at a time: the focus widget (or an open pop-up) takes them.
void keys(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QWindow* win = w->window()->windowHandle();
    if (!win) return;
    QTest::keyClick(win, c.toLatin1());
  }
}

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = {}) {
  QWidget* popup = QApplication::activePopupWidget();
  QWindow* win = popup && popup->windowHandle() ? popup->windowHandle() : w->window()->windowHandle();
  if (win) QTest::keyClick(win, k, m);
  QApplication::processEvents();
}

struct Findings {
  QStringList faults;
  QSet<QString> faultyForms;
  int boxes = 0;
};

// One bound date box through the steps a user takes with it.
class DateTrial {
 public:
  DateTrial(frame::DateBox* b, const QString& name, const QList<ui::Message>& seen, Findings& out)
      : box_(b), name_(name), seen_(seen), out_(out) {}

  // A box whose field the form computes when it is left shows the computed
  // date again, whatever was typed: only what it must refuse is tried there.
  void runComputed() {
    refused();
    calendarEsc();
  }

  void run() {
    struct Step {
      const char* how;   // "empty": Delete first; "select": Ctrl+A; "erase": Ctrl+A, Backspace
      const char* keys;
      QDate want;
    };
    const Step steps[] = {
        {"empty", "2025.11.20", {2025, 11, 20}}, {"filled", "2024.05.06", {2024, 5, 6}},
        {"empty", "2025-10-01", {2025, 10, 1}},  {"filled", "2099-03-05", {2099, 3, 5}},
        {"empty", "20251121", {2025, 11, 21}},   {"filled", "20230102", {2023, 1, 2}},
        {"select", "2021.07.08", {2021, 7, 8}},  {"erase", "2020-03-04", {2020, 3, 4}},
    };
    for (const Step& s : steps) {
      const QString how = QString::fromLatin1(s.how);
      if (how == QLatin1String("empty") && !emptied()) return;
      if (!alive()) return;
      const QString typed = QString::fromLatin1(s.keys);
      if (!enter()) return;
      if (how == QLatin1String("select") || how == QLatin1String("erase")) key(box_, Qt::Key_A, Qt::ControlModifier);
      if (how == QLatin1String("erase")) key(box_, Qt::Key_Backspace);
      keys(box_, typed);
      key(box_, Qt::Key_Tab);
      pause();
      if (!alive()) return;
      expect(s.want, QStringLiteral("%1 typed into the %2 box").arg(typed, how));
    }
    refused();
    calendarEsc();
    // The calendar of the empty date as well.
    if (emptied()) calendarEsc();
    enterLeaves();
  }

 private:
  bool alive() const {
    if (!box_ || !box_->isVisible()) return false;
    xb::WorkArea* wa = box_->binding().area();
    return wa && !wa->eof() && wa->fieldPos(box_->binding().field);
  }

  // A click in the middle of the box: the box has the focus after it.
  bool enter() {
    clickAt(box_, box_->rect().center());
    if (!box_) return false;
    if (QApplication::focusWidget() == box_.data()) return true;
    fault(QStringLiteral("a click in its middle gives the focus to ") +
          (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + QLatin1Char(' ') +
                                             QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                                       : QStringLiteral("nothing")));
    return false;
  }

  void fault(const QString& what) {
    out_.faults << name_ + QStringLiteral(": ") + what;
    out_.faultyForms.insert(name_.section(QLatin1Char('.'), 0, 0));
  }

  // The field as the table file holds it once the buffer is written.
  QDate onDisk() {
    xb::WorkArea* wa = box_->binding().area();
    const xb::CommitResult r = wa->tableUpdate(false);
    if (!r.ok) fault(QStringLiteral("commit failed: ") + r.message());
    const QString file = wa->store().name();
    const int recno = wa->recno();
    if (recno <= 0 || !QFileInfo(file).suffix().startsWith(QLatin1String("dbf"), Qt::CaseInsensitive))
      return asDate(wa->get(box_->binding().field));
    return asDate(xb::DbfTable::open(file)->read(recno).values[wa->fieldPos(box_->binding().field) - 1]);
  }

  void expect(const QDate& want, const QString& after) {
    const QDate disk = onDisk();
    if (disk != want) fault(after + QStringLiteral(": the table file holds ") + shown(disk) + QStringLiteral(", not ") + shown(want));
    if (box_ && box_->value() != want) fault(after + QStringLiteral(": the box shows ") + shown(box_->value()));
  }

  // Delete, then Tab: the empty date.
  bool emptied() {
    if (!alive() || !enter()) return false;
    key(box_, Qt::Key_Delete);
    key(box_, Qt::Key_Tab);
    pause();
    if (!alive()) return false;
    expect(QDate(), QStringLiteral("Delete"));
    return true;
  }

  // A text that is no date: told, and the date the box held stays.
  void refused() {
    if (!alive()) return;
    const QDate before = onDisk();
    const qsizetype told = seen_.size();
    if (!enter()) return;
    keys(box_, QStringLiteral("2025.13.40"));
    key(box_, Qt::Key_Tab);
    pause();
    if (!alive()) return;
    if (seen_.size() == told) fault(QStringLiteral("\"2025.13.40\" taken without a word"));
    expect(before, QStringLiteral("\"2025.13.40\" typed"));
  }

  // The calendar opened by its button, keys typed into it, Esc: nothing stored.
  void calendarEsc() {
    if (!alive()) return;
    const QDate before = onDisk();
    clickAt(box_, box_->rect().center());
    clickAt(box_, QPoint(box_->width() - 8, box_->height() / 2));
    if (!box_ || !box_->calendarWidget()->isVisible()) {
      fault(QStringLiteral("no calendar on a click on its button"));
    } else {
      for (const char* c : {"1", "5"}) {
        QWidget* popup = QApplication::activePopupWidget();
        if (QWindow* win = popup && popup->windowHandle() ? popup->windowHandle() : box_->window()->windowHandle())
          QTest::keyClick(win, *c);
      }
      key(box_, Qt::Key_Down);
      key(box_, Qt::Key_Right);
      pause();
      key(box_, Qt::Key_Escape);
      pause();
      if (box_ && box_->calendarWidget()->isVisible()) key(box_, Qt::Key_Escape);
      pause();
      if (box_ && box_->calendarWidget()->isVisible()) fault(QStringLiteral("the calendar stays open after Esc"));
    }
    if (!alive()) return;
    key(box_, Qt::Key_Tab);
    pause();
    if (!alive()) return;
    expect(before, QStringLiteral("keys in the calendar and Esc"));
  }

  // Enter takes the date and leaves the box.
  void enterLeaves() {
    if (!alive() || !enter()) return;
    keys(box_, QStringLiteral("2019.12.31"));
    key(box_, Qt::Key_Return);
    pause();
    if (!alive()) return;
    if (QApplication::focusWidget() == box_.data()) fault(QStringLiteral("Enter does not leave the box"));
    expect(QDate(2019, 12, 31), QStringLiteral("2019.12.31 and Enter"));
  }

  QPointer<frame::DateBox> box_;
  QString name_;
  const QList<ui::Message>& seen_;
  Findings& out_;
};

// Boxes whose leave computes their date from another (the test dates at 7
// and 28 days from the making date of the specimen register).
const QSet<QString> kComputed{QStringLiteral("GCRE2.Text1"), QStringLiteral("GCRE2.Text2")};

// The date boxes a user can type into and whose value is stored.
QList<frame::DateBox*> boundDates(QWidget* w) {
  QList<frame::DateBox*> out;
  for (frame::DateBox* d : w->findChildren<frame::DateBox*>()) {
    if (!d->isVisibleTo(w) || !d->isEnabled() || d->isReadOnly() || !d->binding().bound()) continue;
    xb::WorkArea* wa = d->binding().area();
    if (!wa || wa->eof() || !wa->fieldPos(d->binding().field)) continue;
    out << d;
  }
  return out;
}

QString formOf(QWidget* w) {
  if (auto* f = qobject_cast<frame::BaseForm*>(w)) return f->formName();
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

void sweepWindow(QWidget* w, const QList<ui::Message>& seen, Findings& out) {
  inFront(w);
  // A document to type into.
  if (auto* f = qobject_cast<frame::BaseForm*>(w))
    if (auto* bar = f->findChild<frame::ButtonBar*>())
      if (QPushButton* add = bar->button(QStringLiteral("작업")); add && add->isVisibleTo(f) && add->isEnabled()) {
        add->click();
        QApplication::processEvents();
      }
  // A design-data window: its boxes open once a series is chosen.
  if (!qobject_cast<frame::BaseForm*>(w))
    if (auto* series = w->findChild<QComboBox*>(QStringLiteral("mda_Cbo")); series && series->count() > 0) {
      emit series->activated(series->currentIndex());
      QApplication::processEvents();
    }
  QPointer<QWidget> window(w);
  for (frame::DateBox* d : boundDates(w)) {
    QPointer<frame::DateBox> box(d);
    if (!window || !window->isVisible()) return;
    if (!box || !box->isVisible()) continue;
    ++out.boxes;
    const QString name = formOf(w) + QLatin1Char('.') + box->objectName();
    DateTrial trial(box, name, seen, out);
    if (kComputed.contains(name))
      trial.runComputed();
    else
      trial.run();
  }
}

TEST(DateSweep, EveryBoundDateBoxTakesAWholeTypedDateInEachSpelling) {
  // Under xcb on a virtual display the test DateSweepOnXvfb runs this one.
#ifdef KVQC_DATE_SWEEP_ON_XVFB
  if (QGuiApplication::platformName().startsWith(QLatin1String("offscreen")) &&
      !qEnvironmentVariableIsSet("KVQC_DATE_SWEEP_OFFSCREEN") &&
      QFileInfo(QStringLiteral(KVQC_DATE_SWEEP_ON_XVFB)).isExecutable())
    GTEST_SKIP() << "run under xcb on a virtual display by the test DateSweepOnXvfb";
#endif
  std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;

  Findings all;
  int screens = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
    Findings found;
    screens += app::testing::sweepEntry(
        entry, &main, [](QWidget* w) { return !w->findChildren<frame::DateBox*>().isEmpty(); },
        [&](QWidget* w) { sweepWindow(w, seen, found); });
    for (const QString& fault : found.faults) ADD_FAILURE() << fault.toStdString();
    for (const ui::Message& m : seen)
      if (m.title == kErrorBox) std::printf("error box under %s: %s\n", qPrintable(where), qPrintable(m.text));
    all.boxes += found.boxes;
    all.faultyForms.unite(found.faultyForms);
  }
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 30);
    EXPECT_GT(all.boxes, 60);
  }
  QStringList faulty(all.faultyForms.begin(), all.faultyForms.end());
  faulty.sort();
  std::printf("swept %d screens, %d bound date boxes; faults on: %s\n", screens, all.boxes, qPrintable(faulty.join(u' ')));
  program.finish();
}

}  // namespace
