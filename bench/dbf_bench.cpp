// Table file speed: a 100,000-row table of 60 fields (C, N, D, L).
//   ReadFileBytes        reading the file's bytes, the floor for any scan
//   ScanFilter/<field>   a full scan through Store::readField with a filter on one field
//   DbfreadPython        the same file read by /usr/bin/python3 dbfread (its read loop only)
//   CommitOneRow/<rows>  reading a row from disk and writing it back edited under its record
//                        lock, at 1,000 and 100,000 rows
//   Pack/<rows>          one row deleted and the table packed, a table of numbers and a memo
//                        on every row: 12 rows (a grading form's curve table, packed on every
//                        redraw) and 3,000 rows
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <random>

#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"

using namespace xb;

namespace {

const QString kDir = QStringLiteral("/tmp/kvqc_dbf_bench");

QList<Field> benchFields() {
  QList<Field> fs;
  auto add = [&](const QString& name, FieldType t, int w, int d = 0) {
    Field f;
    f.name = name;
    f.type = t;
    f.width = w;
    f.decimals = d;
    fs.push_back(f);
  };
  for (int i = 0; i < 20; ++i) add(QStringLiteral("C%1").arg(i), FieldType::Character, 10 + (i % 3) * 10);
  for (int i = 0; i < 20; ++i) add(QStringLiteral("N%1").arg(i), FieldType::Numeric, 10, 2);
  for (int i = 0; i < 10; ++i) add(QStringLiteral("D%1").arg(i), FieldType::Date, 8);
  for (int i = 0; i < 10; ++i) add(QStringLiteral("L%1").arg(i), FieldType::Logical, 1);
  return fs;
}

Row benchRow(const DbfTable& t, int i) {
  Row r = t.blankRow();
  for (int f = 0; f < 20; ++f)
    r.values[f] = f == 1 ? QString::fromUtf8("레미콘%1").arg(i % 100) : QStringLiteral("%1-%2").arg(i % 1000, 4, 10, QLatin1Char('0')).arg(f);
  for (int f = 20; f < 40; ++f) r.values[f] = (i % 977) * 0.25 + f;
  for (int f = 40; f < 50; ++f) r.values[f] = QDate(2020, 1, 1).addDays(i % 2000);
  for (int f = 50; f < 60; ++f) r.values[f] = (i + f) % 2 == 0;
  return r;
}

QString tablePath(int rows) {
  const QString p = kDir + QStringLiteral("/t%1.dbf").arg(rows);
  if (QFile::exists(p)) {
    try {
      if (DbfTable::open(p, OpenMode::ReadOnly)->recordCount() == rows) return p;
    } catch (const Error&) {
    }
  }
  QDir().mkpath(kDir);
  DbfTable::create(p, benchFields());
  auto t = DbfTable::open(p, OpenMode::Exclusive);
  for (int i = 0; i < rows; ++i) t->append(benchRow(*t, i));
  return p;
}

void ReadFileBytes(benchmark::State& state) {
  const QByteArray p = QFile::encodeName(tablePath(100000));
  std::vector<char> buf(1 << 20);
  qint64 total = 0;
  for (auto _ : state) {
    const int fd = ::open(p.constData(), O_RDONLY);
    ssize_t n;
    total = 0;
    while ((n = ::read(fd, buf.data(), buf.size())) > 0) total += n;
    ::close(fd);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(state.iterations() * total);
}
BENCHMARK(ReadFileBytes)->Unit(benchmark::kMillisecond);

// Arg: field index. 0 ASCII text, 1 Korean text, 20 number, 40 date.
void ScanFilter(benchmark::State& state) {
  const int field = int(state.range(0));
  auto t = DbfTable::open(tablePath(100000));
  int hits = 0;
  const QString ascii = QStringLiteral("0042"), korean = QString::fromUtf8("레미콘42");
  const QDate day(2021, 1, 1);
  for (auto _ : state) {
    t->refresh();  // cold read cache every round
    hits = 0;
    const int n = t->recordCount();
    for (int r = 1; r <= n; ++r) {
      const Value v = t->readField(r, field);
      switch (field) {
        case 0: hits += v.toString().startsWith(ascii); break;
        case 1: hits += v.toString().startsWith(korean); break;
        case 20: hits += v.toDouble() > 200.0; break;
        default: hits += v.toDate() == day; break;
      }
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
  state.counters["rows/s"] = benchmark::Counter(100000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ScanFilter)->Arg(0)->Arg(1)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void DbfreadPython(benchmark::State& state) {
  const QString p = tablePath(100000);
  // The source folder, not __FILE__: a cached build compiles with relative paths.
  const QString script = QStringLiteral(KVQC_SOURCE_DIR "/platform/xbase/testtools/dbfcheck.py");
  for (auto _ : state) {
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {script, QStringLiteral("dbfread-bench"), p, QStringLiteral("1")});
    bool ok = false;
    const double secs = py.waitForFinished(300000) && py.exitCode() == 0
                            ? QString::fromLatin1(py.readAllStandardOutput()).trimmed().toDouble(&ok)
                            : 0.0;
    if (!ok) {
      state.SkipWithError("dbfread did not run");
      return;
    }
    state.SetIterationTime(secs);
  }
}
BENCHMARK(DbfreadPython)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void CommitOneRow(benchmark::State& state) {
  const int rows = int(state.range(0));
  auto t = DbfTable::open(tablePath(rows));
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pick(1, rows);
  int i = 0;
  for (auto _ : state) {
    const int recno = pick(rng);
    Row r = t->readFresh(recno);
    r.values[21] = double(++i % 1000);
    if (!t->lockRecord(recno)) {
      state.SkipWithError("record lock refused");
      break;
    }
    t->write(recno, r);
    t->unlockRecord(recno);
  }
}
BENCHMARK(CommitOneRow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A work area walked row by row, one field read on each: every move reads
// its row from the file again (what a print or a computation over a table
// does). Arg 1 walks with SKIP, 0 reads the same rows without moving.
void WalkWorkArea(benchmark::State& state) {
  const bool moving = state.range(0) != 0;
  WorkArea a(std::shared_ptr<Store>(DbfTable::open(tablePath(100000))));
  double sum = 0;
  for (auto _ : state) {
    sum = 0;
    if (moving) {
      for (a.goTop(); !a.eof(); a.skip(1)) sum += a.get(21).toDouble();
    } else {
      for (int r : a.visibleRecnos()) sum += a.valueAt(r, 20).toDouble();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["rows/s"] = benchmark::Counter(100000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WalkWorkArea)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Pack(benchmark::State& state) {
  const int rows = int(state.range(0));
  QDir().mkpath(kDir);
  const QString p = kDir + QStringLiteral("/pack%1.dbf").arg(rows);
  QList<Field> fs;
  for (const char* n : {"SIZE", "UPPER", "LOWER", "PASSING"}) fs.push_back({QString::fromLatin1(n), FieldType::Numeric, 8, 2});
  fs.push_back({QStringLiteral("GEN1"), FieldType::Memo, 4});
  fs.back().binary = true;
  DbfTable::create(p, fs);
  auto t = DbfTable::open(p, OpenMode::Exclusive);
  const QByteArray chart(2000, 'c');
  auto row = [&](int i) {
    Row r = t->blankRow();
    r.values[0] = double(i);
    r.values[4] = chart + QByteArray::number(i);
    return r;
  };
  for (int i = 0; i < rows; ++i) t->append(row(i));
  for (auto _ : state) {
    t->setDeleted(t->append(row(0)), true);
    t->pack();
  }
  if (t->recordCount() != rows) state.SkipWithError("pack lost rows");
}
BENCHMARK(Pack)->Arg(12)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
