// Building an index tag over a cursor, and seeking in it. Time per row should
// grow like log n: compare the "per row" counters of 10k, 100k and 1M rows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <random>

#include "platform/text/text.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/workarea.h"

namespace {

using namespace xb;

// Measures building an index tag, seeking by key prefix and replacing an indexed field, over
// cursors of random rows. The fixed seeds make the data and the access pattern the same in each
// run, so timings can be compared. Building and seeking share cached rows through rowsFor, while
// the replace benchmark changes its rows and therefore makes its own.
std::shared_ptr<Cursor> makeRows(int n) {
  auto t = Cursor::create("BENCH", {Field{"CODE", FieldType::Character, 10, 0},
                                    Field{"NAME", FieldType::Character, 20, 0},
                                    Field{"QTY", FieldType::Numeric, 10, 2}});
  std::mt19937 rng(42);
  const QString syll = QString::fromUtf8("가나다라마바사아자차카타파하");
  for (int i = 0; i < n; ++i) {
    QString code = QString::number(rng() % 100000000).rightJustified(10, '0');
    QString name;
    for (int k = 0; k < 4; ++k) name += syll[int(rng() % syll.size())];
    t->load(Row{{code, text::padr(name, 20), double(rng() % 100000) / 100}, false});
  }
  return t;
}

// The library may call a benchmark function several times while it settles the iteration count, so
// the rows for a size are generated once and kept until the process ends. Callers share the same
// cursor and must not change it.
std::shared_ptr<Cursor> rowsFor(int n) {
  static std::map<int, std::shared_ptr<Cursor>> cache;
  auto& c = cache[n];
  if (!c) c = makeRows(n);
  return c;
}

void BM_BuildTag(benchmark::State& st, const char* expr) {
  const int n = int(st.range(0));
  auto t = rowsFor(n);
  WorkArea a(t);
  for (auto _ : st) {
    a.addTag({"T", expr});
    a.setOrder("T");
    a.goBottom();  // a tag is built when first used
    benchmark::ClobberMemory();
  }
  // The rate n * iterations / time is inverted into time per row: 10,000 rows built in 5 ms come
  // to 500 ns.
  st.counters["per_row_ns"] =
      benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  st.SetComplexityN(n);
}

void BM_Seek(benchmark::State& st) {
  const int n = int(st.range(0));
  auto t = rowsFor(n);
  WorkArea a(t);
  a.addTag({"T", "code"});
  a.setOrder("T");
  std::mt19937 rng(7);
  std::vector<QString> keys;
  // Record numbers start at 1. Codes hold at most eight digits padded to ten, so a six-character
  // prefix is two zeros and four varying digits: 0012345678 is sought as 001234. Keys come from
  // stored rows, so there is a match to find.
  for (int i = 0; i < 1024; ++i) keys.push_back(t->read(1 + int(rng() % unsigned(n))).values[0].toString().left(6));
  a.seek(keys[0]);  // the tag is built here, not in the first timed seek
  size_t i = 0;
  // The mask wraps i from 1024 back to 0, which works because the key count is a power of two;
  // change both together.
  for (auto _ : st) benchmark::DoNotOptimize(a.seek(keys[i++ & 1023]));
  st.SetComplexityN(n);
}

void BM_ReplaceKeyField(benchmark::State& st) {
  const int n = int(st.range(0));
  auto t = makeRows(n);
  WorkArea a(t);
  a.addTag({"T", "code"});
  a.setOrder("T");
  a.goBottom();  // built, so every replace re-keys it
  std::mt19937 rng(9);
  for (auto _ : st) {
    a.go(1 + int(rng() % unsigned(n)));
    a.replace("code", QString::number(rng() % 100000000));
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_BuildTag, code, "code")->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
// STR pads the number to a fixed width, so quantities sort correctly as text behind the name.
BENCHMARK_CAPTURE(BM_BuildTag, upper_name_str, "UPPER(name)+STR(qty,10,2)")->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_Seek)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oLogN);
BENCHMARK(BM_ReplaceKeyField)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
