// Start-up, shared tables and the form data services over a data folder made
// in the test.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

using xb::Field;
using xb::FieldType;
using shell::testing::Plant;

// Counts quit requests for as long as it lives. Members are set up in order: the count first, then
// `old`, which installs the counting handler and keeps the one that was there; the destructor puts
// that one back, so a later test does not call into a dead object. The handler holds `this`, so a
// recorder must stay where it was made and not be copied.
struct QuitRecorder {
  int quits = 0;
  shell::QuitHandler old = shell::setQuitHandler([this] { ++quits; });
  ~QuitRecorder() { shell::setQuitHandler(old); }
};

}  // namespace

TEST(StartUp, FreshFolderOpensEverySharedAreaAndShutsDownClean) {
  Plant p;
  ui::ScriptedAnswers answers;
  p.start();
  // A clean start shows no message at all; one that does come up fails the test with its own text,
  // which names the step that went wrong.
  for (const auto& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  // The session reports aliases in upper case, hence the toUpper on the list's side. An area whose
  // table failed to open shows up here under its number.
  for (const auto& a : shell::sharedAreas())
    EXPECT_EQ(p.rt->session().alias(a.area), QString::fromUtf8(a.alias).toUpper()) << a.area;
  EXPECT_EQ(p.area(2).order(), QString::fromUtf8("거래처별"));
  EXPECT_EQ(p.area(6).order(), QString::fromUtf8("코드별"));
  EXPECT_EQ(p.area(2).buffering(), xb::Buffering::Table);
  EXPECT_EQ(p.area(40).buffering(), xb::Buffering::None);
  // An empty SEO gives an empty printer name and one blank row; PP got its row.
  EXPECT_EQ(p.g.text("lq1551"), "");
  EXPECT_EQ(p.area(40).count(), 1);
  EXPECT_EQ(p.area(88).count(), 1);
  EXPECT_EQ(p.g.text("sha_d"), p.data());
  EXPECT_EQ(p.g.text("tform7"), QString::fromUtf8(" (주)Marnock레미콘 "));
  // The search path in force holds neither codeupdate nor bmpico.
  EXPECT_FALSE(p.rt->paths().searchPath().contains("codeupdate"));
  EXPECT_FALSE(p.rt->paths().searchPath().contains("bmpico"));

  // Shutdown has to close areas the start-up list does not name as well, so the loop looks at 1 to
  // 100 and not just at sharedAreas().
  shell::Startup(*p.rt, nullptr).shutdown();
  for (int n = 1; n <= 100; ++n) EXPECT_FALSE(p.rt->session().used(n)) << n;
}

TEST(StartUp, MissingTableGoesToTheErrorBoxYesGoesOnNoQuits) {
  // Each answer gets a plant of its own, since the table's file is removed and one of the two runs
  // ends in a quit.
  for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    Plant p;
    // Removed before the start, so that db_open meets the gap when it comes to area 3.
    QFile::remove(schema::tablePath(p.data(), schema::table("MAN")));
    QuitRecorder quit;
    // Only the error box gets the answer under test; another message would take its default and
    // then show up in the message counts below.
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      return m.title == QString::fromUtf8("에러 발생") ? answer : m.defaultAnswer;
    });
    if (answer == ui::Answer::Yes)
      p.start();
    else
      EXPECT_THROW(p.start(), shell::QuitRequested);
    // An ASSERT, because the next line reads the first message and would run off an empty list.
    ASSERT_GE(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].text.contains("db_open"));
    EXPECT_FALSE(p.rt->session().used(3));
    if (answer == ui::Answer::Yes) {
      EXPECT_EQ(quit.quits, 0);
      // One message only: the empty area 3 must not set off further errors in the steps that come
      // after it.
      EXPECT_EQ(answers.seen().size(), 1);
      EXPECT_TRUE(p.rt->session().used(4));  // the next table opened
      EXPECT_TRUE(p.rt->session().used(40));
    } else {
      // No calls the quit handler once and then leaves start() by QuitRequested, so no second
      // table is tried and no second box appears.
      EXPECT_EQ(quit.quits, 1);
      EXPECT_EQ(answers.seen().size(), 1);
    }
  }
}

