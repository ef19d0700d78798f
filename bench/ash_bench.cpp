// The window-less print of the slag powder inspection over n documents, and
// of one work sheet document of n rows: both should grow with n, no faster.
#include "bench/print_runs.h"
#include "bench/screen_main.h"
#include "lab/binder/gang_form.h"
#include "lab/binder/slag_form.h"

namespace {

using bench::nthDocument;

// n documents of SLAG, or one GANG document of n rows.
bench::PrintRun& runOf(const QString& table, int n) {
  const bool sheet = table == "GANG";
  return bench::printRunOf(
      table, n,
      [sheet](shell::testing::Plant&, xb::Store& t, int n) {
        return bench::appendRows(
            t, n, [sheet](int i) { return sheet ? QStringLiteral("2026122101") : nthDocument(i); },
            [&](xb::Row& r, int i) {
              r.values[t.fieldIndex(sheet ? "WEI1" : "BIJ1")] = 30.0 - i % 3 * 0.1;
              r.values[t.fieldIndex(sheet ? "CWEI1" : "PYOM1")] = sheet ? 29.7 : 8000.0 + i;
            });
      },
      [sheet](shell::Runtime& rt) -> std::unique_ptr<frame::BaseForm> {
        if (sheet) return std::make_unique<binder::GangForm>(rt);
        return std::make_unique<binder::SlagForm>(rt);
      });
}

void BM_PrintSlagDocuments(benchmark::State& state) {
  bench::printBenchmark(state, runOf(QStringLiteral("SLAG"), int(state.range(0))), " documents");
}
BENCHMARK(BM_PrintSlagDocuments)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PrintGangRows(benchmark::State& state) {
  bench::printBenchmark(state, runOf(QStringLiteral("GANG"), int(state.range(0))), " rows of one document");
}
BENCHMARK(BM_PrintGangRows)->Arg(14)->Arg(140)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { bench::printRuns().clear(); });
}
