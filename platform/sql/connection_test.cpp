#include "platform/sql/connection.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <optional>
#include <thread>

#include "platform/sql/held_sqlite_testing.h"
#include "platform/sql/result.h"
#include "platform/sql/sqlite.h"

namespace {

using sql::ColumnDef;
using sql::Connection;
using xb::FieldType;

class SqlConnection : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    path_ = tmp_.filePath("shipping.db");
    sql::createSqliteDatabase(path_, {{"t", {{"name", "varchar(20)"}, {"qty", "integer"}}}});
  }
  std::unique_ptr<Connection> open(const QString& path) {
    auto c = std::make_unique<Connection>(sql::sqliteSettings("shipping", path), QString());
    sql::OpenResult r = c->open();
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    return c;
  }
  QTemporaryDir tmp_;
  QString path_;
};

TEST_F(SqlConnection, HandlesArePositiveAndNumberedInOpeningOrder) {
  auto a = open(path_);
  auto b = open(path_);
  auto c = open(path_);
  EXPECT_GT(a->handle(), 0);
  EXPECT_EQ(b->handle(), a->handle() + 1);
  EXPECT_EQ(c->handle(), b->handle() + 1);
  EXPECT_TRUE(b->isOpen());

  b->close();
  EXPECT_FALSE(b->isOpen());
  EXPECT_EQ(b->handle(), 0);
  EXPECT_THROW(b->query("SELECT * FROM t"), sql::Error);
  // The others stay usable.
  EXPECT_EQ(a->query("SELECT * FROM t")->recordCount(), 0);
  EXPECT_EQ(c->exec("INSERT INTO t VALUES (?, ?)", {"a", 1}), 1);

  // Opening again takes a new number, never one that was handed out.
  ASSERT_TRUE(b->open().ok());
  EXPECT_GT(b->handle(), c->handle());
}

TEST_F(SqlConnection, FailedOpenGivesTheDriversMessageWithoutThePassword) {
  const QString password = "Pw-s3cret";
  struct Case {
    const char* what;
    QString driver;
    QString database;
    const char* inMessage;
  } cases[] = {
      {"missing driver", "NoSuchDriver", path_, "NoSuchDriver"},
      {"folder that does not exist", "SQLite3", tmp_.filePath("no/such/folder/x.db"), "connect failed"},
      // The driver manager repeats the driver's name; here it holds the password.
      {"message that repeats the password", "NoSuch-Pw-s3cret", path_, "NoSuch-***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sql::Settings s = sql::sqliteSettings("shipping", c.database);
    s.driver = c.driver;
    s.user = "qc";
    Connection conn(s, password);
    sql::OpenResult r = conn.open();
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.handle, -1);
    EXPECT_FALSE(conn.isOpen());
    EXPECT_TRUE(r.message.contains(c.inMessage)) << r.message.toStdString();
    EXPECT_FALSE(r.message.contains("s3cret")) << r.message.toStdString();
  }
}

TEST(SqlConnectionString, QuotesEveryValue) {
  sql::Settings s;
  s.name = "shipping";
  s.driver = "FreeTDS";
  s.server = "plant-sql";
  s.port = 1433;
  s.database = "vexa출하_Marnock";
  s.user = "qc;Trusted_Connection=yes";
  EXPECT_EQ(sql::connectionString(s, "a}b;c"),
            "Driver={FreeTDS};Server={plant-sql};Port={1433};TDS_Version={7.4};Database={vexa출하_Marnock};"
            "Uid={qc;Trusted_Connection=yes};Pwd={a}}b;c};");

  // The SQLite driver reads values up to the next ';' and no braces.
  // Its lock wait is a short step in milliseconds whatever the query timeout
  // (the driver's own is 100 s): a statement tries again until its time is up.
  sql::Settings lite = sql::sqliteSettings("quality", "/data/quality.db");
  lite.queryTimeout = 3;
  EXPECT_EQ(sql::connectionString(lite, {}), "Driver={SQLite3};Database=/data/quality.db;Timeout=200;");
  // A file name that is not plain ASCII goes as a file: URI of UTF-8 bytes
  // (the driver manager would cut it to a byte a character), and so does one
  // that holds the string's own signs: it stays one file name.
  struct Case {
    QString path;
    const char* written;
  } cases[] = {
      {"/data/품질.db", "Database=file:///data/%ED%92%88%EC%A7%88.db;"},
      {"/data/x.db;Timeout=1", "Database=file:///data/x.db%3BTimeout%3D1;"},
      {"/data/{x} 100%?.db#1", "Database=file:///data/%7Bx%7D%20100%25%3F.db%231;"},
      {"file:x.db?mode=ro", "Database=file:file%3Ax.db%3Fmode%3Dro;"},
      {"rel/데이터.db", "Database=file:rel/%EB%8D%B0%EC%9D%B4%ED%84%B0.db;"},
  };
  for (const Case& c : cases) {
    lite.database = c.path;
    EXPECT_EQ(sql::connectionString(lite, {}), QString("Driver={SQLite3};") + c.written + "Timeout=200;");
  }
  lite.database = QString("/data/x.db") + QChar(0) + "y";
  EXPECT_THROW(sql::connectionString(lite, {}), sql::Error);
  Connection c(lite, QString());
  sql::OpenResult r = c.open();
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.message.contains("Database")) << r.message.toStdString();
}

