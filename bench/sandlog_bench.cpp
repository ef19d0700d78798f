// The older sand log's month lists: the field mix reports and dynamic-load
// records of the log's month picked from tables of 1,000 and 10,000 rows
// spread over a year. Target: the larger costs at most 12x the smaller.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>
#include <memory>

#include "plant/moisture/month.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

QList<xb::Field> fieldsOf(const QString& name) {
  for (const schema::TableDef* t : schema::tablesOf(QString::fromLatin1(schema::kTestContainer)))
    if (t->name == name) return t->fields;
  return {};
}

// A table of `rows` rows, one a day round the year, on disk.
std::unique_ptr<xb::DbfTable> yearTable(const QTemporaryDir& dir, const QString& name, const char* date, int rows) {
  const QString path = dir.filePath(name + QString::number(rows) + ".dbf");
  const QList<xb::Field> fields = fieldsOf(name);
  xb::DbfTable::create(path, fields);
  auto t = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
  const int d = t->fieldIndex(QString::fromLatin1(date)), ps1 = t->fieldIndex("PS1");
  for (int i = 0; i < rows; ++i) {
    xb::Row r = t->blankRow();
    r.values[d] = QDate(2026, 1, 1).addDays(i % 365);
    r.values[ps1] = 3.0 + (i % 10) / 10.0;
    t->append(r);
  }
  return t;
}

void BM_MonthLists(benchmark::State& state) {
  QTemporaryDir dir;
  const int rows = int(state.range(0));
  auto hjbhap = yearTable(dir, "HJBHAP", "JDATE", rows);
  auto dong = yearTable(dir, "DONG", "TDATE", rows);
  const QDate logDate(2026, 6, 15);
  for (auto _ : state) {
    auto a = moisture::fieldMixMonth(*hjbhap, logDate);
    auto b = moisture::dynamicLoadMonth(*dong, logDate);
    benchmark::DoNotOptimize(a->recordCount() + b->recordCount());
  }
  state.SetItemsProcessed(state.iterations() * 2 * rows);
}
BENCHMARK(BM_MonthLists)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
