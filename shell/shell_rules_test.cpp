// Start-up rules that need no data folder: the configuration file, the error
// box and the mix designation text.
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/store.h"
#include "shell/approval.h"
#include "shell/config.h"
#include "shell/contype.h"
#include "shell/errors.h"
#include "shell/startup_rules.h"

namespace {

// A file that is absent and one that is empty are different cases, hence the flag beside the
// bytes.
struct ConfigCase {
  const char* label;
  bool present;
  QByteArray bytes;
  QString shaD;
};

}  // namespace

// Positions count from 1, so byte 37 is the first one after the 36 bytes of padding. A blank
// there, or a file that ends before it, gives G:, and any other character is taken as it stands
// with a colon added.
TEST(ComIni, DataDriveFromByte37) {
  const QByteArray pad36(36, '1');
  const ConfigCase cases[] = {
      {"byte 37 C", true, pad36 + "C12X", "C:"},
      {"lower-case c stays lower case", true, pad36 + "c", "c:"},
      {"byte 37 blank", true, pad36 + " 12", "G:"},
      {"36 bytes", true, pad36, "G:"},
      {"empty file", true, QByteArray(), "G:"},
      {"other letter", true, pad36 + "H", "H:"},
      {"missing file", false, QByteArray(), "G:"},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so that the missing file is not one left by the case before.
    QTemporaryDir dir;
    const QString path = dir.filePath("config.tmq");
    if (c.present) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.bytes);
    }
    vars::Registry g;
    g.declare("sha_d");
    ui::ScriptedAnswers answers;
    shell::Com_Ini(g, path);
    EXPECT_EQ(g.text("sha_d"), c.shaD) << c.label;
    // Just the missing file brings up a message; a file that is too short falls back to G: without
    // one.
    EXPECT_EQ(answers.seen().size(), c.present ? 0 : 1) << c.label;
    if (!c.present) { EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8(" 환경 화일 열기 실패 ")); }
  }
}

