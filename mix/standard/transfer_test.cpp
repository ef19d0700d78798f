/*
 * Runs transferSeries on a plant with a few mixes and reads the per-series files back with a
 * separate Python program, so an error shared by the DBF writer and reader cannot hide. The cases
 * cover replacing an existing file, making a missing one, emptying it, a file locked by another
 * process, and the check browse. Python 3 with the dbfread module must be installed.
 */
#include "mix/standard/transfer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTimer>
#include <QFile>
#include <QProcess>

#include "mix/standard/series_plant.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"

namespace standard {
namespace {

using testing::SpecPlant;

// Live rows afterwards: codes 1 and 2 in series 1, where "01" counts as 1, and code 5 in series 2.
// Code 3 is appended last so that goBottom reaches it for deletion; it must not turn up in a
// transferred file.
struct TransferPlant : SpecPlant {
  TransferPlant() {
    mix("1", 1, "25", 24, 150, "25- 24-15");
    mix("2", 5, "25", 27, 150, "25- 27-15");
    mix("01", 2, "20", 18, 80, "20- 18- 8");
    mix("1", 3, "40", 21, 120, "gone");
    xb::WorkArea& md = area(50);
    md.goBottom();
    md.deleteRecord();
  }
  QString file(int n) const { return QDir(ws()).filePath(QStringLiteral("MDBF/MDESIGN%1.dbf").arg(n)); }
  // "code:slmp" of every row, read by another program.
  QStringList read(int n) const {
    // The script is handed over with -c and the path as its argument, so no script file is needed.
    // The slump is printed with the decimals the file's field has, which is why 15 is expected as
    // "15.0".
    QProcess py;
    py.start("/usr/bin/python3",
             {"-c",
              "import sys, dbfread\n"
              "for r in dbfread.DBF(sys.argv[1], encoding='cp949'):\n"
              "    print('%d:%s' % (r['CODE'], r['SLMP']))\n",
              file(n)});
    py.waitForFinished(30000);
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(py.readAllStandardOutput()).trimmed();
    // Splitting an empty text would give a list with one empty item, so a file without rows is
    // returned as an empty list.
    return out.isEmpty() ? QStringList{} : out.split('\n');
  }
};

TEST(Transfer, TheSeriesReplacesTheFileInCentimetres) {
  TransferPlant p;
  // A file that already holds a code the series no longer has.
  QDir().mkpath(QDir(p.ws()).filePath("MDBF"));
  // Three fields instead of MDESIGN's full set, so the transfer must fill by name and leave this
  // structure alone. The row with code 99 has to be gone afterwards.
  xb::DbfTable::create(p.file(1), {{"CODE", xb::FieldType::Numeric, 6}, {"SLMP", xb::FieldType::Numeric, 5, 1},
                                   {"OWN", xb::FieldType::Character, 4}});
  {
    auto t = xb::DbfTable::open(p.file(1));
    xb::Row r = t->blankRow();
    r.values[0] = 99;
    t->append(r);
  }
  ui::ScriptedAnswers answers;
  const TransferResult r = transferSeries(*p.rt, "1");
  // No message box was raised, so the transfer took none of the refusal paths.
  EXPECT_TRUE(answers.seen().isEmpty());
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  // 150 and 80 millimetres become 15.0 and 8.0.
  EXPECT_EQ(p.read(1), (QStringList{"1:15.0", "2:8.0"}));
  EXPECT_FALSE(QFile::exists(p.file(1) + ".new"));
  // The file keeps its own fields; MDESIGN keeps its millimetres.
  EXPECT_EQ(xb::DbfTable::open(p.file(1))->fields().size(), 3);
  EXPECT_EQ(p.readMixes()[0].split('|')[3], "150.0");
  EXPECT_TRUE(QFile::exists(QDir(p.ws()).filePath("t_mdesign.dbf")));
}

TEST(Transfer, AMissingFileIsMadeAndAnEmptySeriesEmptiesIt) {
  TransferPlant p;
  ASSERT_TRUE(transferSeries(*p.rt, "2").ok);
  EXPECT_EQ(p.read(2), QStringList{"5:15.0"});
  EXPECT_EQ(xb::DbfTable::open(p.file(2))->fields().size(), p.area(50).fieldCount());
  xb::WorkArea& md = p.area(50);
  for (int rec : md.liveRecnos())
    if (md.valueAt(rec, md.fieldPos("MSX") - 1).toString().trimmed() == "2") {
      md.go(rec);
      md.deleteRecord();
    }
  // No rows left is still a successful transfer: the file stays and is emptied, so old mixes do
  // not linger in it.
  ASSERT_TRUE(transferSeries(*p.rt, "2").ok);
  EXPECT_EQ(p.read(2), QStringList{});
}

TEST(Transfer, AFileHeldElsewhereIsNamedAndLeft) {
  TransferPlant p;
  ASSERT_TRUE(transferSeries(*p.rt, "1").ok);
  // Another program has the file open.
  QProcess holder;
  // The lock is taken by a child process because POSIX record locks do not conflict within one
  // process. The child keeps it until a line arrives on its standard input.
  holder.start("/usr/bin/python3", {"-c",
                                    "import fcntl, sys\n"
                                    "f = open(sys.argv[1], 'rb')\n"
                                    "fcntl.lockf(f, fcntl.LOCK_SH | fcntl.LOCK_NB, 1, 0x7FFFFFFF, 0)\n"
                                    "print('open', flush=True)\n"
                                    "sys.stdin.readline()\n",
                                    p.file(1)});
  // Waits for the child's "open", which it prints after locking. Without this the transfer could
  // run before the lock is there.
  ASSERT_TRUE(holder.waitForReadyRead(10000));
  xb::WorkArea& md = p.area(50);
  md.goTop();
  // A transfer that went through would write 21.0, so the unchanged 15.0 read at the end proves
  // the file was left alone.
  md.replace("SLMP", 210);
  ui::ScriptedAnswers answers;
  const TransferResult r = transferSeries(*p.rt, "1");
  holder.write("\n");
  holder.waitForFinished(5000);
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains("MDESIGN1.dbf")) << answers.seen()[0].text.toStdString();
  EXPECT_EQ(p.read(1), (QStringList{"1:15.0", "2:8.0"}));
}

TEST(Transfer, WithChkTxtTheFileIsShownForACheck) {
  TransferPlant p;
  QFile chk(QDir(p.ws()).filePath("chk.txt"));
  ASSERT_TRUE(chk.open(QIODevice::WriteOnly));
  chk.close();
  QStringList shown;
  // transferSeries blocks in the dialog's exec, so the check is queued beforehand and runs once
  // the dialog's event loop starts. Closing the widget lets the transfer return.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    // Two rows are expected in the view: codes 1 and 2 of series 1.
    shown << w->objectName() << QString::number(w->findChild<QTableView*>()->model()->rowCount());
    w->close();
  });
  ASSERT_TRUE(transferSeries(*p.rt, "1").ok);
  EXPECT_EQ(shown, (QStringList{"chk_mdesign", "2"}));
  // Closed again: the next transfer can hold it alone.
  QFile::remove(chk.fileName());
  // With chk.txt gone no dialog opens this time; no timer is queued that could close one.
  EXPECT_TRUE(transferSeries(*p.rt, "1").ok);
}

}  // namespace
}  // namespace standard
