#include "platform/sql/view.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <sqlite3.h>

#include "platform/sql/held_sqlite_testing.h"
#include "platform/sql/sqlite.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"

namespace {

using sql::Connection;

// The specimen register as a view: rows of one corporation in a period.
class SqlView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    path_ = tmp_.filePath("shipping.db");
    sql::createSqliteDatabase(path_, {{"공시체대장",
                                       {{"법인코드", "varchar(4)"},
                                        {"DOCUNO", "varchar(10)"},
                                        {"SAHO", "varchar(20)"},
                                        {"CDATE", "date"},
                                        {"SLUMP", "numeric(5,1)"}}}});
    conn_ = std::make_unique<Connection>(sql::sqliteSettings("shipping", path_), QString());
    ASSERT_TRUE(conn_->open().ok());
    other_ = std::make_unique<Connection>(sql::sqliteSettings("other", path_), QString());
    ASSERT_TRUE(other_->open().ok());
    insert("A01", "D1", "가나건설", QDate(2024, 3, 1), 150.0);
    insert("A01", "D2", "다라건설", QDate(2024, 3, 2), 180.0);
    insert("A01", "D3", "마바", QDate(2024, 4, 2), 120.0);
    insert("B02", "D1", "다른법인", QDate(2024, 3, 1), 100.0);
  }
  void insert(const char* corp, const char* doc, const char* saho, QDate d, double slump) {
    ASSERT_EQ(other_->exec("INSERT INTO 공시체대장 VALUES (?, ?, ?, ?, ?)", {corp, doc, saho, d, slump}), 1);
  }
  sql::ViewDef def() const {
    sql::ViewDef d;
    d.name = "공시체대장";
    d.table = "공시체대장";
    d.where = "법인코드 = ?v_법인코드 AND CDATE BETWEEN ?start_date AND ?end_date";
    d.orderBy = "DOCUNO";
    d.keys = {"법인코드", "DOCUNO"};
    return d;
  }
  QVariantHash march() const {
    return {{"v_법인코드", "A01"}, {"start_date", QDate(2024, 3, 1)}, {"end_date", QDate(2024, 3, 31)}};
  }
  QString sahoOnServer(const char* corp, const char* doc) {
    auto c = other_->query("SELECT SAHO FROM 공시체대장 WHERE 법인코드 = ? AND DOCUNO = ?", {corp, doc});
    return c->recordCount() == 1 ? c->readField(1, 0).toString().trimmed() : QStringLiteral("<none>");
  }
  int rowsOnServer() { return other_->query("SELECT * FROM 공시체대장")->recordCount(); }

  QTemporaryDir tmp_;
  QString path_;
  std::unique_ptr<Connection> conn_, other_;
};

TEST_F(SqlView, EditsUnderABufferedWorkAreaGoBackToTheServer) {
  auto view = sql::View::open(*conn_, def(), march());
  ASSERT_EQ(view->recordCount(), 2);
  xb::Session session;
  xb::WorkArea& wa = session.use(view, "공시체대장", 70);
  wa.setBuffering(xb::Buffering::Table);

  wa.goTop();
  wa.replace("SAHO", QString("x'; DROP TABLE t;--"));
  wa.skip();
  wa.deleteRecord();
  wa.appendBlank();
  wa.replace("법인코드", QString("A01"));
  wa.replace("DOCUNO", QString("D9"));
  wa.replace("SAHO", QString("새현장"));
  wa.replace("CDATE", QDate(2024, 3, 9));
  // Nothing reaches the server before the commit.
  EXPECT_EQ(sahoOnServer("A01", "D1"), "가나건설");

  xb::CommitResult r = wa.tableUpdate();
  ASSERT_TRUE(r.ok) << r.message().toStdString();
  EXPECT_EQ(sahoOnServer("A01", "D1"), "x'; DROP TABLE t;--");
  EXPECT_EQ(sahoOnServer("A01", "D2"), "<none>");
  EXPECT_EQ(sahoOnServer("A01", "D9"), "새현장");
  // Rows outside the view and the other corporation's row of the same number stay.
  EXPECT_EQ(sahoOnServer("B02", "D1"), "다른법인");
  EXPECT_EQ(sahoOnServer("A01", "D3"), "마바");
  EXPECT_EQ(rowsOnServer(), 4);
  auto d9 = other_->query("SELECT CDATE, SLUMP FROM 공시체대장 WHERE DOCUNO = ?", {"D9"});
  EXPECT_EQ(d9->readField(1, 0), QVariant(QDate(2024, 3, 9)));
}

