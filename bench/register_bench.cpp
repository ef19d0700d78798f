// The cylinder register's page 3 (the invoices of the current row's day
// summed by delivery code) and its shipment entry (the day's schedule summed
// by site) over n shipping rows of that day.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QUuid>
#include <map>
#include <memory>

#include "frame/numbering.h"
#include "lab/concrete/gcre_form.h"
#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;

// The register row in plantWith spells this day out as text in docuno and cdate, so a change here
// has to be made there too.
const QDate kDay(2005, 4, 18);
std::map<int, std::unique_ptr<Plant>> plants;

Plant& plantWith(int n) {
  auto& p = plants[n];
  if (!p) {
    p = std::make_unique<Plant>();
    p->start();
    sql::Connection c(sql::sqliteSettings("bench", QDir(p->data()).filePath("shipping.sqlite3")), QString());
    if (!c.open().ok()) throw std::runtime_error("shipping database");
    // One transaction spares SQLite a commit for each row; if it can't begin, the inserts still
    // run and the commit is skipped.
    const bool tx = c.begin();
    c.exec("INSERT INTO 공시체대장 (법인코드, docuno, cdate, saho, sno, rowkey) VALUES (?, ?, ?, ?, ?, ?)",
           {"01", "2005041801", "2005-04-18 09:00:00", "대한건설", "12", QUuid::createUuid().toString()});
    // With n = 1000 the register's customer gets 100 invoices; their i is a multiple of 10, so i %
    // 30 leaves them just the codes D000, D010 and D020.
    for (int i = 0; i < n; ++i) {
      // A tenth of the day's invoices are the row's customer and mix.
      const QString saho = i % 10 == 0 ? QStringLiteral("대한건설") : QStringLiteral("거래처%1").arg(i % 50);
      c.exec("INSERT INTO songjang (법인코드, date, chek, saho, hyun, msx, bcode, bhap, lube, code) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {"01", kDay, i % 7, saho, QStringLiteral("현장%1").arg(i % 40), "1", "12", "25-24-150", 6.0,
              QStringLiteral("D%1").arg(i % 30, 3, 10, QLatin1Char('0'))});
      // The schedule spreads over 200 sites, the invoices over 40: n = 1000 puts five schedule
      // rows on each site, n = 10000 fifty.
      c.exec("INSERT INTO yejung (법인코드, date, saho, hyun, bcode, bhap, ye) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {"01", kDay, saho, QStringLiteral("현장%1").arg(i % 200), "12", "25-24-150", 6.0});
    }
    if (tx) c.commit();
  }
  // Set on reuse too, since the plant of the other size may have been the current one.
  shell::setRuntime(p->rt.get());
  return *p;
}

// Gives null when the form doesn't open or its table has no row; callers test for that before the
// timed loop.
std::unique_ptr<concrete::GcreForm> openRegister(Plant& p) {
  frame::setToday(kDay);
  auto f = std::make_unique<concrete::GcreForm>(*p.rt);
  if (!f->openForm()) return nullptr;
  f->scheduleBrowse = [](xb::WorkArea& sums) { sums.goBottom(); };
  f->화면계산표시();  // the period's rows: the opening shows no window to do it
  f->table().goTop();
  if (f->table().eof()) return nullptr;
  return f;
}

void BM_InvoiceSummary(benchmark::State& state) {
  Plant& p = plantWith(int(state.range(0)));
  // Declared before the form, so it is in place while the form opens and outlives it.
  ui::ScriptedAnswers quiet;
  auto f = openRegister(p);
  if (!f) {
    state.SkipWithError("open failed");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(f->buildInvoiceSummary());
  state.SetLabel(std::to_string(state.range(0)) + " invoices of the day");
}
BENCHMARK(BM_InvoiceSummary)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ShipmentEntry(benchmark::State& state) {
  Plant& p = plantWith(int(state.range(0)));
  ui::ScriptedAnswers quiet;
  auto f = openRegister(p);
  if (!f) {
    state.SkipWithError("open failed");
    return;
  }
  for (auto _ : state) f->shipmentEntry();
  state.SetLabel(std::to_string(state.range(0)) + " schedule rows of the day");
}
BENCHMARK(BM_ShipmentEntry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // The map is static and would otherwise be destroyed after app; emptied here, the plants go
  // while the application still exists.
  plants.clear();
  return 0;
}
