/*
 * Drives the phone book's windows as a user would, with clicks, keys and direct calls of their
 * actions, and then checks widgets, tables and the bytes sent to the modem. The Window fixture
 * holds a Book in a temporary directory and swaps the serial line and the sound player for
 * recorders; a test fills the tables first and then calls open(). ModemWindow replaces the
 * recorder by a fake modem on a pseudo-terminal, so the bytes pass through a real device. Tests
 * share the Book with the window, and often move its current record directly, since the window's
 * dial and delete actions work on that record. A second Book, Session or process on the same
 * directory plays the other workstation.
 */
#include "phonebook/forms.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>

#include "frame/boxes.h"
#include "frame/fits_testing.h"
#include "phonebook/fake_modem.h"
#include "phonebook/sound.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/dataservices.h"

// The printer must stand in QString's own namespace, where gtest looks it up by argument type;
// otherwise a failed comparison would not show readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace phonebook {
namespace {

// A modem that takes the set-up and never answers the dial: every dial is
// placed after the wait.
struct SilentLine : SerialLine {
  // Belongs to the fixture and has to outlive the line. It gathers the commands of all dials, so
  // it is not emptied between two of them.
  QList<QByteArray>* sent;
  bool open_ = false;
  // Answer bytes waiting to be read by the program.
  QByteArray in;
  explicit SilentLine(QList<QByteArray>* s) : sent(s) {}
  bool open(int) override { return open_ = true; }
  void close() override { open_ = false; }
  bool isOpen() const override { return open_; }
  bool write(const QByteArray& b) override {
    sent->push_back(b);
    // Each set-up line is answered with OK at once, without an event loop. A dial command gets no
    // answer, so the dialer has to run out its answer wait.
    if (!b.startsWith("ATDT")) in += "\r\nOK\r\n";
    return open_;
  }
  qint64 bytesToRead() override { return in.size(); }
  // Hands over the waiting bytes and leaves the buffer empty, so no answer is read twice.
  QByteArray readAll() override { return std::exchange(in, {}); }
  void discardInput() override { in.clear(); }
  // Nothing is ever left to send, so a wait for the output to drain ends immediately.
  qint64 bytesToWrite() override { return 0; }
};

// Making the window is left to open(), because rows and settings a test puts in beforehand are
// meant to be there when the window first reads them.
struct Window : ::testing::Test {
  QTemporaryDir dir;
  // Shared with the window, so tables can still be read, and a second window opened on them, after
  // the first is gone.
  std::shared_ptr<Book> book = std::make_shared<Book>(dir.path());
  QList<QByteArray> sent;
  QStringList sounds;
  LineFactory previousLine;
  SoundPlayer previousSound;
  std::unique_ptr<PhonebookWindow> w;

