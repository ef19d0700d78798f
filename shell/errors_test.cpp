#include "shell/errors.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/report/expr.h"
#include "platform/ui/messages.h"
#include "platform/xbase/damage_testing.h"
#include "platform/xbase/dbf.h"
#include "shell/test_plant.h"

namespace {

// English words left in a text meant for the user; names the text carries
// over (files, fields, "PACK", "PDF") are no English.
QStringList englishWords(QString text, const QStringList& carried) {
  for (const QString& c : carried) text.remove(c);
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
  static const QStringList allowed{"PACK", "PDF", "ZAP", "_NullFlags"};
  QStringList out;
  for (auto it = word.globalMatch(text); it.hasNext();) {
    const QString w = it.next().captured();
    if (!allowed.contains(w) && w != "NullFlags") out << w;
  }
  return out;
}

// What the table, memo and print layers report reaches the user in Korean,
// with the file or printer it is about.
TEST(UserText, TheDataLayersAndThePrintersFailuresReadInKorean) {
  struct Case {
    const char* file;
    const char* message;
    const char* says;  // Korean words the text holds
  };
  const Case cases[] = {
      {"/d/kdbf/cunit.dbf", "header says 3 records, the file holds 1", "파일 머리에는 레코드가 3 개이나 파일에는 1 개뿐입니다"},
      {"/d/GRDBF/gr_curve.fpt", "memo block 9 of GEN1 is past the end of the memo file (512 bytes)",
       "GEN1 의 메모 블록 9 이(가) 메모 파일의 끝을 넘습니다"},
      {"/d/GRDBF/gr_curve.fpt", "memo block 9 of GEN1 is past the end of the memo file", "메모 파일의 끝을 넘습니다"},
      {"/d/GRDBF/gr_curve.fpt", "memo of GEN1 at block 4 runs past the end of the memo file (length 900)",
       "GEN1 의 메모(블록 4, 길이 900)"},
      {"/d/kdbf/cunit.dbf", "cannot write: Permission denied", "쓸 수 없습니다: 권한이 없습니다"},
      {"/d/kdbf/cunit.dbf", "pack: cannot create cunit.dbf.pack: No space left on device",
       "압축(PACK): cunit.dbf.pack 을(를) 만들 수 없습니다: 디스크에 빈 공간이 없습니다"},
      {"/d/kdbf/cunit.dbf", "truncated: 12 bytes, shorter than a table header", "파일이 잘렸습니다"},
      {"/d/kdbf/cunit.dbf", "not a table: unknown version byte 0x41", "테이블 파일이 아닙니다"},
      {"/d/kdbf/cunit.dbf", "record length 80 in the header does not match the fields (81)", "레코드 길이 80"},
      {"/d/kdbf/cunit.dbf", "memo file cunit.fpt is missing", "메모 파일 cunit.fpt 이(가) 없습니다"},
      {"/d/kdbf/cunit.dbf", "header was changed by another program (header or record length differ)", "다른 프로그램이"},
      {"/d/kdbf/cunit.dbf", "append: the table is locked by another workstation", "다른 작업장에서 테이블을 잠그고"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const QString t = shell::userText(xb::Error(c.file, c.message));
    EXPECT_TRUE(t.startsWith(QString::fromUtf8(c.file) + ": ")) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8(c.says))) << t.toStdString();
    EXPECT_EQ(englishWords(t, {c.file, "GEN1", "cunit.dbf.pack", "cunit.fpt"}), QStringList()) << t.toStdString();
  }

  const struct {
    const char* message;
    const char* says;
  } printing[] = {
      {"printer \"\" is not available", "사용할 수 있는 프린터가 없습니다"},
      {"printer \"LQ-1550\" is not available", "프린터 \"LQ-1550\" 을(를) 사용할 수 없습니다"},
      {"printer \"LQ-1550\" not found", "프린터 \"LQ-1550\" 을(를) 찾을 수 없습니다"},
      {"/tmp/ro/out.pdf: cannot write PDF", "/tmp/ro/out.pdf: PDF 파일을 쓸 수 없습니다"},
      {"QPainter::begin(): Returned false", "인쇄를 시작할 수 없습니다"},
  };
  for (const auto& c : printing) {
    SCOPED_TRACE(c.message);
    const QString t = shell::userText(report::Error(QString::fromUtf8(c.message)));
    EXPECT_TRUE(t.contains(QString::fromUtf8(c.says))) << t.toStdString();
    EXPECT_EQ(englishWords(t, {"LQ-1550", "/tmp/ro/out.pdf"}), QStringList()) << t.toStdString();
  }
  // A failure the layer does not know keeps its words.
  EXPECT_EQ(shell::userText(QStringLiteral("something new")), QStringLiteral("something new"));
}

