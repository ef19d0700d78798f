// A chart document's pull and row preparation over a month of inspection
// rows (300) and over ten months (3000), with the rows of twenty other
// chart documents in the row table. Ten times the rows should cost at most
// about ten times the time. The statistics, the window's drawing data and
// the chart-page texts for 62 and 620 points: ten times the points at most
// twelve times the time. The workbench's generation, statistics and drawing
// data for 70 and 700 subgroups of both workbenches: ten times the subgroups
// at most twelve times the time.
#include <benchmark/benchmark.h>

#include <QDate>

#include "plant/charts/bench_calc.h"
#include "plant/charts/chartrows.h"
#include "plant/charts/drawing.h"
#include "plant/charts/stats.h"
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

void StatisticsDrawingAndPages(benchmark::State& state) {
  const int n = int(state.range(0));
  std::vector<double> means(static_cast<size_t>(n)), ranges(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    means[size_t(i)] = charts::pointValue(charts::kStrength, 1, 24 + i % 7 * 0.3, 25 + i % 5 * 0.2, 23.5 + i % 3);
    ranges[size_t(i)] = charts::subgroupRange(24 + i % 7 * 0.3, 25 + i % 5 * 0.2, 23.5 + i % 3, 1);
  }
  charts::StatsInput in;
  in.means = means;
  in.ranges = ranges;
  in.gesu1 = 1.023;
  in.gesu2 = 2.574;
  in.lll = 21;
  for (auto _ : state) {
    const charts::Stats st = charts::computeStats(in);
    const charts::Drawing d = charts::makeDrawing(st, means, ranges, in.gesu1, charts::kStrength);
    const charts::PageStats ps = charts::pageStats(charts::Rules::Xr, charts::kStrength, means, ranges, in.gesu1);
    int chars = 0;
    for (int p = 1; p <= charts::pageCount(n); ++p)
      chars += int(charts::xChartText(ps, means, p, charts::kStrength).size() +
                   charts::rChartText(ps, ranges, p, charts::kStrength).size());
    benchmark::DoNotOptimize(chars);
    benchmark::DoNotOptimize(d.lines.size());
    benchmark::DoNotOptimize(charts::histogramText(st, charts::kStrength).size());
  }
  state.SetComplexityN(n);
}

}  // namespace

void WorkbenchRun(benchmark::State& state) {
  const int n = int(state.range(0));
  const charts::Family family = state.range(1) ? charts::Family::Xr : charts::Family::Xrs;
  charts::GenerationInput in;
  in.family = family;
  in.kind = charts::kStrength;
  in.mean = 27;
  in.cv = 10;
  in.count = n;
  in.gesu1 = 1.02;
  unsigned x = 7;
  const charts::Uniform u = [&x] {
    x = x * 1103515245u + 12345u;
    return double((x >> 8) & 0xFFFF) / 65536.0;
  };
  charts::BenchStatsInput si;
  si.family = family;
  si.gesu1 = family == charts::Family::Xr ? 1.02 : 2.66;
  si.lll = 21;
  for (auto _ : state) {
    const charts::Generation g = charts::generate(in, u);
    const charts::BenchStats st = charts::benchStats(si, g.rows);
    std::vector<double> points;
    for (const charts::BenchRow& r : g.rows) points.push_back(charts::chartPoint(family, in.kind, 1, r));
    const charts::BenchDrawing d = charts::benchDrawing(st.s, points, si.gesu1, in.kind, 25, 27);
    benchmark::DoNotOptimize(d.lines.size());
  }
  state.SetComplexityN(n);
}

BENCHMARK(WorkbenchRun)->Args({70, 0})->Args({700, 0})->Args({70, 1})->Args({700, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(StatisticsDrawingAndPages)->Arg(62)->Arg(620)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(PullAndPrepare)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