// A data source of odbc.ini stands for driver, server and port.
TEST(SqlConnectionString, ADataSourceNameStandsForDriverServerAndPort) {
  sql::Settings s;
  s.name = "ardel/codes";
  s.dsn = "Ardel ERP";
  s.driver = "FreeTDS";
  s.server = "ignored";
  s.port = 1433;
  s.user = "qc";
  // Behind the name the driver is unknown: plain values go bare, others braced.
  EXPECT_EQ(sql::connectionString(s, "p;w"), "DSN=Ardel ERP;Uid=qc;Pwd={p;w};");
  s.database = "Ardel";
  EXPECT_EQ(sql::connectionString(s, {}), "DSN=Ardel ERP;Database=Ardel;Uid=qc;");
  s.loginTimeout = 4;
  s.queryTimeout = 7;
  EXPECT_EQ(sql::connectOptions(s), "SQL_ATTR_LOGIN_TIMEOUT=4;SQL_ATTR_CONNECTION_TIMEOUT=7");
}

// Another program holds the file under an exclusive lock: a statement gives
// up after the query timeout instead of the driver's 100 s, and says so; the
// next statement after the lock is gone runs.
TEST_F(SqlConnection, AStatementOnAHeldFileGivesUpAfterTheQueryTimeout) {
  {
    auto c0 = open(path_);
    ASSERT_EQ(c0->exec("INSERT INTO t VALUES (?, ?)", {"a", 1}), 1);
  }
  sql::Settings s = sql::sqliteSettings("quality", path_);
  s.queryTimeout = 1;
  Connection c(s, QString());
  ASSERT_TRUE(c.open().ok());
  {
    sql::testing::HeldSqlite other(path_);
    if (!other.held()) GTEST_SKIP() << "python3 with sqlite3 is needed to hold the file";
    QElapsedTimer t;
    t.start();
    try {
      c.query("SELECT * FROM t");
      FAIL() << "the held file was read";
    } catch (const sql::Error& e) {
      EXPECT_TRUE(e.message().contains("locked") || e.message().contains("busy")) << e.what();
    }
    EXPECT_GE(t.elapsed(), 800);
    EXPECT_LT(t.elapsed(), 1000 + sql::testing::kLateMessageMs);
  }
  EXPECT_EQ(c.query("SELECT * FROM t")->recordCount(), 1);
}