TEST_F(SqlView, AnotherWorkstationsChangeWinsAndTheCommitSaysSo) {
  auto view = sql::View::open(*conn_, def(), march());
  xb::Session session;
  xb::WorkArea& wa = session.use(view, "공시체대장", 70);
  wa.setBuffering(xb::Buffering::Table);
  wa.goTop();
  wa.replace("SAHO", QString("우리 수정"));
  wa.skip();
  wa.replace("SAHO", QString("사라진 행"));

  ASSERT_EQ(other_->exec("UPDATE 공시체대장 SET SAHO = ? WHERE DOCUNO = ? AND 법인코드 = ?", {"남의 수정", "D1", "A01"}), 1);
  ASSERT_EQ(other_->exec("DELETE FROM 공시체대장 WHERE DOCUNO = ? AND 법인코드 = ?", {"D2", "A01"}), 1);

  xb::CommitResult r = wa.tableUpdate();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.conflicts, (QList<int>{1}));
  // The deleted row is told as deleted, not as changed: its edit is dropped,
  // and the row is not listed any more.
  EXPECT_EQ(r.deleted, (QList<int>{2}));
  EXPECT_EQ(sahoOnServer("A01", "D1"), "남의 수정");
  EXPECT_EQ(rowsOnServer(), 3);
  EXPECT_TRUE(wa.modified()) << "the changed row's edit is still buffered";
  EXPECT_EQ(wa.count(), 1);
  wa.tableRevert(true);
  EXPECT_TRUE(wa.tableUpdate().ok);
}

// Rows another program writes into a table with a key column of this
// program's own, without a key.
class SqlViewOwnKey : public SqlView {
 protected:
  void SetUp() override {
    SqlView::SetUp();
    sql::createSqliteDatabase(path_, {{"대장",
                                       {{"법인코드", "varchar(4)"},
                                        {"DOCUNO", "varchar(10)"},
                                        {"SAHO", "varchar(20)"},
                                        {"CDATE", "datetime"},
                                        {"STR71", "numeric(6,1)"},
                                        {"ROWKEY", "varchar(36)"}}}});
  }
  void row(const char* corp, const char* doc, const char* saho, const char* made, const QVariant& key = {}) {
    ASSERT_EQ(other_->exec("INSERT INTO 대장 (법인코드, DOCUNO, SAHO, CDATE, ROWKEY) VALUES (?, ?, ?, ?, ?)",
                           {corp, doc, saho, made, key.isValid() ? key : QVariant(QMetaType(QMetaType::QString))}),
              1);
  }
  sql::ViewDef ledger() const {
    sql::ViewDef d;
    d.name = d.table = "대장";
    d.where = "법인코드 = ?v_법인코드";
    d.keys = {"법인코드", "DOCUNO"};
    d.ownKey = "ROWKEY";
    return d;
  }
  QStringList keysOnServer(const char* where = "1 = 1") {
    QStringList out;
    auto c = other_->query(QStringLiteral("SELECT ROWKEY FROM 대장 WHERE %1 ORDER BY SAHO").arg(where));
    for (int i = 1; i <= c->recordCount(); ++i) out << c->readField(i, 0).toString().trimmed();
    return out;
  }
};

