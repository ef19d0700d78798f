// A short statement on an SQLite file: through sql::Connection, whose driver
// runs on a thread of its own, against QtSql on the calling thread. The
// handing over is meant to cost little beside the statement itself.
#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/screen_main.h"

#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"

namespace {

struct File {
  QTemporaryDir dir;
  QString path = dir.filePath("bench.sqlite3");
  File() {
    sql::createSqliteDatabase(path, {{"t", {{"code", "integer"}, {"name", "varchar(20)"}}}});
    sql::Connection c(sql::sqliteSettings("bench", path), QString());
    c.open();
    for (int i = 0; i < 100; ++i) c.exec("INSERT INTO t VALUES (?, ?)", {i, QStringLiteral("name %1").arg(i)});
  }
};

File& file() {
  static File f;
  return f;
}

void BM_ConnectionQuery(benchmark::State& state) {
  sql::Connection c(sql::sqliteSettings("bench", file().path), QString());
  c.open();
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(c.query("SELECT name FROM t WHERE code = ?", {i++ % 100}));
}
BENCHMARK(BM_ConnectionQuery)->Unit(benchmark::kMicrosecond);

void BM_QtSqlOnTheCallingThread(benchmark::State& state) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("direct"));
    db.setDatabaseName(QStringLiteral("Driver={SQLite3};Database=%1;").arg(file().path));
    db.open();
    int i = 0;
    for (auto _ : state) {
      QSqlQuery q(db);
      q.setForwardOnly(true);
      q.prepare(QStringLiteral("SELECT name FROM t WHERE code = ?"));
      q.addBindValue(i++ % 100);
      q.exec();
      while (q.next()) benchmark::DoNotOptimize(q.value(0));
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("direct"));
}
BENCHMARK(BM_QtSqlOnTheCallingThread)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runScreenBenchmarks(argc, argv, [] {}); }
