#pragma once
// For the tests of a locked database: another program that holds an SQLite
// file under an exclusive lock until it is dropped.
#include <QProcess>
#include <QString>
#include <QtGlobal>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <utility>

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

// What the user notices of a wait, as bounds a busy machine still keeps: a
// window that goes this long without a paint looks hung, and a message this
// long past its timeout is one the user has stopped waiting for.
constexpr qint64 kHungWindowMs = 1000;
constexpr qint64 kLateMessageMs = 5000;

// The paints timed between two moments of a wait, and the longest stretch
// without one: what tells a window that kept painting from a frozen one.
inline std::pair<int, qint64> paintsBetween(const QList<qint64>& paints, qint64 from, qint64 to) {
  int n = 0;
  qint64 last = from, gap = 0;
  for (qint64 t : paints) {
    if (t < from || t > to) continue;
    ++n;
    gap = std::max(gap, t - last);
    last = t;
  }
  return {n, std::max(gap, to - last)};
}

}  // namespace sql::testing