  void SetUp() override {
    // The setter returns the factory it replaces, which is kept so that TearDown can put it back.
    previousLine = setLineFactory([this] { return std::make_unique<SilentLine>(&sent); });
    previousSound = setSoundPlayer([this](const QString& p) { sounds << p; });
    // Distinct names let a test tell from the recorded sounds which event played them.
    book->conf().replace("PAGEWAV", "page.wav");
    book->conf().replace("ENDWAV", "end.wav");
  }
  void TearDown() override {
    w.reset();
    setLineFactory(previousLine);
    setSoundPlayer(previousSound);
  }
  void open() {
    w = std::make_unique<PhonebookWindow>(book);
    DialTimings t;
    // Milliseconds instead of the usual waits, so that a dial which nobody answers still ends
    // quickly.
    t.answerMs = 20;
    t.busyMs = 10;
    t.placedMs = 10;
    t.pollMs = 5;
    w->setDialTimings(t);
    w->show();
  }
  void add(const QString& name, const QString& company = {}, const QString& tel = {}) {
    xb::WorkArea& b = book->book();
    b.appendBlank();
    b.replace("NAME", name);
    b.replace("COMPANY", company);
    b.replace("TEL", tel);
  }
  // The dial command of the last dial, once it has ended.
  QByteArray lastDial() {
    // Runs the event loop until the dialer is idle. The 20 seconds are only an upper bound for a
    // slow machine.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !w->dialer().busy(); }, 20000));
    // Searched from the end, since earlier dials of the same test are still in the list. With no
    // dial at all the result is empty.
    for (auto it = sent.crbegin(); it != sent.crend(); ++it)
      if (it->startsWith("ATDT")) return *it;
    return {};
  }
};

TEST(Logo, EscOpensTheBookOnceAndTheLabelsBlink) {
  QTemporaryDir dir;
  auto book = std::make_shared<Book>(dir.path());
  book->conf().replace("STARTWAV", "start.wav");
  QStringList sounds;
  SoundPlayer prev = setSoundPlayer([&](const QString& p) { sounds << p; });
  int opened = 0;
  auto* logo = new LogoWindow(book, [&](std::shared_ptr<Book> b) {
    EXPECT_EQ(b, book);
    ++opened;
  });
  logo->show();
  EXPECT_EQ(sounds, QStringList({"start.wav"}));
  QLabel* first = logo->titleLabels().value(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->font().pointSize(), 11);
  // Called directly, so the check does not depend on the 500 ms timer. Two ticks show both
  // colours, red and then purple.
  logo->blink();
  EXPECT_EQ(first->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(first->font().pointSize(), 14);
  logo->blink();
  EXPECT_EQ(first->palette().color(QPalette::WindowText), QColor(128, 0, 128));
  QTest::keyClick(logo, Qt::Key_Escape);
  // After the first Esc, neither another key nor a click may open the book a second time.
  QTest::keyClick(logo, Qt::Key_Escape);
  QTest::mouseClick(logo, Qt::LeftButton);
  EXPECT_EQ(opened, 1);
  // Carries out deletions that Qt has put off until an event loop, as none runs in this test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  setSoundPlayer(prev);
}

TEST(Logo, TheWaitEndsByItselfAndOpensTheBookOnce) {
  QTemporaryDir dir;
  auto book = std::make_shared<Book>(dir.path());
  SoundPlayer prev = setSoundPlayer([](const QString&) {});
  int opened = 0;
  auto* logo = new LogoWindow(book, [&](std::shared_ptr<Book>) { ++opened; });
  logo->show();
  // Here the real timer has to end the wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened == 1; }, 20000));
  // Stays a little longer, so that a second opening would be noticed.
  QTest::qWait(100);
  EXPECT_EQ(opened, 1);
  setSoundPlayer(prev);
}

TEST_F(Window, CountsAndPageSounds) {
  open();
  EXPECT_EQ(w->countBox()->text(), "총 0 건");
  // Opening the window already counts as showing a page, so one sound has played before any
  // change. The three changes below bring the total to four.
  EXPECT_EQ(sounds, QStringList({"page.wav"}));
  // Only the list page (0) and the log page (2) have a count; on the settings and the manual page
  // the box is empty.
  w->pages()->setCurrentIndex(1);
  EXPECT_EQ(w->countBox()->text(), "");
  w->pages()->setCurrentIndex(2);
  EXPECT_EQ(w->countBox()->text(), "총 0 건");
  w->pages()->setCurrentIndex(4);
  EXPECT_EQ(w->countBox()->text(), "");
  EXPECT_EQ(sounds.size(), 4);
}

TEST_F(Window, SearchIsLiteralAndShowsTheFoundSet) {
  add("김\"철\"수", "가나");
  add("O'Neil", "가나");
  add("박", "가나다");
  add("이", "마바");
  open();
  w->pages()->setCurrentIndex(3);
  w->setSearchOption(SearchOption::Name);
  // The quotes are part of the text sought, just as they are part of the stored name.
  w->searchBox()->setEditText("\"철\"");
  w->search();
  EXPECT_EQ(w->countBox()->text(), "총 1 건");
  w->showAll();
  // A search that finds something turns to the list page, so the search page is chosen again for
  // the second one.
  w->pages()->setCurrentIndex(3);
  w->setSearchOption(SearchOption::Company);
  // The outer blanks are cut before the search. 가나 is contained in the firms 가나, 가나 and 가나다 but
  // not in 마바, hence three rows.
  w->searchBox()->setEditText(" 가나 ");
  w->search();
  EXPECT_EQ(w->pages()->currentIndex(), 0);
  EXPECT_EQ(w->countBox()->text(), "총 3 건");
  EXPECT_EQ(w->listTitle(), "검색자료");
  EXPECT_TRUE(w->button("cmdAll")->isEnabled());
  EXPECT_EQ(w->listGrid()->model()->rowCount(), 3);
  w->showAll();
  EXPECT_EQ(w->listTitle(), "전체자료");
  EXPECT_EQ(w->listGrid()->model()->rowCount(), 4);
  // The button works only while a search restricts the list.
  EXPECT_FALSE(w->button("cmdAll")->isEnabled());
}

TEST_F(Window, SearchWithoutTextOrWithoutResultIsTold) {
  add("Kim");
  open();
  w->pages()->setCurrentIndex(3);
  w->searchBox()->setEditText("  ");
  // Text of blanks counts as none: a passing notice tells so and no message box opens.
  w->search();
  EXPECT_EQ(w->notices().value(0), "검색할 내용이 없습니다.");
  ui::ScriptedAnswers boxes;
  // The case differs from the stored "Kim", so nothing is found.
  w->searchBox()->setEditText("kim");
  w->search();
  ASSERT_EQ(boxes.seen().size(), 1);
  EXPECT_EQ(boxes.seen()[0].title, "검색결과");
  EXPECT_EQ(boxes.seen()[0].text, "해당되는 자료가 한 건도 없습니다.");
  // An empty result must not stay in force, or the list page would show no entries. The user stays
  // on the search page to try again.
  EXPECT_FALSE(book->book().hasFilter());
  EXPECT_EQ(w->pages()->currentIndex(), 3);
}

TEST_F(Window, DeleteThenPackTheCallLog) {
  const QDateTime t(QDate(2024, 3, 1), QTime(9, 0));
  logCall(book->log(), {"02-1"}, t);
  logCall(book->log(), {"02-2"}, t);
  open();
  w->pages()->setCurrentIndex(2);
  EXPECT_EQ(w->countBox()->text(), "총 2 건");
  // By number the top row is "02-1", which settles which of the two is deleted.
  w->sortLog("OtherTel");
  book->log().goTop();
  w->deleteLogRow();
  // The deleted row leaves the grid at once.
  EXPECT_EQ(w->logGrid()->model()->rowCount(), 1);
  // Leaving the page and coming back makes the window work out the count anew; the deleted row is
  // still in it.
  w->pages()->setCurrentIndex(0);
  w->pages()->setCurrentIndex(2);
  EXPECT_EQ(w->countBox()->text(), "총 2 건");  // counted until packed
  w->packLog();
  EXPECT_EQ(book->log().reccount(), 1);
  EXPECT_EQ(w->logGrid()->model()->rowCount(), 1);
  EXPECT_EQ(text::rtrim(book->log().get("OTHERTEL").toString()), "02-2");
}

TEST_F(Window, LongDistanceDigitUntilTheWindowReopens) {
  book->conf().replace("LINE1", "9");
  book->conf().replace("LINE2", "8");
  open();
  w->keypad("0");
  w->keypad("2");
  w->keypad("1");
  // The star leaves no trace in the number dialled, which stays 021.
  w->keypad("*");
  w->callDisplay();
  EXPECT_EQ(lastDial(), "ATDT9,021\r");
  // Choosing the second outside line enables its box in place of the first, and the next dial
  // takes its digit, 8 instead of 9. The number on the display is still there for it.
  w->lineOption(2)->click();
  EXPECT_FALSE(w->lineBox(1)->isEnabled());
  EXPECT_TRUE(w->lineBox(2)->isEnabled());
  w->callDisplay();
  EXPECT_EQ(lastDial(), "ATDT8,021\r");
  // A keyed-in number names nobody in the log.
  EXPECT_EQ(text::rtrim(book->log().get("NAME").toString()), "");
  // The choice of line lives only in the window: a new one starts with the first line again,
  // although the Book is the same.
  w.reset();
  open();
  EXPECT_TRUE(w->lineOption(1)->isChecked());
  w->keypad("5");
  w->callDisplay();
  EXPECT_EQ(lastDial(), "ATDT9,5\r");
}

// The colour the user sees in the middle of a box.
QColor middle(QWidget* b) { return b->grab().toImage().pixelColor(b->width() / 2, b->height() / 2); }

// A line box the user cannot enter looks disabled, at opening and again after
// it was entered, left and turned off; the enabled one keeps the open look.
TEST_F(Window, TheLineBoxThatCannotBeEnteredLooksDisabled) {
  open();
  // The boxes have to be laid out and painted before a pixel is read from them.
  QApplication::processEvents();
  frame::InputBox* local = w->lineBox(1);
  frame::InputBox* distant = w->lineBox(2);
  ASSERT_FALSE(distant->isEnabled());
  // From here on the name means this colour and hides the fixture's open().
  const QColor open = middle(local);
  EXPECT_NE(middle(distant), open);
  EXPECT_EQ(middle(distant), distant->palette().color(QPalette::Disabled, QPalette::Base));

  // Only widgets of the active window get the keyboard focus, which the entry colour depends on.
  QApplication::setActiveWindow(w.get());
  w->lineOption(2)->click();
  ASSERT_TRUE(distant->isEnabled());
  EXPECT_EQ(middle(distant), open);
  // Entered, it takes the entry colour; left, the open look again.
  QTest::mouseClick(distant, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(distant->hasFocus());
  const QColor entered = middle(distant);
  EXPECT_NE(entered, open);
  // Moves the focus off the box without clicking anything, so only the leaving is tested.
  w->lineOption(2)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(middle(distant), open);
  // Entered once more, so that the box is turned off right after having had the focus; the
  // disabled look must win over the entry colour.
  distant->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  w->lineOption(1)->click();
  ASSERT_FALSE(distant->isEnabled());
  EXPECT_NE(middle(distant), open);
  EXPECT_EQ(middle(local), open);
}

// The call log's VMS column is a check box per call, no 0 or 1; the code
// list shows a whole number of its field's width.
TEST_F(Window, TheCallLogTicksVmsAndTheCodeListShowsWholeNumbers) {
  const QDateTime t(QDate(2024, 3, 1), QTime(9, 0));
  DialRequest withVms{"010-9999-8888"};
  // This field, not vms, is what the log stores in its VMS column.
  withVms.entryVms = 1;
  logCall(book->log(), withVms, t);
  logCall(book->log(), {"02-2"}, t);
  xb::WorkArea& phones = book->area(kPhones);
  phones.appendBlank();
  phones.replace("PHONE", "010-9999-8888");
  phones.appendBlank();
  // Twenty digits, the long case for the width check of the code list below.
  phones.replace("PHONE", "99999999999999999999");
  open();
  w->pages()->setCurrentIndex(2);
  QAbstractItemModel* log = w->logGrid()->model();
  ASSERT_EQ(log->rowCount(), 2);
  const int vms = 4;
  EXPECT_EQ(log->headerData(vms, Qt::Horizontal).toString(), "VMS");
  // Both calls bear the same time, so their order in the grid is not relied on: the states are
  // collected and sorted before the comparison.
  QList<int> ticks;
  for (int r = 0; r < 2; ++r) {
    // The cell has no text of its own; the state is offered through the check role alone.
    EXPECT_EQ(log->index(r, vms).data().toString(), "") << r;
    ticks << log->index(r, vms).data(Qt::CheckStateRole).toInt();
    EXPECT_EQ(frame::testing::columnCut(w->logGrid(), vms), "");
  }
  std::sort(ticks.begin(), ticks.end());
  EXPECT_EQ(ticks, (QList<int>{Qt::Unchecked, Qt::Checked}));

  QTableView* codes = w->codeGrid();
  // The page is found through the grid's parent, not by a fixed index.
  w->pages()->setCurrentIndex(w->pages()->indexOf(codes->parentWidget()));
  QApplication::processEvents();
  ASSERT_EQ(codes->model()->rowCount(), 2);
  EXPECT_EQ(frame::testing::columnCut(codes, 0), "");
}

TEST_F(Window, TelephoneWithTwoNumbersGoesThroughTheChooser) {
  add("김", "가나", " (02) 123-4567 +89 , 02-999");
  open();
  // The dial takes the current record, so it is set here rather than left to where the window
  // opened.
  book->book().goTop();
  w->dialTel();
  EXPECT_FALSE(w->chooser()->isHidden());
  ASSERT_EQ(w->chooserList()->count(), 2);
  // Not even the set-up lines go out before a number has been chosen.
  EXPECT_TRUE(sent.isEmpty());
  w->chooserList()->setCurrentRow(0);
  w->chooseFromChooser();
  EXPECT_TRUE(w->chooser()->isHidden());
  // The chosen text is cleaned first: brackets and blanks go and "+89" turns into commas and 89.
  EXPECT_EQ(lastDial(), "ATDT02123-4567,,,,,,89\r");  // no line digit set
  EXPECT_EQ(text::rtrim(book->log().get("NAME").toString()), "김");
  EXPECT_TRUE(w->button("cmdRedial")->isEnabled());
}

TEST_F(Window, RefusedNumberIsToldAndNothingIsSent) {
  // One number without a comma, so the chooser is skipped and the dial is tried directly.
  add("김", "", "02-123;ATH0");
  open();
  book->book().goTop();
  ui::ScriptedAnswers boxes;
  w->dialTel();
  ASSERT_EQ(boxes.seen().size(), 1);
  EXPECT_EQ(boxes.seen()[0].text, "전화번호에 걸 수 없는 문자가 있습니다.");
  // The refusal comes before the modem is touched: no set-up line, no log row and no dial dialog.
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_EQ(book->log().reccount(), 0);
  EXPECT_TRUE(w->info()->isHidden());
}

TEST_F(Window, SpeedDialButtons) {
  add("홍길동", "", "02-111-2222, 02-333-4444");
  // The button holds only the beginning of the stored name; the lookup completes it to 홍길동.
  book->group(1).replace("NAME1", "홍길");
  book->group(2).replace("GR_CODE", "거래처");
  open();
  EXPECT_EQ(w->speedButton(1, 1)->text(), "홍길");
  EXPECT_EQ(w->groupTitle(2)->text(), "거래처");
  w->hoverSpeed(1, 2);
  EXPECT_EQ(w->speedButton(1, 2)->toolTip(), "미사용중입니다.");
  w->hoverSpeed(1, 1);
  EXPECT_EQ(w->speedButton(1, 1)->toolTip(), "전화번호 : 02-111-2222, 02-333-4444 , 회사 : 미등록");
  w->clickSpeed(1, 1);
  // Of the two numbers in the tooltip the first is shown and dialled, without asking through the
  // chooser.
  EXPECT_EQ(w->display()->text(), "02-111-2222");
  EXPECT_EQ(lastDial(), "ATDT02-111-2222\r");
  // The log gets the full name of the entry found, not the short text of the button.
  EXPECT_EQ(text::rtrim(book->log().get("NAME").toString()), "홍길동");
}

// A speed-dial button renamed, and a group retitled, where another
// workstation (another process) stored another name there since the page
// showed it: asked once, naming the button as the page shows it; the button
// then bears, and dials, what the file holds.
TEST_F(Window, ARenamedSpeedButtonBearsAndDialsWhatTheFileHolds) {
  add("홍길동", "", "02-333-3333");
  add("박민수", "", "02-111-1111");
  add("이철", "", "02-222-2222");
  book->group(1).replace("NAME1", "홍길동");
  book->group(1).replace("GR_CODE", "거래처");
  // The group names offered by the title list come from this table.
  xb::WorkArea& codes = book->area(kGroups);
  for (const char* g : {"거래처", "협력업체", "본사"}) {
    codes.appendBlank();
    codes.replace("NAME", QString::fromUtf8(g));
  }
  // The two ways to rename a button, by typing or from the list, must end alike.
  enum class Way { TextBox, List };
  struct Case {
    const char* what;
    Way way;
    ui::Answer answer;
    const char* name;  // on the button and in the file afterwards
    QByteArray dial;
  };
  // The page shows 홍길동, the other workstation stores 박민수 and the user enters 이철. On 예 the user's
  // name is written; on 아니오 the other's stays. The number dialled must belong to the name that
  // remains.
  const Case cases[] = {
      {"typed, 예", Way::TextBox, ui::Answer::Yes, "이철", "ATDT02-222-2222\r"},
      {"typed, 아니오", Way::TextBox, ui::Answer::No, "박민수", "ATDT02-111-1111\r"},
      {"chosen, 예", Way::List, ui::Answer::Yes, "이철", "ATDT02-222-2222\r"},
      {"chosen, 아니오", Way::List, ui::Answer::No, "박민수", "ATDT02-111-1111\r"},
  };
  const QString file = book->path(groupTable(1));
  // Stores one field of the group's row from a child process and waits until it has ended, so the
  // file has changed when this returns.
  auto otherStores = [&](const char* field, const QString& value) {
    const pid_t pid = xb::testing::spawn([&] {
      xb::Session other;
      xb::WorkArea& g = other.use(file, "GRPHONE1", 1);
      g.goTop();
      g.replace(QString::fromLatin1(field), value);
      other.closeAll();
      return 0;
    });
    // Inside a lambda a failed ASSERT leaves only the lambda; the test itself goes on and fails at
    // its end.
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
  };
  // Opens the table file anew, so the value comes from the file and not from what the window's own
  // area holds.
  auto onDisk = [&](const char* field) {
    auto t = xb::DbfTable::open(file);
    return t->read(1).values[t->fieldIndex(QString::fromLatin1(field))].toString().trimmed();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before has changed the name in the file, so each one starts again from 홍길동.
    book->group(1).replace("NAME1", "홍길동");
    open();
    QApplication::setActiveWindow(w.get());
    w->pages()->setCurrentIndex(4);
    QApplication::processEvents();
    SpeedButton* b = w->speedButton(1, 1);
    ASSERT_EQ(b->text(), "홍길동");
    // Must come after the page has shown the old name and before the user's entry; that order
    // makes the clash.
    otherStores("NAME1", QStringLiteral("박민수"));

    QList<ui::Message> asked;
    // Only the question about saving gets the answer of the case. Any other message takes its
    // default, but is recorded too and would break the count below.
    ui::ScriptedAnswers script([&](const ui::Message& m) {
      asked << m;
      return m.title == QStringLiteral("저장 확인") ? c.answer : m.defaultAnswer;
    });
    QTest::mouseClick(b, Qt::RightButton, {}, b->rect().center());
    QTest::qWait(20);
    if (c.way == Way::TextBox) {
      QLineEdit* t = w->nameEditor(1);
      ASSERT_TRUE(t->isVisible());
      QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
      t->selectAll();
      // Hangul comes from the input method, a syllable at a time.
      for (QChar ch : QStringLiteral("이철")) {
        QInputMethodEvent syllable;
        syllable.setCommitString(QString(ch));
        // Sent to whichever widget has the focus, as real input would be, so a box that failed to
        // take it shows up here.
        QApplication::sendEvent(QApplication::focusWidget(), &syllable);
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
      auto* list = w->findChild<QComboBox*>("TXTCMDCAP1");
      ASSERT_TRUE(list && list->isVisible());
      // Into the list's box, and F4 drops the list down.
      QTest::mouseClick(list->lineEdit(), Qt::LeftButton, {}, list->lineEdit()->rect().center());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);


      // Waits out the double-click interval, so that the click on the row is not taken together
      // with the one before it.
      QTest::qWait(QApplication::doubleClickInterval() + 100);
      QAbstractItemView* view = list->view();
      ASSERT_TRUE(view->isVisible());
      const int row = list->findText("이철");
      ASSERT_GE(row, 0);
      // The row's rectangle is in the viewport's coordinates, so the click goes to the viewport
      // and not to the view.
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
    }
    QTest::qWait(20);
    QApplication::processEvents();

    ASSERT_EQ(asked.size(), 1);
    // The question names the button by its group's title and its place, and quotes the name the
    // other workstation stored.
    EXPECT_EQ(asked[0].text, shell::changedElsewhereText("거래처 (1번째)", "박민수"));
    EXPECT_EQ(onDisk("NAME1"), QString::fromUtf8(c.name));
    EXPECT_EQ(b->text(), QString::fromUtf8(c.name));
    // The hand on the button, a click: the number of the name it bears.
    QTest::mouseMove(b, b->rect().center());
    // Sets the tooltip anew from the name the button now bears, before the click that dials.
    w->hoverSpeed(1, 1);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    EXPECT_EQ(lastDial(), c.dial);
    // The next case needs a window that has read the restored name.
    w.reset();
  }

  // The group's title likewise.
  for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "title, 예" : "title, 아니오");
    // Puts back the title which the tests of this loop change, before the window reads it.
    book->group(1).replace("GR_CODE", "거래처");
    open();
    QApplication::setActiveWindow(w.get());
    w->pages()->setCurrentIndex(4);
    QApplication::processEvents();
    otherStores("GR_CODE", QStringLiteral("본사"));
    QList<ui::Message> asked;
    ui::ScriptedAnswers script([&](const ui::Message& m) {
      asked << m;
      return answer;
    });
    QLabel* title = w->groupTitle(1);
    // A right click on the title, as the platform hands it to the page.
    QTest::mouseClick(title, Qt::RightButton, {}, title->rect().center());
    // A click made by QTest brings no context-menu event along, so one is built and sent by hand.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, title->rect().center(), title->mapToGlobal(title->rect().center()));
    QApplication::sendEvent(title, &menu);
    QApplication::processEvents();
    QComboBox* list = w->groupList();
    ASSERT_TRUE(list->isVisible());
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    const int row = list->findText("협력업체");
    ASSERT_GE(row, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
    QTest::qWait(20);
    QApplication::processEvents();
    ASSERT_EQ(asked.size(), 1);
    // named by the title the page shows, as the question comes
    EXPECT_EQ(asked[0].text, shell::changedElsewhereText("거래처", "본사"));
    // As with the buttons, 예 keeps the name picked here and 아니오 the one from the other
    // workstation.
    const QString want = answer == ui::Answer::Yes ? QStringLiteral("협력업체") : QStringLiteral("본사");
    EXPECT_EQ(onDisk("GR_CODE"), want);
    EXPECT_EQ(title->text(), want);
    w.reset();
  }
}

TEST_F(Window, NamingAnUnknownPersonAsksToRegister) {
  open();
  w->openNameEditors(2, 3);
  EXPECT_TRUE(!w->nameEditor(2)->isHidden());
  w->nameEditor(2)->setText("새사람");
  {
    // On No nothing is registered, and the editor stays open with its text so that it can be
    // corrected.
    ui::ScriptedAnswers no([](const ui::Message&) { return ui::Answer::No; });
    w->validateName(2);
    EXPECT_EQ(w->notices().last(), "등록이 취소 되었습니다");
    EXPECT_TRUE(!w->nameEditor(2)->isHidden());
    EXPECT_EQ(book->book().reccount(), 0);
  }
  {
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    // Uses the text still in the editor. On Yes an entry with this name is added to the book, but
    // it has no number yet, so the button is not given the name.
    w->validateName(2);
    ASSERT_EQ(yes.seen().size(), 1);
    EXPECT_EQ(yes.seen()[0].title, "확인");
    EXPECT_EQ(w->notices().last(), "전화번호를 등록하셔야 합니다.");
  }
  EXPECT_EQ(book->book().reccount(), 1);
  EXPECT_EQ(w->speedButton(2, 3)->text(), "");  // the button keeps its old name
  w->openNameEditors(2, 3);
  // Now the name is known, so no question is needed. The blanks around it are cut before it is
  // looked up and stored.
  w->nameEditor(2)->setText(" 새사람 ");
  w->validateName(2);
  EXPECT_EQ(w->speedButton(2, 3)->text(), "새사람");
  EXPECT_EQ(book->group(2).get("NAME3").toString().trimmed(), "새사람");
  EXPECT_FALSE(!w->nameEditor(2)->isHidden());
}

// The name list opened on a button shows its longest name whole and stands
// beside the button inside the page, on the last group's buttons too.
TEST_F(Window, TheNameListIsWideEnoughAndStaysOnThePage) {
  add("대한건설 현장소장 김", "", "02-111-2222");
  add("이", "", "02-333-4444");
  open();
  w->pages()->setCurrentIndex(4);
  // The page must be shown and laid out, as the positions compared below are real pixels.
  w->show();
  QApplication::processEvents();
  // The first and the last group, where the list is most likely to run over an edge of the page.
  for (int g : {1, 3}) {
    SCOPED_TRACE(g);
    w->openNameEditors(g, 2);
    auto* list = w->findChild<QComboBox*>(QStringLiteral("TXTCMDCAP%1").arg(g));
    ASSERT_TRUE(list);
    QWidget* page = list->parentWidget();
    const int longest = list->fontMetrics().horizontalAdvance("대한건설 현장소장 김");
    // Strictly wider than the text, since the box needs room for more than the name itself.
    EXPECT_GT(list->width(), longest);
    EXPECT_GE(list->view()->minimumWidth(), list->width());
    EXPECT_GE(list->x(), 0);
    // For a QRect the right edge is x + width - 1, so the last column inside the page is width -
    // 1.
    EXPECT_LE(list->geometry().right(), page->width() - 1);
    EXPECT_FALSE(list->geometry().intersects(w->speedButton(g, 2)->geometry()));
  }
}

TEST_F(Window, GroupTitleFromTheGroupList) {
  xb::WorkArea& g = book->area(kGroups);
  g.appendBlank();
  g.replace("NAME", "협력업체");
  open();
  // Also remembers the group: pickGroup is given only a name and has to put it into group 3.
  w->openGroupList(3);
  EXPECT_TRUE(!w->groupList()->isHidden());
  // The trailing blank is cut before the name is stored and shown.
  w->pickGroup("협력업체 ");
  EXPECT_EQ(w->groupTitle(3)->text(), "협력업체");
  EXPECT_EQ(book->group(3).get("GR_CODE").toString().trimmed(), "협력업체");
  EXPECT_FALSE(!w->groupList()->isHidden());
}

TEST_F(Window, ConsonantButtonsAndCopy) {
  add("나");
  add("김");
  add("까");
  open();
  // In name order 김 comes before 까 and 나, so the jump ends in the grid's first row although 김 was
  // added second.
  w->jumpConsonant("ㄱ");
  EXPECT_EQ(text::rtrim(book->book().get("NAME").toString()), "김");
  EXPECT_EQ(w->listGrid()->currentIndex().row(), 0);
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
  // Copies the current entry after a question. The three entries become four, and the count box
  // follows without a change of page.
  w->copyEntry();
  EXPECT_EQ(yes.seen().value(0).title, "레코드추가");
  EXPECT_EQ(book->book().reccount(), 4);
  EXPECT_EQ(w->countBox()->text(), "총 4 건");
}

TEST_F(Window, ExitAsksAndNoLeavesTheBookOpen) {
  open();
  {
    ui::ScriptedAnswers no([](const ui::Message&) { return ui::Answer::No; });
    w->exitBook();
    EXPECT_EQ(no.seen().value(0).title, "종료 확인");
    EXPECT_TRUE(w->isVisible());
  }
  // A plain close is refused; the window goes only by way of exitBook.
  w->close();  // no close box: only the exit button ends it
  EXPECT_TRUE(w->isVisible());
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
  w->exitBook();
  EXPECT_FALSE(w->isVisible());
  // The closing sound is the last one played, after the page sounds.
  EXPECT_EQ(sounds.last(), "end.wav");
}

TEST_F(Window, EscDuringTheDialCancelsAndLogsNothing) {
  open();
  DialTimings t;
  // Long enough for the dial to be still waiting when the keys arrive; with the fixture's short
  // times it might have ended already.
  t.answerMs = 5000;
  t.pollMs = 5;
  w->setDialTimings(t);
  w->keypad("1");
  w->callDisplay();
  // callDisplay returns while the dial goes on, so the state in between can be checked.
  EXPECT_TRUE(w->dialer().busy());
  EXPECT_FALSE(w->info()->isHidden());
  EXPECT_FALSE(w->button("cmdTel")->isVisible());
  EXPECT_FALSE(w->pages()->isEnabled());  // no input but Esc meanwhile
  QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  // Sent straight to the dial dialog. A key other than Esc must not end the dial.
  QCoreApplication::sendEvent(w->info(), &other);
  EXPECT_TRUE(w->dialer().busy());
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(w->info(), &esc);
  // Idle as soon as the event has been handled, with no wait needed.
  EXPECT_FALSE(w->dialer().busy());
  EXPECT_EQ(w->notices().last(), "전화걸기가 취소되었습니다.");
  // A cancelled dial is no call, so it leaves no log row.
  EXPECT_EQ(book->log().reccount(), 0);
  EXPECT_TRUE(w->info()->isHidden());
  EXPECT_TRUE(w->button("cmdTel")->isVisible());
  EXPECT_TRUE(w->pages()->isEnabled());
}

}  // namespace
}  // namespace phonebook

