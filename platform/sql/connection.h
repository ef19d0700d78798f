#pragma once
// Connections to outside SQL databases over ODBC (unixODBC through QtSql's
// ODBC driver): SQL Server through FreeTDS at the plant, SQLite files through
// the SQLite ODBC driver as the embedded default and in tests.
//
// Every statement is program text with ? markers; values only ever travel as
// bound parameters. Results arrive as in-memory cursors of the xBase layer.
#include <QSettings>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/xbase/cursor.h"

namespace sql {

struct Column;  // result.h

// A failed statement or a refused parameter list. The text names the start of
// the statement (40 bytes) and the driver's message; it never holds a password.
class Error : public std::runtime_error {
 public:
  Error(const QString& statement, const QString& message);
  const QString& statement() const { return statement_; }
  const QString& message() const { return message_; }

 private:
  QString statement_;
  QString message_;
};

// Where one connection goes. Read from the installation settings by
// settingsFor(); the password is not here but in the keyring under
// (kKeyringService, passwordKey).
// Seconds a connection may take to log in, and a statement to run (for an
// SQLite file: to wait for another program's lock), before giving up.
inline constexpr int kDefaultLoginTimeout = 5;
inline constexpr int kDefaultQueryTimeout = 10;

struct Settings {
  QString name;  // the connection's name: settings group and keyring key
  QString driver;
  // A data source of odbc.ini; when set it stands for driver, server and port
  // (a database given as well still chooses the database).
  QString dsn;
  QString server;
  int port = 0;
  QString database;
  QString user;
  // Keyring key of the password; empty when the connection takes none
  // (an SQLite file).
  QString passwordKey;
  int loginTimeout = kDefaultLoginTimeout;
  int queryTimeout = kDefaultQueryTimeout;
  // FreeTDS's protocol version; empty: kDefaultTdsVersion. FreeTDS's "auto"
  // falls back to an older protocol after a login timeout and then waits
  // without one.
  QString tdsVersion;
};
inline constexpr char kDefaultTdsVersion[] = "7.4";

// Keys, looked up first under "sql/<name>/" and then under "sql/" (so that
// the three connections can share server and login):
//   Driver, DSN, Server, Port, Database, User
//   DeveloperServer, DeveloperPort   used instead of Server and Port when
//                                    `developer` is on
//   LoginTimeout, QueryTimeout       seconds; missing or not above 0: the defaults
//   TDS_Version                      FreeTDS's protocol version
// The password key is <name> when a user is set.
Settings settingsFor(const QSettings& settings, const QString& name, bool developer);
// The two timeouts of connection `name` alone, into `s` (for settings made
// otherwise, such as an embedded file's).
void readTimeouts(const QSettings& settings, const QString& name, Settings& s);

// ODBC connection string of the settings with the password; every value is
// braced ({...}, a } doubled). The SQLite ODBC driver does not read braces:
// its values go bare, and a value that cannot be written bare is refused; its
// file name, when not plain ASCII, goes as a file: URI of UTF-8 bytes; its
// lock wait (Timeout, in milliseconds) is a short step, which a statement
// takes again and again until its query timeout is up.
QString connectionString(const Settings& s, const QString& password);
// The QtSql connect options of the settings: the ODBC login timeout and the
// connection timeout (the longest any request may wait on the server).
QString connectOptions(const Settings& s);

// Statement text with the system's ?name markers turned into ? markers and
// the values in marker order. Names are matched without regard to case; an
// unknown name or a bare ? is refused (sql::Error).
struct Statement {
  QString sql;
  QVariantList params;
};
using Lookup = std::function<std::optional<QVariant>(const QString& name)>;
Statement named(const QString& sql, const Lookup& lookup);
Statement named(const QString& sql, const QVariantHash& values);
// Looks names up in a copy of `values`, without regard to case.
Lookup lookupIn(const QVariantHash& values);
// Number of ? markers outside quotes and comments.
int markerCount(const QString& sql);

// One user action's wait on the outside databases. While one stands on the
// window's thread, every open and statement of every connection shares its
// end: the first that cannot finish by then gives up, and those after it give
// up at once, so that the action is told within its timeout and not once per
// statement. Without one, each open or statement has its own timeout.
class Action {
 public:
  explicit Action(int seconds);
  ~Action();
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
  // Milliseconds left to the innermost action standing on this thread; none
  // when no action stands.
  static std::optional<qint64> remaining();
};

// Shown while the window's thread waits for a connection longer than a
// moment (the shell's wait cursor): on(true) as the wait begins, on(false)
// as it ends. The window keeps painting meanwhile, but takes no input.
void setWaitIndicator(std::function<void(bool on)> on);

struct OpenResult {
  int handle = -1;  // > 0 when open
  QString message;  // the driver's message when it failed, password removed
  bool ok() const { return handle > 0; }
};

// Every connection does its driver's work on a thread of its own; the
// calling thread waits for it up to the timeout (painting meanwhile when it is
// the window's), so that a held file or a silent server never freezes the
// window, and a driver that overruns its timeout is left behind, told as a
// failure. The calls of one connection still run one after the other.
class Connection {
 public:
  // Reads the password from the keyring (when the settings name a key).
  explicit Connection(Settings settings);
  // A password given by the caller (the set-up screen, tests).
  Connection(Settings settings, QString password);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Handles are numbered 1, 2, 3, ... in the order connections open in this
  // program; a failed open gives -1 and the driver's message.
  OpenResult open();
  void close();
  bool isOpen() const;
  int handle() const { return handle_; }
  const Settings& settings() const { return settings_; }

