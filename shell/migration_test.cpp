/*
 * Runs the migration tools against installations built for each test and compares the tables,
 * messages and quit calls they leave. OldInstallation extends Plant with a current and an older
 * set of DBF tables, written by make and read back by rowsOf; the data_read and dbf_conf tests
 * work on it, while the data_con and view tests use a plain Plant. ScriptedAnswers replies to the
 * message boxes and records them, so it has to exist before the call that asks. Conversion steps
 * and quit handler outlive a test's locals, so tests that set them reset them at the end.
 */
#include "shell/migration.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>

#include "platform/sql/sqlite.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;
using xb::FieldType;

ui::Answer yes(const ui::Message&) { return ui::Answer::Yes; }

QString make(const QString& path, const QList<xb::Field>& fields, const QList<QVariantList>& rows) {
  // mkpath also succeeds when the folder is already there, so several tables can share one.
  QDir().mkpath(QFileInfo(path).path());
  xb::DbfTable::create(path, fields);
  auto t = xb::DbfTable::open(path);
  for (const QVariantList& r : rows) {
    xb::Row row = t->blankRow();
    // A row may hold fewer values than the table has fields, the rest staying as blankRow gives
    // them, but never more, because its own size drives the index into row.values.
    for (int i = 0; i < r.size(); ++i) row.values[i] = r[i];
    t->append(row);
  }
  return path;
}

// Record numbers start at 1. Deleted records are passed over, and values become trimmed text, so
// the padding of Character fields drops out and a Numeric 5.0 compares as "5". The table closes on
// return, so a check leaves nothing holding it.
QList<QStringList> rowsOf(const QString& path) {
  QList<QStringList> out;
  auto t = xb::DbfTable::open(path, xb::OpenMode::ReadOnly);
  for (int r = 1; r <= t->recordCount(); ++r) {
    if (t->isDeleted(r)) continue;
    QStringList row;
    for (const QVariant& v : t->read(r).values) row << text::alltrim(v.toString());
    out << row;
  }
  return out;
}

// A workstation with current tables and an older installation beside it.
struct OldInstallation : Plant {
  QString old() const { return dir.filePath("OLDQC"); }
  // cur resolves in the workstation's folder and was in the older installation's; the same
  // relative name given to both yields the pair that data_read matches.
  QString cur(const QString& rel) const { return QDir(ws()).filePath(rel); }
  QString was(const QString& rel) const { return QDir(old()).filePath(rel); }

  OldInstallation() {
    // AGG differs from its older twin in field order, in letter case (DOCUNO, docuno), in the
    // width of VAL and by one field on each side: NEWF exists only here, GONE only there.
    make(cur("KDBF/AGG.dbf"),
         {{"DOCUNO", FieldType::Character, 10}, {"NAME", FieldType::Character, 20}, {"VAL", FieldType::Numeric, 6, 1},
          {"NEWF", FieldType::Character, 5}},
         {{"C-1", "current", 1.0, "keep"}});
    // The values follow the older field order, VAL first, so copying by position instead of by
    // name would put them into the wrong fields.
    make(was("KDBF/AGG.dbf"),
         {{"VAL", FieldType::Numeric, 8, 2}, {"GONE", FieldType::Character, 5}, {"docuno", FieldType::Character, 10},
          {"NAME", FieldType::Character, 20}},
         {{12.34, "x", "O-1", QString::fromUtf8("옛자료")}, {5.0, "y", "O-2", "second"}});
    // One row here against two in the older table: a copy that should have been skipped shows in
    // both count and text.
    make(cur("KDBF/FOXUSER.dbf"), {{"ID", FieldType::Character, 4}}, {{"mine"}});
    make(was("KDBF/FOXUSER.dbf"), {{"ID", FieldType::Character, 4}}, {{"old1"}, {"old2"}});
    // KEEP has no older twin, so its row must survive data_read.
    make(cur("SDBF/KEEP.dbf"), {{"ID", FieldType::Character, 4}}, {{"solo"}});
    make(cur("MDBF/MEMOT.dbf"), {{"ID", FieldType::Character, 4}, {"NOTE", FieldType::Memo, 4}}, {{"cur", "current memo"}});
    make(was("MDBF/MEMOT.dbf"), {{"ID", FieldType::Character, 4}, {"NOTE", FieldType::Memo, 4}},
         {{"o1", QString(300, 'a')}, {"o2", QString(300, 'b')}});
  }
  // The older memo file cut short after the first row's memo (header 512
  // bytes, 300 bytes of text in 64-byte blocks): the second row's is gone.
  void breakOldMemo() {
    QFile f(was("MDBF/MEMOT.fpt"));
    // ASSERT macros need a void function, and a failure here leaves only this method; the calling
    // test goes on.
    ASSERT_TRUE(f.exists());
    // 300 bytes need five 64-byte blocks, 320 bytes, so the file ends right behind the first memo.
    // Row o1 stays readable and the failure comes only after a row has been copied.
    ASSERT_TRUE(f.resize(512 + 320));
  }
};