#include "phonebook/screens.h"
#include "shell/reference.h"
#include "shell/test_plant.h"
#include "shell/tool.h"

namespace phonebook {
namespace {

TEST(Menu, TheBookAndGeturlAreEntriesOfTheirFamily) {
  shell::testing::Plant plant(false);
  // Fills the list of screens that findScreen searches below.
  registerPhonebookScreens(*plant.rt);
  const shell::ScreenEntry* logo = shell::findScreen("logo");
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->family, "전화번호부");
  EXPECT_FALSE(logo->create);  // no test form: no window-less print
  const shell::ScreenEntry* url = shell::findScreen("geturl");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->caption, "Load URL to string");
  EXPECT_FALSE(shell::findScreen("phonebook"));  // only the start picture opens the book
}

TEST(GetUrl, HandsTheSiteAndATypedAddressToIntnet) {
  QList<QUrl> opened;
  // Takes the place of the real opener, so no browser starts. Returning true tells the caller that
  // the address was opened.
  shell::UrlOpener prev = shell::setUrlOpener([&](const QUrl& u) {
    opened << u;
    return true;
  });
  GetUrlWindow g("maker.co.kr");
  EXPECT_EQ(g.windowTitle(), "Load URL to string");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toString(), "http://www.maker.co.kr/");
  g.address()->setText("kr.example.org");
  // setText clears this mark, which typing would have set, so it is set by hand before the signal.
  g.address()->setModified(true);
  emit g.address()->editingFinished();
  // The characters after the name make it no host name, so the list of opened addresses stays at
  // two.
  g.address()->setText("evil.org/x?y; rm -rf");
  g.address()->setModified(true);
  emit g.address()->editingFinished();
  ASSERT_EQ(opened.size(), 2);  // no host name, nothing opened
  EXPECT_EQ(opened[1].toString(), "http://kr.example.org/");
  shell::setUrlOpener(prev);
}