TEST(StartUp, DeveloperSwitchErasesUpdateNoticeAndTakesTheConfigDrive) {
  Plant p;
  // The unnamed QFile makes an empty file and closes it at the end of the statement; here only the
  // file's existence counts.
  QFile(p.dir.filePath("LKVQC/test.txt")).open(QIODevice::WriteOnly);
  QFile(p.dir.filePath("LKVQC/update.dat")).open(QIODevice::WriteOnly);
  QFile cfg(p.dir.filePath("LKVQC/config.tmq"));
  ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
  // The drive letter stands behind 36 blanks, at offset 36 counted from 0. Shifting it by one byte
  // would make start-up read a blank in its place.
  cfg.write(QByteArray(36, ' ') + "C  ");
  // Closed before the run, as the bytes may sit in QFile's buffer until then and start-up reads
  // the file itself.
  cfg.close();
  bool updateChecked = false;
  shell::StartupHooks hooks;
  // The hook only raises a flag, which shows below that the developer switch skips the update
  // check altogether.
  hooks.updateCheck = [&](shell::Runtime&) { updateChecked = true; };
  hooks.connect = [](shell::Runtime&) {};
  hooks.showStartWindows = false;
  ui::ScriptedAnswers answers;
  shell::Startup s(*p.rt, nullptr, hooks);
  s.run();
  EXPECT_TRUE(s.developerSwitch());
  EXPECT_FALSE(updateChecked);
  EXPECT_FALSE(QFile::exists(p.dir.filePath("LKVQC/update.dat")));
  // Drive C: SEVER_DATA beside the program folder, which is this plant's data folder.
  EXPECT_EQ(QDir::cleanPath(p.g.text("sha_d")), QDir::cleanPath(p.data()));
  EXPECT_TRUE(p.rt->session().used(2));
}

TEST(ColumnMap, PositionsFollowMdesignsFieldOrder) {
  Plant p;
  // A mix table of our own order: positions count from 1.
  const QString mix = schema::tablePath(p.data(), schema::table("MDESIGN"));
  // The plant's own mix table gives way to one with a known field order. This has to happen before
  // start(), which opens the table and builds the map.
  QFile::remove(mix);
  xb::DbfTable::create(mix,
                       {{"CODE", FieldType::Numeric, 6}, {"GMAX", FieldType::Character, 2},
                        {"HCGD", FieldType::Numeric, 6, 2}, {"SLMP", FieldType::Numeric, 5, 1},
                        {"G40", FieldType::Numeric, 8, 2},
                        {"SAND", FieldType::Numeric, 8, 2}, {"G25", FieldType::Numeric, 8, 2},
                        {"CEMENT", FieldType::Numeric, 8, 2}, {"WATER", FieldType::Numeric, 8, 2},
                        {"ADM1", FieldType::Numeric, 8, 2}, {"G19", FieldType::Numeric, 8, 2}},
                       {true, 0x79, schema::containerPath(p.data(), "KVQC_MDBF")});
  // A position stored before: an MDESIGN without G13 leaves g4 alone.
  {
    // The inner block closes this handle on PP before start() opens the table in area 88.
    auto pp = xb::DbfTable::open(schema::tablePath(p.data(), schema::table("PP")));
    xb::Row r = pp->blankRow();
    r.values[pp->fieldIndex("G4")] = 9.0;
    pp->append(r);
  }
  ui::ScriptedAnswers answers;
  p.start();
  for (const auto& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  auto& pp = p.area(88);
  // get() reads the current row, and the map lives in PP's first row.
  pp.goTop();
  // Counted from 1 along the list above: CODE 1, GMAX 2, HCGD 3, SLMP 4, G40 5, SAND 6, G25 7,
  // CEMENT 8, WATER 9, ADM1 10, G19 11.
  EXPECT_EQ(pp.get("G1").toInt(), 7);  // G25
  EXPECT_EQ(pp.get("G2").toInt(), 5);  // G40
  EXPECT_EQ(pp.get("G3").toInt(), 11);  // G19
  // WATER is at position 9 too, but this 9 is the one stored in the row before the start.
  EXPECT_EQ(pp.get("G4").toInt(), 9);  // no G13: as before
  EXPECT_EQ(pp.get("SAND").toInt(), 6);
  EXPECT_EQ(pp.get("CEMENT").toInt(), 8);
  EXPECT_EQ(pp.get("WATER").toInt(), 9);
  EXPECT_EQ(pp.get("ADM1").toInt(), 10);
  // chg1 to chg4 repeat G1 to G4 after the rebuild, so chg4 carries the kept 9 and not a zero.
  EXPECT_EQ(p.g.number("chg1"), 7);
  EXPECT_EQ(p.g.number("chg4"), 9);
  // The stored row was updated in place; a blank row is added only when PP has none.
  EXPECT_EQ(pp.count(), 1);
  // Written to the file, not only buffered.
  auto onDisk = xb::DbfTable::open(schema::tablePath(p.data(), schema::table("PP")));
  EXPECT_EQ(onDisk->readField(1, onDisk->fieldIndex("G1")).toInt(), 7);
}

TEST(ColumnMap, NewMaterialFieldWithoutItsPositionFieldStopsInTheErrorBox) {
  Plant p;
  const QString mix = schema::tablePath(p.data(), schema::table("MDESIGN"));
  QFile::remove(mix);
  xb::DbfTable::create(mix,
                       {{"CODE", FieldType::Numeric, 6}, {"GMAX", FieldType::Character, 2},
                        {"HCGD", FieldType::Numeric, 6, 2}, {"SLMP", FieldType::Numeric, 5, 1},
                        {"WATER9", FieldType::Numeric, 8, 2}},
                       {true, 0x79, schema::containerPath(p.data(), "KVQC_MDBF")});
  ui::ScriptedAnswers answers;
  p.start();
  // One box and no exception: with the default answer start() still returns after the map rebuild
  // has failed.
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].title, QString::fromUtf8("에러 발생"));
  EXPECT_TRUE(answers.seen()[0].text.contains("WATER9"));
}