TEST(Migration, DataReadCopiesFieldsByNameSkipsFoxAndTablesTheOldOneLacks) {
  OldInstallation p;
  ui::ScriptedAnswers answers(yes);
  const shell::MigrationReport r = shell::data_read(*p.rt, p.old());
  EXPECT_FALSE(r.cancelled);
  EXPECT_TRUE(r.failed.isEmpty()) << r.failed.join('|').toStdString();
  // The first box is the question; the count is a lower bound, as this test does not care which
  // boxes follow.
  ASSERT_GE(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].buttons, ui::Buttons::YesNo);
  // 12.34 arrives as 12.3 because the current VAL has one decimal place. NEWF is empty for want of
  // an older field, and C-1 is gone because the older rows replace the current ones instead of
  // joining them.
  EXPECT_EQ(rowsOf(p.cur("KDBF/AGG.dbf")),
            (QList<QStringList>{{"O-1", "옛자료", "12.3", ""}, {"O-2", "second", "5", ""}}));
  EXPECT_EQ(rowsOf(p.cur("KDBF/FOXUSER.dbf")), (QList<QStringList>{{"mine"}}));
  EXPECT_EQ(rowsOf(p.cur("SDBF/KEEP.dbf")), (QList<QStringList>{{"solo"}}));
  EXPECT_TRUE(r.copied.contains("KDBF\\AGG.dbf"));
  EXPECT_TRUE(r.skipped.contains("KDBF\\FOXUSER.dbf"));
  EXPECT_TRUE(r.skipped.contains("SDBF\\KEEP.dbf"));
  // The memo table came over whole, memo texts included.
  const auto memo = rowsOf(p.cur("MDBF/MEMOT.dbf"));
  // Stops the test on a wrong count, since memo[0] and memo[1] would otherwise index past the
  // list.
  ASSERT_EQ(memo.size(), 2);
  EXPECT_EQ(memo[0], (QStringList{"o1", QString(300, 'a')})) << memo[0].join('|').toStdString();
  EXPECT_EQ(memo[1], (QStringList{"o2", QString(300, 'b')})) << memo[1].join('|').toStdString();
}

// Older tables kept dates as C(8) text (DTOS) or with separators; the current
// date field takes the date, and text that is no date is an empty date.
TEST(Migration, DataReadReadsDatesTheOlderTablesKeptAsText) {
  OldInstallation p;
  make(p.cur("TDBF/DAYS.dbf"), {{"ID", FieldType::Character, 4}, {"TDATE", FieldType::Date, 8}}, {});
  // Among the texts that are no date, 20041315 has month 13 and 2004.1215x only begins like one;
  // QDate() is the invalid date expected for them.
  const struct {
    const char* text;
    QDate date;
  } cases[] = {{"20041215", QDate(2004, 12, 15)}, {"2004.12.15", QDate(2004, 12, 15)},
               {"2004-01-05", QDate(2004, 1, 5)}, {" 19991231 ", QDate(1999, 12, 31)},
               {"        ", QDate()},              {"20041315", QDate()},
               {"2004.1215x", QDate()}};
  QList<QVariantList> rows;
  for (const auto& c : cases) rows << QVariantList{QString::fromLatin1(c.text).left(4), QString::fromLatin1(c.text)};
  // Character 10 holds the longest texts, such as 2004.12.15.
  make(p.was("TDBF/DAYS.dbf"), {{"ID", FieldType::Character, 4}, {"TDATE", FieldType::Character, 10}}, rows);
  ui::ScriptedAnswers answers(yes);
  const shell::MigrationReport r = shell::data_read(*p.rt, p.old());
  EXPECT_TRUE(r.failed.isEmpty()) << r.failed.join('|').toStdString();
  auto t = xb::DbfTable::open(p.cur("TDBF/DAYS.dbf"), xb::OpenMode::ReadOnly);
  // Case i is checked against record i + 1, so the counts must agree before the loop pairs them.
  ASSERT_EQ(t->recordCount(), int(std::size(cases)));
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const QDate got = t->read(i + 1).values[1].toDate();
    EXPECT_EQ(got, cases[i].date) << cases[i].text;
    EXPECT_EQ(got.isValid(), cases[i].date.isValid()) << cases[i].text;
  }
}

