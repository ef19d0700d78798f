// The date box: what a typed text reads as, what typing shows, and a user's
// hands on a bound box (a click in its middle, keys one at a time into the
// window, Tab or Enter), read back from the table file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "frame/boxes.h"
#include "frame/sample_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"

namespace {

using frame::DateBox;
using frame::sample::SampleForm;

// The table feeds DateBox::read() texts as a user could leave them, with no box involved. Each of
// the three outcomes is pinned by three facts: the empty date must be ok() with a null date, a
// whole date ok() and equal to the one given, and anything else neither empty nor ok().
TEST(DateBoxReading, TheThreeSpellingsOfAWholeDateTheEmptyDateAndWhatIsNoDate) {
  enum Kind { Empty, Date, NoDate };
  // Several texts sit just outside one rule: "2025-11.20" fails because the second separator must
  // repeat the first, "202511201" has nine digits where the plain form takes eight, and
  // "0025.11.20" fits the pattern but has a year below 1000.
  struct Case {
    const char* text;
    Kind kind;
    QDate date;
  } cases[] = {
      {"", Empty, {}},
      {"   ", Empty, {}},
      {"..", Empty, {}},
      {"2025.11.20", Date, {2025, 11, 20}},
      {"2025-11-20", Date, {2025, 11, 20}},
      {"20251120", Date, {2025, 11, 20}},
      {"2025/11/20", Date, {2025, 11, 20}},
      {" 2099.03.05 ", Date, {2099, 3, 5}},
      {"2025.1.5", Date, {2025, 1, 5}},
      {"2024.02.29", Date, {2024, 2, 29}},
      {"2025.13.40", NoDate, {}},
      {"2025.02.29", NoDate, {}},
      {"2025.11.31", NoDate, {}},
      {"2025.00.10", NoDate, {}},
      {"0025.11.20", NoDate, {}},
      {"2025.11", NoDate, {}},
      {"2025", NoDate, {}},
      {"251120", NoDate, {}},
      {"202511201", NoDate, {}},
      {"2025-11.20", NoDate, {}},
      {"2025.11.20.", NoDate, {}},
      {"abc", NoDate, {}},
      {"2025.11.2x", NoDate, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DateBox::Reading r = DateBox::read(QString::fromLatin1(c.text));
    EXPECT_EQ(r.empty, c.kind == Empty);
    EXPECT_EQ(r.ok(), c.kind != NoDate);
    EXPECT_EQ(r.date, c.date);
  }
}

// The box has no binding, so what it shows comes from the validator and the line edit alone.
// "2025..11" drops the second point because no digit of the month has come yet, and in "2025a.1b1"
// the letters are refused one by one while the rest still builds "2025.11".
TEST(DateBoxReading, TypingShowsTheDateWithItsPointsAndTakesNothingElse) {
  struct Case {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"2025.11.20", "2025.11.20"}, {"2025-11-20", "2025.11.20"}, {"20251120", "2025.11.20"},
      {"2025/1/5", "2025.1.5"},     {"2025..11", "2025.11"},      {".2025", "2025"},
      {"2025.11.201", "2025.11.20"}, {"2025a.1b1", "2025.11"},    {"2025-11-20-", "2025.11.20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // A new box for each case, so no text or cursor position carries over.
    DateBox b;
    b.setFocus();
    QTest::keyClicks(&b, QString::fromLatin1(c.keys));
    EXPECT_EQ(b.text(), QString::fromLatin1(c.shown));
  }
}

// The sample form on one document whose test date is 2026-11-20 (or empty).
struct DatePlant : shell::testing::Plant {
  // The row must be in the table before the form opens on it. A null date passed as held plants a
  // document whose test date is empty.
  explicit DatePlant(const QDate& held) {
    start();
    frame::sample::createTable(data());
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    xb::Row r = t->blankRow();
    r.values[0] = QStringLiteral("2026122601");
    r.values[1] = held;
    t->append(r);
  }
  // The test date as another workstation reads it, once the form's buffer is written.
  QDate onDisk(xb::WorkArea& wa) {
    // The buffer is committed first, then the table is opened anew instead of being read through
    // wa, so a value that lives only in the form's work area cannot pass for a stored one. Record
    // 1 is the one row the constructor appended.
    EXPECT_TRUE(wa.tableUpdate(false).ok);
    return xb::Container::open(kdbf()).openTable("SAMPLE")->read(1).values[1].toDate();
  }
};

// Keys and clicks go to the window, not to a widget, so focus and hit testing decide who gets
// them, as they do for a real user.
struct Hands {
  SampleForm& form;
  QWindow* window() const { return form.windowHandle(); }
  void click(QWidget* w, QPoint at) {
    QTest::mouseClick(window(), Qt::LeftButton, {}, w->mapTo(&form, at));
    QTest::qWait(20);
  }
  void type(const QString& keys) {
    // The target is looked up again for each key, because a key can open or close the calendar.
    for (QChar c : keys) QTest::keyClick(popupOr(), c.toLatin1());
  }
  void press(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(popupOr(), k, m);
    // Runs the events the key left queued before the caller looks at focus or text.
    QApplication::processEvents();
  }
  // An open calendar is a popup with a window of its own. Keys meant for it go to that window
  // while it is active, otherwise to the form.
  QWindow* popupOr() const {
    QWidget* p = QApplication::activePopupWidget();
    return p && p->windowHandle() ? p->windowHandle() : window();
  }
};

std::unique_ptr<SampleForm> shown(DatePlant& p) {
  auto f = shell::testing::openShown<SampleForm>(p);
  QApplication::processEvents();
  return f;
}

TEST(DateBoxTyping, AWholeDateReplacesWhatTheBoxHeldWhereverItWasClicked) {
  const QDate held(2026, 11, 20);
  struct Case {
    const char* what;
    bool empty;       // the box empty to start with
    const char* how;  // before typing: "" nothing, "A" Ctrl+A, "AB" Ctrl+A and Backspace, "end" a second click at the end and two Backspaces, "tab" the box entered by Tab before the click
    const char* keys;
    Qt::Key leave;
    QDate want;
  } cases[] = {
      {"year typed over a date, Enter", false, "", "2024.05.06", Qt::Key_Return, {2024, 5, 6}},
      {"Ctrl+A and a date", false, "A", "2025.04.01", Qt::Key_Tab, {2025, 4, 1}},
      {"Ctrl+A and digits only", false, "A", "20251121", Qt::Key_Tab, {2025, 11, 21}},
      {"Ctrl+A, Backspace, a date", false, "AB", "2025-04-01", Qt::Key_Tab, {2025, 4, 1}},
      {"Ctrl+A, Backspace, nothing: emptied", false, "AB", "", Qt::Key_Tab, {}},
      {"the day typed anew", false, "end", "21", Qt::Key_Tab, {2026, 11, 21}},
      {"an empty box, points", true, "", "2025.10.01", Qt::Key_Tab, {2025, 10, 1}},
      {"an empty box, dashes", true, "", "2099-03-05", Qt::Key_Tab, {2099, 3, 5}},
      {"an empty box, digits", true, "", "20251120", Qt::Key_Enter, {2025, 11, 20}},
      {"entered by Tab, then clicked", false, "tab", "2025.04.01", Qt::Key_Tab, {2025, 4, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DatePlant p(c.empty ? QDate() : held);
    auto f = shown(p);
    DateBox* d = f->dateBox(QStringLiteral("Dpk1"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->value(), c.empty ? QDate() : held);
    Hands h{*f};
    // Collects the messages shown while the case runs, so that an accepted date can be checked to
    // have raised none.
    ui::ScriptedAnswers told;
    const QString how = QString::fromLatin1(c.how);
    // The box already has the focus when the click comes, so no focusInEvent follows it. The
    // selection then rests on the mark that the entry by Tab left for the mouse release.
    if (how == QLatin1String("tab")) {
      d->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
    }
    // Off the middle of the text, where a spin box would take the month.
    h.click(d, QPoint(d->width() / 2, d->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), d);
    // Matches both "A" and "AB"; the Backspace that empties the box follows only for "AB".
    if (how.startsWith(u'A')) h.press(Qt::Key_A, Qt::ControlModifier);
    if (how == QLatin1String("AB")) h.press(Qt::Key_Backspace);
    if (how == QLatin1String("end")) {
      // The first click selected the whole date and used up that mark, so this one just places the
      // cursor. 24 pixels from the right edge clears the calendar button, at most 20 wide. Two
      // Backspaces turn "2026.11.20" into "2026.11.", and typing "21" completes it.
      h.click(d, QPoint(d->width() - 24, d->height() / 2));
      h.press(Qt::Key_Backspace);
      h.press(Qt::Key_Backspace);
    }
    h.type(QString::fromLatin1(c.keys));
    h.press(c.leave);
    EXPECT_NE(QApplication::focusWidget(), d);
    EXPECT_TRUE(told.seen().isEmpty());
    EXPECT_EQ(p.onDisk(f->table()), c.want);
    EXPECT_EQ(d->value(), c.want);
    // The text is redrawn in the display format once stored, so "20251121" must read "2025.11.21".
    EXPECT_EQ(d->text(), c.want.isValid() ? c.want.toString("yyyy.MM.dd") : QString());
  }
}

TEST(DateBoxTyping, DeleteStoresTheEmptyDateAndATextThatIsNoDateIsRefused) {
  const QDate held(2026, 11, 20);
  {
    DatePlant p(held);
    auto f = shown(p);
    DateBox* d = f->dateBox(QStringLiteral("Dpk1"));
    Hands h{*f};
    h.click(d, d->rect().center());
    h.press(Qt::Key_Delete);
    // Read from the work area before anything commits it, which shows that the key itself stored
    // the empty date.
    EXPECT_TRUE(f->table().get("tdate").toDate().isNull());  // at once, before the box is left
    h.press(Qt::Key_Tab);
    EXPECT_TRUE(p.onDisk(f->table()).isNull());
    EXPECT_TRUE(d->text().isEmpty());
  }
  // The texts fail at different steps of read(): "2025.11" fits no pattern, "0025.11.20" has too
  // small a year, and the other two fit but name no day of the calendar.
  for (const char* typed : {"2025.13.40", "2025.11", "2025.02.29", "0025.11.20"}) {
    SCOPED_TRACE(typed);
    // The two keys refuse by different paths: Tab through focusOutEvent(), Enter inside
    // keyPressEvent() before the focus moves.
    for (Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
      DatePlant p(held);
      auto f = shown(p);
      DateBox* d = f->dateBox(QStringLiteral("Dpk1"));
      int changed = 0;
      QObject::connect(d, &DateBox::changed, [&] { ++changed; });
      Hands h{*f};
      ui::ScriptedAnswers told;
      h.click(d, d->rect().center());
      h.type(QString::fromLatin1(typed));
      h.press(leave);
      // Exactly one message: take() puts the old date back and clears the modified mark before it
      // shows the message, so a second look finds nothing to judge. The assertion also guards the
      // index below.
      ASSERT_EQ(told.seen().size(), 1);
      EXPECT_TRUE(told.seen()[0].text.contains(QStringLiteral("yyyy.mm.dd")));
      EXPECT_EQ(d->text(), QStringLiteral("2026.11.20"));
      EXPECT_EQ(d->value(), held);
      EXPECT_EQ(p.onDisk(f->table()), held);
      EXPECT_EQ(changed, 0);
      // Refused, by Enter or by Tab, the box has the focus again to be typed into.
      EXPECT_EQ(QApplication::focusWidget(), d);
    }
  }
}

TEST(DateBoxTyping, AReadOnlyBoxTakesNoKeysAndOpensNoCalendar) {
  const QDate held(2026, 11, 20);
  DatePlant p(held);
  auto f = shown(p);
  DateBox* d = f->dateBox(QStringLiteral("Dpk1"));
  // The change event this sends also disables the calendar button, checked at the end.
  d->setReadOnly(true);
  Hands h{*f};
  h.click(d, d->rect().center());
  h.type(QStringLiteral("2025.01.01"));
  h.press(Qt::Key_Delete);
  // F4 still reaches showCalendar(), which returns at once for a read-only box.
  h.press(Qt::Key_F4);
  EXPECT_FALSE(d->calendarWidget()->isVisible());
  h.press(Qt::Key_Tab);
  EXPECT_EQ(p.onDisk(f->table()), held);
  EXPECT_EQ(d->text(), QStringLiteral("2026.11.20"));
  EXPECT_FALSE(d->findChild<QToolButton*>()->isEnabled());
}

// Each case opens the calendar by its button and ends with either Esc or Enter. Enter is preceded
// by one step to the right, so a box holding 2026-11-20 must end at the 21st, and an empty one at
// tomorrow.
TEST(DateBoxCalendar, KeysAndEscStoreNothingAClickOrEnterChoosesTheDay) {
  const QDate held(2026, 11, 20);
  struct Case {
    const char* what;
    QDate start;
    const char* keys;
    bool enter;  // Enter at the end, else Esc
    QDate want;
  } cases[] = {
      {"digits, arrows, Esc", held, "15", false, held},
      {"into an empty box, Esc", {}, "1", false, {}},
      {"a day to the right, Enter", held, "", true, {2026, 11, 21}},
      {"an empty box opens at today, Enter", {}, "", true, QDate::currentDate().addDays(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DatePlant p(c.start);
    auto f = shown(p);
    DateBox* d = f->dateBox(QStringLiteral("Dpk1"));
    Hands h{*f};
    auto* button = d->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    h.click(button, button->rect().center());
    ASSERT_TRUE(d->calendarWidget()->isVisible());
    EXPECT_EQ(d->calendarWidget()->selectedDate(), c.start.isValid() ? c.start : QDate::currentDate());
    h.type(QString::fromLatin1(c.keys));
    // Moves the selected day without choosing it, so Esc has a changed selection to throw away.
    if (!c.enter) h.press(Qt::Key_Down);
    QTest::qWait(20);
    if (c.enter) {
      h.press(Qt::Key_Right);
      h.press(Qt::Key_Return);
    } else {
      h.press(Qt::Key_Escape);
    }
    EXPECT_FALSE(d->calendarWidget()->isVisible());
    EXPECT_EQ(d->value(), c.want);
    // The box has the focus again; leaving it stores nothing more.
    EXPECT_EQ(QApplication::focusWidget(), d);
    // A picked day was stored at the pick and left the text unmodified, so take() has nothing to
    // write here.
    h.press(Qt::Key_Tab);
    EXPECT_EQ(p.onDisk(f->table()), c.want);
  }
}

}  // namespace