// One user action on a held file waits the timeout once, however many
// statements it runs; without an action each statement has its own. Each
// bound lies well short of the wait the user would sit through if the
// timeouts were not shared (or, without an action, were shared).
TEST_F(SqlConnection, AllStatementsOfOneActionShareItsTimeout) {
  struct Case {
    const char* what;
    int queryTimeout;
    int action;  // seconds; 0: no action
    int statements;
    qint64 atLeast, below;  // ms, the whole run
  } cases[] = {
      {"one statement, no action", 2, 0, 1, 1500, 2000 + sql::testing::kLateMessageMs},
      {"three statements, one action: not three timeouts (6 s)", 2, 2, 3, 1500, 4500},
      {"an action shorter than the timeout: not the timeout (10 s)", 10, 1, 2, 700, 6000},
      {"two statements, no action: twice the wait", 1, 0, 2, 1600, 2000 + sql::testing::kLateMessageMs},
  };
  sql::Settings s = sql::sqliteSettings("quality", path_);
  sql::testing::HeldSqlite other(path_);
  if (!other.held()) GTEST_SKIP() << "python3 with sqlite3 is needed to hold the file";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.queryTimeout = c.queryTimeout;
    Connection conn(s, QString());
    ASSERT_TRUE(conn.open().ok());
    QElapsedTimer t;
    t.start();
    std::optional<sql::Action> action;
    if (c.action > 0) action.emplace(c.action);
    int failed = 0;
    for (int i = 0; i < c.statements; ++i) {
      try {
        i % 2 ? conn.exec("INSERT INTO t VALUES (?, ?)", {"b", i}) : conn.query("SELECT * FROM t")->recordCount();
      } catch (const sql::Error&) {
        ++failed;
      }
    }
    EXPECT_EQ(failed, c.statements);
    EXPECT_GE(t.elapsed(), c.atLeast);
    EXPECT_LT(t.elapsed(), c.below);
  }
  EXPECT_FALSE(sql::Action::remaining());
}

// While a statement waits for a held file the window's thread goes on
// painting and running its timers (never a second without a tick: the window
// would look hung), the wait indicator shows, and a write
// that gave up is not written later; once the other program lets go within
// the timeout the statement goes through.
TEST_F(SqlConnection, TheWaitKeepsTheWindowsTimersRunningAndEndsWhenTheLockGoes) {
  sql::Settings s = sql::sqliteSettings("quality", path_);
  s.queryTimeout = 2;
  Connection c(s, QString());
  ASSERT_TRUE(c.open().ok());
  QStringList indicated;
  sql::setWaitIndicator([&](bool on) { indicated << (on ? "on" : "off"); });
  QList<qint64> ticks;
  QElapsedTimer clock;
  clock.start();
  QTimer paint;
  QObject::connect(&paint, &QTimer::timeout, [&] { ticks << clock.elapsed(); });
  paint.start(50);
  auto longestGap = [&](qint64 from) {
    qint64 gap = 0, last = from;
    for (qint64 t : ticks) {
      if (t < from) continue;
      gap = std::max(gap, t - last);
      last = t;
    }
    return std::max(gap, clock.elapsed() - last);
  };
  {
    sql::testing::HeldSqlite other(path_);
    if (!other.held()) GTEST_SKIP() << "python3 with sqlite3 is needed to hold the file";
    const qint64 from = clock.elapsed();
    EXPECT_THROW(c.exec("INSERT INTO t VALUES (?, ?)", {"held", 1}), sql::Error);
    EXPECT_GE(clock.elapsed() - from, 1500);
    EXPECT_LT(clock.elapsed() - from, 2000 + sql::testing::kLateMessageMs);
    EXPECT_GE(ticks.size(), 2);
    EXPECT_LT(longestGap(from), sql::testing::kHungWindowMs);
    EXPECT_EQ(indicated, QStringList({"on", "off"}));
  }
  auto held = std::make_unique<sql::testing::HeldSqlite>(path_);
  QTimer::singleShot(700, [&] { held.reset(); });
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(c.exec("INSERT INTO t VALUES (?, ?)", {"later", 2}), 1);
  EXPECT_GE(t.elapsed(), 600);
  EXPECT_LT(t.elapsed(), 2000);
  sql::setWaitIndicator(nullptr);
  auto rows = c.query("SELECT name FROM t");
  QStringList names;
  for (int r = 1; r <= rows->recordCount(); ++r) names << rows->read(r).values[0].toString().trimmed();
  EXPECT_EQ(names, QStringList({"later"}));
}

// A listener on 127.0.0.1 on a port of its own that accepts and never
// answers (the kernel completes the connections; nobody reads them).
class Silent {
 public:
  Silent() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(fd_, 4) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
      port_ = ntohs(a.sin_port);
  }
  ~Silent() { ::close(fd_); }
  int fd() const { return fd_; }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A server that takes the connection and never answers the login: the open
