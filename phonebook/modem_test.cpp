/*
 * Runs the dialler against a FakeModem through a QtSerialLine, with a Book in a temporary folder.
 * The fixture shortens the waits and records the outcome, the final message and the texts shown;
 * the tests compare these with the commands the modem heard and the rows in the call log. The last
 * test covers only the mapping of COM numbers to devices.
 */
#include "phonebook/modem.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "phonebook/fake_modem.h"
#include "platform/text/text.h"

// Placed in Qt's namespace so that argument-dependent lookup finds it and failed comparisons print
// a QString as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace phonebook {
namespace {

using testing::FakeModem;

struct DialFixture : ::testing::Test {
  // Member order matters: the book needs the folder's path and the dialler needs the line.
  // Destruction runs in reverse, so the dialler closes a line that still exists and the folder
  // goes last.
  QTemporaryDir dir;
  Book book{dir.path()};
  FakeModem modem;
  QtSerialLine line;
  Dialer dialer{line};
  std::optional<DialOutcome> outcome;
  QString endMessage;
  QStringList shown;

  void SetUp() override {
    ASSERT_FALSE(modem.device.isEmpty());
    // Port 2 is the one that leads to the fake modem, so the requests meant to reach it use 2.
    line.setDeviceFor(2, modem.device);
    DialTimings t;
    t.answerMs = 300;
    t.busyMs = 50;
    t.placedMs = 100;
    t.pollMs = 10;
    dialer.setTimings(t);
    dialer.log = [this](const DialRequest& r) {
      logCall(book.log(), r, QDateTime::currentDateTime());
    };
    dialer.show = [this](const QString& s) { shown << s; };
    dialer.ended = [this](DialOutcome o, const QString& m) {
      outcome = o;
      endMessage = m;
    };
  }
  void dial(const DialRequest& r, DialSettings s = {2, 2, "9"}) {
    outcome.reset();
    shown.clear();
    // On a refused start `ended` has already filled in the outcome, so there is nothing to wait
    // for.
    if (!dialer.start(r, s)) return;
    EXPECT_TRUE(line.isOpen());
    // Ends as soon as the dial does; the limit only keeps a hung dial from
    // hanging the run.
    EXPECT_TRUE(QTest::qWaitFor([this] { return outcome.has_value(); }, 20000));
  }
  int logged() { return book.log().count(); }
};

TEST_F(DialFixture, SilentModemCountsAsPlacedAfterTheWait) {
  dial({"02-123-4567", {}, 0, Kind::Telephone, "김철수", "가나", 0}, {2, 4, "9"});
  ASSERT_TRUE(outcome);
  EXPECT_EQ(*outcome, DialOutcome::Placed);
  // The settings show up in the commands: 4 gives "L4", and the line digit "9" gives the prefix
  // "9,".
  EXPECT_EQ(modem.commands(), QList<QByteArray>({"AT&C1X3L4\r", "ATE0\r", "ATDT9,02-123-4567\r"}));
  EXPECT_EQ(shown.value(0), "전화를 하였습니다. 취소 또는 확인 버튼을 누르십시요. ");
  EXPECT_FALSE(line.isOpen());
  EXPECT_EQ(logged(), 1);
  EXPECT_EQ(text::rtrim(book.log().get("NAME").toString()), "김철수");
}

TEST_F(DialFixture, PagerIsToldAsACallOfThePager) {
  dial({"012-345-6789", "0311234567", 1, Kind::Pager}, {2, 2, ""});
  // Index 2 is the dial command, because two set-up lines come before it.
  EXPECT_EQ(modem.commands().value(2), "ATDT012-345-6789,,,,,1,0311234567*,*\r");
  EXPECT_EQ(shown.value(0), "호출을 하였습니다. 취소 또는 확인 버튼을 누르십시요. ");
  EXPECT_EQ(text::rtrim(book.log().get("MYTEL").toString()), "0311234567");
}

TEST_F(DialFixture, BusyIsToldAndLogged) {
  modem.dialAnswer = "BUSY";
  dial({"02-123-4567"});
  ASSERT_TRUE(outcome);
  EXPECT_EQ(*outcome, DialOutcome::Busy);
  // A held message ends with empty text in `ended`, so the wording is looked for in `shown`.
  EXPECT_EQ(shown.value(0), "통화 중 입니다.");
  EXPECT_EQ(logged(), 1);
  EXPECT_FALSE(line.isOpen());
}

// A refusal, no dial tone or a device that answers nothing: no call went
// out, so nothing is logged; no carrier means the number was dialled. Each
// ends within the dialler's own waits and a few seconds: the user is not
// left in front of a dial that never ends.
TEST_F(DialFixture, ModemRefusalsEndTheDialWithAMessage) {
  struct Case {
    const char* setUp;  // the answer to the set-up lines; empty: none
    const char* answer;
    DialOutcome outcome;
    const char* told;
    int logged;
    bool dialled;
  } cases[] = {{"OK", "ERROR", DialOutcome::Failed, "모뎀이 명령을 받아들이지 않았습니다.", 0, true},
               {"OK", "NO DIALTONE", DialOutcome::Failed, "발신음이 없습니다. 전화선을 확인하십시요.", 0, true},
               {"OK", "NO CARRIER", DialOutcome::Failed, "상대방과 연결되지 않았습니다.", 1, true},
               {"", "", DialOutcome::Failed, "모뎀이 응답하지 않습니다. 모뎀과 통신 포트를 확인하십시요.", 0, false},
               {"ERROR", "", DialOutcome::Failed, "모뎀이 명령을 받아들이지 않았습니다.", 0, false}};
  DialTimings t;
  // The silent case sits out the whole set-up wait, which would be 3000 ms by default.
  t.setupMs = 400;
  t.answerMs = 300;
  t.busyMs = 50;
  t.placedMs = 100;
  t.pollMs = 10;
  dialer.setTimings(t);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setUp) + " / " + c.answer);
    modem.setUpAnswer = c.setUp;
    modem.dialAnswer = c.answer;
    // An "ATDT" left over from the case before would spoil the check on whether this one dialled.
    modem.heard.clear();
    QElapsedTimer took;
    took.start();
    dial({QStringLiteral("02-%1").arg(++n)});
    ASSERT_TRUE(outcome) << c.answer;
    EXPECT_EQ(*outcome, c.outcome);
    // Some failures pass their text to `ended`, while NO CARRIER shows it first and ends with an
    // empty one.
    EXPECT_EQ(endMessage.isEmpty() ? shown.value(0) : endMessage, QString::fromUtf8(c.told));
    EXPECT_EQ(logged(), c.logged) << c.answer;
    EXPECT_EQ(modem.heard.contains("ATDT"), c.dialled);
    EXPECT_FALSE(line.isOpen());
    // With these timings the limit is 400 + 300 + 3000 = 3700 ms.
    EXPECT_LT(took.elapsed(), t.setupMs + t.answerMs + 3000);
    // Emptying the log lets the next case count from zero.
    book.log().goTop();
    while (!book.log().eof()) book.log().deleteRecord(), book.log().skip();
  }
}