TEST(FormLoad, OpensTheFormsTableOnItsLastRowInEntryOrder) {
  Plant p;
  p.addForm("CUNIT", {{"2026122502"}, {"2026122601"}, {"2026122401"}});
  ui::ScriptedAnswers answers;
  p.start();
  QDialog form;
  form.setObjectName("CUNIT");
  // The form's object name picks the table, so it must be set before this call.
  shell::form_load(*p.rt, &form);
  EXPECT_EQ(p.g.text("finame"), "CUNIT");
  EXPECT_EQ(p.g.text("ddocuno"), "2026122401");  // last in entry order, not the highest number
  // The position is the record number: three rows were entered and the third is current.
  EXPECT_EQ(p.g.number(QString::fromUtf8("현레코드위치")), 3);
  EXPECT_EQ(p.area(1).buffering(), xb::Buffering::Table);
  // form_load ends with the lot list in area 6 selected. Code that means the form's own table has
  // to select area 1 first, as the reopening below does.
  EXPECT_EQ(p.rt->session().selected(), 6);
  EXPECT_EQ(form.size(), QSize(1065, 800));
  EXPECT_TRUE(form.isModal());
  // Its approval row was made with the default boxes.
  EXPECT_EQ(p.g.number(QString::fromUtf8("결재칸수")), 3);
  EXPECT_EQ(p.g.text(QString::fromUtf8("결재33")).trimmed(), QString::fromUtf8("담  당"));
  EXPECT_EQ(p.g.text(QString::fromUtf8("결재31")).trimmed(), QString::fromUtf8("실  장"));

  // Opening it again closes the first opening and keeps its committed edits.
  p.rt->session().select(1);
  // The edit sits only in area 1's table buffer at this point; it is the second form_load that has
  // to commit it before closing the area.
  p.area(1).replace("NAP", QString::fromUtf8("대한건설"));
  shell::form_load(*p.rt, &form);
  EXPECT_EQ(p.rt->session().areaOf("CUNIT"), 1);
  // Goes to the row by number, so the check does not lean on where the reopening left the record
  // pointer.
  p.area(1).go(3);
  EXPECT_EQ(p.area(1).get("NAP").toString().trimmed(), QString::fromUtf8("대한건설"));
  for (const auto& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

TEST(FormLoad, EmptyTableGivesBlankNumberAndThePositionPastTheEnd) {
  Plant p;  // a fresh data folder holds an empty GRADE25
  ui::ScriptedAnswers answers;
  p.start();
  QDialog form;
  form.setObjectName("GRADE25");
  shell::form_load(*p.rt, &form);
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "");
  // No rows plus one: past the end of an empty table is position 1, not 0.
  EXPECT_EQ(p.g.number(QString::fromUtf8("현레코드위치")), 1);
  // The bare prefix is the approval key on an empty aggregate table.
  p.rt->session().select(40);
  EXPECT_EQ(p.area(40).get("SEO").toString().trimmed(), "GRADE");
}

TEST(FormLoad, BlankNamesLeaveTheCodeListsOnEveryWorkstation) {
  Plant p;
  p.addForm("CUNIT", {{"2026122601"}});
  {
    xb::Container c = xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF"));
    auto man = c.openTable("MAN");
    for (const char* name : {"홍길동", "", "이순신"}) {
      xb::Row r = man->blankRow();
      // The count is read before the append, so the rows get 0001, 0002 and 0003, the blank name
      // being 0002. The pattern holds for one digit only.
      r.values[0] = QString("000%1").arg(man->recordCount() + 1);
      r.values[1] = QString::fromUtf8(name);
      man->append(r);
    }
  }
  ui::ScriptedAnswers answers;
  p.start();
  QDialog form;
  form.setObjectName("CUNIT");
  shell::form_load(*p.rt, &form);
  EXPECT_EQ(p.area(3).count(), 2);
  // Committed: another workstation's fresh open sees two names.
  xb::Container c = xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF"));
  auto man = c.openTable("MAN");
  int live = 0;
  // The file can still hold rows that are only marked deleted, and recordCount() takes them in, so
  // the live ones are counted one by one.
  for (int r = 1; r <= man->recordCount(); ++r) live += man->isDeleted(r) ? 0 : 1;
  EXPECT_EQ(live, 2);
}

TEST(SSave, ConflictIsToldAndTheUsersChoiceIsKept) {
  for (bool overwrite : {true, false}) {
    Plant p;
    p.addForm("CUNIT", {{"2026122601"}});
    // Takes the messages of start-up and loading. The `answers` made later takes over from it, so
    // its list holds only what the save itself says.
    ui::ScriptedAnswers quiet;
    QDialog form;
    p.startWith(form, "CUNIT");
    p.area(1).replace("NAP", QString::fromUtf8("우리 입력"));
    // Another workstation changes the same row first.
    {
      // A second container on the same folder plays the other workstation. Its write goes past
      // area 1's buffer and must fall between our edit and s_save, or there would be no conflict.
      auto other = xb::Container::open(p.kdbf()).openTable("CUNIT");
      xb::Row r = other->read(1);
      r.values[2] = QString::fromUtf8("다른 입력");
      other->write(1, r);
    }
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      return m.buttons == ui::Buttons::YesNo ? (overwrite ? ui::Answer::Yes : ui::Answer::No) : ui::Answer::Ok;
    });
    shell::s_save(*p.rt);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8("다른 작업자가 먼저 고친")));
    auto disk = xb::Container::open(p.kdbf()).openTable("CUNIT");
    EXPECT_EQ(disk->readField(1, 2).toString().trimmed(),
              overwrite ? QString::fromUtf8("우리 입력") : QString::fromUtf8("다른 입력"));
    // Nothing stays buffered either way: Yes writes our field over the other's row, No drops our
    // edit and reads theirs.
    EXPECT_FALSE(p.area(1).modified());
  }
}

