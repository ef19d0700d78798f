/*
 * Runs the drive table, its editor and drive_연결 against planted rows and shares, then reads back
 * what they left. Each plant has its own settings and its own DRIVE table, and share() maps a host
 * and share name to a local folder. Most checks look at four results: the message boxes caught by
 * ScriptedAnswers, the variable `sha_d`, the path mapping, and the table opened afresh from its
 * file. Shares and rows must be planted before drive_연결 or the editor runs, and ScriptedAnswers
 * set up before the call whose boxes are counted. The KeyringDrives tests store passwords in the
 * keyring and read them back.
 */
#include "shell/drives.h"

#include <gtest/gtest.h>

#include "platform/sql/keyring_testing.h"

#include <QAbstractItemDelegate>
#include <QDialog>
#include <QFile>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;

// UTF-8 text for columns 0 to 3 and 5 of a row. Column 4, the user, has no member because rows()
// writes "lab" there.
struct DriveRow {
  const char* kind;
  const char* host;
  const char* letter;
  const char* share;
  const char* pw;
};

// The workstation folder is made first, since rows() opens a table that must already exist.
// Mounting with gio is switched off, so an unplanted share fails instead of being mounted for
// real.
struct DrivePlant : Plant {
  DrivePlant() {
    schema::createWorkstationFolder(ws());
    set("network/MountWithGio", false);
  }
  // Appends in the order given, so in an empty table the first DriveRow becomes record 1, the
  // number the tests read back. Values go in by position, and columns not set here keep what
  // blankRow() gave them.
  void rows(const QList<DriveRow>& rows) {
    auto t = xb::DbfTable::open(shell::driveTablePath(*rt));
    for (const DriveRow& r : rows) {
      xb::Row row = t->blankRow();
      row.values[0] = QString::fromUtf8(r.kind);
      row.values[1] = QString::fromUtf8(r.host);
      row.values[2] = QString::fromUtf8(r.letter);
      row.values[3] = QString::fromUtf8(r.share);
      row.values[4] = QStringLiteral("lab");
      row.values[5] = QString::fromUtf8(r.pw);
      t->append(row);
    }
  }
  // A share mounted at a folder of its own, as the installation names it.
  QString share(const QString& host, const QString& name) {
    const QString f = dir.filePath("mnt-" + host + "-" + name);
    QDir().mkpath(f);
    set("shares/" + host + "/" + name, f);
    // The mapper is built from the settings, so it is built again once the share has been added to
    // them.
    rt->paths() = paths::Mapper(rt->installation().settings());
    return f;
  }
};

TEST(Drives, TestRowsAreConnectedAndTheLastLetterBecomesTheDataFolder) {
  DrivePlant p;
  const QString a = p.share("LAB1", "QC"), b = p.share("LAB2", "DATA");
  // The kind is matched by its beginning after leading blanks: "시험실" and " 시험2" are connected,
  // "관리" is not. The lower-case "h" must come out as the drive H:.
  p.rows({{"시험실", "LAB1", "G", "QC", "pw"}, {"관리", "OFFICE", "K", "DOCS", ""}, {" 시험2", "LAB2", "h", "DATA", ""}});
  p.g.declare("sha_d", "C:");
  ui::ScriptedAnswers answers;
  shell::drive_연결(*p.rt);
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_EQ(p.g.text("sha_d"), "H:");
  // share() made no SDBF folder, so this checks the translation of the path and not that the
  // target exists.
  EXPECT_EQ(p.rt->local("G:\\SDBF"), QDir(a).filePath("SDBF"));
  EXPECT_EQ(p.rt->local("H:\\"), QDir::cleanPath(b));
  EXPECT_FALSE(p.rt->paths().toLocal("K:\\").ok());  // not a test row
}

TEST(Drives, NoTestRowChangesNothing) {
  DrivePlant p;
  p.rows({{"관리", "OFFICE", "K", "DOCS", ""}});
  p.g.declare("sha_d", "C:");
  ui::ScriptedAnswers answers;
  shell::drive_연결(*p.rt);
  EXPECT_TRUE(answers.seen().isEmpty());
  // With no row to connect, `sha_d` keeps the value it was declared with.
  EXPECT_EQ(p.g.text("sha_d"), "C:");
}

