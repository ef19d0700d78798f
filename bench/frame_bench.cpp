// The frame on its sample form: opening a form over a table of n documents,
// and moving to the next document (row step, recalculation, commit, redraw;
// goal: at 20,000 documents within 1.5x of 200, the record list following the
// pointer without reading every row again).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "frame/buttonbar.h"
#include "frame/recordlist.h"
#include "frame/sample_form.h"
#include "platform/ui/messages.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;

// One plant per size, made once: the sample table filled with n documents.
// They go before the application does.
std::map<int, std::unique_ptr<Plant>> plants;

Plant& plantWith(int n) {
  auto& p = plants[n];
  if (!p) {
    p = std::make_unique<Plant>();
    p->start();
    frame::sample::createTable(p->data());
    auto t = xb::Container::open(p->kdbf()).openTable("SAMPLE");
    const QDate first(2010, 1, 1);
    for (int i = 0; i < n; ++i) {
      xb::Row r = t->blankRow();
      r.values[0] = first.addDays(i / 5).toString("yyyyMMdd") + QString::number(i % 5 + 1).rightJustified(2, '0');
      r.values[1] = first.addDays(i / 5);
      r.values[3] = QStringLiteral("납품처 %1").arg(i % 40);
      r.values[12] = 1000.0 + i % 17;
      r.values[13] = 990.0 + i % 13;
      t->append(r);
    }
  }
  shell::setRuntime(p->rt.get());
  return *p;
}

void BM_OpenForm(benchmark::State& state) {
  Plant& p = plantWith(int(state.range(0)));
  for (auto _ : state) {
    frame::sample::SampleForm f(*p.rt);
    if (!f.openForm()) {
      state.SkipWithError("open failed");
      break;
    }
    f.reject();
  }
  state.SetLabel(std::to_string(state.range(0)) + " documents");
}
BENCHMARK(BM_OpenForm)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_NextDocument(benchmark::State& state) {
  Plant& p = plantWith(int(state.range(0)));
  frame::sample::SampleForm f(*p.rt);
  if (!f.openForm()) {
    state.SkipWithError("open failed");
    return;  // nothing to move through
  }
  ui::ScriptedAnswers quiet;
  f.table().goTop();
  for (auto _ : state) {
    frame::navigate(f, frame::Move::Next);
    if (f.table().recno() == f.table().reccount()) {
      state.PauseTiming();
      f.table().goTop();
      state.ResumeTiming();
    }
  }
  state.SetLabel(std::to_string(state.range(0)) + " documents");
}
BENCHMARK(BM_NextDocument)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond);

// The earlier libraries' record list: set up again and ordered by its
// supplier heading (goal: 10x the documents within 14x the time).
void BM_EarlierListSetupAndOrder(benchmark::State& state) {
  Plant& p = plantWith(int(state.range(0)));
  frame::sample::SampleForm f(*p.rt);
  if (!f.openForm()) {
    state.SkipWithError("open failed");
    return;
  }
  frame::RecordList* list = f.recordList();
  list->setLibrary(frame::Library::B);
  for (auto _ : state) {
    list->setup();
    list->headingClicked(1);
    list->headingClicked(0);
  }
  state.SetLabel(std::to_string(state.range(0)) + " documents");
}
BENCHMARK(BM_EarlierListSetupAndOrder)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { plants.clear(); });
}
