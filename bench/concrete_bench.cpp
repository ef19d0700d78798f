// The strength certificate STREP2 opened over n product inspections: the
// inspections' order (trimmed number + trimmed lot) is built at each opening.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "lab/concrete/strep2_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;

// Times building, opening and closing a STREP2 form over n seeded RCHK rows. plantWith seeds a
// plant once per count, keeps it here and makes its runtime current on each call; main's callback
// empties the map.
std::map<int, std::unique_ptr<Plant>> plants;

Plant& plantWith(int n) {
  auto& p = plants[n];
  if (!p) {
    p = std::make_unique<Plant>();
    p->start();
    auto c = xb::Container::open(p->kdbf());
    auto cert = c.openTable("STREP2");
    xb::Row row = cert->blankRow();
    row.values[cert->fieldIndex("DOCUNO")] = QStringLiteral("2026040101");
    cert->append(row);
    auto t = c.openTable("RCHK");
    const int doc = t->fieldIndex("DOCUNO"), tno = t->fieldIndex("TNO"), cdate = t->fieldIndex("CDATE");
    const QDate first(2010, 1, 1);
    for (int i = 0; i < n; ++i) {
      xb::Row r = t->blankRow();
      // Numbers in no order, so the index has work to do.
      const int k = (i * 7919) % n;
      // 7919 is prime and divides neither count, so k takes each value below n once and the
      // numbers stay unique. For n = 1000, i = 1 gives k = 919: 183 days after 1 January 2010 and
      // serial 5, so 2010070305.
      r.values[doc] = first.addDays(k / 5).toString("yyyyMMdd") + QString::number(k % 5 + 1).rightJustified(2, '0');
      // Blanks on both sides give the trimming of the key something to remove.
      r.values[tno] = QStringLiteral(" L-%1 ").arg(k % 97);
      r.values[cdate] = first.addDays(k / 5);
      t->append(r);
    }
  }
  shell::setRuntime(p->rt.get());
  return *p;
}

void BM_OpenStrep2(benchmark::State& state) {
  Plant& p = plantWith(int(state.range(0)));
  for (auto _ : state) {
    concrete::Strep2OnlyForm f(*p.rt);
    if (!f.openForm()) {
      state.SkipWithError("open failed");
      break;
    }
    f.reject();
  }
  state.SetLabel(std::to_string(state.range(0)) + " inspections");
}
BENCHMARK(BM_OpenStrep2)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { plants.clear(); });
}
