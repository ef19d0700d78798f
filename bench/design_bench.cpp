// "입력" of the mix design document (a new document copied from the last one
// across its ten tables) with 20 and 200 documents in the container. Ten
// times the documents should cost at most three times as much: the copy
// finds the last document's rows by its tag and copies only those.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "mix/basis/design_fixture.h"

namespace {

using basis::testing::DesignPlant;

std::map<int, std::unique_ptr<DesignPlant>> plants;
std::map<int, QDate> days;

DesignPlant& plantWith(int n) {
  auto& p = plants[n];
  if (!p) {
    p = std::make_unique<DesignPlant>();
    for (int i = 0; i < n; ++i) basis::testing::addDocument(*p, QStringLiteral("2020%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    days[n] = QDate(2030, 1, 1);
  }
  shell::setRuntime(p->plant.rt.get());
  return *p;
}

void BM_NewDesignDocument(benchmark::State& state) {
  DesignPlant& p = plantWith(int(state.range(0)));
  for (auto _ : state) {
    days[int(state.range(0))] = days[int(state.range(0))].addDays(1);  // one document a day: the serial never runs out
    benchmark::DoNotOptimize(p.db.newDocument(days[int(state.range(0))]));
  }
}
BENCHMARK(BM_NewDesignDocument)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { plants.clear(); });
}