// gives up after the login timeout (with a fixed protocol version: FreeTDS's
// "auto" would try an older one without a timeout).
TEST(SqlFreeTds, AServerThatNeverAnswersIsLeftAfterTheLoginTimeout) {
  Silent server;
  ASSERT_GT(server.port(), 0);
  sql::Settings s;
  s.name = "shipping";
  s.driver = "FreeTDS";
  s.server = "127.0.0.1";
  s.port = server.port();
  s.database = "vexa출하_Marnock";
  s.user = "qc";
  s.loginTimeout = 2;
  Connection c(s, "pw");
  QElapsedTimer t;
  t.start();
  sql::OpenResult r = c.open();
  if (r.message.contains("Can't open lib")) GTEST_SKIP() << "FreeTDS (tdsodbc) is not installed";
  EXPECT_FALSE(r.ok());
  EXPECT_GE(t.elapsed(), 1500) << r.message.toStdString();
  EXPECT_LT(t.elapsed(), 10000) << r.message.toStdString();
}

// A listener on 127.0.0.1 that takes connections and hangs up at once.
class HangUp {
 public:
  HangUp() {
    thread_ = std::thread([this] {
      for (;;) {
        int c = ::accept(listener_.fd(), nullptr, nullptr);
        if (c < 0 || stop_) {
          if (c >= 0) ::close(c);
          return;
        }
        ++accepted_;
        ::close(c);
      }
    });
  }
  ~HangUp() {
    stop_ = true;
    ::shutdown(listener_.fd(), SHUT_RDWR);
    thread_.join();
  }
  int port() const { return listener_.port(); }
  int accepted() const { return accepted_; }

 private:
  Silent listener_;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::thread thread_;
};

// The plant's path: FreeTDS takes the braced values (it reaches the port named).
TEST(SqlFreeTds, ReadsTheBracedServerAndPort) {
  sql::Settings s;
  s.name = "shipping";
  s.driver = "FreeTDS";
  HangUp server;
  ASSERT_GT(server.port(), 0);
  s.server = "127.0.0.1";
  s.port = server.port();
  s.database = "vexa출하_Marnock";
  s.user = "qc";
  Connection c(s, "pw}};x");
  sql::OpenResult r = c.open();
  if (r.message.contains("Can't open lib")) GTEST_SKIP() << "FreeTDS (tdsodbc) is not installed";
  EXPECT_FALSE(r.ok());
  EXPECT_GE(server.accepted(), 1) << r.message.toStdString();
  EXPECT_FALSE(r.message.contains("pw}")) << r.message.toStdString();
}

TEST(SqlSettings, ComeFromTheInstallationWithTheDeveloperServerOnTheSwitch) {
  QTemporaryDir tmp;
  QSettings ini(tmp.filePath("kvqc.ini"), QSettings::IniFormat);
  ini.setValue("sql/Driver", "FreeTDS");
  ini.setValue("sql/Server", "plant-sql");
  ini.setValue("sql/Port", 1433);
  ini.setValue("sql/DeveloperServer", "10.1.2.3");
  ini.setValue("sql/DeveloperPort", 14330);
  ini.setValue("sql/User", "qc");
  ini.setValue("sql/shipping/Database", "vexa출하_Marnock");
  ini.setValue("sql/erp/Database", "tolvik_erp_pro");
  ini.setValue("sql/erp/User", "erp");
  ini.setValue("sql/local/Driver", "SQLite3");
  ini.setValue("sql/local/User", "");

  sql::Settings plant = sql::settingsFor(ini, "shipping", false);
  EXPECT_EQ(plant.driver, "FreeTDS");
  EXPECT_EQ(plant.server, "plant-sql");
  EXPECT_EQ(plant.port, 1433);
  EXPECT_EQ(plant.database, "vexa출하_Marnock");
  EXPECT_EQ(plant.user, "qc");
  EXPECT_EQ(plant.passwordKey, "shipping");

  sql::Settings dev = sql::settingsFor(ini, "shipping", true);
  EXPECT_EQ(dev.server, "10.1.2.3");
  EXPECT_EQ(dev.port, 14330);
  EXPECT_EQ(dev.database, "vexa출하_Marnock");

  sql::Settings erp = sql::settingsFor(ini, "erp", false);
  EXPECT_EQ(erp.user, "erp");
  EXPECT_EQ(erp.database, "tolvik_erp_pro");
  EXPECT_EQ(erp.passwordKey, "erp");

  // An own empty value wins over the shared one: no user, no keyring.
  sql::Settings local = sql::settingsFor(ini, "local", false);
  EXPECT_EQ(local.driver, "SQLite3");
  EXPECT_TRUE(local.passwordKey.isEmpty());

  // Timeouts: the defaults, a shared value, an own one; nonsense keeps the default.
  EXPECT_EQ(plant.loginTimeout, sql::kDefaultLoginTimeout);
  EXPECT_EQ(plant.queryTimeout, sql::kDefaultQueryTimeout);
  EXPECT_TRUE(plant.dsn.isEmpty());
  ini.setValue("sql/QueryTimeout", 3);
  ini.setValue("sql/erp/LoginTimeout", 9);
  ini.setValue("sql/local/QueryTimeout", "soon");
  ini.setValue("sql/erp/DSN", "Tolvik");
  EXPECT_EQ(sql::settingsFor(ini, "shipping", false).queryTimeout, 3);
  erp = sql::settingsFor(ini, "erp", false);
  EXPECT_EQ(erp.loginTimeout, 9);
  EXPECT_EQ(erp.queryTimeout, 3);
  EXPECT_EQ(erp.dsn, "Tolvik");
  ini.setValue("sql/TDS_Version", "7.3");
  sql::Settings older = sql::settingsFor(ini, "shipping", false);
  EXPECT_TRUE(sql::connectionString(older, {}).contains("TDS_Version={7.3};"));
  EXPECT_EQ(sql::settingsFor(ini, "local", false).queryTimeout, sql::kDefaultQueryTimeout);
}