TEST(SSave, RefusedLockKeepsTheEditAndSaysSo) {
  Plant p;
  p.addForm("CUNIT", {{"2026122601"}});
  ui::ScriptedAnswers quiet;
  QDialog form;
  p.startWith(form, "CUNIT");
  p.area(1).replace("VAL", 12.5);
  auto other = xb::Container::open(p.kdbf()).openTable("CUNIT");
  // Held through a handle of its own, so the session's commit meets it as a foreign lock.
  ASSERT_TRUE(other->lockTable(1));
  ui::ScriptedAnswers answers;
  shell::s_save(*p.rt);  // retries 1000 times, then gives up
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(p.area(1).modified());
  other->unlockTable();
  // The same buffered edit goes out without being typed again once the lock is gone.
  shell::s_save(*p.rt);
  EXPECT_FALSE(p.area(1).modified());
  EXPECT_DOUBLE_EQ(other->readFresh(1).values[3].toDouble(), 12.5);
}

TEST(SSave, RowsTheStoreRefusedAreToldWithItsWords) {
  Plant p;
  p.addForm("CUNIT", {{"2026122601"}});
  ui::ScriptedAnswers quiet;
  QDialog form;
  p.startWith(form, "CUNIT");
  // A result made by hand stands for a store that refuses row 1, since a full disk cannot be had
  // at will. With no conflicting rows in it, the user is told and not asked.
  xb::CommitResult r;
  r.ok = false;
  r.failed = {1};
  r.errors = {QStringLiteral("cunit.dbf: no space left on device")};
  ui::ScriptedAnswers answers;
  EXPECT_FALSE(shell::reportCommit(*p.rt, 1, r));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].title, QString::fromUtf8("저장 확인"));
  EXPECT_TRUE(answers.seen()[0].text.contains("no space left on device"));
}

