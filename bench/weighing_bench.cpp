// The window-less print of n dynamic-load documents of five batch rows:
// every row recalculated through the field mix correction, committed, its
// stored rows copied and the page written. Ten times the documents should
// cost about ten times the time: a document's rows are found without
// reading the whole table for each.
#include "bench/print_runs.h"
#include "bench/screen_main.h"
#include "plant/weighing/dong_form.h"
#include "schema/schema.h"

namespace {

using bench::nthDocument;

bench::PrintRun& runOf(int docs) {
  return bench::printRunOf(
      QStringLiteral("DONG"), docs,
      [](shell::testing::Plant& p, xb::Store& t, int n) {
        {
          auto mix = xb::Container::open(schema::containerPath(p.data(), schema::kMixContainer)).openTable("MDESIGN");
          xb::Row m = mix->blankRow();
          auto put = [&](const char* f, const QVariant& v) { m.values[mix->fieldIndex(f)] = v; };
          put("MSX", "1");
          put("CODE", 7.0);
          put("G25", 500.0);
          put("SAND", 800.0);
          put("CEMENT", 300.0);
          put("WATER", 170.0);
          put("ADM", 3.0);
          mix->append(m);
        }
        QString first, last;
        for (int d = 0; d < n; ++d) {
          last = nthDocument(d);
          if (d == 0) first = last;
          for (int b = 1; b <= 5; ++b) {
            xb::Row r = t.blankRow();
            auto put = [&](const char* f, const QVariant& v) { r.values[t.fieldIndex(f)] = v; };
            put("DOCUNO", last);
            put("MSX", "1");
            put("SNO", 7.0);
            put("M3", 2.0);
            put("GO1", 1000.0 + b);
            put("SA1", 1600.0);
            put("CE1", 600.0);
            put("WA1", 340.0);
            t.append(r);
          }
        }
        return std::pair{first, last};
      },
      [](shell::Runtime& rt) -> std::unique_ptr<frame::BaseForm> { return std::make_unique<weighing::DongForm>(rt); });
}

void BM_PrintDongDocuments(benchmark::State& state) {
  bench::printBenchmark(state, runOf(int(state.range(0))), " documents of 5 rows", [](int n) { return n; });
}
BENCHMARK(BM_PrintDongDocuments)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { bench::printRuns().clear(); });
}