TEST(Sound, AMissingOrEmptyFileIsSilent) {
  QTemporaryDir dir;
  QFile empty(dir.filePath("empty.wav"));
  // Makes a file of length zero that does exist, a different case from the missing one.
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  // No stand-in: the real player, which must neither throw nor block.
  playSound(dir.filePath("missing.wav"));
  playSound(empty.fileName());
  playSound(QString());
  // Getting here is the result: none of the three calls has thrown.
  SUCCEED();
}

// With no entry current (an empty book, or past the last name after a jump)
// what is typed into a box starts an entry and is stored there.
TEST_F(Window, TypingWithNoEntryCurrentStartsOne) {
  open();
  // Without an active window setFocus would not give the boxes the focus, and writing on leaving
  // could not be tested.
  QApplication::setActiveWindow(w.get());
  xb::WorkArea& b = book->book();
  ASSERT_TRUE(b.eof());
  auto* name = w->findChild<frame::InputBox*>("name");
  ASSERT_TRUE(name);
  name->setFocus();
  QInputMethodEvent hangul;
  hangul.setCommitString(QString::fromUtf8("홍길동"));
  // The first text typed makes the entry. What is then typed into the company box goes into the
  // same one, so the table ends with one row.
  QCoreApplication::sendEvent(name, &hangul);
  auto* company = w->findChild<frame::InputBox*>("company");
  company->setFocus();
  QTest::keyClicks(company, "NewCo");
  // Moves the focus out of the last box, which is what stores its text.
  w->listGrid()->setFocus();
  ASSERT_EQ(b.reccount(), 1);
  EXPECT_EQ(text::rtrim(b.get("NAME").toString()), QString::fromUtf8("홍길동"));
  EXPECT_EQ(text::rtrim(b.get("COMPANY").toString()), "NewCo");
  EXPECT_EQ(w->listGrid()->model()->rowCount(), 1);
  EXPECT_EQ(w->listGrid()->currentIndex().row(), 0);
  EXPECT_EQ(w->countBox()->text(), countText(1));

  // Past the last name (where ㅎ leaves a book without names from 하 on),
  // kept by a header click: the boxes are empty, and the memo typed there is
  // a second entry, the first one untouched.
  b.goBottom();
  // One step past the last row leaves no record current.
  b.skip();
  w->sortList("T_Name");
  ASSERT_TRUE(b.eof());
  EXPECT_TRUE(name->text().isEmpty());
  auto* memo = w->findChild<MemoBox*>("comment");
  memo->setFocus();
  QTest::keyClicks(memo, "memo");
  w->listGrid()->setFocus();
  ASSERT_EQ(b.reccount(), 2);
  EXPECT_EQ(b.get("COMMENT").toString(), "memo");
  // By record number, so this is the first entry whatever the order in force.
  b.go(1);
  EXPECT_EQ(b.get("COMMENT").toString().trimmed(), QString());
  EXPECT_EQ(text::rtrim(b.get("NAME").toString()), QString::fromUtf8("홍길동"));
}

