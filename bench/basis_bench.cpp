// One recalculation of a design-basis document with 20 and 200 documents in
// NASATEST and as many rows of formula constants. Ten times the documents
// should cost at most twice as much: the recalculation reads one document and
// one constants row.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "mix/basis/nasatest_form.h"
#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"

namespace {

using mix::testing::MixPlant;

// Times the recalculation of a NASATEST form that stays open over a plant seeded with n documents.
// plantWith fills a plant and opens its form the first time a count is asked for, then hands back
// the stored pair, so seeding stays out of the timed loop. The form is built on the plant's
// runtime, hence its place after plant: members are destroyed in reverse order, form first.
struct BasisPlant {
  std::unique_ptr<MixPlant> plant;
  std::unique_ptr<basis::NasatestForm> form;
};
std::map<int, BasisPlant> plants;

BasisPlant& plantWith(int n) {
  // A new count gets an empty entry, whose null plant triggers the filling below.
  BasisPlant& b = plants[n];
  if (!b.plant) {
    b.plant = std::make_unique<MixPlant>();
    mix::testing::addMixes(*b.plant, "1", {{1, "25", 24, 150}});
    xb::WorkArea& tew = b.plant->area(mix::bandArea(mix::Band::TEWCIP));
    tew.goTop();
    tew.replace("AA", -20);
    tew.replace("BB", 25);
    mix::testing::commit(tew);
    const xb::Container c = xb::Container::open(b.plant->kdbf());
    auto docs = c.openTable("NASATEST");
    auto consts = c.openTable("NASATE1");
    for (int i = 0; i < n; ++i) {
      xb::Row d = docs->blankRow();
      // Zero-padded to six digits, so i = 7 gives 2026000007; the constants row below gets the
      // same number, one row per document.
      d.values[docs->fieldIndex("DOCUNO")] = QStringLiteral("2026%1").arg(i, 6, 10, QLatin1Char('0'));
      d.values[docs->fieldIndex("MSX")] = QStringLiteral("1");
      d.values[docs->fieldIndex("SNO")] = 1;
      d.values[docs->fieldIndex("CHWC")] = 50;
      docs->append(d);
      xb::Row k = consts->blankRow();
      k.values[consts->fieldIndex("DOCUNO")] = QStringLiteral("2026%1").arg(i, 6, 10, QLatin1Char('0'));
      k.values[consts->fieldIndex(QStringLiteral("분자"))] = 0.61;
      k.values[consts->fieldIndex(QStringLiteral("분모"))] = 0.28;
      consts->append(k);
    }
    shell::setRuntime(b.plant->rt.get());
    b.form = std::make_unique<basis::NasatestForm>(*b.plant->rt);
    b.form->openForm();
  }
  // Plants of other counts stay alive, so a stored plant must be made current again.
  shell::setRuntime(b.plant->rt.get());
  return b;
}

void BM_Recalculation(benchmark::State& state) {
  BasisPlant& b = plantWith(int(state.range(0)));
  ui::ScriptedAnswers answers;
  for (auto _ : state) b.form->화면계산표시();
  // A message raised in any round turns the run into an error.
  if (!answers.seen().isEmpty()) state.SkipWithError(answers.seen().first().text.toStdString().c_str());
}
BENCHMARK(BM_Recalculation)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { plants.clear(); });
}
