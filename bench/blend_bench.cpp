// The window-less print of the combined gradings over n documents: each
// document is graded three times and carries three charts; the run should
// grow with n, no faster.
#include "bench/print_runs.h"
#include "bench/screen_main.h"
#include "lab/aggregate/hapsun25_form.h"
#include "lab/aggregate/hapsung_form.h"
#include "schema/schema.h"

namespace {

// Prepares a print run for a table and document count, with a fine (HAPSUNG) or a coarse
// (HAPSUN25) grading form. runOf hands printRunOf two callbacks: one seeds the limits and the
// documents and returns the first and last document number, the other builds the matching form.
// Both benchmarks go through printRun, and main's callback empties the kept runs.
bench::PrintRun& runOf(const QString& table, int n) {
  const bool coarse = table == "HAPSUN25";
  return bench::printRunOf(
      table, n,
      [coarse](shell::testing::Plant& p, xb::Store& t, int n) {
        QString first, last;
        // JONG lives in the master container, so it is opened apart from t; the documents refer to
        // this row by its code 0001.
        auto jong = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("JONG");
        xb::Row k = jong->blankRow();
        k.values[jong->fieldIndex("CODE")] = QStringLiteral("0001");
        k.values[jong->fieldIndex("NAME")] = coarse ? QStringLiteral("25mm") : QStringLiteral("잔골재");
        // Upper and lower limits pair by position and must be equally long: coarse position 4 puts
        // 60 in SA5 and 25 in HA5.
        const QList<int> up = coarse ? QList<int>{0, 100, 100, 0, 60, 0, 10, 5, 0} : QList<int>{100, 100, 100, 85, 60, 30, 10};
        const QList<int> lo = coarse ? QList<int>{0, 100, 95, 0, 25, 0, 0, 0, 0} : QList<int>{100, 95, 80, 50, 25, 10, 2};
        for (int i = 0; i < up.size(); ++i) {
          k.values[jong->fieldIndex(QStringLiteral("SA%1").arg(i + 1))] = up[i];
          k.values[jong->fieldIndex(QStringLiteral("HA%1").arg(i + 1))] = lo[i];
        }
        jong->append(k);
        // s1 and s2 need the same length, since one loop indexes both. Each coarse list adds up to
        // 10000, each fine one to 1000.
        const QList<double> s1 = coarse ? QList<double>{0, 0, 200, 1500, 2500, 2000, 3300, 300, 100, 100}
                                        : QList<double>{0, 50, 100, 200, 300, 200, 100, 50};
        const QList<double> s2 = coarse ? QList<double>{0, 0, 0, 500, 4000, 2000, 2500, 700, 200, 100}
                                        : QList<double>{0, 0, 150, 250, 300, 200, 80, 20};
        for (int i = 0; i < n; ++i) {
          xb::Row r = t.blankRow();
          const QString docuno = bench::nthDocument(i);
          r.values[t.fieldIndex("DOCUNO")] = docuno;
          r.values[t.fieldIndex("J_CODE")] = QStringLiteral("0001");
          for (int j = 0; j < s1.size(); ++j) {
            // Only JR4 varies, in a cycle of seven documents: for i = 9 it gains 2, so a fine
            // document holds 202 and a coarse one 1502.
            r.values[t.fieldIndex(QStringLiteral("JR%1").arg(j + 1))] = s1[j] + (j == 3 ? i % 7 : 0);
            r.values[t.fieldIndex(QStringLiteral("JAN%1").arg(j + 1))] = s2[j];
          }
          r.values[t.fieldIndex("BI")] = 60.0;
          r.values[t.fieldIndex("BI1")] = 40.0;
          t.append(r);
          last = docuno;
          // With n = 1 both ends name the same document; with n = 0 both stay null.
          if (i == 0) first = docuno;
        }
        return std::pair{first, last};
      },
      [coarse](shell::Runtime& rt) -> std::unique_ptr<frame::BaseForm> {
        if (coarse) return std::make_unique<aggregate::Hapsun25Form>(rt);
        return std::make_unique<aggregate::HapsungForm>(rt);
      });
}

void printRun(benchmark::State& state, const QString& table) {
  bench::printBenchmark(state, runOf(table, int(state.range(0))), " documents", [](int n) { return n; });
}

void BM_PrintHapsung(benchmark::State& state) { printRun(state, QStringLiteral("HAPSUNG")); }
BENCHMARK(BM_PrintHapsung)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PrintHapsun25(benchmark::State& state) { printRun(state, QStringLiteral("HAPSUN25")); }
BENCHMARK(BM_PrintHapsun25)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { bench::printRuns().clear(); });
}