TEST_F(DialFixture, EscDuringTheWaitCancelsAndLogsNothing) {
  outcome.reset();
  ASSERT_TRUE(dialer.start({"02-123-4567"}, {2, 2, ""}));
  // 50 ms is well under the 300 ms answer wait, so Esc arrives during the set-up or the watch, and
  // either is cancelled.
  QTest::qWait(50);
  dialer.escape();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(*outcome, DialOutcome::Cancelled);
  EXPECT_EQ(endMessage, "전화걸기가 취소되었습니다.");
  EXPECT_EQ(logged(), 0);
  EXPECT_FALSE(line.isOpen());
  // The request stays for a redial.
  EXPECT_EQ(dialer.last().number, "02-123-4567");
}

TEST_F(DialFixture, ConfirmEndsThePlacedMessageAtOnce) {
  DialTimings t;
  t.answerMs = 50;
  // A minute is longer than the test runs, so only confirm() can end the message.
  t.placedMs = 60000;
  t.pollMs = 10;
  dialer.setTimings(t);
  ASSERT_TRUE(dialer.start({"02-1"}, {2, 2, ""}));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !shown.isEmpty(); }, 20000));
  EXPECT_TRUE(line.isOpen());  // the user lifts the handset meanwhile
  dialer.confirm();
  // confirm() calls `ended` before it returns, so no wait is needed here.
  EXPECT_EQ(*outcome, DialOutcome::Placed);
  EXPECT_EQ(shown.last(), "");
  EXPECT_FALSE(line.isOpen());
  EXPECT_EQ(logged(), 1);
}

TEST_F(DialFixture, SameNumberTwiceLeavesOneRowWithTheLaterTime) {
  dial({"02-123-4567", {}, 0, Kind::Telephone, "김", "", 0});
  const QDateTime first = book.log().get("NALJA").toDateTime();
  // Waiting over a second keeps the two times apart even if only whole seconds are stored.
  QTest::qWait(1100);
  dial({"02-123-4567", {}, 0, Kind::Telephone, "이", "", 0});
  EXPECT_EQ(logged(), 1);
  EXPECT_GT(book.log().get("NALJA").toDateTime(), first);
  EXPECT_EQ(text::rtrim(book.log().get("NAME").toString()), "이");
  // A different number gets a row of its own, which makes two.
  dial({"02-123"});
  EXPECT_EQ(logged(), 2);
}

TEST_F(DialFixture, NoPortOrRefusedNumberTellsAndLogsNothing) {
  // A second line and dialler are used here, pointed at a device path that does not exist in the
  // temporary folder.
  QtSerialLine none;
  none.setDeviceFor(3, dir.filePath("no-such-tty"));
  Dialer d{none};
  d.log = dialer.log;
  QString told;
  d.ended = [&](DialOutcome o, const QString& m) {
    EXPECT_EQ(o, DialOutcome::Failed);
    told = m;
  };
  EXPECT_FALSE(d.start({"02-1"}, {3, 2, ""}));
  EXPECT_EQ(told, "통신 포트(COM3)를 열 수 없습니다.");
  // The number is refused while the command is being built, before the port is opened, so the
  // modem hears nothing.
  EXPECT_FALSE(dialer.start({"02-1;ATH"}, {2, 2, ""}));
  EXPECT_EQ(endMessage, "전화번호에 걸 수 없는 문자가 있습니다.");
  EXPECT_TRUE(modem.heard.isEmpty());
  EXPECT_EQ(logged(), 0);
}

TEST(SerialDevices, ComPortsFromTheInstallationSettings) {
  QTemporaryDir dir;
  QSettings s(dir.filePath("kvqc.ini"), QSettings::IniFormat);
  s.setValue("serial/COM2", "/dev/ttyUSB0");
  // COM1 has no entry and falls back to its default, as COM5 does below without any settings.
  EXPECT_EQ(deviceOf(1, &s), "/dev/ttyS0");
  EXPECT_EQ(deviceOf(2, &s), "/dev/ttyUSB0");
  EXPECT_EQ(deviceOf(5, nullptr), "/dev/ttyS4");
}

}  // namespace
}  // namespace phonebook
