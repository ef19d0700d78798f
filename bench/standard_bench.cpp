// The specified mix of one series (시방배합인쇄) over 40 and 400 designations:
// the series tables, the memory files and every designation row rewritten
// under its lock; the ERP export of a series (known mixes: their lines
// closed and written again) and its transfer to the per-series file, over 50
// and 500 mixes. Ten times the rows should take at most twelve times as long.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "mix/standard/designations.h"
#include "mix/standard/erp.h"
#include "mix/standard/transfer.h"
#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"
#include "platform/xbase/session.h"
#include "mix/standard/series_plant.h"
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

// A plant whose series 2 holds n mixes with six materials each, and the
// material codes of every slot.
struct ExportPlant {
  std::unique_ptr<SpecPlant> p = std::make_unique<SpecPlant>();
  std::unique_ptr<sql::Connection> c;
  xb::WorkArea* jepum = nullptr;
  explicit ExportPlant(int n) {
    for (int i = 0; i < n; ++i) {
      p->mix("2", i + 1, "25", 18 + 3 * (i % 7), 80 + 10 * (i % 11));
      xb::WorkArea& md = p->area(50);
      md.goBottom();
      for (const char* f : {"G25", "SAND", "CEMENT", "CEMENT2", "WATER", "ADM"}) md.replace(f, 100.0 + i);
    }
    jepum = &p->rt->session().use(schema::tablePath(p->data(), schema::table("JEPUM")), "JEPUM1", 30);
    jepum->appendBlank();
    jepum->replace("com_code", "P01");
    for (const standard::ErpSlot& s : standard::erpSlots()) jepum->replace(s.code, QString::fromLatin1(s.code));
    const QString file = p->dir.filePath("bom.sqlite3");
    standard::prepareBomDatabase(file);
    c = std::make_unique<sql::Connection>(sql::sqliteSettings("bom", file), QString());
    c->open();
  }
};

std::map<int, std::unique_ptr<ExportPlant>> exports;

ExportPlant& exportWith(int n) {
  auto& e = exports[n];
  if (!e) e = std::make_unique<ExportPlant>(n);
  shell::setRuntime(e->p->rt.get());
  return *e;
}

void BM_ErpExport(benchmark::State& state) {
  ExportPlant& e = exportWith(int(state.range(0)));
  int day = 0;
  for (auto _ : state) {
    ui::ScriptedAnswers quiet;
    // A later day each time: every line is closed and written anew.
    const standard::ErpClock clock{QDate(2026, 1, 1).addDays(day++), [] { return QTime(9, 0); }};
    const standard::ErpExport r = standard::exportSeries(*e.p->rt, *e.c, "2", *e.jepum, "홍길동", clock);
    if (!r.done() || r.sent.size() != state.range(0)) {
      state.SkipWithError("the export did not send every mix");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The same number of days for both sizes: each day adds every mix's lines to the history.
BENCHMARK(BM_ErpExport)->Arg(50)->Arg(500)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_Transfer(benchmark::State& state) {
  ExportPlant& e = exportWith(int(state.range(0)));
  for (auto _ : state) {
    ui::ScriptedAnswers quiet;
    const standard::TransferResult r = standard::transferSeries(*e.p->rt, "2");
    if (!r.ok || r.rows != state.range(0)) {
      state.SkipWithError("the transfer did not copy every mix");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Transfer)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] {
    plants.clear();
    exports.clear();
  });
}
