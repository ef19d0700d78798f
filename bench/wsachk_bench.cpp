// One recalculation of a production analysis with its period statistics,
// print rows and chart over 1,000 and 10,000 documents of the period. The
// statistics read every document once: ten times the documents should cost
// at most twelve times as much.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "mix/trials/wsachk_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"

namespace {

// Members are destroyed in reverse order, so the form goes before the plant whose runtime it was
// built on; keep this order.
struct WsaPlant {
  std::unique_ptr<shell::testing::Plant> plant;
  std::unique_ptr<trials::WsachkForm> form;
};
// Keyed by document count. Map references stay valid when another size is added.
std::map<int, WsaPlant> plants;

// Fields not listed keep their blank value; each name must exist in the table, since its index is
// used unchecked.
void add(xb::Store& t, std::initializer_list<std::pair<const char*, QVariant>> values) {
  xb::Row r = t.blankRow();
  for (const auto& [f, v] : values) r.values[t.fieldIndex(QString::fromLatin1(f))] = v;
  t.append(r);
}

WsaPlant& plantWith(int n) {
  WsaPlant& p = plants[n];
  // A new map entry holds null pointers, so the costly set-up runs once per size, outside the
  // timed loop.
  if (!p.plant) {
    p.plant = std::make_unique<shell::testing::Plant>();
    p.plant->start();
    const QString mdbf = schema::containerPath(p.plant->data(), schema::kMixContainer);
    add(*xb::Container::open(mdbf).openTable("MDESIGN"),
        {{"MSX", "1"}, {"CODE", 1}, {"G25", 1000}, {"SAND", 800}, {"CEMENT", 300}, {"WATER", 170}});
    add(*xb::Container::open(mdbf).openTable("MDATA"), {{"MSX", "1"}, {"GBIJU1", 2.60}, {"SBIJU1", 2.58}});
    // The mix rows were appended through separately opened tables; refresh the session's areas
    // before the form uses them.
    p.plant->rt->session().area(50)->refresh();
    p.plant->rt->session().area(54)->refresh();
    auto docs = xb::Container::open(p.plant->kdbf()).openTable("WSACHK");
    // Numbers are zero-padded to stay unique: i = 57 gives 2026000057, with SU10 307, WC1 67 and
    // XAVE 32.
    for (int i = 0; i < n; ++i)
      add(*docs, {{"DOCUNO", QStringLiteral("2026%1").arg(i, 6, 10, QLatin1Char('0'))},
                  {"TDATE", QDate(2026, 12, 21)},
                  {"MSX", "1"},
                  {"SNO", 1},
                  {"M3", 2.0},
                  {"HON", 1},
                  {"SU1", 2020},
                  {"SU5", 1680},
                  {"PS1", 5.0},
                  {"SU10", 300 + i % 50},
                  {"WC1", 60 + i % 10},
                  {"XAVE", 20 + i % 15}});
    shell::setRuntime(p.plant->rt.get());
    p.form = std::make_unique<trials::WsachkForm>(*p.plant->rt);
    p.form->openForm();
  }
  // Needed for a cached plant too: building another size left the runtime pointing at that one.
  shell::setRuntime(p.plant->rt.get());
  return p;
}

void BM_RecalculationWithStatistics(benchmark::State& state) {
  WsaPlant& p = plantWith(int(state.range(0)));
  ui::ScriptedAnswers answers;
  for (auto _ : state) p.form->화면계산표시();
  // Any message raised while recalculating turns the run into an error.
  if (!answers.seen().isEmpty()) state.SkipWithError(answers.seen().first().text.toStdString().c_str());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RecalculationWithStatistics)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The callback destroys forms and plants without waiting for static destruction.
  return bench::runScreenBenchmarks(argc, argv, [] { plants.clear(); });
}
