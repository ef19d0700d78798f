/*
 * Checks the phone book's data side with no window: making and reopening the tables, jumps and
 * filters, the bytes sent to a modem, the call log and the speed-dial texts. The fixture gives a
 * test its own Book in a fresh temporary directory, so no rows carry over between tests. Seeks
 * report where they landed by moving the work area's current record, which is why most checks read
 * that record after a call. Tests of pure functions use no Book and compare returned strings or
 * bytes.
 */
#include "phonebook/book.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/xbase/dbf.h"
#include <QTemporaryDir>

#include "platform/text/text.h"

namespace phonebook {
namespace {

struct BookFixture : ::testing::Test {
  QTemporaryDir dir;
  // Declared after dir, so it is built after the directory exists and destroyed before the
  // directory is removed.
  std::unique_ptr<Book> b = std::make_unique<Book>(dir.path());

  // Leaves the new row current, so a test can fill further fields of it with replace, or must move
  // the record itself before it tests a seek.
  void add(const QString& name, const QString& company = {}, const QString& tel = {}) {
    xb::WorkArea& w = b->book();
    w.appendBlank();
    w.replace("NAME", name);
    w.replace("COMPANY", company);
    w.replace("TEL", tel);
  }
  // Trailing blanks are cut because character fields are padded to their width. Past the last row
  // this yields an empty string.
  QString current() { return text::rtrim(b->book().get("NAME").toString()); }
};

TEST_F(BookFixture, MakesTheEightTablesWithTheirOneRows) {
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("wfxphone.dbf")));
  // Seven tables live under TABLES and wfxphone.dbf stands beside that directory, which makes the
  // eight.
  for (const char* t : {"qmtconf", "qmtphone", "qmtrec", "gr_code", "grphone1", "grphone2", "grphone3"})
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("TABLES/") + t + ".dbf"))) << t;
  EXPECT_EQ(b->conf().reccount(), 1);
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(b->group(g).reccount(), 1);
  EXPECT_EQ(b->book().reccount(), 0);
  // A second opening finds them and adds no second settings row.
  b->conf().replace("LINE1", "9");
  // The first Book has to go before the second is built. Assigning alone would construct the new
  // one while the old still had the tables open, and the "9" read below would prove less.
  b.reset();
  b = std::make_unique<Book>(dir.path());
  EXPECT_EQ(b->conf().reccount(), 1);
  EXPECT_EQ(b->conf().get("LINE1").toString(), "9");
}

TEST(BookTables, ATableLackingAFieldIsToldByName) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("TABLES"));
  // A table with only NAME is already in place, so the constructor meets an existing file instead
  // of making its own.
  xb::DbfTable::create(dir.filePath("TABLES/qmtrec.dbf"), {{"NAME", xb::FieldType::Character, 20}});
  try {
    Book b(dir.path());
    // Without this the test would pass unnoticed if the constructor did not throw.
    ADD_FAILURE() << "opened";
  } catch (const xb::Error& e) {
    EXPECT_TRUE(e.file().endsWith("qmtrec.dbf"));
    EXPECT_TRUE(e.message().contains("OTHERTEL")) << e.message().toStdString();
  }
}

TEST_F(BookFixture, PrivateSessionLeavesTheProgramsAreasAlone) {
  // The fixture's Book has its areas open by now, yet the same alias is unused in a session made
  // beside it.
  xb::Session other;
  EXPECT_FALSE(other.used(kBook));
  EXPECT_TRUE(b->session().used(kBook));
}

TEST(CountText, ThousandsAndZero) {
  EXPECT_EQ(countText(1234), "총 1,234 건");
  EXPECT_EQ(countText(0), "총 0 건");
  EXPECT_EQ(countText(123456), "총 123,456 건");
}

TEST_F(BookFixture, ConsonantJumpsLandOnTheFirstNameOfTheBlock) {
  // Added out of name order on purpose: a jump that followed record order would land elsewhere. By
  // name they run 김철수, 까치, 나영수, 타조, 파랑, 홍길.
  for (const char* n : {"나영수", "까치", "김철수", "홍길", "타조", "파랑"}) add(n);
  struct Case {
    const char* jamo;
    const char* lands;  // empty: past the last row
  } cases[] = {{"ㄱ", "김철수"}, {"ㄴ", "나영수"}, {"ㅌ", "타조"}, {"ㅍ", "파랑"}, {"ㅎ", "홍길"}, {"ㄷ", "타조"}};
  // No name begins with ㄷ, so that jump goes on to the next name in order, 타조. The landing place
  // is the first name at or after the consonant's first syllable, not an exact match.
  for (const Case& c : cases) {
    seekConsonant(b->book(), c.jamo);
    EXPECT_EQ(current(), QString::fromUtf8(c.lands)) << c.jamo;
  }
  // 까 lies between 김 and 나.
  seekConsonant(b->book(), "ㄱ");
  b->book().skip();
  EXPECT_EQ(current(), "까치");
  // The jump leaves the name order in force, which is what made skip step from 김철수 to 까치.
  EXPECT_EQ(b->book().order(), "T_Name");
}