TEST_F(Window, BoundBoxesWriteWhenLeft) {
  add("김");
  open();
  QApplication::setActiveWindow(w.get());
  book->book().goTop();
  auto* name = w->findChild<frame::InputBox*>("company");
  ASSERT_TRUE(name);
  // The record was moved behind the window's back, so the box has to read its field again before
  // it is typed into.
  name->refresh();
  name->setFocus();
  QTest::keyClicks(name, "NewCo");
  // Nothing else is done here to save: leaving the box writes the field.
  w->listGrid()->setFocus();
  EXPECT_EQ(text::rtrim(book->book().get("COMPANY").toString()), "NewCo");
  auto* memo = w->findChild<MemoBox*>("comment");
  ASSERT_TRUE(memo);
  memo->setFocus();
  QTest::keyClicks(memo, "line 1");
  // In the memo, Return makes a new line and does not leave the box. The break is stored as "\n"
  // in the field.
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "line 2");
  w->listGrid()->setFocus();
  EXPECT_EQ(book->book().get("COMMENT").toString(), "line 1\nline 2");
}

}  // namespace
}  // namespace phonebook

namespace phonebook {
namespace {

TEST_F(Window, CodeListAddsAndDeletesInTheChosenTable) {
  open();
  w->pages()->setCurrentIndex(3);
  w->chooseCodeTable(1);
  w->addCode();
  // Only the chosen table grows; the own numbers and the book itself stay empty.
  EXPECT_EQ(book->area(kGroups).reccount(), 1);
  EXPECT_EQ(book->area(kPhones).reccount(), 0);
  EXPECT_EQ(book->book().reccount(), 0);
  {
    ui::ScriptedAnswers cancel([](const ui::Message&) { return ui::Answer::Cancel; });
    // Works on the row just added. On Cancel it must still be counted.
    w->deleteCode();
    EXPECT_EQ(cancel.seen().value(0).text, "선택한 자료을 삭제합니까?");
    EXPECT_EQ(book->area(kGroups).count(), 1);
  }
  ui::ScriptedAnswers ok([](const ui::Message&) { return ui::Answer::Ok; });
  w->deleteCode();
  // count() leaves deleted rows out, so the table counts as empty although it has not been packed.
  EXPECT_EQ(book->area(kGroups).count(), 0);
  w->chooseCodeTable(0);
  w->addCode();
  EXPECT_EQ(book->area(kPhones).reccount(), 1);
}

TEST_F(Window, HeaderSortKeepsTheRowAndRedialRepeatsACancelledDial) {
  // Names and firms run in opposite orders, so sorting by firm turns the list round.
  add("가", "하");
  add("하", "가");
  open();
  w->jumpConsonant("ㅎ");
  const int rec = book->book().recno();
  w->sortList("T_COMPANY");
  // The sort keeps the record, not the place: 하 was the last row by name and is the first by firm.
  EXPECT_EQ(book->book().recno(), rec);
  EXPECT_EQ(w->listGrid()->currentIndex().row(), 0);  // 하 has the first firm

  DialTimings t;
  // Keeps the dial waiting until escape() is called below; otherwise it could end and be logged.
  t.answerMs = 5000;
  t.pollMs = 5;
  w->setDialTimings(t);
  book->book().replace("CELLULAR", "010-1");
  w->dialMobile();
  w->dialer().escape();
  EXPECT_EQ(book->log().reccount(), 0);
  t.answerMs = 10;
  t.placedMs = 10;
  w->setDialTimings(t);
  // Forgets the cancelled dial, so lastDial can only find the command of the redial.
  sent.clear();
  // Repeats the last request from memory: the cancelled dial left nothing in the log to take it
  // from.
  w->redial();
  EXPECT_EQ(lastDial(), "ATDT010-1\r");
  EXPECT_EQ(book->log().reccount(), 1);
  EXPECT_EQ(text::rtrim(book->log().get("NAME").toString()), "하");
}

}  // namespace
}  // namespace phonebook