TEST(ComIni, FixedPositionsAndLeadingDigits) {
  QTemporaryDir dir;
  QFile f(dir.filePath("config.tmq"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Forty blanks, the same content prepareWorkstation writes for a fresh configuration.
  QByteArray b(40, ' ');
  // Takes positions counted from 1 and overwrites in place, so the length stays 40 and later
  // fields do not shift. For example put(10, "9600N") fills bytes 10 to 14.
  auto put = [&](int pos, const char* v) { b.replace(pos - 1, int(qstrlen(v)), v); };
  put(1, "Y"), put(2, "2"), put(3, "x"), put(10, "9600N"), put(31, "7"), put(32, "ABCD"), put(36, "E");
  put(37, "C"), put(38, "4x");
  f.write(b);
  // Closed by hand because f lives on to the end of the test, and Com_Ini must find the bytes on
  // disk.
  f.close();
  vars::Registry g;
  g.declare("sha_d");
  shell::Com_Ini(g, f.fileName());
  EXPECT_EQ(g.text("config_hok"), "Y");
  EXPECT_EQ(g.number("config_com"), 2);
  EXPECT_EQ(g.number("lpt"), 0);  // not a digit
  EXPECT_EQ(g.text("com1_speed"), "9600N");
  // A position left blank is read as one blank, not trimmed to an empty text.
  EXPECT_EQ(g.text("com2_port"), " ");
  EXPECT_EQ(g.number("company"), 7);
  EXPECT_EQ(g.text("ch_lisa"), "ABCD");
  EXPECT_EQ(g.text("as_re"), "E");
  EXPECT_EQ(g.number("t_majin"), 4);  // "4x": its leading digits
  EXPECT_EQ(g.text("sha_d"), "C:");
}

TEST(ErrorBox, TextLineByLine) {
  // The statement is trimmed first, then cut. At two bytes a syllable, "USE 공시체대장" takes 14 bytes
  // and " IN 74 SHARED AGAIN ORDER " another 26, so the cut at 40 keeps the blank after ORDER and
  // drops 코드별.
  shell::FailureInfo f{1, QString::fromUtf8("파일이 없습니다"), QString::fromUtf8("   USE 공시체대장 IN 74 SHARED AGAIN ORDER 코드별  "),
                       "db_open", 7};
  // The box text separates its lines with a carriage return alone, so the split must use the same
  // character.
  const QStringList lines = shell::errorBoxText(f).split('\r');
  const QStringList want{
      QString::fromUtf8("이 상  번 호: 1"),
      QString::fromUtf8("이 상  내 용: 파일이 없습니다"),
      // 40 bytes of the trimmed statement: the last syllable is cut in half.
      QString::fromUtf8("발 생  라 인: USE 공시체대장 IN 74 SHARED AGAIN ORDER "),
      QString::fromUtf8("행   번   호: 7"),
      QString::fromUtf8("프로그램이름: db_open"),
      QString(),
      QString::fromUtf8("계속 하시겠습니까?"),
  };
  EXPECT_EQ(lines, want);

  // One byte and twenty syllables: the fortieth byte is the first half of the last
  // syllable kept, which shows as a replacement mark.
  shell::FailureInfo cut{2, "x", QString::fromUtf8("A가나다라마바사아자차카타파하가나다라마바"), "r", 1};
  // A and nineteen syllables fill 1 + 38 = 39 bytes, which leaves one byte for the twentieth.
  const QString line3 = shell::errorBoxText(cut).split('\r')[2];
  EXPECT_EQ(line3, QString::fromUtf8("발 생  라 인: A가나다라마바사아자차카타파하가나다라마") + QChar(0xFFFD));
}

// The data layer's failures reach the error box in Korean, with the file
// named; a failure without Korean words keeps its own text.
TEST(ErrorBox, DataLayerFailuresInKorean) {
  // The file name goes before the translated message with a colon, and is left out together with
  // the colon when it is empty. Record numbers, ranges and variable names must survive the
  // translation.
  const struct {
    const char* file;
    const char* message;
    const char* shown;
  } cases[] = {
      {"GRDBF/gr_curve.dbf", "is in use by another workstation; cannot open it exclusively",
       "GRDBF/gr_curve.dbf: 다른 작업장에서 사용 중이어서 단독으로 열 수 없습니다"},
      {"mdesign.dbf", "record -15 is out of range (1..21)", "mdesign.dbf: 레코드 -15 은(는) 범위(1..21)를 벗어났습니다"},
      {"jung.dbf", "End of file encountered", "jung.dbf: 파일의 끝입니다"},
      {"", "Variable 'ddocuno' is not found", "변수 'ddocuno' 을(를) 찾을 수 없습니다"},
      {"x.dbf", "something new", "x.dbf: something new"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const xb::Error e(QString::fromUtf8(c.file), QString::fromUtf8(c.message));
    // describe takes an exception_ptr, so the error can be wrapped here without being thrown.
    const shell::FailureInfo f = shell::describe(std::make_exception_ptr(e), "form_load", "USE", 1);
    EXPECT_EQ(f.message, QString::fromUtf8(c.shown));
  }
}

TEST(ErrorBox, YesGoesOnWithTheNextStepNoQuits) {
  int quits = 0;
  // The handler outlives the test, so the former one is kept and put back at the end; otherwise
  // later tests would call a lambda whose counter is gone.
  auto old = shell::setQuitHandler([&] { ++quits; });
  for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    ui::ScriptedAnswers answers([&](const ui::Message&) { return answer; });
    QStringList ran;
    const QList<shell::Step> steps{{"step one", [&] { ran << "1"; }},
                                   {"USE MAN", [&] { throw std::runtime_error("없음"); }},
                                   {"step three", [&] { ran << "3"; }}};
    // Yes lets runSteps return normally; No leaves it through QuitRequested, so the third step is
    // never reached.
    if (answer == ui::Answer::Yes)
      EXPECT_EQ(shell::runSteps("menu", steps), 1);
    else
      EXPECT_THROW(shell::runSteps("menu", steps), shell::QuitRequested);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].title, QString::fromUtf8("에러 발생"));
    EXPECT_EQ(answers.seen()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(answers.seen()[0].defaultAnswer, ui::Answer::Yes);
    EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8("행   번   호: 2")));
    if (answer == ui::Answer::Yes)
      EXPECT_EQ(ran, (QStringList{"1", "3"}));
    else
      EXPECT_EQ(ran, (QStringList{"1"}));
  }
  // Counted over both passes: the Yes pass must add nothing.
  EXPECT_EQ(quits, 1);
  shell::setQuitHandler(old);
}

