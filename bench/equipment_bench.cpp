// The window-less print of the mixer test over n documents, and of one truck
// agitator document of n trucks: both should grow with n, no faster.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <map>
#include <memory>

#include "plant/equipment/misung_form.h"
#include "plant/equipment/mtruck_form.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "shell/printer.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;

struct Printing {
  std::unique_ptr<Plant> plant;
  std::unique_ptr<frame::BaseForm> form;
  QString last;
};
std::map<std::pair<QString, int>, Printing> runs;

// n documents of MISUNG, or one MTRUCK document of n trucks.
Printing& printingOf(const QString& table, int n) {
  Printing& run = runs[{table, n}];
  if (run.plant) {
    shell::setRuntime(run.plant->rt.get());
    return run;
  }
  run.plant = std::make_unique<Plant>();
  Plant& p = *run.plant;
  p.start();
  {
    auto t = xb::Container::open(p.kdbf()).openTable(table);
    const bool sheet = table == "MTRUCK";
    for (int i = 0; i < n; ++i) {
      xb::Row r = t->blankRow();
      const QString docuno = sheet ? QStringLiteral("2026122101") : QStringLiteral("2026%1").arg(i + 1, 6, 10, QLatin1Char('0'));
      r.values[t->fieldIndex("DOCUNO")] = docuno;
      r.values[t->fieldIndex(sheet ? "S1" : "V1")] = sheet ? 150.0 : 7.0;
      r.values[t->fieldIndex(sheet ? "S2" : "A1")] = sheet ? 120.0 + i % 20 : 4.5;
      if (!sheet) r.values[t->fieldIndex("B1")] = 6.2;
      t->append(r);
      run.last = docuno;
    }
  }
  QDir().mkpath(p.ws() + "/PRINT");
  QFile::copy(QStringLiteral(KVQC_SOURCE_DIR "/resources/print/") + table + ".json", p.ws() + "/PRINT/" + table + ".json");
  if (table == "MTRUCK")
    run.form = std::make_unique<equipment::MtruckForm>(*p.rt);
  else
    run.form = std::make_unique<equipment::MisungForm>(*p.rt);
  run.form->openForm();
  vars::Registry& g = p.g;
  g.set(QString::fromUtf8("인쇄양식"), 1);
  g.set("P_COPY", 1);
  g.set(QString::fromUtf8("빈양식인쇄매수"), 0);
  g.set("TOP_MARGIN", 0);
  g.set("HOR_MARGIN", 0);
  g.set("SS_DOCU", table == "MTRUCK" ? run.last : QStringLiteral("2026000001"));
  g.set("LL_DOCU", run.last);
  return run;
}

void printRun(benchmark::State& state, const QString& table, const char* what) {
  Printing& run = printingOf(table, int(state.range(0)));
  const QString pdf = run.plant->dir.filePath("out.pdf");
  for (auto _ : state) {
    const shell::PrintOutcome out = shell::prt_docu(*run.plant->rt, shell::PrintTarget::Pdf, pdf);
    if (out.pages == 0) {
      state.SkipWithError("nothing printed");
      break;
    }
  }
  state.SetLabel(std::to_string(state.range(0)) + what);
}

void BM_PrintMisungDocuments(benchmark::State& state) { printRun(state, QStringLiteral("MISUNG"), " documents"); }
BENCHMARK(BM_PrintMisungDocuments)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PrintMtruckTrucks(benchmark::State& state) { printRun(state, QStringLiteral("MTRUCK"), " trucks of one document"); }
BENCHMARK(BM_PrintMtruckTrucks)->Arg(18)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::ScriptedAnswers quiet;  // no box waits for a click
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  runs.clear();
  return 0;
}