namespace phonebook {
namespace {

// The window against the fake modem on a pseudo-terminal, on every port.
struct ModemWindow : Window {
  phonebook::testing::FakeModem modem;
  void SetUp() override {
    // Comes first because it saves the factory in force before the tests. The factory set below
    // replaces the silent line, and TearDown still restores the saved one.
    Window::SetUp();
    // Empty when the pseudo-terminal could not be opened; without it no dial of these tests could
    // work.
    ASSERT_FALSE(modem.device.isEmpty());
    setLineFactory([this] {
      auto line = std::make_unique<QtSerialLine>();
      // All five ports lead to the same device, so the port number in the settings does not
      // matter.
      for (int port = 1; port <= 5; ++port) line->setDeviceFor(port, modem.device);
      return line;
    });
  }
  // Waiting runs the event loop, which the fake modem needs too: its answers are sent from a
  // notifier in this same thread.
  void settle() { EXPECT_TRUE(QTest::qWaitFor([this] { return !w->dialer().busy(); }, 20000)); }
  QString logged(const char* field) { return text::rtrim(book->log().get(field).toString()); }
};

// The own number chosen before a jump stays chosen, and it is the one paged.
TEST_F(ModemWindow, ThePagerSendsTheOwnNumberShown) {
  add("나철수", "", "");
  // Goes to 나철수, the row just added, and so has to come before the next add.
  book->book().replace("PAGER", "015-123-4567");
  add("김영희");
  for (const char* own : {"031-555-7777", "010-9999-8888"}) {
    book->area(kPhones).appendBlank();
    book->area(kPhones).replace("PHONE", own);
  }
  open();
  QComboBox* own = w->findChild<QComboBox*>("Combo2");
  ASSERT_NE(own, nullptr);
  // Chooses the second number, so that falling back to the first one would be noticed.
  own->setCurrentIndex(own->findText("010-9999-8888"));
  w->jumpConsonant("ㄴ");
  EXPECT_EQ(own->currentText(), "010-9999-8888");
  // Needs both parts: the pager number of the entry jumped to, and the own number still chosen in
  // the box as callback.
  w->dialPager();
  settle();
  EXPECT_TRUE(modem.heard.contains("010-9999-8888")) << modem.heard.toStdString();
  EXPECT_FALSE(modem.heard.contains("031-555-7777")) << modem.heard.toStdString();
  EXPECT_EQ(logged("MYTEL"), "010-9999-8888");
  EXPECT_EQ(logged("NAME"), "나철수");
}

// A dial from the keypad and one from the call log are logged under the
// entry the list page shows, whatever name the log row held.
TEST_F(ModemWindow, KeypadAndLogDialsTakeTheListPagesEntry) {
  add("김영희", "가나상사", "02-111-2222");
  open();
  book->book().goTop();
  struct Case {
    const char* what;
    std::function<void()> dial;
    const char* number;
  };
  const Case cases[] = {
      {"keypad", [this] { w->display()->setText("02-777-8888"); w->callDisplay(); }, "02-777-8888"},
      {"call log", [this] {
         // The row is given a name other than the entry's, to show which of the two ends up in the
         // log.
         xb::WorkArea& log = book->log();
         log.appendBlank();
         log.replace("NAME", "옛이름");
         log.replace("OTHERTEL", "02-333-4444");
         w->callFromLog();
       }, "02-333-4444"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.dial();
    settle();
    // What the modem heard adds up over both cases; they use different numbers, so each check
    // still stands for its own dial.
    ASSERT_TRUE(modem.heard.contains(c.number)) << modem.heard.toStdString();
    xb::WorkArea& log = book->log();
    bool found = false;
    // Looks through the rows for the number instead of trusting the current one, as the log's
    // order and position may have changed with the dial.
    for (int r : log.liveRecnos()) {
      log.go(r);
      if (text::rtrim(log.get("OTHERTEL").toString()) != QString::fromLatin1(c.number)) continue;
      found = true;
      EXPECT_EQ(text::rtrim(log.get("NAME").toString()), "김영희");
      EXPECT_EQ(text::rtrim(log.get("COMPANY").toString()), "가나상사");
    }
    EXPECT_TRUE(found);
  }
}

// The closing message shows whole, and the call log's columns hold their texts.
TEST_F(ModemWindow, TheClosingMessageAndTheLogColumnsShowWhole) {
  add("김영희", "가나상사 주식회사 서울지점", "02-111-2222");
  open();
  DialTimings t;
  t.answerMs = 20;
  t.busyMs = 10;
  // Keeps the closing message up long enough to be measured.
  t.placedMs = 3000;
  t.pollMs = 5;
  w->setDialTimings(t);
  book->book().goTop();
  w->dialTel();
  auto* message = w->info()->findChild<QLabel*>("infoMessage");
  ASSERT_NE(message, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return message->isVisible(); }, 20000));
  EXPECT_TRUE(message->text().startsWith("전화를 하였습니다."));
  QApplication::processEvents();
  EXPECT_GE(message->width(), message->sizeHint().width());
  EXPECT_TRUE(w->info()->rect().contains(message->geometry())) << message->geometry().width();
  // Confirms the message instead of waiting out its three seconds.
  w->confirmDial();
  // The dial has to be over before the log page is opened, so that its row is there to be
  // measured.
  settle();
  w->pages()->setCurrentIndex(2);
  QApplication::processEvents();
  QTableView* g = w->logGrid();
  ASSERT_GE(g->model()->rowCount(), 1);
  for (int c = 0; c < g->model()->columnCount(); ++c) {
    int widest = 0;
    for (int r = 0; r < g->model()->rowCount(); ++r)
      widest = std::max(widest, g->fontMetrics().horizontalAdvance(g->model()->index(r, c).data().toString()));
    // Strictly wider than the longest text, since a cell needs some margin around it. The caption
    // is checked separately below.
    EXPECT_GT(g->columnWidth(c), widest) << c;
    EXPECT_GE(g->columnWidth(c), g->horizontalHeader()->sectionSizeHint(c)) << c;
  }
}

// A port with a device behind it that answers nothing: the dial ends after
// the set-up wait with the message, nothing is dialled or logged, and the
// window takes input again.
TEST_F(ModemWindow, ADeviceThatAnswersNothingIsToldAndNotLogged) {
  add("김영희", "가나상사", "02-111-2222");
  // The device still opens and takes what is written, but sends nothing back, not even to the
  // set-up lines.
  modem.setUpAnswer.clear();
  open();
  DialTimings t;
  t.setupMs = 300;
  t.answerMs = 20;
  t.pollMs = 5;
  w->setDialTimings(t);
  book->book().goTop();
  // Must stand ready before the dial, because the message box appears while settle() is waiting.
  ui::ScriptedAnswers answers;
  QTest::mouseClick(w->button("cmdTel"), Qt::LeftButton);
  settle();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, "모뎀이 응답하지 않습니다. 모뎀과 통신 포트를 확인하십시요.");
  EXPECT_EQ(answers.seen()[0].title, "전화걸기");
  // The set-up lines may have been heard, but without an answer to them the dial command is not
  // sent.
  EXPECT_FALSE(modem.heard.contains("ATDT")) << modem.heard.toStdString();
  EXPECT_EQ(book->log().reccount(), 0);
  EXPECT_TRUE(w->info()->isHidden());
  EXPECT_TRUE(w->button("cmdTel")->isVisible());
  EXPECT_TRUE(w->pages()->isEnabled());
}