// A table of the workstation's own folder is held by the program running on
// this workstation, never by another workstation; a table of the share is.
TEST(UserText, ATableOfTheWorkstationsOwnFolderIsHeldByItsOwnProgram) {
  shell::testing::Plant p;
  const struct {
    QString file;
    const char* message;
    const char* says;
  } cases[] = {
      {QDir(p.ws()).filePath("PDBF/xbar1.dbf"), "is in use by another workstation; cannot open it exclusively",
       "이 작업장에서 실행 중인 kvqc 가 사용 중이어서 단독으로 열 수 없습니다"},
      {QDir(p.ws()).filePath("TDBF/t.dbf"), "append: the table is locked by another workstation",
       "이 작업장에서 실행 중인 kvqc 가 테이블을 잠그고 있습니다"},
      {QDir(p.data()).filePath("KDBF/cunit.dbf"), "is in use by another workstation; cannot open it exclusively",
       "다른 작업장에서 사용 중이어서 단독으로 열 수 없습니다"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(shell::userText(xb::Error(c.file, c.message)), c.file + ": " + QString::fromUtf8(c.says));
  }
}

// A number field whose bytes are no number reads as 0, and the user is told
// once for the table and field, with the first record found so.
TEST(DamagedNumber, ReadAsZeroAndToldOncePerTableAndField) {
  QTemporaryDir dir;
  const QString path = dir.filePath("NEWGR25.dbf");
  xb::DbfTable::create(path, {{"DOCUNO", xb::FieldType::Character, 10},
                              {"JR3", xb::FieldType::Numeric, 6, 1},
                              {"JR4", xb::FieldType::Numeric, 6, 1}});
  {
    auto t = xb::DbfTable::open(path);
    for (int i = 0; i < 6; ++i) {
      xb::Row r = t->blankRow();
      r.values[0] = QStringLiteral("202612260%1").arg(i + 1);
      r.values[1] = 5.5;
      r.values[2] = 1.0;
      t->append(r);
    }
  }
  struct Case {
    int recno;
    const char* bytes;
    double read;
    bool damaged;
  };
  const Case cases[] = {
      {1, "  12.5", 12.5, false}, {2, "      ", 0.0, false}, {3, "  -3.0", -3.0, false},
      {4, "x9#", 0.0, true},      {5, "******", 0.0, true},   {6, "12x4", 0.0, true},
  };
  for (const Case& c : cases) xb::testing::damageField(path, c.recno, "JR3", c.bytes);
  xb::testing::damageField(path, 2, "JR4", "\x01\x02\xff");

  shell::tellDamagedNumbers();
  ui::ScriptedAnswers answers;
  auto t = xb::DbfTable::open(path);
  for (int pass = 0; pass < 2; ++pass)
    for (const Case& c : cases) {
      SCOPED_TRACE(c.bytes);
      EXPECT_EQ(t->read(c.recno).values[1].toDouble(), c.read);
    }
  QCoreApplication::processEvents();
  ASSERT_EQ(answers.seen().size(), 2);  // JR3 once (records 4 and 5, two passes), JR4 once
  // Record 2 is read first: its JR4 is told before JR3 of record 4.
  const QString jr4 = answers.seen()[0].text, jr3 = answers.seen()[1].text;
  EXPECT_EQ(jr4, QString::fromUtf8("손상된 값: 테이블 NEWGR25 의 필드 JR4 (레코드 2) 에 숫자가 아닌 값이 있어 0 으로 읽었습니다."));
  EXPECT_EQ(jr3, QString::fromUtf8("손상된 값: 테이블 NEWGR25 의 필드 JR3 (레코드 4) 에 숫자가 아닌 값이 있어 0 으로 읽었습니다."));
  EXPECT_EQ(answers.seen()[0].icon, ui::Icon::Warning);
  xb::setDamagedNumberHook(nullptr);
}

}  // namespace
