#include "platform/sql/connection.h"

#include <QAtomicInt>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include <locale.h>
#include <sql.h>
#include <sqlext.h>

#include "platform/sql/keyring.h"
#include "platform/sql/result.h"
#include "platform/text/text.h"

namespace sql {
namespace {

QAtomicInt nextHandle{1};
QAtomicInt nextQtName{1};

// How long past the time it was given a driver is still awaited before it is
// left behind (its own timeouts count in whole seconds, or in lock steps).
constexpr qint64 kGraceMs = 600;
// The SQLite driver's own wait for another program's lock, on each try; a
// statement tries again until its time is up. Its own default is 100 s, and
// it may wait twice on one statement.
constexpr int kSqliteLockStepMs = 200;
// A wait longer than this lets the window's events run...
constexpr qint64 kQuietMs = 30;
// ...and one longer than this shows the wait indicator.
constexpr qint64 kIndicatorAfterMs = 150;

// The driver manager turns the program's wide text into a narrow driver's
// text in the character set of the locale the connection opens in, and the
// SQLite driver reads UTF-8 whatever the locale: under C, POSIX, EUC-KR or a
// locale the machine lacks, Korean names would reach it as bytes of another
// set. The connection's thread runs in a UTF-8 locale of its own.
locale_t utf8Locale() {
  static const locale_t l = [] {
    QByteArrayList names{"C.UTF-8", "C.utf8"};
    // The environment's language in UTF-8, where C.UTF-8 is not installed.
    QByteArray own = setlocale(LC_CTYPE, nullptr);
    own = own.left(own.indexOf('.')).left(own.indexOf('@'));
    if (!own.isEmpty() && own != "C" && own != "POSIX") names << own + ".UTF-8";
    names << "en_US.UTF-8";
    for (const QByteArray& name : names)
      if (locale_t made = newlocale(LC_CTYPE_MASK, name.constData(), locale_t(0))) return made;
    return locale_t(0);
  }();
  return l;
}

std::function<void(bool)>& waitIndicator() {
  static std::function<void(bool)> f;
  return f;
}

thread_local QList<QDeadlineTimer> actions;

// The end of a call given `ms` of its own: the action's end when sooner.
QDeadlineTimer deadlineFor(qint64 ms) {
  QDeadlineTimer d(std::max<qint64>(ms, 0));
  if (!actions.isEmpty() && actions.last() < d) d = actions.last();
  return d;
}

int secondsLeft(const QDeadlineTimer& until) {
  return int(std::max<qint64>(1, (until.remainingTime() + 999) / 1000));
}

// The SQLite driver's words for a lock another program holds.
bool lockedOut(const QString& message) {
  return message.contains(QLatin1String("is locked"), Qt::CaseInsensitive);
}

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

// An SQLite file name as the driver is to read it. The driver manager cuts a
// connection string's narrow text to one byte a character, so that a Korean
// folder never reached the driver: a name that is not plain ASCII, or holds
// the connection string's or a URI's own signs, goes as a file: URI of
// %-escaped UTF-8 bytes, which SQLite opens as the file itself.
QString sqliteFileName(const QString& path) {
  const bool plain = std::all_of(path.begin(), path.end(), [](QChar c) {
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || QStringView(u"/._-~+,@").contains(c));
  });
  if (plain && !path.isEmpty() && !path.startsWith(QLatin1String("file:"))) return path;
  const QByteArray escaped = QFile::encodeName(path).toPercentEncoding("/");
  return QLatin1String(path.startsWith(u'/') ? "file://" : "file:") + QString::fromLatin1(escaped);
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
  auto add = [&](const char* key, QString v) {
    if (v.isEmpty()) return;
    if (bare && qstrcmp(key, "Database") == 0 && !v.contains(u'\0')) v = sqliteFileName(v);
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
  // The SQLite driver waits 100 s for another program's lock unless told; it
  // waits a short step, and a statement tries again until its time is up.
  if (bare && s.dsn.isEmpty()) add("Timeout", QString::number(kSqliteLockStepMs));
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

Action::Action(int seconds) { actions.push_back(deadlineFor(qint64(std::max(seconds, 0)) * 1000)); }

Action::~Action() { actions.pop_back(); }

std::optional<qint64> Action::remaining() {
  if (actions.isEmpty()) return std::nullopt;
  return std::max<qint64>(0, actions.last().remainingTime());
}

void setWaitIndicator(std::function<void(bool on)> on) { waitIndicator() = std::move(on); }

// The connection's own thread and what only it touches: the QtSql
// connection, which belongs to the thread that made it.
struct Connection::Worker {
  QString qtName;
  std::atomic<bool> open{false};

  std::mutex m;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool stopping = false;
  bool finished = false;
  std::condition_variable done;

  void post(std::function<void()> job) {
    {
      std::lock_guard l(m);
      jobs.push_back(std::move(job));
    }
    wake.notify_one();
  }

  static void loop(const std::shared_ptr<Worker>& self) {
    if (locale_t l = utf8Locale()) uselocale(l);
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock l(self->m);
        self->wake.wait(l, [&] { return self->stopping || !self->jobs.empty(); });
        if (self->jobs.empty()) break;
        job = std::move(self->jobs.front());
        self->jobs.pop_front();
      }
      job();
    }
    if (QSqlDatabase::contains(self->qtName)) {
      {
        QSqlDatabase db = QSqlDatabase::database(self->qtName, false);
        if (db.isOpen()) db.close();
      }
      QSqlDatabase::removeDatabase(self->qtName);
    }
    self->open = false;
    {
      std::lock_guard l(self->m);
      self->finished = true;
    }
    self->done.notify_all();
  }
};

namespace {

template <class T>
struct Outcome {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::optional<T> value;
  std::exception_ptr error;
};

// Waits for `out` until `leave`. On the window's thread the window keeps
// painting and its timers run meanwhile; what the user types or clicks waits
// until the call is over.
template <class T>
bool waitFor(Outcome<T>& out, const QDeadlineTimer& leave) {
  QCoreApplication* app = QCoreApplication::instance();
  const bool pumping = app && QThread::currentThread() == app->thread();
  QElapsedTimer since;
  since.start();
  bool shown = false;
  std::unique_lock l(out.m);
  // A call that answers at once is as if the thread had made it itself:
  // nothing else runs meanwhile.
  out.cv.wait_for(l, std::chrono::milliseconds(std::clamp<qint64>(leave.remainingTime(), 0, kQuietMs)),
                  [&] { return out.done; });
  while (!out.done && !leave.hasExpired()) {
    if (pumping) {
      l.unlock();
      if (!shown && since.elapsed() >= kIndicatorAfterMs && waitIndicator()) {
        shown = true;
        waitIndicator()(true);
      }
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
      l.lock();
      if (out.done) break;
    }
    const qint64 step = std::clamp<qint64>(leave.remainingTime(), 1, pumping ? 10 : 50);
    out.cv.wait_for(l, std::chrono::milliseconds(step));
  }
  const bool done = out.done;
  l.unlock();
  if (shown && waitIndicator()) waitIndicator()(false);
  return done;
}

// Runs `work` on the connection's thread and waits for it until `until` and a
// grace; past that it is left behind (its result thrown away) and told as a
// failure. Work that ends a transaction runs `always`, even with no time left.
template <class T>
T await(Connection::Worker& w, const QString& statement, const QDeadlineTimer& until, std::function<T()> work,
        bool always = false) {
  if (!always && until.hasExpired()) throw Error(statement, QStringLiteral("no time left for it (busy or out of reach)"));
  auto out = std::make_shared<Outcome<T>>();
  w.post([out, work = std::move(work)] {
    std::optional<T> value;
    std::exception_ptr error;
    try {
      value = work();
    } catch (...) {
      error = std::current_exception();
    }
    {
      std::lock_guard l(out->m);
      out->value = std::move(value);
      out->error = error;
      out->done = true;
    }
    out->cv.notify_all();
  });
  if (!waitFor(*out, QDeadlineTimer(std::max<qint64>(0, until.remainingTime()) + kGraceMs)))
    throw Error(statement, QStringLiteral("no answer within the timeout (busy or out of reach)"));
  if (out->error) std::rethrow_exception(out->error);
  return std::move(*out->value);
}

struct Ran {
  std::shared_ptr<xb::Cursor> cursor;
  QList<Column> columns;
  int affected = -1;
};

// On the connection's thread: one statement, tried again while another
// program's lock keeps it out and its time allows.
Ran runStatement(const QString& qtName, const QString& sql, const QVariantList& params, const QDeadlineTimer& until,
                 bool rows, const QString& cursorName, bool withColumns) {
  for (;;) {
    QString failure;
    {
      QSqlQuery q(QSqlDatabase::database(qtName, false));
      q.setForwardOnly(true);
      if (!q.prepare(sql)) {
        failure = q.lastError().text();
      } else {
        setQueryTimeout(q, secondsLeft(until));
        for (const auto& v : params) q.addBindValue(v);
        if (!q.exec()) {
          failure = q.lastError().text();
        } else if (!rows) {
          Ran r;
          r.affected = q.numRowsAffected();
          return r;
        } else {
          Ran r;
          r.cursor = readCursor(q, cursorName, withColumns ? &r.columns : nullptr);
          if (!q.lastError().isValid()) return r;
          failure = q.lastError().text();
        }
      }
    }
    if (!lockedOut(failure) || until.remainingTime() < kSqliteLockStepMs) throw Error(sql, failure);
  }
}

}  // namespace

Connection::Connection(Settings settings) : settings_(std::move(settings)), worker_(std::make_shared<Worker>()) {
  worker_->qtName = QStringLiteral("kvqc-sql-%1").arg(nextQtName.fetchAndAddRelaxed(1));
  std::thread([w = worker_] { Worker::loop(w); }).detach();
}

Connection::Connection(Settings settings, QString password) : Connection(std::move(settings)) {
  password_ = std::move(password);
}

Connection::~Connection() {
  close();
  {
    std::unique_lock l(worker_->m);
    worker_->stopping = true;
    worker_->wake.notify_one();
    // A driver still held up elsewhere finishes on its own thread.
    worker_->done.wait_for(l, std::chrono::seconds(3), [this] { return worker_->finished; });
  }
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
  const std::optional<QString> qtConn = forQt(conn);
  if (!qtConn) return {-1, QStringLiteral("the settings of connection %1 hold .dsn, which QtSql reads as a file data source").arg(settings_.name)};
  // A server is given its login timeout, an SQLite file its query timeout
  // (the driver reads the file as it opens it).
  const bool file = bracesUnread(settings_.driver) && settings_.dsn.isEmpty();
  const QDeadlineTimer until = deadlineFor(qint64(file ? settings_.queryTimeout : settings_.loginTimeout) * 1000);
  Settings bounded = settings_;
  bounded.loginTimeout = std::min(bounded.loginTimeout, secondsLeft(until));
  const QString options = connectOptions(bounded);
  const QString shown = connectionString(settings_, QString());
  std::shared_ptr<Worker> w = worker_;
  QString message;
  try {
    message = await<QString>(*w, QString(), until, [w, qtConn = *qtConn, options, shown, password]() -> QString {
      QSqlDatabase db = QSqlDatabase::contains(w->qtName) ? QSqlDatabase::database(w->qtName, false)
                                                          : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), w->qtName);
      if (!db.isValid()) return QStringLiteral("the ODBC driver of QtSql is not installed");
      if (db.isOpen()) {
        w->open = true;
        return {};
      }
      db.setDatabaseName(qtConn);
      db.setConnectOptions(options);
      const bool ok = db.open();
      // Whatever reads databaseName() later (logs, error boxes) sees no password.
      db.setDatabaseName(shown);
      if (ok) {
        w->open = true;
        return {};
      }
      QString text = db.lastError().text();
      if (!password.isEmpty()) {
        text.replace(braced(password), QLatin1String("***"));
        text.replace(password, QLatin1String("***"));
      }
      return text.isEmpty() ? QStringLiteral("the connection failed") : text;
    });
  } catch (const Error& e) {
    return {-1, e.message()};
  }
  if (!message.isEmpty()) return {-1, message};
  handle_ = nextHandle.fetchAndAddRelaxed(1);
  return {handle_, {}};
}

