// 배합정리 and the series copy of the standard mix table on 1,000 and 10,000
// rows of one series: the stored rows read, the work table written, the
// series' rows deleted and the new ones appended in one commit. Ten times the
// rows should take at most twelve times as long. Each run starts on a fresh
// plant, since both commands leave deleted rows behind.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/screen_main.h"
#include "mix/maintenance.h"
#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"

namespace {

using mix::testing::MixPlant;

std::unique_ptr<MixPlant> plantWith(int n) {
  auto p = std::make_unique<MixPlant>();
  QList<mix::testing::Mix> mixes;
  // Every second row repeats a designation, so that the tidy halves the series.
  for (int i = 0; i < n; ++i) {
    const int spec = i / 2;
    mixes.push_back({double(i + 1), spec % 3 == 0 ? "20" : "25", 18.0 + spec % 97, 80.0 + spec / 97});
  }
  mix::testing::addMixes(*p, "1", mixes);
  shell::setRuntime(p->rt.get());
  return p;
}

void BM_Tidy(benchmark::State& state) {
  const int n = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto p = plantWith(n);
    state.ResumeTiming();
    const mix::Rewrite r = mix::tidySeries(*p->rt, "1");
    if (!r.written || r.removed != n || r.added != n / 2) {
      state.SkipWithError("the tidy did not halve the series");
      break;
    }
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Tidy)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SeriesCopy(benchmark::State& state) {
  const int n = int(state.range(0));
  const mix::CopyTable mdesign = mix::copyTables().last();
  for (auto _ : state) {
    state.PauseTiming();
    auto p = plantWith(n);
    mix::copySeries(*p->rt, mdesign, "1", "2", true);  // the target holds n rows to replace
    state.ResumeTiming();
    const mix::CopyResult r = mix::copySeries(*p->rt, mdesign, "1", "2", true);
    if (!r.written || r.removed != n || r.added != n) {
      state.SkipWithError("the copy did not replace the series");
      break;
    }
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SeriesCopy)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] {});
}
