// The series recomputation gaesan on 70 and 700 mixes of one series: the
// renumbering, the calculation of every mix and the one commit. Ten times the
// mixes should take at most twelve times as long.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "mix/gaesan.h"
#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"

namespace {

using mix::testing::MixPlant;

std::map<int, std::unique_ptr<MixPlant>> plants;

MixPlant& plantWith(int n) {
  auto& p = plants[n];
  if (!p) {
    p = std::make_unique<MixPlant>();
    QList<mix::testing::Mix> mixes;
    for (int i = 0; i < n; ++i) mixes.push_back({double(i + 1), "25", 18.0 + i % 13, 80.0 + 10 * (i % 11)});
    mix::testing::addMixes(*p, "1", mixes);
  }
  shell::setRuntime(p->rt.get());
  return *p;
}

void BM_Gaesan(benchmark::State& state) {
  MixPlant& p = plantWith(int(state.range(0)));
  for (auto _ : state) {
    mix::TextGrid grid;
    const mix::GaesanRun r = mix::gaesan(*p.rt, "1", 1, grid, nullptr);
    if (r.problem || !r.committed || r.computed != state.range(0)) {
      state.SkipWithError("the run did not compute every mix cleanly");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Gaesan)->Arg(70)->Arg(700)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { plants.clear(); });
}