TEST(Migration, FailingAppendLeavesTheCurrentTableAsItWas) {
  OldInstallation p;
  p.breakOldMemo();
  // The raw bytes are compared as well as the rows, so a table rewritten with equal rows but a
  // different header would also show.
  QFile before(p.cur("MDBF/MEMOT.dbf"));
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray bytes = before.readAll();
  // Closed before data_read, which needs the table exclusively.
  before.close();
  ui::ScriptedAnswers answers(yes);
  const shell::MigrationReport r = shell::data_read(*p.rt, p.old());
  ASSERT_EQ(r.failed.size(), 1);
  EXPECT_TRUE(r.failed[0].startsWith("MDBF\\MEMOT.dbf"));
  EXPECT_EQ(rowsOf(p.cur("MDBF/MEMOT.dbf")), (QList<QStringList>{{"cur", "current memo"}}));
  QFile after(p.cur("MDBF/MEMOT.dbf"));
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), bytes);
  // entryList sorts by name by default, so the expected order is fixed.
  EXPECT_EQ(QDir(p.cur("MDBF")).entryList(QDir::Files), (QStringList{"MEMOT.dbf", "MEMOT.fpt"}));  // no copies left
  EXPECT_TRUE(r.copied.contains("KDBF\\AGG.dbf"));  // the others went on
  // Two boxes: the question, then the failures, where the table is named.
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_TRUE(answers.seen()[1].text.contains("MEMOT"));
}

TEST(Migration, NoToTheQuestionAndATableInUseCopyNothing) {
  {
    OldInstallation p;
    ui::ScriptedAnswers no([](const ui::Message&) { return ui::Answer::No; });
    EXPECT_TRUE(shell::data_read(*p.rt, p.old()).cancelled);
    // One row means the current table was not touched; the older AGG has two.
    EXPECT_EQ(rowsOf(p.cur("KDBF/AGG.dbf")).size(), 1);
  }
  OldInstallation p;
  auto held = xb::DbfTable::open(p.cur("KDBF/AGG.dbf"), xb::OpenMode::Shared);  // another workstation
  // refillTable is called directly because data_read turns a table's error into an entry of
  // `failed` instead of letting it through. The shared handle in `held` is what denies the
  // exclusive open.
  EXPECT_THROW(shell::refillTable(p.cur("KDBF/AGG.dbf"), p.was("KDBF/AGG.dbf")), xb::Error);
  // Lets go of the table before it is read back.
  held.reset();
  EXPECT_EQ(rowsOf(p.cur("KDBF/AGG.dbf")), (QList<QStringList>{{"C-1", "current", "1", "keep"}}));
}

