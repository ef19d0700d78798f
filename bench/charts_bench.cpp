// A chart document's pull and row preparation over a month of inspection
// rows (300) and over ten months (3000), with the rows of twenty other
// chart documents in the row table. Ten times the rows should cost at most
// about ten times the time.
#include <benchmark/benchmark.h>

#include <QDate>

#include "plant/charts/chartrows.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"

namespace {

void add(xb::WorkArea& a, const std::map<QString, QVariant>& v) {
  a.appendBlank();
  for (const auto& [k, x] : v) a.replace(k, x);
}

void PullAndPrepare(benchmark::State& state) {
  const int n = int(state.range(0));
  xb::Session s;
  xb::WorkArea& rows = s.use(xb::Cursor::create("XBAR", schema::table("XBAR").fields), "XBAR1", 7);
  rows.setBuffering(xb::Buffering::Table);
  xb::WorkArea& rchk = s.use(xb::Cursor::create("RCHK", schema::table("RCHK").fields), "RCHK", 20);
  const QDate first(2026, 1, 1);
  for (int i = 0; i < n; ++i)
    add(rchk, {{"TYPE", i % 3 ? "25-24-150" : "25-21-120"},
               {"CDATE", first.addDays(i / 10)},
               {"DATE28", first.addDays(i / 10 + 28)},
               {"S281", 24.0 + i % 5},
               {"S282", 25.0},
               {"S283", 26.0}});
  for (int d = 0; d < 20; ++d)
    for (int i = 0; i < n / 2; ++i)
      add(rows, {{"DOCUNO", QStringLiteral("20251201%1").arg(d, 2, 10, QLatin1Char('0'))},
                 {"TDATE", first},
                 {"G", "25-  24-150"},
                 {"S281", 24.0}});
  rows.tableUpdate();
  charts::ChartDoc doc{charts::Family::Xrs, "2026123101", 4, 7, "2", first, first.addDays(n / 10 + 40)};
  for (auto _ : state) {
    charts::PullResult r = charts::pull(rows, rchk, doc);
    benchmark::DoNotOptimize(r.taken);
    benchmark::DoNotOptimize(charts::prepare(rows, doc).written);
  }
  state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(PullAndPrepare)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