TEST(Drives, ShareThatCannotBeReachedIsToldAndNamesFromTheTableStayInside) {
  DrivePlant p;
  p.share("LAB1", "QC");
  // Each row fails for its own reason: an unknown host, a host and then a share that would climb
  // out of the shares folder, and a digit as the drive letter. LAB1\QC is planted, so the last row
  // can fail by its letter alone.
  p.rows({{"시험", "NOHOST", "M", "QC", ""}, {"시험", "..", "N", "QC", ""}, {"시험", "LAB1", "P", "../..", ""},
          {"시험", "LAB1", "1", "QC", ""}});
  p.g.declare("sha_d", "C:");
  ui::ScriptedAnswers answers;
  shell::drive_연결(*p.rt);
  // Four failures make one box with a line for each, not four boxes in a row.
  ASSERT_EQ(answers.seen().size(), 1);
  for (const char* line : {"\\\\NOHOST\\QC -> M:", "\\\\..\\QC -> N:", "\\\\LAB1\\../.. -> P:", "\\\\LAB1\\QC -> 1:"})
    EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8(line))) << line;
  EXPECT_EQ(p.g.text("sha_d"), "1:");  // set all the same, as it always was
  for (const char* d : {"M:\\", "N:\\", "P:\\"}) EXPECT_FALSE(p.rt->paths().toLocal(d).ok()) << d;
}

// A letter kept with its colon ("M:") names the drive M: the message and
// sha_d read "M:", never "M::".
TEST(Drives, LetterKeptWithItsColonIsTheDrive) {
  DrivePlant p;
  p.share("LAB1", "QC");
  // The keyring has no such entry, so the row fails and its letter gets into the message, where
  // the form of the colon can be checked.
  p.rows({{"시험", "LAB1", "M:", "QC", "keyring:no-such-entry"}});
  p.g.declare("sha_d", "C:");
  ui::ScriptedAnswers answers;
  shell::drive_연결(*p.rt);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8("\\\\LAB1\\QC -> M: "))) << answers.seen()[0].text.toStdString();
  EXPECT_FALSE(answers.seen()[0].text.contains(QStringLiteral("M::")));
  EXPECT_EQ(p.g.text("sha_d"), QStringLiteral("M:"));
}

TEST(Drives, PasswordTheKeyringCannotGiveIsToldWithTheKeyringsReason) {
  DrivePlant p;
  p.share("LAB1", "QC");
  const QString field = QString::fromLatin1(shell::kKeyringMark) + "no-such-entry";
  p.rows({{"시험", "LAB1", "M", "QC", "keyring:no-such-entry"}});
  QString why;
  ASSERT_FALSE(shell::drivePassword(field, &why).has_value());
  // The reason must hold some text, because every string contains the empty one and the last check
  // on the message would then say nothing about the wording.
  ASSERT_FALSE(why.isEmpty());
  p.g.declare("sha_d", "C:");
  ui::ScriptedAnswers answers;
  shell::drive_연결(*p.rt);
  ASSERT_EQ(answers.seen().size(), 1);
  // The keyring's D-Bus words are not what the user reads.
  EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8("\\\\LAB1\\QC -> M: 비밀번호 보관소(데스크톱 키링)")))
      << answers.seen()[0].text.toStdString();
  EXPECT_FALSE(answers.seen()[0].text.contains(why));
  // The share's folder is there, yet the letter stays unmapped: a password that cannot be had
  // stops the row.
  EXPECT_FALSE(p.rt->paths().toLocal("M:\\").ok());
}

