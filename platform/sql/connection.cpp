#include "platform/sql/connection.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

#include "platform/sql/keyring.h"
#include "platform/sql/result.h"
#include "platform/text/text.h"

namespace sql {
namespace {

QAtomicInt nextHandle{1};
QAtomicInt nextQtName{1};

QString shortStatement(const QString& sql) { return text::left(sql.simplified(), 40); }

bool bracesUnread(const QString& driver) { return driver.contains(QLatin1String("sqlite"), Qt::CaseInsensitive); }
bool freeTds(const QString& driver) { return driver.contains(QLatin1String("freetds"), Qt::CaseInsensitive); }

// QtSql sends a name holding DRIVER= or SERVER= as it stands, one holding
// .dsn as a file data source, and puts DSN= before any other.
std::optional<QString> forQt(const QString& conn) {
  if (conn.contains(QLatin1String(".dsn"), Qt::CaseInsensitive)) return std::nullopt;
  if (conn.startsWith(QLatin1String("DSN=")) && !conn.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) &&
      !conn.contains(QLatin1String("SERVER="), Qt::CaseInsensitive))
    return conn.mid(4);
  return conn;
}

QString braced(const QString& v) { return u'{' + QString(v).replace(u'}', QLatin1String("}}")) + u'}'; }

QString value(const QSettings& s, const QString& name, const QString& key) {
  QVariant own = s.value(QStringLiteral("sql/%1/%2").arg(name, key));
  if (own.isValid()) return own.toString();
  return s.value(QStringLiteral("sql/%1").arg(key)).toString();
}

int seconds(const QSettings& s, const QString& name, const QString& key, int fallback) {
  bool ok = false;
  const int v = value(s, name, key).trimmed().toInt(&ok);
  return ok && v > 0 ? v : fallback;
}

// The statement attribute is not one QtSql sets; the prepared statement's
// handle takes it before it runs.
void setQueryTimeout(const QSqlQuery& q, int secs) {
  const QVariant h = q.result() ? q.result()->handle() : QVariant();
  if (!h.isValid() || qstrcmp(h.typeName(), "SQLHANDLE") != 0) return;
  SQLHANDLE stmt = *static_cast<const SQLHANDLE*>(h.constData());
  if (stmt) SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(secs)), 0);
}

// Walks the statement text outside quotes and comments, calling `marker` at
// every '?' with its position; returns false when a quote or comment is left open.
template <class F>
bool forEachMarker(const QString& sql, F marker) {
  const qsizetype n = sql.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = sql[i];
    if (c == u'\'' || c == u'"' || c == u'[') {
      const QChar close = c == u'[' ? QChar(u']') : c;
      qsizetype j = i + 1;
      for (;; ++j) {
        if (j >= n) return false;
        if (sql[j] == close) {
          if (j + 1 < n && sql[j + 1] == close) {
            ++j;  // doubled: part of the text
            continue;
          }
          break;
        }
      }
      i = j;
    } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
      while (i < n && sql[i] != u'\n') ++i;
    } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
      qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
      if (end < 0) return false;
      i = end + 1;
    } else if (c == u'?') {
      i = marker(i);
    }
  }
  return true;
}

bool nameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool nameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace

Error::Error(const QString& statement, const QString& message)
    : std::runtime_error(
          (statement.isEmpty() ? message : shortStatement(statement) + QLatin1String(": ") + message).toStdString()),
      statement_(shortStatement(statement)),
      message_(message) {}

Settings settingsFor(const QSettings& s, const QString& name, bool developer) {
  Settings out;
  out.name = name;
  out.driver = value(s, name, QStringLiteral("Driver"));
  out.server = value(s, name, QStringLiteral("Server"));
  out.port = value(s, name, QStringLiteral("Port")).toInt();
  if (developer) {
    out.server = value(s, name, QStringLiteral("DeveloperServer"));
    out.port = value(s, name, QStringLiteral("DeveloperPort")).toInt();
  }
  out.dsn = value(s, name, QStringLiteral("DSN"));
  out.database = value(s, name, QStringLiteral("Database"));
  out.user = value(s, name, QStringLiteral("User"));
  if (!out.user.isEmpty()) out.passwordKey = name;
  out.tdsVersion = value(s, name, QStringLiteral("TDS_Version")).trimmed();
  readTimeouts(s, name, out);
  return out;
}