TEST_F(BookFixture, ConsonantPastTheLastNameLeavesNoEntry) {
  add("김철수");
  seekConsonant(b->book(), "ㅎ");
  EXPECT_TRUE(b->book().eof());
  EXPECT_EQ(current(), "");
}

TEST_F(BookFixture, LetterSeeksInTheOrderInForce) {
  add("Zed", "Alpha");
  add("Bob", "Zulu");
  b->book().setOrder("T_COMPANY");
  // By company "A" finds Alpha, which is Zed's row. By name nothing begins with A, so the second
  // seek moves on to Bob.
  seekLetter(b->book(), "A");
  EXPECT_EQ(current(), "Zed");
  b->book().setOrder("T_Name");
  seekLetter(b->book(), "A");
  EXPECT_EQ(current(), "Bob");
}

TEST_F(BookFixture, SearchIsLiteralCaseSensitiveAndByCharacters) {
  add("Kim", "He said \"hi\"", "02-123-4567");
  add("O'Neil", "가나", "");
  add("박", "나다", "");
  xb::WorkArea& w = b->book();
  // Goes into the row of 박, the last one added. "123" then matches Kim's TEL and this ZIPCODE, two
  // rows, while "999" matches none because FAX is not among the numbers searched.
  w.replace("ZIPCODE", "123-456");
  w.replace("FAX", "999-9999");
  struct Case {
    const char* text;
    SearchOption option;
    int found;
  } cases[] = {
      {"kim", SearchOption::Name, 0},          {"Kim", SearchOption::Name, 1},
      {"\"hi\"", SearchOption::AllText, 1},    {"O'N", SearchOption::Name, 1},
      {"123", SearchOption::AllNumbers, 2},    {"999", SearchOption::AllNumbers, 0},
      {"나", SearchOption::Company, 2},        {"Kim", SearchOption::Company, 0},
      {"' OR 1=1", SearchOption::AllText, 0},
  };
  for (const Case& c : cases) {
    // Quotes in the text must reach the filter as plain characters; "' OR 1=1" has to match
    // nothing rather than change the condition.
    w.setFilter(searchFilter(QString::fromUtf8(c.text), c.option));
    EXPECT_EQ(w.count(), c.found) << c.text;
  }
  // Byte-wise, 가나 (B0A1 B3AA) holds A1B3, which is no syllable of it.
  const QByteArray bytes = text::toCp949(QStringLiteral("가나"));
  const QString straddle = text::fromCp949(bytes.mid(1, 2));
  w.setFilter(searchFilter(straddle, SearchOption::Company));
  EXPECT_EQ(w.count(), 0);
  w.clearFilter();
}

TEST(DialStrings, InitAndDialCommands) {
  // The argument comes back as the digit before the carriage return.
  EXPECT_EQ(initCommand(2), "AT&C1X3L2\r");
  EXPECT_EQ(initCommand(4), "AT&C1X3L4\r");
  EXPECT_EQ(initCommand(1), "AT&C1X3L1\r");
  EXPECT_EQ(echoOffCommand(), "ATE0\r");

  struct Case {
    DialRequest r;
    const char* line;
    const char* sent;
  } cases[] = {
      {{" 02-123-4567 ", {}, 0, Kind::Telephone}, "", "ATDT02-123-4567\r"},
      {{"02-123-4567", {}, 0, Kind::Mobile}, "9", "ATDT9,02-123-4567\r"},
      {{"012-345-6789", "0311234567", 1, Kind::Pager}, "", "ATDT012-345-6789,,,,,1,0311234567*,*\r"},
      {{"012-345-6789", "0311234567", 0, Kind::Pager}, "", "ATDT012-345-6789,,,,,0311234567*,*\r"},
      {{"012-345-6789", "", 0, Kind::Pager}, "", "ATDT012-345-6789,,,,,*,*\r"},
      {{"", {}, 0, Kind::Telephone}, "9", "ATDT9,\r"},
      {{"(02) 123 4567", {}, 0, Kind::Telephone}, " ", "ATDT021234567\r"},
      {{"02,123", "99", 1, Kind::Telephone}, "", "ATDT02,123\r"},
  };
  // Outer blanks, inner blanks and brackets drop out of the number, and a line digit goes in front
  // with a comma: "9" gives "ATDT9,". A line of blanks counts as none. For a pager, vms 1 adds
  // "1," before the callback number and 0 adds nothing; for a telephone, callback and vms are
  // ignored, as the last row shows.
  for (const Case& c : cases) {
    const DialCommand d = dialCommand(c.r, c.line);
    EXPECT_TRUE(d.ok()) << c.sent;
    EXPECT_EQ(d.bytes, QByteArray(c.sent));
  }
}