TEST(FormLoad, ReopeningKeepsTheEarlierOpeningsEditsTheLockedCommitCouldNotWrite) {
  Plant p;
  p.addForm("CUNIT", {{"2026122601"}, {"2026122602"}});
  ui::ScriptedAnswers quiet;
  QDialog form;
  p.startWith(form, "CUNIT");
  p.area(1).replace("VAL", 42.5);  // row 1, not yet written
  auto other = xb::Container::open(p.kdbf()).openTable("CUNIT");
  ASSERT_TRUE(other->lockTable(1));
  ui::ScriptedAnswers answers;
  // Reopening normally commits and closes the first opening. Here the commit is refused, so the
  // area's buffer has to outlive the call.
  shell::form_load(*p.rt, &form);
  ASSERT_FALSE(answers.seen().empty());
  EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8("다음 저장 때 함께 저장됩니다")));
  EXPECT_TRUE(p.area(1).modified());
  EXPECT_EQ(p.g.text("ddocuno"), "2026122602");  // shown as any opening shows it
  other->unlockTable();
  // Row 2 is the one on show, yet the edit of row 1 is written: the save covers the whole table
  // buffer, not just the current row.
  shell::s_save(*p.rt);
  EXPECT_DOUBLE_EQ(other->readFresh(1).values[3].toDouble(), 42.5);
}

TEST(FormLoad, LotEditsTheCommitCouldNotWriteAreToldAndKept) {
  Plant p;
  p.addForm("CUNIT", {{"2026122601"}});
  ui::ScriptedAnswers quiet;
  QDialog form;
  p.startWith(form, "CUNIT");
  // A lot list left a new lot in the buffer of area 6.
  xb::WorkArea& lots = p.area(6);
  lots.appendBlank();
  lots.replace("RNO", 7);
  lots.replace("NAP", QString::fromUtf8("새 로트"));
  auto other = xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF")).openTable("L_CONTROL");
  // Read from the file before the lock; the lot appended above is only in area 6's buffer and is
  // not counted in it.
  const int before = other->recordCount();
  ASSERT_TRUE(other->lockTable(1));
  ui::ScriptedAnswers answers;
  shell::form_load(*p.rt, &form);
  ASSERT_FALSE(answers.seen().empty());
  EXPECT_EQ(answers.seen()[0].title, QString::fromUtf8("저장 확인"));
  // Checked before p.area(6) is used, because a form_load that had closed the lot list would leave
  // nothing there to ask.
  ASSERT_TRUE(p.rt->session().area(6));
  EXPECT_TRUE(p.area(6).modified());
  other->unlockTable();
  // No s_save here: opening a form again is itself what commits the lots left over.
  shell::form_load(*p.rt, &form);
  auto disk = xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF")).openTable("L_CONTROL");
  // Exactly one more row: the refused attempt and the later one together must not write the lot
  // twice.
  ASSERT_EQ(disk->recordCount(), before + 1);
  EXPECT_EQ(disk->readField(before + 1, disk->fieldIndex("NAP")).toString().trimmed(), QString::fromUtf8("새 로트"));
}

