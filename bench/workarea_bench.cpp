// The cost of one field written through a work area, on a shared table file
// of 5 fields and one of 150 (text, numbers and dates, as the weighing
// tables): a write finds its change in the field it writes, so the wide row
// should cost about what the narrow one does.
//   WriteOneField/<fields>/<buffered>  REPLACE of one number of the current
//                                      row, its value changed every time;
//                                      buffered: table buffering, the row
//                                      kept in the buffer; else written to
//                                      the file under its record lock
//   WriteRowFields/<fields>            a recalculation's writes under table
//                                      buffering: every field of 20 rows
//                                      written one by one, then committed
#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>

#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"

using namespace xb;

namespace {

const QString kDir = QStringLiteral("/tmp/kvqc_workarea_bench");
constexpr int kRows = 20;
constexpr int kWritten = 2;  // 1-based: a number field in both tables

QList<Field> fieldsOf(int n) {
  QList<Field> fs;
  for (int i = 0; i < n; ++i) {
    Field f;
    f.name = QStringLiteral("F%1").arg(i + 1);
    switch (i % 5) {
      case 0: f.type = FieldType::Character; f.width = 10; break;
      case 1: f.type = FieldType::Numeric; f.width = 8; f.decimals = 2; break;
      case 2: f.type = FieldType::Numeric; f.width = 5; f.decimals = 1; break;
      case 3: f.type = FieldType::Date; f.width = 8; break;
      default: f.type = FieldType::Character; f.width = 6; break;
    }
    fs.push_back(f);
  }
  return fs;
}

Value valueOf(const Field& f, int row, int i) {
  switch (f.type) {
    case FieldType::Character: return QString::fromUtf8("값%1-%2").arg(row).arg(i);
    case FieldType::Numeric: return double(row * 7 + i) / 4.0;
    case FieldType::Date: return QDate(2026, 3, 1).addDays(row + i);
    default: return {};
  }
}

// A fresh table of kRows rows, shared as the forms open them.
std::shared_ptr<Store> tableOf(int n) {
  QDir().mkpath(kDir);
  const QString p = kDir + QStringLiteral("/w%1.dbf").arg(n);
  QFile::remove(p);
  const QList<Field> fs = fieldsOf(n);
  DbfTable::create(p, fs);
  {
    auto t = DbfTable::open(p, OpenMode::Exclusive);
    for (int r = 0; r < kRows; ++r) {
      Row row = t->blankRow();
      for (int i = 0; i < n; ++i) row.values[i] = valueOf(fs[i], r, i);
      t->append(row);
    }
  }
  return std::shared_ptr<Store>(DbfTable::open(p, OpenMode::Shared));
}

void WriteOneField(benchmark::State& state) {
  const int n = int(state.range(0));
  const bool buffered = state.range(1) != 0;
  WorkArea a(tableOf(n));
  if (buffered) a.setBuffering(Buffering::Table);
  a.go(kRows / 2);
  int i = 0;
  for (auto _ : state) a.replace(kWritten, double(++i % 1000));
  if (buffered) a.tableUpdate(true);
  state.SetLabel(std::to_string(n) + (buffered ? " fields, buffered" : " fields, unbuffered"));
}
BENCHMARK(WriteOneField)
    ->Args({5, 0})
    ->Args({150, 0})
    ->Args({5, 1})
    ->Args({150, 1})
    ->Unit(benchmark::kMicrosecond);

void WriteRowFields(benchmark::State& state) {
  const int n = int(state.range(0));
  WorkArea a(tableOf(n));
  a.setBuffering(Buffering::Table);
  const QList<Field> fs = a.fields();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (a.goTop(); !a.eof(); a.skip(1))
      for (int f = 1; f <= n; ++f) a.replace(f, valueOf(fs[f - 1], a.recno() + round, f));
    if (!a.tableUpdate().ok) {
      state.SkipWithError("commit failed");
      break;
    }
  }
  state.counters["writes/s"] =
      benchmark::Counter(double(kRows) * n * double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::to_string(kRows) + " rows of " + std::to_string(n) + " fields");
}
BENCHMARK(WriteRowFields)->Arg(5)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
