#pragma once
// For the tests of a locked database: another program that holds an SQLite
// file under an exclusive lock until it is dropped.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace sql::testing {

class HeldSqlite {
 public:
  // Holds `path` (made when missing) with BEGIN EXCLUSIVE; held() says whether
  // the other program got the lock.
  explicit HeldSqlite(const QString& path) {
    p_.start(QStringLiteral("python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import sqlite3, sys, time\n"
                             "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                             "c.execute('BEGIN EXCLUSIVE')\n"
                             "print('held', flush=True)\n"
                             "sys.stdin.read()\n"),
              path});
    held_ = p_.waitForStarted(5000) && p_.waitForReadyRead(10000) && p_.readAll().startsWith("held");
  }
  ~HeldSqlite() {
    p_.closeWriteChannel();
    if (!p_.waitForFinished(5000)) {
      p_.kill();
      p_.waitForFinished(2000);
    }
  }
  HeldSqlite(const HeldSqlite&) = delete;
  HeldSqlite& operator=(const HeldSqlite&) = delete;
  bool held() const { return held_; }

 private:
  QProcess p_;
  bool held_ = false;
};

}  // namespace sql::testing