TEST(Migration, DataConAsksAndEndsTheProgram) {
  Plant p;
  {
    // The plant's other master tables that db_open_init opens.
    xb::Container c = xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF"));
    for (const char* t : {"HONHWA", "IMPAN", "MPAN"})
      if (!c.tables().contains(QString::fromLatin1(t), Qt::CaseInsensitive))
        c.createTable(t, {{"CODE", FieldType::Character, 4}});
  }
  p.start();
  int quits = 0;
  // A counter takes the place of ending the program, so data_con returns to the test.
  shell::QuitHandler old = shell::setQuitHandler([&] { ++quits; });
  QStringList converted;
  // Both steps append to one list, name and row run together, so the order across the two shows:
  // KDBF with row 5 becomes "KDBF5".
  shell::setConversion([&](shell::Runtime&, const QString& n, int row) { converted << n + QString::number(row); },
                       [&](shell::Runtime&, const QString& n, int row) { converted << n + QString::number(row); });
  {
    ui::ScriptedAnswers no([](const ui::Message&) { return ui::Answer::No; });
    EXPECT_FALSE(shell::data_con(*p.rt));
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(converted.isEmpty());
  }
  ui::ScriptedAnswers yes;
  EXPECT_TRUE(shell::data_con(*p.rt));
  EXPECT_EQ(quits, 1);
  // The title belongs to the error box, which is where a table that db_open_init cannot open would
  // be reported.
  for (const auto& m : yes.seen()) EXPECT_NE(m.title, QString::fromUtf8("에러 발생")) << m.text.toStdString();
  EXPECT_EQ(yes.seen().first().title, QString::fromUtf8("종료 확인"));
  // Fifteen calls in all, from KDBF with row 5 to MIXDATA with row 28.
  EXPECT_EQ(converted.first(), "KDBF5");
  EXPECT_EQ(converted.last(), "MIXDATA28");
  EXPECT_EQ(converted.size(), 15);
  EXPECT_EQ(yes.seen().last().text, QString::fromUtf8("데이타변환완료"));
  // The steps capture `converted` and the handler captures `quits`, both locals, so neither may
  // stay set once this test returns.
  shell::setConversion(nullptr, nullptr);
  shell::setQuitHandler(old);
}

// A data folder this program made has no IMPAN or MPAN among its masters:
// the exclusive test passes over them, and PAN opens again in 72.
TEST(Migration, DataConOnAFreshDataFolderShowsNoErrorBox) {
  Plant p;
  p.start();
  shell::QuitHandler old = shell::setQuitHandler([] {});
  // One step is enough to count as a conversion: with the second one null, data_con still reports
  // completion and returns true.
  shell::setConversion([](shell::Runtime&, const QString&, int) {}, nullptr);
  ui::ScriptedAnswers yes;
  EXPECT_TRUE(shell::data_con(*p.rt));
  for (const auto& m : yes.seen()) EXPECT_NE(m.title, QString::fromUtf8("에러 발생")) << m.text.toStdString();
  EXPECT_EQ(yes.seen().last().text, QString::fromUtf8("데이타변환완료"));
  shell::setConversion(nullptr, nullptr);
  shell::setQuitHandler(old);
}

// No conversion set for the plant: Yes converts nothing, says so, and the
// program goes on with its shared tables open as before.
TEST(Migration, DataConWithNoConversionSaysNothingWasConvertedAndKeepsTheProgram) {
  Plant p;
  p.start();
  int quits = 0;
  shell::QuitHandler old = shell::setQuitHandler([&] { ++quits; });
  // Cleared here as well, so the outcome does not depend on which tests ran before.
  shell::setConversion(nullptr, nullptr);
  const std::vector<int> before = p.rt->session().usedAreas();
  // Comparing two empty lists afterwards would prove nothing, so some area must be in use first.
  ASSERT_FALSE(before.empty());
  ui::ScriptedAnswers yes;
  EXPECT_FALSE(shell::data_con(*p.rt));
  EXPECT_EQ(quits, 0);
  ASSERT_EQ(yes.seen().size(), 2);
  EXPECT_EQ(yes.seen()[0].text, QString::fromUtf8("데이타 변환 작업 시작 합니까?"));
  EXPECT_NE(yes.seen()[1].text, QString::fromUtf8("데이타변환완료"));
  EXPECT_TRUE(yes.seen()[1].text.contains(QString::fromUtf8("변환한 자료가 없습니다"))) << yes.seen()[1].text.toStdString();
  EXPECT_EQ(p.rt->session().usedAreas(), before);
  shell::setQuitHandler(old);
}

