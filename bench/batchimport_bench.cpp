// The batching import's work on one day file: the production room's text of
// 300 batches (a day) and of 3,000 (a month of batches in one file) cleaned,
// converted into the template's table and linked to 100 invoices by time.
// Cleaning and converting go byte by byte and row by row, and a link scans
// the rows once, so ten times the batches should cost at most about 12 times.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "plant/production/batchimport.h"
#include "platform/xbase/dbf.h"

namespace {

using namespace production::batchimport;

QByteArray dayText(int batches) {
  QByteArray t;
  for (int i = 0; i < batches; ++i) {
    const int minute = 6 * 60 + i * 16 * 60 / batches;
    t += QByteArray("xxxxxx") + QByteArray::number(i % 1000).rightJustified(3) +
         QByteArray::number(minute / 60).rightJustified(2, '0') + ':' +
         QByteArray::number(minute % 60).rightJustified(2, '0') + " 15 1  2.0 350.6  2.35 // remark\r\n";
  }
  return t;
}

void CleanConvertLink(benchmark::State& state) {
  QTemporaryDir dir;
  Folders f;
  f.shareBatch = dir.filePath("share");
  f.localData = dir.filePath("data");
  f.localText = dir.filePath("pdata");
  for (const QString& p : {f.shareBatch, f.localData, f.localText}) QDir().mkpath(p);
  const QList<xb::Field> fields{{"BNO", xb::FieldType::Numeric, 3},  {"TIME", xb::FieldType::Character, 5},
                                {"SNO", xb::FieldType::Numeric, 3},  {"MSX", xb::FieldType::Character, 2},
                                {"M3", xb::FieldType::Numeric, 5, 1}, {"C1", xb::FieldType::Numeric, 6, 1},
                                {"AD1", xb::FieldType::Numeric, 6, 2}};
  xb::DbfTable::create(f.localData + "/DA000000.DBF", fields);
  QFile dat(f.shareBatch + "/DA010704.DAT");
  dat.open(QIODevice::WriteOnly);
  dat.write(dayText(int(state.range(0))));
  dat.close();
  const QDate day(2001, 7, 4);
  for (auto _ : state) {
    QFile::remove(f.localData + "/DA010704.DBF");
    if (fetchBatchText(f, day) != Fetch::Done) state.SkipWithError("conversion failed");
    auto t = xb::DbfTable::open(f.localData + "/DA010704.DBF");
    QList<int> times;
    for (int r = 1; r <= t->recordCount(); ++r) times << batchTime(t->read(r).values[1].toString());
    int sum = 0;
    for (int k = 0; k < 100; ++k) sum += linkPosition(times, 600 + k * 9);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(CleanConvertLink)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