TEST(ErrorBox, AFailureRepeatedByPaintsMovesAndTimersIsToldOncePerActionOfTheUser) {
  int quits = 0;
  auto old = shell::setQuitHandler([&] { ++quits; });
  ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::Yes; });
  // The gate keeps state between calls: sawEvent tells it what arrived, and failed returns true
  // when the failure was shown and false when it was held back.
  shell::EventFailures gate;
  const shell::FailureInfo outOfRange{1, "mdesign.dbf: record -15 is out of range (1..21)", "QTableView", "MDESIGN", 0};
  // The user clicks a row; the click fails, then every paint and move after it.
  gate.sawEvent(QEvent::MouseButtonPress);
  EXPECT_TRUE(gate.failed(outOfRange, QEvent::MouseButtonPress));
  for (int i = 0; i < 30; ++i) {
    for (QEvent::Type t : {QEvent::Paint, QEvent::Timer, QEvent::Move, QEvent::MouseMove}) {
      gate.sawEvent(t);
      EXPECT_FALSE(gate.failed(outOfRange, t));
    }
  }
  EXPECT_EQ(answers.seen().size(), 1);
  // 30 rounds of 4 event types are held back, 120 in all; the click's own failure was shown and
  // does not count.
  EXPECT_EQ(gate.abandoned(), 120);
  // Another failure is told at once; the first again after the user acts.
  EXPECT_TRUE(gate.failed({12, "variable not found", "x", "y", 0}, QEvent::Paint));
  // No user event came in between, yet it is told again: the different failure just before it
  // ended the run of repeats. The next identical one is held back.
  EXPECT_TRUE(gate.failed(outOfRange, QEvent::Paint));
  EXPECT_FALSE(gate.failed(outOfRange, QEvent::Paint));
  gate.sawEvent(QEvent::KeyPress);
  EXPECT_TRUE(gate.failed(outOfRange, QEvent::KeyPress));
  // The boxes are the click, the other failure, the first one again, and the one after the key
  // press.
  EXPECT_EQ(answers.seen().size(), 4);
  for (const ui::Message& m : answers.seen()) EXPECT_EQ(m.title, QString::fromUtf8("에러 발생"));
  EXPECT_EQ(quits, 0);
  shell::setQuitHandler(old);
}

TEST(ErrorBox, NoInTheBoxOfARepeatedFailureStillQuits) {
  int quits = 0;
  auto old = shell::setQuitHandler([&] { ++quits; });
  ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::No; });
  shell::EventFailures gate;
  const shell::FailureInfo f{1, "fly_m1.dbf: record -1 is out of range", "", "", 0};
  // The failure is told although no user event was seen before it. The answer No runs the quit
  // handler, while failed still returns true and does not throw.
  EXPECT_TRUE(gate.failed(f, QEvent::Paint));
  EXPECT_EQ(quits, 1);
  shell::setQuitHandler(old);
}