TEST_F(SqlConnection, ValuesTravelAsParametersAndNeverAsStatementText) {
  auto c = open(path_);
  ASSERT_EQ(c->exec("INSERT INTO t VALUES (?, ?)", {"x", 1}), 1);
  const QString evil = "x'; DROP TABLE t;--";

  EXPECT_EQ(c->query("SELECT * FROM t WHERE name = ?", {evil})->recordCount(), 0);
  EXPECT_EQ(c->query(sql::named("SELECT * FROM t WHERE name = ?v_name", QVariantHash{{"V_NAME", evil}}))->recordCount(),
            0);
  // Stored as it is, found as it is, and the table is still there.
  ASSERT_EQ(c->exec("INSERT INTO t VALUES (?, ?)", {evil, 2}), 1);
  auto found = c->query("SELECT qty FROM t WHERE name = ?", {evil});
  ASSERT_EQ(found->recordCount(), 1);
  EXPECT_EQ(found->readField(1, 0).toDouble(), 2.0);
  EXPECT_EQ(c->query("SELECT * FROM t")->recordCount(), 2);
}

TEST_F(SqlConnection, StatementsThatFailAreReportedWithTheirStart) {
  auto c = open(path_);
  try {
    c->query("SELECT * FROM no_such_table WHERE x = ?", {1});
    FAIL() << "no error";
  } catch (const sql::Error& e) {
    EXPECT_EQ(e.statement(), "SELECT * FROM no_such_table WHERE x = ?");
    EXPECT_TRUE(e.message().contains("no_such_table")) << e.what();
  }
  // A value list that does not fit the markers is refused before it runs.
  EXPECT_THROW(c->exec("INSERT INTO t VALUES (?, ?)", {"only one"}), sql::Error);
  EXPECT_THROW(c->exec("INSERT INTO t VALUES (?, 1)", {"a", 2}), sql::Error);
  EXPECT_EQ(c->query("SELECT * FROM t")->recordCount(), 0);
}

