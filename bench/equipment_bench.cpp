// The window-less print of the mixer test over n documents, and of one truck
// agitator document of n trucks: both should grow with n, no faster.
#include "bench/print_runs.h"
#include "bench/screen_main.h"
#include "plant/equipment/misung_form.h"
#include "plant/equipment/mtruck_form.h"

namespace {

using bench::nthDocument;

// n documents of MISUNG, or one MTRUCK document of n trucks.
bench::PrintRun& runOf(const QString& table, int n) {
  const bool sheet = table == "MTRUCK";
  return bench::printRunOf(
      table, n,
      [sheet](shell::testing::Plant&, xb::Store& t, int n) {
        return bench::appendRows(
            t, n, [sheet](int i) { return sheet ? QStringLiteral("2026122101") : nthDocument(i); },
            [&](xb::Row& r, int i) {
              r.values[t.fieldIndex(sheet ? "S1" : "V1")] = sheet ? 150.0 : 7.0;
              r.values[t.fieldIndex(sheet ? "S2" : "A1")] = sheet ? 120.0 + i % 20 : 4.5;
              if (!sheet) r.values[t.fieldIndex("B1")] = 6.2;
            });
      },
      [sheet](shell::Runtime& rt) -> std::unique_ptr<frame::BaseForm> {
        if (sheet) return std::make_unique<equipment::MtruckForm>(rt);
        return std::make_unique<equipment::MisungForm>(rt);
      });
}

void BM_PrintMisungDocuments(benchmark::State& state) {
  bench::printBenchmark(state, runOf(QStringLiteral("MISUNG"), int(state.range(0))), " documents");
}
BENCHMARK(BM_PrintMisungDocuments)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PrintMtruckTrucks(benchmark::State& state) {
  bench::printBenchmark(state, runOf(QStringLiteral("MTRUCK"), int(state.range(0))), " trucks of one document");
}
BENCHMARK(BM_PrintMtruckTrucks)->Arg(18)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { bench::printRuns().clear(); });
}