void readTimeouts(const QSettings& s, const QString& name, Settings& out) {
  out.loginTimeout = seconds(s, name, QStringLiteral("LoginTimeout"), kDefaultLoginTimeout);
  out.queryTimeout = seconds(s, name, QStringLiteral("QueryTimeout"), kDefaultQueryTimeout);
}

QString connectionString(const Settings& s, const QString& password) {
  const bool bare = bracesUnread(s.driver);
  QString out;
  // Behind a data source name the driver is not known: a plain value goes
  // bare (the SQLite driver reads no braces), any other braced.
  auto plain = [](const QString& v) {
    return !v.contains(u';') && !v.contains(u'{') && !v.contains(u'}') && !v.contains(u'=') && v.trimmed() == v;
  };
  auto add = [&](const char* key, const QString& v) {
    if (v.isEmpty()) return;
    if (bare && (v.contains(u';') || v.startsWith(u'{') || v.contains(u'\0')))
      throw Error(QString(), QStringLiteral("the %1 of connection %2 cannot be written for its driver")
                                 .arg(QLatin1String(key), s.name));
    const bool asItIs = bare || (!s.dsn.isEmpty() && plain(v));
    out += QLatin1String(key) + u'=' + (asItIs ? v : braced(v)) + u';';
  };
  if (!s.dsn.isEmpty()) {
    add("DSN", s.dsn);
  } else {
    // The driver manager reads the driver's name itself and understands braces.
    out += QLatin1String("Driver=") + braced(s.driver) + u';';
    add("Server", s.server);
    if (s.port > 0) add("Port", QString::number(s.port));
    if (freeTds(s.driver))
      add("TDS_Version", s.tdsVersion.isEmpty() ? QString::fromLatin1(kDefaultTdsVersion) : s.tdsVersion);
  }
  add("Database", s.database);
  add("Uid", s.user);
  add("Pwd", password);
  // The SQLite driver waits 100 s for another program's lock unless told.
  if (bare && s.dsn.isEmpty()) add("Timeout", QString::number(qint64(s.queryTimeout) * 1000));
  return out;
}

QString connectOptions(const Settings& s) {
  return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%2").arg(s.loginTimeout).arg(s.queryTimeout);
}

int markerCount(const QString& sql) {
  int count = 0;
  if (!forEachMarker(sql, [&](qsizetype i) {
        ++count;
        return i;
      }))
    throw Error(sql, QStringLiteral("unclosed quote or comment"));
  return count;
}

Statement named(const QString& sql, const Lookup& lookup) {
  Statement out;
  qsizetype copied = 0;
  const bool closed = forEachMarker(sql, [&](qsizetype i) {
    qsizetype j = i + 1;
    if (j >= sql.size() || !nameStart(sql[j])) throw Error(sql, QStringLiteral("a ? marker without a name"));
    while (j < sql.size() && nameChar(sql[j])) ++j;
    const QString name = sql.mid(i + 1, j - i - 1);
    std::optional<QVariant> v = lookup(name);
    if (!v) throw Error(sql, QStringLiteral("no value for parameter ?%1").arg(name));
    out.sql += sql.mid(copied, i - copied) + u'?';
    out.params.push_back(*v);
    copied = j;
    return j - 1;
  });
  if (!closed) throw Error(sql, QStringLiteral("unclosed quote or comment"));
  out.sql += sql.mid(copied);
  return out;
}

Lookup lookupIn(const QVariantHash& values) {
  return [values](const QString& name) -> std::optional<QVariant> {
    for (auto it = values.begin(); it != values.end(); ++it)
      if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    return std::nullopt;
  };
}

Statement named(const QString& sql, const QVariantHash& values) { return named(sql, lookupIn(values)); }