TEST_F(SqlViewOwnKey, RowsReadWithoutAKeyAreGivenOneAndEditedAlone) {
  row("A01", "D1", "가", "2024-03-01 09:00:00");
  row("A01", "D2", "나", "2024-03-02 09:00:00");
  row("A01", "D2", "다", "2024-03-02 10:00:00");  // one number, told apart by the rest
  row("A01", "D3", "라", "2024-03-03", QString("own-3"));
  row("A01", "D4", "마", "2024-03-04", QString(""));
  row("B02", "D1", "바", "2024-03-01");  // not read: left as the other program wrote it
  auto view = sql::View::open(*conn_, ledger(), {{"v_법인코드", "A01"}});
  ASSERT_EQ(view->recordCount(), 5);
  const QStringList keys = keysOnServer("법인코드 = 'A01'");
  EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 5) << keys.join(",").toStdString();
  EXPECT_FALSE(keys.contains(QString())) << keys.join(",").toStdString();
  EXPECT_TRUE(keys.contains("own-3"));
  EXPECT_EQ(keysOnServer("법인코드 = 'B02'"), QStringList{QString()});

  // Read again, elsewhere: the same keys.
  auto again = sql::View::open(*other_, ledger(), {{"v_법인코드", "A01"}});
  EXPECT_EQ(keysOnServer("법인코드 = 'A01'"), keys);

  // An edit of one of the two rows of D2 reaches it alone, without a conflict.
  xb::Session session;
  xb::WorkArea& wa = session.use(view, "대장", 70);
  wa.setBuffering(xb::Buffering::Table);
  for (int r : wa.visibleRecnos())
    if (wa.valueAt(r, wa.fieldPos("SAHO") - 1).toString().trimmed() == "다") wa.go(r);
  wa.replace("STR71", 21.5);
  const xb::CommitResult r = wa.tableUpdate();
  EXPECT_TRUE(r.ok) << r.message().toStdString();
  EXPECT_EQ(other_->query("SELECT SAHO FROM 대장 WHERE STR71 = 21.5")->recordCount(), 1);
  EXPECT_EQ(other_->query("SELECT SAHO FROM 대장 WHERE STR71 = 21.5")->readField(1, 0).toString().trimmed(), "다");

  // A row appended without a key gets one of its own.
  wa.appendBlank();
  wa.replace("법인코드", QString("A01"));
  wa.replace("DOCUNO", QString("D2"));
  wa.replace("SAHO", QString("사"));
  EXPECT_TRUE(wa.tableUpdate().ok);
  EXPECT_EQ(keysOnServer("SAHO = '사'").value(0).size(), 36);
}

// A row a view listed is told gone only when the server has it no more: one
// that only left the period is still there.
TEST_F(SqlView, ARowListedBeforeARequeryIsToldGoneOnlyWhenDeleted) {
  auto view = sql::View::open(*conn_, def(), march());
  ASSERT_EQ(view->recordCount(), 2);
  const xb::Row d1 = view->read(1), d2 = view->read(2);
  QVariantHash april = march();
  april["start_date"] = QDate(2024, 4, 1);
  april["end_date"] = QDate(2024, 4, 30);
  view->requery(sql::lookupIn(april));
  EXPECT_TRUE(view->onServer(d1));
  ASSERT_EQ(other_->exec("DELETE FROM 공시체대장 WHERE 법인코드 = 'A01' AND DOCUNO = 'D2'"), 1);
  EXPECT_FALSE(view->onServer(d2));
  EXPECT_TRUE(view->onServer(d1));
}

TEST_F(SqlViewOwnKey, AKeylessRowIsFoundByItsListedKeysOnceKeyedElsewhere) {
  row("A01", "D1", "가", "2024-03-01 09:00:00", QString("k-1"));
  auto view = sql::View::open(*conn_, ledger(), {{"v_법인코드", "A01"}});
  ASSERT_EQ(view->recordCount(), 1);
  xb::Row held = view->read(1);
  EXPECT_TRUE(view->onServer(held));
  // As listed without a key, before another workstation gave it one.
  held.values[view->fieldIndex("ROWKEY")] = QString();
  EXPECT_TRUE(view->onServer(held));
  ASSERT_EQ(other_->exec("DELETE FROM 대장"), 1);
  EXPECT_FALSE(view->onServer(held));
  EXPECT_FALSE(view->onServer(view->read(1)));
}

// A server that refuses the key's write still lists the rows.
TEST_F(SqlViewOwnKey, AKeyTheServerRefusesLeavesTheRowsListed) {
  row("A01", "D1", "가", "2024-03-01 09:00:00");
  row("A01", "D2", "나", "2024-03-02 09:00:00");
  ASSERT_EQ(other_->exec("CREATE TRIGGER nokey BEFORE UPDATE OF ROWKEY ON 대장 BEGIN SELECT RAISE(ABORT, 'no'); END"), 0);
  std::shared_ptr<sql::View> view;
  ASSERT_NO_THROW(view = sql::View::open(*conn_, ledger(), {{"v_법인코드", "A01"}}));
  EXPECT_EQ(view->recordCount(), 2);
  EXPECT_EQ(keysOnServer(), (QStringList{QString(), QString()}));
  // Still found by the listed keys.
  xb::Row r = view->read(2);
  r.values[view->fieldIndex("STR71")] = 21.5;
  view->write(2, r);
  EXPECT_EQ(other_->query("SELECT * FROM 대장 WHERE DOCUNO = 'D2' AND STR71 = 21.5")->recordCount(), 1);
}