TEST(Drives, EditorShowsTheSixColumnsAndWritesEachEdit) {
  DrivePlant p;
  p.rows({{"시험실", "LAB1", "G", "QC", ""}});
  std::unique_ptr<QDialog> d(shell::makeDriveEditor(*p.rt, nullptr));
  EXPECT_EQ(d->windowTitle(), QString::fromUtf8("네트워크 드라이브"));
  auto* grid = d->findChild<QTableWidget*>("grid");
  ASSERT_NE(grid, nullptr);
  QStringList heads;
  for (int c = 0; c < grid->columnCount(); ++c) heads << grid->horizontalHeaderItem(c)->text();
  EXPECT_EQ(heads, (QStringList{"연결부서", "컴퓨터이름", "연결드라이브", "공유드라이브", "I D", "Password"}));
  ASSERT_EQ(grid->rowCount(), 2);  // the row and the one that adds a row
  // Setting the model's data stands for typing in a cell. No save follows, so the table read below
  // shows that each edit was written by itself.
  grid->model()->setData(grid->model()->index(0, 1), "LAB9");
  grid->model()->setData(grid->model()->index(1, 0), QString::fromUtf8("시험2"));
  // Typing in the blank last row makes it a record and adds a new blank one: the grid goes from 2
  // rows to 3, the table from 1 record to 2.
  EXPECT_EQ(grid->rowCount(), 3);
  auto t = xb::DbfTable::open(shell::driveTablePath(*p.rt));
  ASSERT_EQ(t->recordCount(), 2);
  EXPECT_EQ(text::alltrim(t->read(1).values[1].toString()), "LAB9");
  EXPECT_EQ(text::alltrim(t->read(2).values[0].toString()), QString::fromUtf8("시험2"));
}


TEST(KeyringDrives, TypedPasswordIsMaskedKeptInTheKeyringAndNeverInTheTable) {
  KVQC_NEED_KEYRING();
  DrivePlant p;
  p.rows({{"시험실", "LAB1", "G", "QC", "old-clear-pw"}});
  std::unique_ptr<QDialog> d(shell::makeDriveEditor(*p.rt, nullptr));
  auto* grid = d->findChild<QTableWidget*>("grid");
  ASSERT_NE(grid, nullptr);
  // An older row's clear text is read as it is...
  auto t = xb::DbfTable::open(shell::driveTablePath(*p.rt));
  EXPECT_EQ(shell::drivePassword(t->read(1).values[5].toString()), QString("old-clear-pw"));
  // ...and what is typed goes to the keyring; the table keeps only the mark.
  const QString typed = QStringLiteral("Share-pw-5512");
  grid->model()->setData(grid->model()->index(0, 5), typed);
  // Opened again after the edit, so the field comes from the file and not from the earlier handle.
  t = xb::DbfTable::open(shell::driveTablePath(*p.rt));
  const QString field = text::alltrim(t->read(1).values[5].toString());
  EXPECT_TRUE(field.startsWith(shell::kKeyringMark)) << field.toStdString();
  EXPECT_EQ(shell::drivePassword(field), typed);
  QFile f(shell::driveTablePath(*p.rt));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The whole file is searched as bytes, which also finds text left outside the fields a reader
  // would return.
  const QByteArray bytes = f.readAll();
  EXPECT_FALSE(bytes.contains(typed.toUtf8()));
  EXPECT_FALSE(bytes.contains("old-clear-pw"));
  // On the screen: dots, whatever the cell holds.
  auto* delegate = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForColumn(5));
  ASSERT_NE(delegate, nullptr);
  // Eight marks for a password of 13 characters: the mask does not give away the length.
  EXPECT_EQ(delegate->displayText(grid->model()->index(0, 5).data(), QLocale()), "********");
  EXPECT_FALSE(grid->model()->index(0, 5).data().toString().contains(typed));
}

TEST(Drives, FieldTooNarrowForTheMarkIsRefusedNotCut) {
  QString why;
  // Of 19 bytes the mark takes eight, and the 11 left are too few for the key. The first-start
  // test below shows that 24 bytes are enough.
  EXPECT_FALSE(shell::protectPassword("pw", QString(), &why, 19).has_value());
  EXPECT_TRUE(why.contains(QString::fromUtf8("좁아"))) << why.toStdString();
  EXPECT_FALSE(shell::clearTextPassword(""));
  // The blanks that pad a field to its width do not hide the mark, and those around " old-pw " do
  // not hide a clear text.
  EXPECT_FALSE(shell::clearTextPassword("keyring:0123456789ab   "));
  EXPECT_TRUE(shell::clearTextPassword(" old-pw "));
}