QString quoteIdentifier(const QString& name) { return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"'; }

Connection::Connection(Settings settings) : settings_(std::move(settings)) {
  qtName_ = QStringLiteral("kvqc-sql-%1").arg(nextQtName.fetchAndAddRelaxed(1));
}

Connection::Connection(Settings settings, QString password) : Connection(std::move(settings)) {
  password_ = std::move(password);
}

Connection::~Connection() {
  close();
  if (QSqlDatabase::contains(qtName_)) QSqlDatabase::removeDatabase(qtName_);
}

OpenResult Connection::open() {
  if (isOpen()) return {handle_, {}};
  QString password;
  if (password_) {
    password = *password_;
  } else if (!settings_.passwordKey.isEmpty()) {
    QString why;
    auto pw = readPassword(settings_.passwordKey, &why);
    if (!pw) return {-1, QStringLiteral("no password in the keyring for %1: %2").arg(settings_.passwordKey, why)};
    password = *pw;
  }
  QString conn;
  try {
    conn = connectionString(settings_, password);
  } catch (const Error& e) {
    return {-1, e.message()};
  }
  QSqlDatabase db = QSqlDatabase::contains(qtName_) ? QSqlDatabase::database(qtName_, false)
                                                    : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), qtName_);
  if (!db.isValid()) return {-1, QStringLiteral("the ODBC driver of QtSql is not installed")};
  const std::optional<QString> qtConn = forQt(conn);
  if (!qtConn) return {-1, QStringLiteral("the settings of connection %1 hold .dsn, which QtSql reads as a file data source").arg(settings_.name)};
  db.setDatabaseName(*qtConn);
  db.setConnectOptions(connectOptions(settings_));
  const bool ok = db.open();
  // Whatever reads databaseName() later (logs, error boxes) sees no password.
  db.setDatabaseName(connectionString(settings_, QString()));
  if (!ok) {
    QString message = db.lastError().text();
    if (!password.isEmpty()) {
      message.replace(braced(password), QLatin1String("***"));
      message.replace(password, QLatin1String("***"));
    }
    return {-1, message};
  }
  handle_ = nextHandle.fetchAndAddRelaxed(1);
  return {handle_, {}};
}

void Connection::close() {
  if (QSqlDatabase::contains(qtName_)) {
    QSqlDatabase db = QSqlDatabase::database(qtName_, false);
    if (db.isOpen()) db.close();
  }
  handle_ = 0;
}

bool Connection::isOpen() const {
  return handle_ > 0 && QSqlDatabase::contains(qtName_) && QSqlDatabase::database(qtName_, false).isOpen();
}

QSqlQuery Connection::run(const QString& sql, const QVariantList& params) {
  if (!isOpen()) throw Error(sql, QStringLiteral("connection %1 is not open").arg(settings_.name));
  const int markers = markerCount(sql);
  if (markers != params.size())
    throw Error(sql, QStringLiteral("%1 values for %2 markers").arg(params.size()).arg(markers));
  QSqlQuery q(QSqlDatabase::database(qtName_, false));
  q.setForwardOnly(true);
  if (!q.prepare(sql)) throw Error(sql, q.lastError().text());
  setQueryTimeout(q, settings_.queryTimeout);
  for (const auto& v : params) q.addBindValue(v);
  if (!q.exec()) throw Error(sql, q.lastError().text());
  return q;
}

std::shared_ptr<xb::Cursor> Connection::query(const QString& sql, const QVariantList& params,
                                              const QString& cursorName, QList<Column>* columns) {
  QSqlQuery q = run(sql, params);
  auto cursor = readCursor(q, cursorName, columns);
  if (q.lastError().isValid()) throw Error(sql, q.lastError().text());
  return cursor;
}

int Connection::exec(const QString& sql, const QVariantList& params) { return run(sql, params).numRowsAffected(); }

bool Connection::begin() { return isOpen() && QSqlDatabase::database(qtName_, false).transaction(); }

void Connection::commit() {
  QSqlDatabase db = QSqlDatabase::database(qtName_, false);
  if (!db.commit()) throw Error(QStringLiteral("COMMIT"), db.lastError().text());
}

void Connection::rollback() { QSqlDatabase::database(qtName_, false).rollback(); }

}  // namespace sql
