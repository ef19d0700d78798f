// The window-less print of a month of process control documents (30) and of
// ten months (300), two batch rows each: every row recalculated through the
// field mix correction and committed, then one page per document. Ten times
// the documents should cost about ten times the time.
#include "bench/print_runs.h"
#include "bench/screen_main.h"
#include "plant/production/gongjung_form.h"
#include "plant/production/gongjung_print.h"
#include "schema/schema.h"

namespace {

using bench::nthDocument;

bench::PrintRun& runOf(int docs) {
  return bench::printRunOf(
      QStringLiteral("GONGJUNG"), docs,
      [](shell::testing::Plant& p, xb::Store& t, int n) {
        bench::appendMix(p, {{"MSX", "1"}, {"CODE", 7.0}, {"G25", 1000.0}, {"SAND", 800.0}, {"CEMENT", 320.0},
                             {"WATER", 160.0}, {"ADM", 3.2}});
        QString first, last;
        for (int d = 0; d < n; ++d) {
          last = nthDocument(d);
          if (d == 0) first = last;
          for (int b = 1; b <= 2; ++b) {
            xb::Row r = t.blankRow();
            auto put = [&](const char* f, const QVariant& v) { r.values[t.fieldIndex(f)] = v; };
            put("DOCUNO", last);
            put("MSX", "1");
            put("SNO", 7.0);
            put("M3", 1.0);
            put("HMULT", 1.0);
            put("SIR1", QStringLiteral("  1021"));
            put("SIR5", QStringLiteral("   800"));
            t.append(r);
          }
        }
        return std::pair{first, last};
      },
      [](shell::Runtime& rt) -> std::unique_ptr<frame::BaseForm> {
        return std::make_unique<production::GongjungForm>(rt);
      });
}

void BM_PrintProcessDocuments(benchmark::State& state) {
  bench::PrintRun& run = runOf(int(state.range(0)));
  const QString pdf = run.plant->dir.filePath("out.pdf");
  const int n = int(state.range(0));
  for (auto _ : state) {
    const shell::PrintOutcome out = production::prt_gong(*run.plant->rt, shell::PrintTarget::Pdf, pdf);
    if (out.pages != n) {
      state.SkipWithError("not one page a document");
      break;
    }
  }
  state.SetLabel(std::to_string(n) + " documents of 2 rows");
}
BENCHMARK(BM_PrintProcessDocuments)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { bench::printRuns().clear(); });
}
