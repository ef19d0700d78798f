// The specified mix of one series (시방배합인쇄) over 40 and 400 designations:
// the series tables, the memory files and every designation row rewritten
// under its lock. Ten times the designations should take at most twelve
// times as long.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "mix/standard/designations.h"
#include "mix/standard/spec_plant.h"
#include "platform/ui/messages.h"

namespace {

using standard::testing::SpecPlant;

std::map<int, std::unique_ptr<SpecPlant>> plants;

SpecPlant& plantWith(int n) {
  auto& p = plants[n];
  if (!p) {
    p = std::make_unique<SpecPlant>();
    p->seed("1");
    const char* sizes[] = {"20", "25", "40"};
    for (int i = 0; i < n; ++i) p->mix("1", i + 1, sizes[i % 3], 18 + 3 * (i % 7), 80 + 10 * (i % 11));
  }
  shell::setRuntime(p->rt.get());
  return *p;
}

standard::Entries entries() {
  standard::Entries e;
  e.ssj = 0.5, e.wb = 50, e.rUp = 1.5, e.rDown = 1;
  for (auto& size : e.points) {
    size[0].strength = 13.3;
    size[1].strength = 19.3;
  }
  return e;
}

void BM_Specified(benchmark::State& state) {
  SpecPlant& p = plantWith(int(state.range(0)));
  const standard::Entries e = entries();
  for (auto _ : state) {
    ui::ScriptedAnswers quiet;
    const standard::SeriesRun r = standard::runSpecified(*p.rt, "1", e);
    if (r.written != state.range(0)) {
      state.SkipWithError("the run did not rewrite every designation");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Specified)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { plants.clear(); });
}