TEST(DialStrings, InjectedCharactersAreRefused) {
  struct Case {
    const char* number;
    const char* callback;
    const char* line;
  } cases[] = {{"02-123;ATH", "", ""}, {"0212\rATZ", "", ""}, {"02-CALL", "", ""},
               {"0212", "031\nATZ", ""}, {"0212", "", "A"}, {"０２", "", ""}};
  // Each row spoils one of the three inputs: number, callback or line digit. The full-width digits
  // show that only ASCII digits pass.
  for (const Case& c : cases) {
    DialRequest r{c.number, c.callback, 0, Kind::Pager};
    const DialCommand d = dialCommand(r, c.line);
    EXPECT_FALSE(d.ok()) << c.number;
    // A refused command carries no bytes at all, so no part of it can be sent.
    EXPECT_TRUE(d.bytes.isEmpty());
  }
}

TEST(Chooser, ItemsAndCleaning) {
  // The split keeps the blank after the comma; removing it is left to cleanChosen.
  EXPECT_EQ(chooserItems("02-111-2222, 02-333-4444"), QStringList({"02-111-2222", " 02-333-4444"}));
  // Brackets and blanks go, the plus sign becomes a run of commas, and other text such as 내선 is
  // dropped. The commas then pass through dialCommand unchanged.
  EXPECT_EQ(cleanChosen(" (02) 123-4567 +89 "), "02123-4567,,,,,,89");
  EXPECT_EQ(cleanChosen("내선 02-12 ab"), "02-12");
  DialRequest r{cleanChosen(" (02) 123-4567 +89 ")};
  EXPECT_EQ(dialCommand(r, "9").bytes, "ATDT9,02123-4567,,,,,,89\r");
}

TEST_F(BookFixture, CallLogUpsertsByTheExactNumber) {
  xb::WorkArea& log = b->log();
  const QDateTime t1(QDate(2024, 3, 1), QTime(9, 0)), t2(QDate(2024, 3, 2), QTime(10, 30));
  logCall(log, {"02-123-4567", {}, 0, Kind::Telephone, "김철수", "가나상사", 0}, t1);
  // Blanks around the number do not make it another number: the first row is overwritten with the
  // later time, name and VMS.
  logCall(log, {" 02-123-4567 ", {}, 0, Kind::Telephone, "이영희", "다라", 1}, t2);
  EXPECT_EQ(log.count(), 1);
  log.goTop();
  EXPECT_EQ(log.get("NALJA").toDateTime(), t2);
  EXPECT_EQ(text::rtrim(log.get("NAME").toString()), "이영희");
  EXPECT_EQ(log.get("VMS").toInt(), 1);
  // A prefix of a logged number is another number.
  logCall(log, {"02-123", {}, 0, Kind::Telephone}, t1);
  logCall(log, {"012-9", "031", 1, Kind::Pager, "박", "", 1}, t1);
  EXPECT_EQ(log.count(), 3);
  EXPECT_EQ(log.order(), "OtherTel");
  log.goTop();
  // In number order "012-9" precedes "02-123", since 1 sorts before 2 in the second place.
  EXPECT_EQ(text::rtrim(log.get("OTHERTEL").toString()), "012-9");
  EXPECT_EQ(text::rtrim(log.get("MYTEL").toString()), "031");
}