// An edited name shows in the list once its box is left.
TEST_F(Window, AnEditedNameIsRedrawnInTheList) {
  add("Kim");
  add("Park");
  open();
  book->book().goTop();
  frame::InputBox* name = w->findChild<frame::InputBox*>("name");
  ASSERT_NE(name, nullptr);
  name->setFocus();
  QApplication::processEvents();
  // Selects the old name so that typing replaces it instead of adding to it.
  name->selectAll();
  QTest::keyClicks(name, "Choi");
  w->findChild<frame::InputBox*>("company")->setFocus();
  QApplication::processEvents();
  // The whole list is read, not one row, because a changed name can move the entry in name order.
  QStringList shown;
  for (int r = 0; r < w->listGrid()->model()->rowCount(); ++r)
    shown << w->listGrid()->model()->index(r, 0).data().toString().trimmed();
  EXPECT_TRUE(shown.contains("Choi")) << shown.join(",").toStdString();
  EXPECT_FALSE(shown.contains("Kim")) << shown.join(",").toStdString();
}

}  // namespace
}  // namespace phonebook

namespace phonebook {
namespace {

// Another workstation's settings change while this window is open, and the
// user clicks an option: only the field the option sets is written, at once;
// where the other changed that same field too, the user is asked once.
TEST_F(Window, AnOptionClickedWritesItsOwnFieldOverWhatThePageShowed) {
  const struct {
    const char* otherField;
    int otherValue;
    ui::Answer answer;
    int tone;  // stored after MUTE (4) is clicked over 중간 (2)
    int asked;
  } cases[] = {
      {"PORTNO", 3, ui::Answer::No, 4, 0},  // another field: both kept, no question
      {"TONE", 3, ui::Answer::No, 3, 1},    // 작게 elsewhere, kept on 아니오
      {"TONE", 3, ui::Answer::Yes, 4, 1},   // ... written over on 예
      {"TONE", 2, ui::Answer::No, 4, 0},    // written back unchanged elsewhere: no clash
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.otherField) + " " + std::to_string(c.otherValue) + " " + std::to_string(int(c.answer)));
    book->conf().rebase();
    // The cases before have changed the file, so both fields are put back to known values before
    // the window reads them.
    book->conf().replace("TONE", 2);
    book->conf().replace("PORTNO", 1);
    open();
    {
      // A second Book on the same directory acts as the other workstation. It is closed at the end
      // of the block, before the user's click.
      Book other(dir.path());
      other.conf().replace(c.otherField, c.otherValue);
    }
    ui::ScriptedAnswers answers([&](const ui::Message&) { return c.answer; });
    auto* tone = w->findChild<QButtonGroup*>("TONEOPTGRP");
    ASSERT_TRUE(tone);
    // The page still shows 2 here, whatever the file holds by now. That difference is what decides
    // whether the user is asked.
    tone->button(4)->click();
    EXPECT_EQ(answers.seen().size(), c.asked);
    // Reads the file through a Book of its own, so the values do not come from the window's copy.
    Book reader(dir.path());
    EXPECT_EQ(reader.conf().get("TONE").toInt(), c.tone);
    // The port set elsewhere must survive the click: 3 in the first case, otherwise the 1 stored
    // at the start.
    EXPECT_EQ(reader.conf().get("PORTNO").toInt(), std::string(c.otherField) == "PORTNO" ? c.otherValue : 1);
    // The page shows what the file holds.
    EXPECT_EQ(tone->checkedId(), c.tone);
    w.reset();
  }
}

}  // namespace
}  // namespace phonebook

