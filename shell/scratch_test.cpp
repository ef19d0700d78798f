/*
 * Runs checkScratchTable on a real three-row table with a memo, damaged in several ways or held
 * open by a second handle. makeCurve serves both as the first maker and as the `make` callback, so
 * a remade table can be checked against known contents. ScriptedAnswers collects the messages,
 * which lets the tests count how often the user is told.
 */
#include "shell/scratch.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"

namespace {

const QList<xb::Field> kCurve{{"체크기", xb::FieldType::Numeric, 6, 2}, {"GEN1", xb::FieldType::Memo, 4, 0, false, true}};

void makeCurve(const QString& path) {
  xb::DbfTable::create(path, kCurve);
  auto t = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
  for (double s : {40.0, 25.0, 20.0}) {
    xb::Row r = t->blankRow();
    r.values[0] = s;
    if (s == 40.0) r.values[1] = QByteArray(300, 'c');
    t->append(r);
  }
}

// A failed ASSERT returns from this helper only; the calling test records the failure and goes on.
void overwrite(const QString& path, qint64 at, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek(at));
  f.write(bytes);
}

void cut(const QString& path, qint64 size) { ASSERT_TRUE(QFile::resize(path, size)); }

// A work table the workstation makes for itself that cannot be opened any
// more is made again, and the user is told once; a sound one, or one held
// by another program, is left as it is.
TEST(ScratchTable, OneThatCannotBeOpenedIsMadeAgainAndToldOnce) {
  struct Case {
    const char* what;
    std::function<void(const QString& dbf, const QString& fpt)> damage;
    bool remade;
  };
  // `remade` is the expected return value. In the memo cut, an FPT file begins with a 512-byte
  // header, so 600 bytes leave at most 88 for the 300-byte memo of the first row. The missing
  // table expects false because making it is the caller's business.
  const Case cases[] = {
      {"sound", [](const QString&, const QString&) {}, false},
      {"header garbage", [](const QString& dbf, const QString&) { overwrite(dbf, 0, QByteArray(40, 'x')); }, true},
      {"rows cut off", [](const QString& dbf, const QString&) { cut(dbf, QFileInfo(dbf).size() - 20); }, true},
      {"memo file gone", [](const QString&, const QString& fpt) { QFile::remove(fpt); }, true},
      {"memo cut off", [](const QString&, const QString& fpt) { cut(fpt, 600); }, true},
      {"no file at all", [](const QString& dbf, const QString& fpt) { QFile::remove(dbf); QFile::remove(fpt); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case gives the table a new absolute path. The told-once set is keyed
    // by that path and outlives a case, so a shared folder would silence the later messages.
    QTemporaryDir dir;
    const QString dbf = dir.filePath("gr_curve.dbf"), fpt = dir.filePath("gr_curve.fpt");
    makeCurve(dbf);
    c.damage(dbf, fpt);
    ui::ScriptedAnswers answers;
    int made = 0;
    for (int again = 0; again < 2; ++again) {
      EXPECT_EQ(shell::checkScratchTable(dbf, [&] { makeCurve(dbf); ++made; }), c.remade);
      // The damage is repeated after the first pass only. The second pass must therefore make the
      // table again, giving two makes but one message, and it leaves a sound table for the checks
      // below.
      if (c.remade && again == 0) c.damage(dbf, fpt);  // damaged once more: made again, not told again
    }
    if (!c.remade) {
      EXPECT_EQ(made, 0);
      EXPECT_TRUE(answers.seen().isEmpty());
      continue;
    }
    EXPECT_EQ(made, 2);
    auto t = xb::DbfTable::open(dbf);
    EXPECT_EQ(t->recordCount(), 3);
    EXPECT_EQ(t->read(1).values[1].toByteArray(), QByteArray(300, 'c'));
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].text.startsWith(QString::fromUtf8("작업용 테이블 GR_CURVE 을(를) 열 수 없어 새로 만들었습니다.")))
        << answers.seen()[0].text.toStdString();
  }
}

TEST(ScratchTable, OneHeldByAnotherProgramIsNotTouched) {
  QTemporaryDir dir;
  const QString dbf = dir.filePath("gr_curve.dbf");
  makeCurve(dbf);
  // This handle is opened before the exclusive hold and kept, so the bytes before and after are
  // read through the same file.
  QFile f(dbf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  auto held = xb::DbfTable::open(dbf, xb::OpenMode::Exclusive);
  ui::ScriptedAnswers answers;
  bool made = false;
  EXPECT_THROW(shell::checkScratchTable(dbf, [&] { made = true; }), xb::Error);
  EXPECT_FALSE(made);
  EXPECT_TRUE(answers.seen().isEmpty());
  held.reset();
  f.seek(0);
  EXPECT_EQ(f.readAll(), before);
}

}  // namespace