// The middle value is four wide and the last three. Above 100 the middle one is divided by ten,
// then rounded: 101 becomes 10.1 and shows 10, 105 becomes 10.5 and shows 11, while 100 stays.
// 13.5 keeps its decimal but 17.5 shows 18. A number too wide turns into asterisks: 99999 becomes
// 9999.9, rounds to 10000 and needs five places.
TEST(MixType, DesignationParts) {
  struct Case {
    const char* gmax;
    double hcgd, slmp;
    const char* want;
  } cases[] = {
      {"25", 240, 150, "25-  24-150"}, {"25", 13.5, 150, "25-13.5-150"}, {"25", 4.5, 150, "25- 4.5-150"},
      {"25", 100, 150, "25- 100-150"}, {"25", 101, 150, "25-  10-150"},  {"25", 105, 150, "25-  11-150"},
      {"25", 17.5, 150, "25-  18-150"}, {"25", 24, 80, "25-  24- 80"},   {"25", 24, 1000, "25-  24-***"},
      {"40", 21, 12.5, "40-  21- 13"},  {"25", 99999, 150, "25-****-150"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::mixTypeText(c.gmax, c.hcgd, c.slmp), QString::fromLatin1(c.want)) << c.hcgd << " " << c.slmp;
}

// Without the developer switch the drive is ignored and the share returned unchanged. With it,
// exactly "C:" leads to SEVER_DATA beside the program folder, and other drives are returned as
// they are.
TEST(DataFolder, DeveloperSwitchAndDriveC) {
  struct Case {
    bool testTxt;
    const char* drive;
    const char* want;
  } cases[] = {
      {true, "C:", "/home/lab/kvqc/SEVER_DATA"},
      {true, "G:", "G:"},
      {true, "c:", "c:"},  // exact as to case: the root of drive c
      {false, "C:", "//fs1/qc/SEVER_DATA/"},
      {false, "G:", "//fs1/qc/SEVER_DATA/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::chooseDataFolder(c.testTxt, c.drive, "/home/lab/kvqc/LKVQC/", "//fs1/qc/SEVER_DATA/"),
              QString::fromLatin1(c.want))
        << c.testTxt << c.drive;
}

// The aggregate's first two bytes replace the size in the form's name, so NEWGR25 with 40mm gives
// NEWGR40. SAND has codes of its own, 05 for 잔 and 051 for 부, found after leading blanks are
// skipped. AGG40 and CUNIT ignore the aggregate.
TEST(Approval, SettingsKeyPerFormAndKind) {
  struct Case {
    const char* finame;
    const char* agg;
    const char* want;
  } cases[] = {
      {"GRADE25", "25mm 쇄석", "GRADE25"},
      {"NEWGR25", "40mm", "NEWGR40"},
      {"GRADE25", "", "GRADE  "},  // empty table: the bare prefix once trimmed
      {"AGG40", "40mm", "AGG40"},
      {"SAND", "  잔골재(세척사)", "SAND05"},
      {"SAND", "부순모래", "SAND051"},
      {"SAND", "19mm", "SAND19"},
      {"GUNIT", "쇄석", "GUNIT쇄"},  // neither 잔 nor 부: the first two bytes, one syllable
      {"GRADE5", "5잔", "GRADE55 "},  // a syllable cut at the second byte is dropped
      {"CUNIT", "25mm", "CUNIT"},
      {" RCHK ", "", "RCHK"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::settingsKey(c.finame, QString::fromUtf8(c.agg)), QString::fromUtf8(c.want)) << c.finame << c.agg;
}

TEST(Approval, TitlesGoToTheVariablesInReverse) {
  vars::Registry g;
  g.declare("yang1");
  g.declare(QString::fromUtf8("결재칸수"));
  // One set of variables for each number of boxes: the first digit is that number, the second the
  // place within it.
  for (int n = 1; n <= 5; ++n)
    for (int p = 1; p <= n; ++p) g.declare(QString::fromUtf8("결재%1%2").arg(n).arg(p), "old");
  const QStringList titles{"A", "B", "C", "D", "E"};
  for (int n = 1; n <= 5; ++n) {
    // Five titles are passed each time but the first n count. With n = 3, 결재31 gets C, 결재32 gets B
    // and 결재33 gets A.
    shell::setApprovalGlobals(g, "KS-01", n, titles);
    EXPECT_EQ(g.number(QString::fromUtf8("결재칸수")), n);
    for (int p = 1; p <= n; ++p)
      EXPECT_EQ(g.text(QString::fromUtf8("결재%1%2").arg(n).arg(p)), titles[n - p]) << n << p;
  }
  shell::setApprovalGlobals(g, "", 0, titles);  // no box: no title variable touched
  // Still the value from the round with one box.
  EXPECT_EQ(g.text(QString::fromUtf8("결재11")), "A");
  EXPECT_THROW(shell::setApprovalGlobals(g, "", 6, titles), std::out_of_range);
}

// KVQC with its slash is one character shorter than the LKVQC/ used above, and the result must
// still be its parent folder plus SEVER_DATA.
TEST(DataFolder, ProgramFolderNameOfAnyLength) {
  // Cutting six characters would give "/opt/pSEVER_DATA" here.
  EXPECT_EQ(shell::chooseDataFolder(true, "C:", "/opt/plant/KVQC/", "/share/"), "/opt/plant/SEVER_DATA");
}