TEST_F(BookFixture, RedialFromTheLogPicksTheKind) {
  xb::WorkArea& log = b->log();
  const QDateTime t(QDate(2024, 3, 1), QTime(9, 0));
  logCall(log, {"010-1234-5678", {}, 0, Kind::Mobile, "김", "가", 0}, t);
  logCall(log, {"02-555-1234", {}, 0, Kind::Telephone, "이", "나", 0}, t);
  logCall(log, {"015-111", "031-222", 1, Kind::Pager, "박", "다", 1}, t);
  log.setOrder("Name");
  struct Case {
    const char* name;
    Kind kind;
    const char* callback;
    int vms;
  } cases[] = {{"김", Kind::Mobile, "", 0}, {"이", Kind::Telephone, "", 0}, {"박", Kind::Pager, "031-222", 1}};
  for (const Case& c : cases) {
    // requestFromLog is given only the log area, so the row has to be current first. The seek
    // works by name because of the order set above.
    log.seek(QString::fromUtf8(c.name));
    const DialRequest r = requestFromLog(log);
    EXPECT_EQ(r.kind, c.kind) << c.name;
    EXPECT_EQ(r.callback, c.callback);
    EXPECT_EQ(r.vms, c.vms);
    EXPECT_EQ(r.name, c.name);  // the row's own name is logged again
  }
}

TEST_F(BookFixture, PackRemovesDeletedRowsAndRefusesWhenShared) {
  xb::WorkArea& log = b->log();
  const QDateTime t(QDate(2024, 3, 1), QTime(9, 0));
  logCall(log, {"1"}, t);
  logCall(log, {"2"}, t);
  log.goTop();
  log.deleteRecord();
  EXPECT_EQ(b->log().reccount(), 2);  // counted until packed
  {
    // Another workstation's program has the log open.
    xb::Session other;
    // Held open until the end of this block; the pack after it can succeed only because this
    // session is gone by then.
    other.use(b->path(kLog), "X");
    QString why;
    EXPECT_FALSE(b->packLog(&why));
    EXPECT_EQ(why, "통화기록을 다른 곳에서 사용하고 있어 정리하지 못했습니다.");
    EXPECT_EQ(b->log().reccount(), 2);
  }
  QString why;
  EXPECT_TRUE(b->packLog(&why));
  EXPECT_EQ(b->log().reccount(), 1);
  EXPECT_EQ(text::rtrim(b->log().get("OTHERTEL").toString()), "2");
  // Open shared again: a second program may read it.
  xb::Session other;
  EXPECT_NO_THROW(other.use(b->path(kLog), "X"));
}

TEST_F(BookFixture, SpeedDialTooltipsAndNumbers) {
  add("홍길동", "", "02-111-2222, 02-333-4444");
  add("홍길순", "가나상사", "02-999");
  add("김", "", "");
  xb::WorkArea& w = b->book();
  EXPECT_EQ(speedTooltip(w, ""), "미사용중입니다.");
  EXPECT_EQ(speedTooltip(w, "없는사람"), "등록이 되지 않은 이름입니다.");
  // Blanks around the name are cut and the rest is matched as a beginning, so 홍길 fits both 홍길동 and
  // 홍길순. An empty company is shown as 미등록.
  const QString tip = speedTooltip(w, " 홍길 ");
  EXPECT_EQ(tip, "전화번호 : 02-111-2222, 02-333-4444 , 회사 : 미등록");
  EXPECT_EQ(current(), "홍길동");  // the first in name order beginning with it
  // Only the first of the listed numbers is taken. A tooltip without a number gives an empty
  // string.
  EXPECT_EQ(tooltipNumber(tip), "02-111-2222");
  EXPECT_EQ(speedTooltip(w, "홍길순"), "전화번호 : 02-999 , 회사 : 가나상사");
  EXPECT_EQ(tooltipNumber(speedTooltip(w, "김")), "");
  EXPECT_EQ(tooltipNumber("미사용중입니다."), "");
  EXPECT_TRUE(findByName(w, ""));  // every name begins with nothing
}

}  // namespace
}  // namespace phonebook

namespace phonebook {
namespace {

TEST_F(BookFixture, AnEmptyNumberIsLoggedOnceLikeAnyOther) {
  const QDateTime t(QDate(2024, 3, 1), QTime(9, 0));
  logCall(b->log(), {"02-1"}, t);
  logCall(b->log(), {""}, t);
  logCall(b->log(), {"  "}, t.addSecs(60));
  // An empty number and one of blanks are the same after trimming, so they share one row beside
  // "02-1".
  EXPECT_EQ(b->log().count(), 2);
}

}  // namespace
}  // namespace phonebook