void Connection::close() {
  handle_ = 0;
  if (!worker_->open) return;
  worker_->open = false;
  // In its turn, after whatever the connection still runs; nothing waits for it.
  worker_->post([w = worker_] {
    if (!QSqlDatabase::contains(w->qtName)) return;
    QSqlDatabase db = QSqlDatabase::database(w->qtName, false);
    if (db.isOpen()) db.close();
  });
}

bool Connection::isOpen() const { return handle_ > 0 && worker_->open; }

namespace {
void checkCall(const Connection& c, const QString& sql, const QVariantList& params) {
  if (!c.isOpen()) throw Error(sql, QStringLiteral("connection %1 is not open").arg(c.settings().name));
  const int markers = markerCount(sql);
  if (markers != params.size())
    throw Error(sql, QStringLiteral("%1 values for %2 markers").arg(params.size()).arg(markers));
}
}  // namespace

std::shared_ptr<xb::Cursor> Connection::query(const QString& sql, const QVariantList& params,
                                              const QString& cursorName, QList<Column>* columns) {
  checkCall(*this, sql, params);
  const QDeadlineTimer until = deadlineFor(qint64(settings_.queryTimeout) * 1000);
  Ran r = await<Ran>(*worker_, sql, until, [name = worker_->qtName, sql, params, until, cursorName, want = columns != nullptr] {
    return runStatement(name, sql, params, until, true, cursorName, want);
  });
  if (columns) *columns = r.columns;
  return r.cursor;
}