  // Runs a statement that returns rows into a new read-write cursor named
  // `cursorName`. Throws sql::Error when the statement fails or gives up,
  // when the number of values does not match the ? markers, or when the
  // connection is closed. `columns` receives the columns as the server
  // describes them.
  std::shared_ptr<xb::Cursor> query(const QString& sql, const QVariantList& params = {},
                                    const QString& cursorName = QStringLiteral("SQLRESULT"),
                                    QList<Column>* columns = nullptr);
  std::shared_ptr<xb::Cursor> query(const Statement& s, const QString& cursorName = QStringLiteral("SQLRESULT"),
                                    QList<Column>* columns = nullptr) {
    return query(s.sql, s.params, cursorName, columns);
  }
  // Runs a statement without rows; returns the rows affected (-1 when the
  // driver cannot tell). Throws sql::Error as query() does.
  int exec(const QString& sql, const QVariantList& params = {});
  int exec(const Statement& s) { return exec(s.sql, s.params); }

  // A transaction; false when the driver cannot begin one (each statement
  // then commits by itself). commit() throws sql::Error when it fails.
  bool begin();
  void commit();
  void rollback();
  bool inTransaction() const { return inTransaction_; }

  struct Worker;  // connection.cpp

 private:
  Settings settings_;
  std::optional<QString> password_;  // given by the caller; else read at open
  std::shared_ptr<Worker> worker_;
  int handle_ = 0;
  bool inTransaction_ = false;
};

// Several reads of an SQLite file as one read transaction. SQLite looks for a
// hot journal and a WAL file at the start of every transaction, and with the
// file on the plant's file server each look waits for the server; one
// transaction looks once. The file is held shared only while it stands (a
// writer elsewhere waits for it as for any read), so it stands for reads
// that follow one another at once, never across a wait for the user. Nothing
// on a server database, nor inside a transaction already begun.
class ReadTogether {
 public:
  explicit ReadTogether(Connection& c);
  ~ReadTogether();
  ReadTogether(const ReadTogether&) = delete;
  ReadTogether& operator=(const ReadTogether&) = delete;

 private:
  Connection* conn_ = nullptr;  // set while this holds a transaction
};

// Identifier in double quotes, inner quotes doubled: for table and column
// names that the program itself supplies (never for values).
QString quoteIdentifier(const QString& name);

}  // namespace sql