// Rows alike in every column, without a key: each is given a key of its own,
// one at a time, so an edit of one of them reaches that row alone.
TEST_F(SqlViewOwnKey, RowsAlikeInEveryColumnEachGetAKeyOfTheirOwn) {
  row("A01", "D1", "가", "2024-03-01 09:00:00");
  row("A01", "D1", "가", "2024-03-01 09:00:00");
  auto view = sql::View::open(*conn_, ledger(), {{"v_법인코드", "A01"}});
  ASSERT_EQ(view->recordCount(), 2);
  const QStringList keys = keysOnServer();
  ASSERT_EQ(keys.size(), 2);
  EXPECT_FALSE(keys[0].isEmpty());
  EXPECT_FALSE(keys[1].isEmpty());
  EXPECT_NE(keys[0], keys[1]);
  xb::Session session;
  xb::WorkArea& wa = session.use(view, "대장", 70);
  wa.setBuffering(xb::Buffering::Table);
  wa.goTop();
  wa.replace("STR71", 30.0);
  EXPECT_TRUE(wa.tableUpdate().ok);
  EXPECT_EQ(other_->query("SELECT * FROM 대장 WHERE STR71 = 30")->recordCount(), 1);
  EXPECT_EQ(other_->query("SELECT * FROM 대장 WHERE STR71 IS NULL")->recordCount(), 1);
}

TEST_F(SqlView, AWriteThatFindsNoSingleRowChangesNothingAndFails) {
  sql::ViewDef loose = def();
  loose.keys = {"DOCUNO"};  // D1 is the number of two corporations
  loose.where = "CDATE = ?d";
  auto view = sql::View::open(*conn_, loose, {{"d", QDate(2024, 3, 1)}});
  ASSERT_EQ(view->recordCount(), 2);
  xb::Row row = view->read(1);
  row.values[view->fieldIndex("SAHO")] = QString("둘 다?");
  EXPECT_THROW(view->write(1, row), sql::Error);
  EXPECT_EQ(sahoOnServer("A01", "D1"), "가나건설");
  EXPECT_EQ(sahoOnServer("B02", "D1"), "다른법인");
  EXPECT_EQ(view->read(1).values[view->fieldIndex("SAHO")].toString().trimmed(), "가나건설");

  // A row gone from the server is not reported as written.
  auto strict = sql::View::open(*conn_, def(), march());
  ASSERT_EQ(other_->exec("DELETE FROM 공시체대장 WHERE DOCUNO = ?", {"D2"}), 1);
  xb::Row r2 = strict->read(2);
  r2.values[strict->fieldIndex("SLUMP")] = 99.0;
  EXPECT_THROW(strict->write(2, r2), sql::Error);

  // Without key columns a view reads but does not write.
  sql::ViewDef readOnly = def();
  readOnly.keys.clear();
  auto ro = sql::View::open(*conn_, readOnly, march());
  EXPECT_THROW(ro->append(ro->blankRow()), sql::Error);
  EXPECT_EQ(rowsOnServer(), 3);
}

TEST_F(SqlView, RequeryTakesNewParameterValues) {
  auto view = sql::View::open(*conn_, def(), march());
  EXPECT_EQ(view->recordCount(), 2);
  QVariantHash april = march();
  april["start_date"] = QDate(2024, 4, 1);
  april["end_date"] = QDate(2024, 4, 30);
  view->requery(sql::lookupIn(april));
  ASSERT_EQ(view->recordCount(), 1);
  EXPECT_EQ(view->readField(1, view->fieldIndex("DOCUNO")).toString().trimmed(), "D3");
  EXPECT_THROW(sql::View::open(*conn_, def(), {{"v_법인코드", "A01"}}), sql::Error) << "a parameter without a value";
}

}  // namespace