TEST(Migration, DataReadScreenTakesTheTypedFolderThroughTheDriveLetters) {
  OldInstallation p;
  p.set("drives/Q", p.dir.path());
  // The mapper is built anew from the settings so that it knows drive Q, which stands for the
  // folder holding OLDQC.
  p.rt->paths() = paths::Mapper(p.rt->installation().settings());
  std::unique_ptr<QDialog> d(shell::makeDataRead(*p.rt, nullptr));
  EXPECT_EQ(d->windowTitle(), QString::fromUtf8("이전 자료 읽기"));
  auto* entry = d->findChild<QLineEdit*>("folder");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "C:\\OLDQC");
  {
    ui::ScriptedAnswers answers(yes);
    entry->setText("Q:\\NOSUCH");
    // Emitting the signal needs neither focus nor a visible window, and directly connected slots
    // have finished when emit returns, so the boxes can be checked at once.
    emit entry->returnPressed();
    ASSERT_EQ(answers.seen().size(), 1);  // told; nothing asked, nothing copied
    EXPECT_TRUE(answers.seen()[0].text.contains("NOSUCH"));
  }
  ui::ScriptedAnswers answers(yes);
  // Lower case on purpose: both the drive letter and the folder OLDQC must be found whatever the
  // case typed.
  entry->setText("q:\\oldqc");
  emit entry->returnPressed();
  EXPECT_EQ(rowsOf(p.cur("KDBF/AGG.dbf")).size(), 2);
  // A new dialog's result is Rejected, so Accepted shows that the copy ended the dialog.
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST(Migration, DbfConfMakesAnEmptyFreeTableOfTheSelectedAreasFields) {
  OldInstallation p;
  xb::Session& s = p.rt->session();
  s.use(p.cur("KDBF/AGG.dbf"), "agg", 1);
  p.g.declare("finame", "AGG2");
  shell::dbf_conf(*p.rt);
  const QString made = p.cur("KDBF/AGG2.dbf");
  ASSERT_TRUE(QFileInfo::exists(made));
  // The new table takes over area 1 under the alias AGG although its file is AGG2; the count of 0
  // tells it from the old one, which has a row.
  EXPECT_EQ(s.alias(1), "AGG");
  EXPECT_EQ(s.area(1)->count(), 0);
  auto t = xb::DbfTable::open(made, xb::OpenMode::ReadOnly);
  ASSERT_EQ(t->fields().size(), 4);
  EXPECT_EQ(t->fields()[2].name, "VAL");
  EXPECT_EQ(t->fields()[2].width, 6);
  EXPECT_EQ(t->fields()[2].decimals, 1);
  // A name that would leave the folder is refused.
  p.g.set("finame", "../../x");
  EXPECT_THROW(shell::dbf_conf(*p.rt), std::exception);
}

