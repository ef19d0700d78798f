// The window-less print of n dynamic-load documents of five batch rows:
// every row recalculated through the field mix correction, committed, its
// stored rows copied and the page written. Ten times the documents should
// cost about ten times the time: a document's rows are found without
// reading the whole table for each. And the batching panels' list of a day
// of n batches: the query, the work table and the list.
#include "bench/print_runs.h"
#include "bench/screen_main.h"
#include "plant/weighing/dong_form.h"
#include <QTableWidget>

#include "platform/sql/connection.h"
#include "schema/schema.h"
#include "shell/connections.h"

namespace {

using bench::nthDocument;

bench::PrintRun& runOf(int docs) {
  return bench::printRunOf(
      QStringLiteral("DONG"), docs,
      [](shell::testing::Plant& p, xb::Store& t, int n) {
        bench::appendMix(p, {{"MSX", "1"}, {"CODE", 7.0}, {"G25", 500.0}, {"SAND", 800.0}, {"CEMENT", 300.0},
                             {"WATER", 170.0}, {"ADM", 3.0}});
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

std::map<int, std::unique_ptr<shell::testing::Plant>> panelPlants;

void BM_PanelList(benchmark::State& state) {
  const int n = int(state.range(0));
  auto& p = panelPlants[n];
  const QDate day(2026, 3, 2);
  if (!p) {
    p = std::make_unique<shell::testing::Plant>();
    p->start();
    sql::Connection* c = shell::connection(int(p->g.number("nhnd3")));
    c->exec("BEGIN");
    for (int i = 0; i < n; ++i)
      c->exec("INSERT INTO ds1000000 (법인코드, 공장코드, [date], gubun, bp, [time], sno, cno, m3, g1) "
              "VALUES (?, ?, ?, 1, 1, ?, '7', ?, 2.0, 1000.0)",
              {p->g.text("v_법인코드"), p->g.text("v_공장코드"), day,
               QStringLiteral("%1:%2:00").arg(i / 60 % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
               QString::number(1000 + i % 9000)});
    c->exec("COMMIT");
    auto t = xb::Container::open(p->kdbf()).openTable("DONG");
    xb::Row r = t->blankRow();
    r.values[t->fieldIndex("DOCUNO")] = QStringLiteral("2026030201");
    r.values[t->fieldIndex("TDATE")] = day;
    r.values[t->fieldIndex("BP")] = 1.0;
    t->append(r);
  }
  shell::setRuntime(p->rt.get());
  weighing::DongForm f(*p->rt);
  if (!f.openForm()) {
    state.SkipWithError("open failed");
    return;
  }
  for (auto _ : state) {
    f.loadPanel();
    if (f.panelList()->rowCount() != n) {
      state.SkipWithError("not the rows expected");
      break;
    }
  }
  f.reject();
  state.SetLabel(std::to_string(n) + " batches of the day");
}
BENCHMARK(BM_PanelList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] {
    bench::printRuns().clear();
    panelPlants.clear();
  });
}