namespace {

TEST_F(SqlView, ANumberOfUntoldPlacesIsWrittenBackWhole) {
  // SLUMP is numeric(5,1); the SQLite driver tells no places, and the
  // values fetched (150, 180) show none either.
  auto view = sql::View::open(*conn_, def(), march());
  xb::Session session;
  xb::WorkArea& wa = session.use(view, "공시체대장", 70);
  wa.setBuffering(xb::Buffering::Table);
  wa.goTop();
  wa.replace("SLUMP", 152.5);
  ASSERT_TRUE(wa.tableUpdate().ok);
  EXPECT_DOUBLE_EQ(other_->query("SELECT SLUMP FROM 공시체대장 WHERE 법인코드 = 'A01' AND DOCUNO = 'D1'")->readField(1, 0).toDouble(),
                   152.5);
  // A read-only result keeps the shape its values give.
  auto plain = other_->query("SELECT SLUMP FROM 공시체대장 WHERE DOCUNO = 'D2'");
  EXPECT_EQ(plain->fields()[0].type, xb::FieldType::Numeric);
}

// Another program holds the file: a write gives up within the timeout, is
// told, and is not written later, nor carried into the next write's commit.
TEST_F(SqlView, AWriteThatGivesUpOnAHeldFileIsNeverWritten) {
  sql::Settings s = sql::sqliteSettings("shipping", path_);
  s.queryTimeout = 1;
  Connection c(s, QString());
  ASSERT_TRUE(c.open().ok());
  auto view = sql::View::open(c, def(), march());
  ASSERT_EQ(view->recordCount(), 2);
  xb::Row first = view->read(1);
  first.values[view->fieldIndex("SAHO")] = QString("held");
  {
    sql::testing::HeldSqlite held(path_);
    if (!held.held()) GTEST_SKIP() << "python3 with sqlite3 is needed to hold the file";
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(view->write(1, first), sql::Error);
    EXPECT_LT(t.elapsed(), 1000 + sql::testing::kLateMessageMs);
  }
  xb::Row second = view->read(2);
  second.values[view->fieldIndex("SAHO")] = QString("later");
  view->write(2, second);
  EXPECT_EQ(sahoOnServer("A01", "D1"), "가나건설");
  EXPECT_EQ(sahoOnServer("A01", "D2"), "later");
  EXPECT_EQ(view->read(1).values[view->fieldIndex("SAHO")].toString().trimmed(), "가나건설");
}

}  // namespace

namespace {

// The SQLite driver's looks for a hot journal of one file, counted by a file
// system layer of SQLite's own put in front of the usual one: every read
// transaction starts with such a look, and on the plant's file server each
// look waits for the server.
struct JournalLooks {
  static void watch(const QString& db) {
    static std::once_flag once;
    std::call_once(once, [] {
      real = sqlite3_vfs_find(nullptr);
      shim = *real;
      shim.zName = "kvqc-journal-looks";
      shim.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
        if (name && watched.load() && journal == name) ++looks;
        return real->xAccess(real, name, flags, out);
      };
      sqlite3_vfs_register(&shim, /*makeDflt=*/1);
    });
    watched = false;
    journal = QFile::encodeName(db).toStdString() + "-journal";
    looks = 0;
    watched = true;
  }
  static inline sqlite3_vfs* real = nullptr;
  static inline sqlite3_vfs shim{};
  static inline std::string journal;
  static inline std::atomic<bool> watched{false};
  static inline std::atomic<int> looks{0};
};

// A view's rows and its columns' declarations are one read of the file, which
// it lets go of as the open ends; inside a transaction of the caller's it
// reads in that transaction and leaves it to the caller.
TEST_F(SqlView, AViewIsOneReadOfTheFileAndLeavesTheCallersTransactionOpen) {
  JournalLooks::watch(path_);
  Connection c(sql::sqliteSettings("shipping", path_), QString());
  ASSERT_TRUE(c.open().ok());
  JournalLooks::looks = 0;
  auto view = sql::View::open(c, def(), march());
  ASSERT_EQ(view->recordCount(), 2);
  // The places of SLUMP (numeric(5,1)) came from its declaration, in the same read.
  EXPECT_EQ(view->numberRoom(view->fieldIndex("SLUMP")).value_or(xb::NumberRoom{}).places, 1);
  EXPECT_EQ(JournalLooks::looks.load(), 1);
  EXPECT_FALSE(c.inTransaction());
  {
    sql::testing::HeldSqlite held(path_);
    EXPECT_TRUE(held.held()) << "the file is still held by the view's read";
  }

  ASSERT_TRUE(c.begin());
  ASSERT_EQ(c.exec("UPDATE 공시체대장 SET SAHO = 'x' WHERE DOCUNO = 'D1' AND 법인코드 = 'A01'"), 1);
  auto again = sql::View::open(c, def(), march());
  EXPECT_TRUE(c.inTransaction());
  c.rollback();
  EXPECT_EQ(sahoOnServer("A01", "D1"), "가나건설") << "the view's read ended the caller's transaction";
}

}  // namespace