// The scripts list views, not rows: each view is read from its server when
// it is opened, so a row the server gained since shows, and an edit goes back.
TEST(Migration, TheScriptsListViewsThatReadTheServerWhenOpened) {
  Plant p;
  ui::ScriptedAnswers quiet;
  p.start();
  const QString db = QDir(p.data()).filePath("kvqc_sdbf.sqlite3");
  // GORAE is the only table created, so the other listed views have nothing to read; the checks on
  // MAN and on the window's first view rely on that.
  sql::createSqliteDatabase(db, {{"GORAE", {{"CODE", "varchar(4)"}, {"GONAME", "varchar(40)"}}}});
  // A connection apart from the views' own, so what it writes can reach them only through the
  // database file.
  sql::Connection server(sql::sqliteSettings("server", db), QString());
  ASSERT_TRUE(server.open().ok());
  // The name contains a quote and an SQL statement. Bound as a parameter it is stored as plain
  // text, and the view has to return it letter for letter.
  server.exec("INSERT INTO GORAE (CODE, GONAME) VALUES (?, ?)", {"0001", "x'); DROP TABLE GORAE;--"});
  server.exec("INSERT INTO GORAE (CODE, GONAME) VALUES (?, ?)", {"0002", QString::fromUtf8("가나상사")});

  EXPECT_EQ(shell::sql_연결1(*p.rt).size(), 44);
  EXPECT_EQ(shell::sql_연결2(*p.rt).size(), 92);
  EXPECT_EQ(shell::sql_연결1(*p.rt).size(), 44);  // again: the same views, replaced
  const xb::Container c = xb::Container::open(shell::viewContainerPath(*p.rt));
  // 136 views although the first script ran twice: a repeated run must not add to the list.
  EXPECT_EQ(c.views().size(), 44 + 92);
  EXPECT_EQ(c.view("GORAE")->connection, "KVQC_SDBF");
  EXPECT_EQ(c.view("MDESIGN")->connection, "KVQC_MDBF");
  EXPECT_TRUE(c.view("혼화제")->sendUpdates);
  EXPECT_TRUE(c.tables().isEmpty());  // no rows copied anywhere

  auto names = [](xb::Store& v) {
    QStringList out;
    // Records count from 1 but values from 0, so values[1] is GONAME.
    for (int r = 1; r <= v.recordCount(); ++r) out << v.read(r).values[1].toString().trimmed();
    return out;
  };
  std::shared_ptr<sql::View> v = shell::openRemoteView(*p.rt, "gorae");
  EXPECT_EQ(names(*v), (QStringList{"x'); DROP TABLE GORAE;--", QString::fromUtf8("가나상사")}));
  server.exec("INSERT INTO GORAE (CODE, GONAME) VALUES (?, ?)", {"0003", QString::fromUtf8("새거래처")});
  v = shell::openRemoteView(*p.rt, "GORAE");
  ASSERT_EQ(v->recordCount(), 3);
  // An edit through the view reaches the server.
  xb::WorkArea wa(v, "gorae");
  // With table buffering the replaced value waits in the work area until tableUpdate sends it.
  wa.setBuffering(xb::Buffering::Table);
  wa.go(2);
  wa.replace("GONAME", QString::fromUtf8("가나상사(주)"));
  ASSERT_TRUE(wa.tableUpdate(false).ok);
  // Asks the server itself, not the view, for code 0002, the record that go(2) edited.
  auto back = server.query("SELECT GONAME FROM GORAE WHERE CODE = ?", {"0002"});
  EXPECT_EQ(back->readField(1, 0).toString().trimmed(), QString::fromUtf8("가나상사(주)"));
  // Still three: the edit changed a row and inserted none.
  EXPECT_EQ(server.query("SELECT COUNT(*) FROM GORAE")->readField(1, 0).toInt(), 3);

  // A view whose table the server lacks, or a name no script listed, is told.
  EXPECT_THROW(shell::openRemoteView(*p.rt, "MAN"), shell::Failure);
  EXPECT_THROW(shell::openRemoteView(*p.rt, "NOSUCH"), shell::Failure);

  // The menu's window lists every view and shows the one picked as the server has it.
  std::unique_ptr<QDialog> d(shell::makeRemoteViews(*p.rt, nullptr));
  auto* pick = d->findChild<QComboBox*>("views");
  ASSERT_EQ(pick->count(), 44 + 92);
  pick->setCurrentText("gorae");
  auto* grid = d->findChild<QTableView*>("rows");
  ASSERT_NE(grid->model(), nullptr);
  EXPECT_EQ(grid->model()->rowCount(), 3);
  // Model rows and columns count from 0, so (1, 1) is GONAME of the second record, the one edited
  // above.
  EXPECT_EQ(grid->model()->index(1, 1).data().toString().trimmed(), QString::fromUtf8("가나상사(주)"));
  // The view shown first has no table on this server: told, nothing shown.
  bool told = false;
  // The window read its first view while being built, before gorae was picked, so the message is
  // searched for among all boxes collected instead of at a fixed place.
  for (const ui::Message& m : quiet.seen())
    told = told || (m.text.startsWith(pick->itemText(0) + QStringLiteral(" 뷰를 읽을 수 없습니다")));
  EXPECT_TRUE(told) << pick->itemText(0).toStdString();
}

// Before any script has run there is no view and no container for one.
TEST(Migration, NoViewIsListedBeforeAScriptRuns) {
  Plant p;
  ui::ScriptedAnswers quiet;
  p.start();
  std::unique_ptr<QDialog> d(shell::makeRemoteViews(*p.rt, nullptr));
  EXPECT_EQ(d->findChild<QComboBox*>("views")->count(), 0);
  // Checked after the window is built, because merely looking for views must not create the
  // container.
  EXPECT_FALSE(QFile::exists(shell::viewContainerPath(*p.rt)));
  EXPECT_THROW(shell::openRemoteView(*p.rt, "GORAE"), shell::Failure);
}

}  // namespace