// Editing any cell of an older row saves the row without its clear text.
TEST(KeyringDrives, LegacyPasswordLeavesEveryFileWithTheFirstSaveOfItsRow) {
  KVQC_NEED_KEYRING();
  DrivePlant p;
  const QString legacy = QStringLiteral("Legacy-pw-3307");
  p.rows({{"시험실", "LAB1", "G", "QC", "Legacy-pw-3307"}, {"관리", "OFFICE", "K", "DOCS", ""}});
  std::unique_ptr<QDialog> d(shell::makeDriveEditor(*p.rt, nullptr));
  auto* grid = d->findChild<QTableWidget*>("grid");
  ASSERT_NE(grid, nullptr);
  ui::ScriptedAnswers answers;
  // The edit is to the computer's name; the password cell is not touched, yet saving the row must
  // move its password.
  grid->model()->setData(grid->model()->index(0, 1), "LAB9");
  EXPECT_TRUE(answers.seen().isEmpty());
  auto t = xb::DbfTable::open(shell::driveTablePath(*p.rt));
  const QString field = text::alltrim(t->read(1).values[5].toString());
  EXPECT_TRUE(field.startsWith(shell::kKeyringMark)) << field.toStdString();
  EXPECT_EQ(shell::drivePassword(field), legacy);
  EXPECT_EQ(text::alltrim(t->read(1).values[1].toString()), "LAB9");  // the edit itself
  EXPECT_EQ(text::alltrim(t->read(2).values[5].toString()), "");      // no password stays none
  EXPECT_EQ(sql::testing::filesHolding(p.dir.path(), legacy), QStringList());
  // The grid holds the mark now, so a later edit keeps the same key.
  grid->model()->setData(grid->model()->index(0, 0), QString::fromUtf8("시험2"));
  t = xb::DbfTable::open(shell::driveTablePath(*p.rt));
  EXPECT_EQ(text::alltrim(t->read(1).values[5].toString()), field);
}

// An older DRIVE (a narrower PW) read by the first start: every clear-text
// password, a deleted row's too, is in the keyring and in no file.
TEST(KeyringDrives, FirstStartMovesEveryClearTextPasswordOfAnOlderTable) {
  KVQC_NEED_KEYRING();
  DrivePlant p;
  const QString path = shell::driveTablePath(*p.rt);
  QFile::remove(path);
  // The PW field is 24 bytes wide here. The columns keep their usual order because rows() fills
  // them by position.
  xb::DbfTable::create(path, {{"종류", xb::FieldType::Character, 20}, {"이름", xb::FieldType::Character, 30},
                              {"DRIVE", xb::FieldType::Character, 2}, {"DRIVE1", xb::FieldType::Character, 30},
                              {"ID", xb::FieldType::Character, 20}, {"PW", xb::FieldType::Character, 24},
                              {"조회", xb::FieldType::Character, 10}});
  const QString marked = QStringLiteral("keyring:kept-key-0001");
  p.rows({{"시험실", "LAB1", "G", "QC", "First-pw-4410"}, {"시험", "LAB2", "H", "DATA", "Gone-row-pw-5521"},
          {"관리", "OFFICE", "K", "DOCS", "keyring:kept-key-0001"}, {"관리", "OFFICE", "L", "X", ""}});
  // A deleted row stays in the file with its fields, so its password has to be moved as well.
  xb::DbfTable::open(path)->setDeleted(2, true);
  ui::ScriptedAnswers answers;
  p.start();
  auto t = xb::DbfTable::open(path);
  const QStringList legacy{"First-pw-4410", "Gone-row-pw-5521"};
  for (int r = 1; r <= 2; ++r) {
    const QString field = text::alltrim(t->read(r).values[5].toString());
    EXPECT_TRUE(field.startsWith(shell::kKeyringMark)) << field.toStdString();
    EXPECT_LE(field.size(), 24);
    // Records count from 1 and the list from 0, hence r - 1.
    EXPECT_EQ(shell::drivePassword(field), legacy[r - 1]);
    EXPECT_EQ(sql::testing::filesHolding(p.dir.path(), legacy[r - 1]), QStringList());
  }
  EXPECT_TRUE(t->isDeleted(2));
  // A field that already has the mark keeps its key, even though nothing was stored under it here.
  EXPECT_EQ(text::alltrim(t->read(3).values[5].toString()), marked);
  EXPECT_EQ(text::alltrim(t->read(4).values[5].toString()), "");
  EXPECT_NE(t->read(1).values[5].toString(), t->read(2).values[5].toString());  // a key each
}

}  // namespace