TEST(CodeList, InsertEnterDelete) {
  Plant p;
  {
    xb::Container c = xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF"));
    auto man = c.openTable("MAN");
    // Out of order on purpose of the check below: the new code must follow the highest, 0041, and
    // not the last one entered, 0007.
    for (const char* code : {"0001", "0041", "0007"}) {
      xb::Row r = man->blankRow();
      r.values[0] = QString(code);
      r.values[1] = QString::fromUtf8("사람") + code;
      man->append(r);
    }
  }
  ui::ScriptedAnswers quiet;
  p.start();
  QDialog form;
  form.setObjectName("CUNIT");
  // hman_input reaches the box by way of the form's name, then TITLE1, then the kind, so the
  // nesting and the object names have to match.
  auto* title = new QWidget(&form);
  title->setObjectName("TITLE1");
  auto* box = new QLineEdit(title);
  box->setObjectName(QString::fromUtf8("시험자"));

  box->setText(QString::fromUtf8("김시험"));
  // The form's name is passed in lower case here and still finds CUNIT.
  shell::hman_input(*p.rt, 22, "cunit", QString::fromUtf8("시험자"));
  xb::WorkArea& man = p.area(3);
  EXPECT_EQ(man.get("CODE").toString(), "0042");
  EXPECT_EQ(man.get("NAME").toString().trimmed(), QString::fromUtf8("김시험"));

  box->setText(QString::fromUtf8("김검사"));
  shell::hman_input(*p.rt, 13, "CUNIT", QString::fromUtf8("시험자"));
  // The insert left its new row current, so Enter renames that row and keeps its code.
  EXPECT_EQ(man.get("CODE").toString(), "0042");
  EXPECT_EQ(man.get("NAME").toString().trimmed(), QString::fromUtf8("김검사"));

  const int before = man.count();
  // Delete works on the current row of area 3; a failed seek would aim the key at some other row,
  // hence the ASSERT.
  ASSERT_TRUE(man.seek(QString("0001")));
  shell::hman_input(*p.rt, 7, "CUNIT", QString::fromUtf8("시험자"));
  EXPECT_EQ(man.count(), before);  // 0001 is never deleted
  ASSERT_TRUE(man.seek(QString("0007")));
  shell::hman_input(*p.rt, 7, "CUNIT", QString::fromUtf8("시험자"));
  EXPECT_EQ(man.count(), before - 1);

  // A name box that cannot be reached is a failure for the error box.
  EXPECT_THROW(shell::hman_input(*p.rt, 13, "CUNIT", QString::fromUtf8("확인자")), shell::Failure);
}

TEST(CodeList, NextCode) {
  EXPECT_EQ(shell::nextCode("0041"), "0042");
  // An empty list counts as zero, so its first code is 0001.
  EXPECT_EQ(shell::nextCode(""), "0001");
  EXPECT_EQ(shell::nextCode("9999"), "10000");  // five digits after the last four-digit code
}

TEST(ConType, WritesTheDesignationIntoTheDocument) {
  Plant p;
  {
    xb::Container c = xb::Container::open(p.kdbf());
    // Creates the table only when the container lacks it; names are compared whatever their case.
    if (!c.tables().contains("RCHK", Qt::CaseInsensitive))
      c.createTable("RCHK", {{"DOCUNO", FieldType::Character, 10}, {"TYPE", FieldType::Character, 12}});
    auto t = c.openTable("RCHK");
    // con_type writes into area 1's current row, so the document table needs at least one.
    t->append(t->blankRow());
    auto mix = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDESIGN");
    xb::Row r = mix->blankRow();
    r.values[mix->fieldIndex("GMAX")] = QString("25");
    r.values[mix->fieldIndex("HCGD")] = 240.0;
    r.values[mix->fieldIndex("SLMP")] = 150.0;
    mix->append(r);
  }
  ui::ScriptedAnswers quiet;
  p.start();
  QDialog form;
  form.setObjectName("RCHK");
  shell::form_load(*p.rt, &form);
  // form_load leaves area 6 selected, and the designation is taken from the row current in area
  // 50, hence the select and the goTop.
  p.rt->session().select(50);
  p.area(50).goTop();
  shell::con_type(*p.rt, 50);
  EXPECT_EQ(p.rt->session().selected(), 50);
  // 25, then 240 shown as a tenth in four places ("  24"), then 150. That makes 11 characters, and
  // the 12-wide TYPE field fills up with one blank.
  EXPECT_EQ(p.area(1).get("TYPE").toString(), "25-  24-150 ");
  EXPECT_TRUE(p.area(1).modified());  // held in the buffer until the form commits
}