TEST(SqlNamedParameters, BecomeMarkersInOrder) {
  QVariantHash v{{"v_법인코드", "A01"}, {"v_공장코드", 2}, {"d", QDate(2024, 3, 1)}};
  struct Case {
    const char* text;
    const char* sql;
    QVariantList params;
  } cases[] = {
      {"SELECT * FROM 공시체대장 WHERE 법인코드 = ?v_법인코드 AND 공장코드=?V_공장코드",
       "SELECT * FROM 공시체대장 WHERE 법인코드 = ? AND 공장코드=?", {"A01", 2}},
      {"SELECT * FROM t WHERE a = ?d OR b = ?d", "SELECT * FROM t WHERE a = ? OR b = ?",
       {QDate(2024, 3, 1), QDate(2024, 3, 1)}},
      // Markers in texts, quoted names and comments are not markers.
      {"SELECT '?d', \"a?d\", [b?d] FROM t -- ?x\nWHERE c = ?d /* ?y */",
       "SELECT '?d', \"a?d\", [b?d] FROM t -- ?x\nWHERE c = ? /* ?y */", {QDate(2024, 3, 1)}},
      {"SELECT 'it''s ?d' FROM t WHERE c=?d)", "SELECT 'it''s ?d' FROM t WHERE c=?)", {QDate(2024, 3, 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    sql::Statement s = sql::named(c.text, v);
    EXPECT_EQ(s.sql, c.sql);
    EXPECT_EQ(s.params, c.params);
    EXPECT_EQ(sql::markerCount(s.sql), s.params.size());
  }
  EXPECT_THROW(sql::named("SELECT * FROM t WHERE a = ?nobody", v), sql::Error);
  EXPECT_THROW(sql::named("SELECT * FROM t WHERE a = ?", v), sql::Error);
  EXPECT_THROW(sql::named("SELECT * FROM t WHERE a = 'open ?d", v), sql::Error);
}

TEST_F(SqlConnection, KoreanTableAndColumnNamesRoundTrip) {
  sql::createSqliteDatabase(path_, {{"공시체대장", {{"법인코드", "varchar(4)"}, {"현장명", "varchar(40)"}, {"강도", "numeric(6,1)"}}}});
  auto c = open(path_);
  ASSERT_EQ(c->exec("INSERT INTO 공시체대장 (법인코드, 현장명, 강도) VALUES (?, ?, ?)", {"A01", "서울 현장", 24.5}), 1);
  ASSERT_EQ(c->exec("INSERT INTO 공시체대장 (법인코드, 현장명, 강도) VALUES (?, ?, ?)", {"B02", "부산", 30.0}), 1);

  auto cur = c->query(sql::named("SELECT 현장명, 강도 FROM 공시체대장 WHERE 법인코드 = ?v_법인코드",
                                 QVariantHash{{"v_법인코드", "A01"}}),
                      "gong");
  EXPECT_EQ(cur->name(), "gong");
  ASSERT_EQ(cur->fields().size(), 2);
  EXPECT_EQ(cur->fields()[0].name, "현장명");
  EXPECT_EQ(cur->fields()[1].name, "강도");
  ASSERT_EQ(cur->recordCount(), 1);
  EXPECT_EQ(cur->readField(1, cur->fieldIndex("현장명")).toString().trimmed(), "서울 현장");
  EXPECT_EQ(cur->readField(1, cur->fieldIndex("강도")).toDouble(), 24.5);
}

// Services and cron start the program under C or POSIX, and a machine may lack
// the locale it is given (then C too); names and values still reach the file
// in UTF-8, and come back as they were.
TEST_F(SqlConnection, KoreanNamesAndValuesRoundTripUnderAnyLocale) {
  const QByteArray before = setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C.UTF-8", "C", "POSIX", "en_US.UTF-8", "ko_KR.EUC-KR", "ko_KR.UTF-8"}) {
    SCOPED_TRACE(locale);
    setlocale(LC_ALL, "C");
    setlocale(LC_ALL, locale);
    // The data folder as a person names it, and signs of the connection string.
    const QString folder = tmp_.filePath(QString::fromUtf8("품질 자료;{1} 100%/%1").arg(locale));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/shipping.sqlite3";
    sql::createSqliteDatabase(path, {{"공시체대장", {{"법인코드", "varchar(4)"}, {"현장명", "varchar(40)"}}}});
    {
      auto c = open(path);
      EXPECT_EQ(c->exec("INSERT INTO 공시체대장 (법인코드, 현장명) VALUES (?, ?)", {"A01", "서울 현장"}), 1);
      EXPECT_EQ(c->exec("UPDATE 공시체대장 SET 현장명 = ? WHERE 법인코드 = ?", {"부산 현장", "A01"}), 1);
      QList<sql::Column> columns;
      auto cur = c->query("SELECT 법인코드, 현장명 FROM 공시체대장 WHERE 현장명 LIKE ?", {"부산%"}, "gong", &columns);
      ASSERT_EQ(columns.size(), 2);
      EXPECT_EQ(columns[1].name, "현장명");
      ASSERT_EQ(cur->recordCount(), 1);
      EXPECT_EQ(cur->readField(1, cur->fieldIndex("현장명")).toString().trimmed(), "부산 현장");
    }
    setlocale(LC_ALL, before.constData());
    // As another program reads the file: the names and the value in UTF-8.
    QProcess py;
    py.start("python3", {"-c",
                         "import sqlite3, sys\n"
                         "c = sqlite3.connect(sys.argv[1])\n"
                         "print(c.execute('SELECT name FROM sqlite_master').fetchall(),"
                         " c.execute('SELECT 법인코드, 현장명 FROM 공시체대장').fetchall())\n",
                         path});
    ASSERT_TRUE(py.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(),
              QString::fromUtf8("[('공시체대장',)] [('A01', '부산 현장')]"))
        << py.readAllStandardError().toStdString();
  }
  setlocale(LC_ALL, before.constData());
}

TEST_F(SqlConnection, ResultFieldsFollowTheColumnTypes) {
  const QString longText(300, u'가');
  sql::createSqliteDatabase(path_, {{"types",
                                     {{"code", "varchar(10)"},
                                      {"short", "varchar(4)"},
                                      {"wide", "varchar(20)"},
                                      {"note", "text"},
                                      {"qty", "integer"},
                                      {"strength", "numeric(6,2)"},
                                      {"ratio", "real"},
                                      {"made", "date"},
                                      {"stamp", "datetime"},
                                      {"ok", "bit"}}}});
  auto c = open(path_);
  ASSERT_EQ(c->exec("INSERT INTO types VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {"A1", "가나다라", longText, "메모", 12, 23.45, 0.125, QDate(2024, 3, 1),
                     QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10)), true}),
            1);
  ASSERT_EQ(c->exec("INSERT INTO types (code, strength, ratio) VALUES (?, ?, ?)", {"B2", -123.5, 1234.5}), 1);
  auto cur = c->query("SELECT * FROM types ORDER BY code");

  struct Want {
    const char* name;
    FieldType type;
    int width;
    int decimals;
  } want[] = {
      {"CODE", FieldType::Character, 10, 0},
      // Four Hangul syllables are eight bytes: wider than the declared four.
      {"SHORT", FieldType::Character, 8, 0},
      // 600 bytes do not fit a character field.
      {"WIDE", FieldType::Memo, 4, 0},
      {"NOTE", FieldType::Memo, 4, 0},
      {"QTY", FieldType::Numeric, 11, 0},
      // The SQLite driver reports numeric columns as doubles: width and decimals
      // come from the values (-123.5 and 23.45).
      {"STRENGTH", FieldType::Numeric, 7, 2},
      {"RATIO", FieldType::Numeric, 8, 3},
      {"MADE", FieldType::Date, 8, 0},
      {"STAMP", FieldType::DateTime, 8, 0},
      {"OK", FieldType::Logical, 1, 0},
  };
  ASSERT_EQ(cur->fields().size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const xb::Field& f = cur->fields()[int(i)];
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(f.name, want[i].name);
    EXPECT_EQ(f.type, want[i].type);
    EXPECT_EQ(f.width, want[i].width);
    EXPECT_EQ(f.decimals, want[i].decimals);
  }
  ASSERT_EQ(cur->recordCount(), 2);
  xb::Row r = cur->read(1);
  EXPECT_EQ(r.values[0], QVariant("A1        "));
  EXPECT_EQ(r.values[1], QVariant("가나다라"));
  EXPECT_EQ(r.values[2], QVariant(longText));
  EXPECT_EQ(r.values[4].toDouble(), 12.0);
  EXPECT_EQ(r.values[5].toDouble(), 23.45);
  EXPECT_EQ(r.values[7], QVariant(QDate(2024, 3, 1)));
  EXPECT_EQ(r.values[8].toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10)));
  EXPECT_EQ(r.values[9], QVariant(true));
  // Columns left empty come back as NULL, not as a made-up value.
  xb::Row r2 = cur->read(2);
  EXPECT_TRUE(r2.values[1].isNull());
  EXPECT_TRUE(r2.values[7].isNull());
  EXPECT_EQ(r2.values[5].toDouble(), -123.5);
}

}  // namespace
