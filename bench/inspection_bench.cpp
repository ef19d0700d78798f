// The window-less print of n product inspection documents of 13 rows each:
// every row recalculated, the print rows filled and the PDF written. Ten
// times the documents should cost about ten times the time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDate>
#include <QFile>
#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "plant/inspection/rchk_form.h"
#include "platform/xbase/dbc.h"
#include "shell/printdialog.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;

// Times the print dialog producing a PDF of a range of inspection documents, from constructing the
// dialog to the click that starts the print. plantWith fills a plant once per document count and
// keeps it in this map, which main hands over to be cleared. BM_PrintRchk opens the form before
// timing starts and keeps it open across the prints.
std::map<int, std::unique_ptr<Plant>> plants;

Plant& plantWith(int docs) {
  auto& p = plants[docs];
  if (!p) {
    p = std::make_unique<Plant>();
    p->start();
    auto t = xb::Container::open(p->kdbf()).openTable("RCHK");
    auto set = [&](xb::Row& r, const char* f, const QVariant& v) { r.values[t->fieldIndex(f)] = v; };
    const QDate first(2026, 1, 1);
    for (int d = 0; d < docs; ++d)
      for (int n = 1; n <= 13; ++n) {
        // Nine documents fall on a day, and the 13 rows of a document share its number: d = 0
        // gives 2026010101 and d = 10 gives 2026010202.
        xb::Row r = t->blankRow();
        set(r, "DOCUNO", first.addDays(d / 9).toString("yyyyMMdd") + QString::number(d % 9 + 1).rightJustified(2, '0'));
        set(r, "TYPE", QStringLiteral("25-  24-150"));
        set(r, "CDATE", first.addDays(d / 9));
        set(r, "CTIME", QString::number(800 + n * 10).rightJustified(4, '0'));
        set(r, "SL", 150.0);
        set(r, "SH1", 25.0);
        set(r, "AIR", 4.5);
        set(r, "Z2", 4.5);
        set(r, "SH2", 1.5);
        set(r, "S71", 18.0);
        set(r, "S281", 24.0 + n % 3);
        t->append(r);
      }
  }
  // Needed for cached plants too, as another size may have been current since.
  shell::setRuntime(p->rt.get());
  return *p;
}

void BM_PrintRchk(benchmark::State& state) {
  const int docs = int(state.range(0));
  Plant& p = plantWith(docs);
  inspection::RchkForm f(*p.rt);
  if (!f.openForm()) {
    state.SkipWithError("open failed");
    return;
  }
  const QString pdf = p.dir.filePath("bench.pdf");
  const QDate first(2026, 1, 1);
  // Repeats the numbering of plantWith for d = docs - 1, and the two must stay in step or the
  // range misses documents. For 30 documents, 29 / 9 = 3 days and 29 % 9 + 1 = 3 give 2026010403.
  const QString last = first.addDays((docs - 1) / 9).toString("yyyyMMdd") +
                       QString::number((docs - 1) % 9 + 1).rightJustified(2, '0');
  for (auto _ : state) {
    // Removing the previous output lets the check after the loop prove that the last pass wrote a
    // file.
    QFile::remove(pdf);
    shell::PrintDialog d(*p.rt);
    d.setPdfTarget(pdf);
    d.몇번부터->setCurrentText(QStringLiteral("2026010101"));
    d.몇번까지->setCurrentText(last);
    d.Command6->click();
  }
  if (!QFile::exists(pdf)) state.SkipWithError("no PDF written");
  f.reject();
  state.SetLabel(std::to_string(docs) + " documents of 13 rows");
}
BENCHMARK(BM_PrintRchk)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { plants.clear(); });
}