int Connection::exec(const QString& sql, const QVariantList& params) {
  checkCall(*this, sql, params);
  const QDeadlineTimer until = deadlineFor(qint64(settings_.queryTimeout) * 1000);
  return await<Ran>(*worker_, sql, until, [name = worker_->qtName, sql, params, until] {
           return runStatement(name, sql, params, until, false, QString(), false);
         }).affected;
}

bool Connection::begin() {
  if (!isOpen()) return false;
  try {
    inTransaction_ = await<bool>(*worker_, QStringLiteral("BEGIN"), deadlineFor(qint64(settings_.queryTimeout) * 1000),
                                 [name = worker_->qtName] { return QSqlDatabase::database(name, false).transaction(); });
    return inTransaction_;
  } catch (const Error&) {
    // Left behind, it may still begin: nothing may run in a transaction the
    // caller does not know of.
    rollback();
    return false;
  }
}

void Connection::commit() {
  // A transaction is never left open: a commit that cannot be had in time is
  // rolled back in its turn.
  const QDeadlineTimer until = deadlineFor(qint64(settings_.queryTimeout) * 1000);
  inTransaction_ = false;
  await<bool>(
      *worker_, QStringLiteral("COMMIT"), until,
      [name = worker_->qtName, until] {
        for (;;) {
          QSqlDatabase db = QSqlDatabase::database(name, false);
          if (db.commit()) return true;
          const QString failure = db.lastError().text();
          if (!lockedOut(failure) || until.remainingTime() < kSqliteLockStepMs) {
            db.rollback();
            throw Error(QStringLiteral("COMMIT"), failure);
          }
        }
      },
      /*always=*/true);
}

void Connection::rollback() {
  // It runs in its turn even when nobody waits for it any more.
  inTransaction_ = false;
  try {
    await<bool>(
        *worker_, QStringLiteral("ROLLBACK"), deadlineFor(qint64(settings_.queryTimeout) * 1000),
        [name = worker_->qtName] { return QSqlDatabase::database(name, false).rollback(); }, /*always=*/true);
  } catch (const Error&) {
  }
}

ReadTogether::ReadTogether(Connection& c) {
  const Settings& s = c.settings();
  if (!bracesUnread(s.driver) || !s.dsn.isEmpty() || c.inTransaction() || !c.isOpen()) return;
  if (c.begin()) conn_ = &c;
}

ReadTogether::~ReadTogether() {
  if (!conn_) return;
  // Nothing was written: ending it only lets the file go.
  try {
    conn_->commit();
  } catch (const Error&) {
  }
}

}  // namespace sql