namespace phonebook {
namespace {

// A consonant with no name at or after its syllable leaves no entry current,
// also once the list has taken the focus: the boxes are empty, and the dial
// buttons dial nothing and log nothing. A letter past the last firm alike.
TEST_F(Window, AJumpPastTheLastNameLeavesNothingToDial) {
  // Both names come before ㅎ and both firms before Z, so each jump runs past the end of its order.
  add(QString::fromUtf8("김철수"), "Alpha", "0125");
  add(QString::fromUtf8("나영수"), "Beta", "0126");
  open();
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  struct Case {
    const char* what;
    const char* order;  // the letter seeks in the order in force: the firms, Alpha and Beta
    std::function<void()> jump;
  } cases[] = {{"ㅎ", "T_Name", [&] { QTest::mouseClick(w->findChild<QPushButton*>(QString::fromUtf8("cons_ㅎ")), Qt::LeftButton); }},
               {"Z", "T_COMPANY", [&] {
                  // Chosen in the letter list, which has the focus then.
                  QComboBox* letters = nullptr;
                  // The object name alone is not relied on; the letter list is the one with 26
                  // entries that include Z.
                  for (QComboBox* c : w->findChildren<QComboBox*>("Combo1"))
                    if (c->count() == 26 && c->findText("Z") >= 0) letters = c;
                  ASSERT_NE(letters, nullptr);
                  letters->setFocus();
                  letters->setCurrentIndex(letters->findText("Z"));
                  // Setting the index in code does not send this signal, which Qt keeps for a
                  // choice made by the user, so it is sent by hand.
                  emit letters->activated(letters->currentIndex());
                }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Brings the record back from past the end, where the case before left it.
    book->book().goTop();
    w->sortList(QString::fromLatin1(c.order));
    ASSERT_FALSE(book->book().eof());
    c.jump();
    QApplication::processEvents();
    EXPECT_TRUE(book->book().eof());
    EXPECT_TRUE(w->listGrid()->hasFocus());
    EXPECT_TRUE(w->findChild<frame::InputBox*>("name")->text().isEmpty());
    EXPECT_TRUE(w->findChild<frame::InputBox*>("tel")->text().isEmpty());
    sent.clear();
    w->dialTel();
    w->dialMobile();
    // Gives a dial that might start late the time to show itself before the checks.
    QTest::qWait(50);
    EXPECT_FALSE(w->dialer().busy());
    EXPECT_FALSE(std::any_of(sent.begin(), sent.end(), [](const QByteArray& b) { return b.startsWith("ATDT"); }));
    EXPECT_EQ(book->log().reccount(), 0);
    w->sortList("T_COMPANY");
    // Sorting again keeps the state of no current entry and does not fall back to some row.
    EXPECT_TRUE(book->book().eof());
  }
}

}  // namespace
}  // namespace phonebook

namespace phonebook {
namespace {

// The lists show the columns of their pages and no record numbers beside them.
TEST_F(Window, TheListsShowTheirColumnsOnly) {
  add(QString::fromUtf8("김철수"), "Alpha", "0125");
  open();
  const struct {
    QTableView* list;
    int columns;
  } lists[] = {{w->listGrid(), 2}, {w->logGrid(), 6}, {w->codeGrid(), 1}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.list->objectName().toStdString());
    // isHidden asks about the header itself. Visibility would be false anyway for lists on pages
    // that are not shown.
    EXPECT_TRUE(l.list->verticalHeader()->isHidden());
    EXPECT_EQ(l.list->model()->columnCount(), l.columns);
  }
}

}  // namespace
}  // namespace phonebook

namespace phonebook {
namespace {

// The sound rows of the settings page: each caption, box and its two buttons
// on one line, the boxes and the buttons one under the other, the rows apart.
TEST_F(Window, TheSoundRowsStandInLineAndInColumns) {
  open();
  // Brings up the page that holds the first sound box, found by its contents and not by index. It
  // has to be shown for the layout to be settled.
  for (int i = 0; i < w->pages()->count(); ++i)
    if (w->pages()->widget(i)->isAncestorOf(w->findChild<QLineEdit*>("txtwav1"))) w->pages()->setCurrentIndex(i);
  QApplication::processEvents();
  const QStringList captions{"기        본", "프로그램시작", "프로그램종료", "페   이   지"};
  QWidget* page = w->pages()->currentWidget();
  // Positions are turned into the page's coordinates, so widgets can be compared even when they
  // have different parents.
  auto at = [page](const QWidget* x) { return QRect(x->mapTo(page, QPoint(0, 0)), x->size()); };
  // Left edges and widths of the first row serve as the measure for the others; above holds the
  // box of the row before.
  QRect first[3], above;
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    const QString box = QStringLiteral("txtwav%1").arg(r + 1);
    QLabel* caption = nullptr;
    for (QLabel* l : page->findChildren<QLabel*>())
      if (l->text() == captions[r]) caption = l;
    ASSERT_NE(caption, nullptr);
    const QWidget* row[] = {w->findChild<QLineEdit*>(box), w->findChild<QPushButton*>("open_" + box),
                            w->findChild<QPushButton*>("play_" + box)};
    for (const QWidget* x : row) ASSERT_NE(x, nullptr);
    const int middle = at(row[0]).center().y();
    // One pixel is allowed because the centre of an even and of an odd height round differently.
    EXPECT_LE(std::abs(at(caption).center().y() - middle), 1) << "the caption beside its box";
    EXPECT_LT(at(caption).right(), at(row[0]).left());
    for (int c = 0; c < 3; ++c) {
      EXPECT_LE(std::abs(at(row[c]).center().y() - middle), 1) << c;
      if (r == 0) first[c] = at(row[c]);
      EXPECT_EQ(at(row[c]).left(), first[c].left()) << c;
      EXPECT_EQ(at(row[c]).width(), first[c].width()) << c;
    }
    EXPECT_LT(at(row[0]).right(), at(row[1]).left());
    EXPECT_LT(at(row[1]).right(), at(row[2]).left());
    // The row starts below the end of the one before, so two rows neither touch nor overlap.
    if (r > 0) { EXPECT_GT(at(row[0]).top(), above.bottom()); }
    above = at(row[0]);
  }
}

// An entry on the settings page that takes another workstation's change of
// other fields along leaves every widget of the page showing the file: the
// option groups, the other outside-line box and the sound rows.
TEST_F(Window, AnEntryOnTheSettingsPageShowsTheOthersFieldsAsTheFileHolds) {
  const struct {
    const char* what;
    std::function<void(PhonebookWindow&)> enter;
  } cases[] = {{"line1 typed",
                [](PhonebookWindow& w) {
                  frame::InputBox* b = w.lineBox(1);
                  b->setFocus(Qt::MouseFocusReason);
                  // The new digit replaces the stored "0" instead of being added to it.
                  b->selectAll();
                  QTest::keyClick(b, '9');
                  // Moves the focus to a tone button without clicking it: leaving the box stores
                  // LINE1, and the tone stays as it is.
                  w.findChild<QButtonGroup*>("TONEOPTGRP")->button(1)->setFocus(Qt::TabFocusReason);
                }},
               {"tone clicked", [](PhonebookWindow& w) { w.findChild<QButtonGroup*>("TONEOPTGRP")->button(4)->click(); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    book->conf().rebase();
    book->conf().replace("PORTNO", 1);
    book->conf().replace("LINE1", "0");
    book->conf().replace("LINE2", "1");
    book->conf().replace("DEFWAV", "mine.wav");
    open();
    QApplication::setActiveWindow(w.get());
    for (int i = 0; i < w->pages()->count(); ++i)
      if (w->pages()->widget(i)->isAncestorOf(w->lineBox(1))) w->pages()->setCurrentIndex(i);
    QApplication::processEvents();
    {
      // Changes three fields, none of them the one the user is about to enter, so there is no
      // clash to ask about.
      Book other(dir.path());
      other.conf().replace("PORTNO", 2);
      other.conf().replace("LINE2", "7");
      other.conf().replace("DEFWAV", "other.wav");
    }
    ui::ScriptedAnswers answers;
    c.enter(*w);
    QApplication::processEvents();
    // No question is expected; if one comes, its text is reported as the failure.
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    Book reader(dir.path());
    // The entry must not write the port the page was showing, 1, back over the other's 2. Only if
    // the file is right does it make sense to compare the page with it.
    ASSERT_EQ(reader.conf().get("PORTNO").toInt(), 2);
    EXPECT_EQ(w->findChild<QButtonGroup*>("PORTNOOPTGRP")->checkedId(), 2);
    EXPECT_EQ(w->lineBox(2)->text().trimmed(), "7");
    EXPECT_EQ(w->findChild<QLineEdit*>("txtwav1")->text(), "other.wav");
    // The next case needs a window opened on the restored settings.
    w.reset();
  }
}

}  // namespace
}  // namespace phonebook
