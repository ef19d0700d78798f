// The window-less print of the slag powder inspection over n documents, and
// of one work sheet document of n rows: both should grow with n, no faster.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <map>
#include <memory>

#include "lab/binder/gang_form.h"
#include "lab/binder/slag_form.h"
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

// n documents of SLAG, or one GANG document of n rows.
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
    const bool sheet = table == "GANG";
    for (int i = 0; i < n; ++i) {
      xb::Row r = t->blankRow();
      const QString docuno = sheet ? QStringLiteral("2026122101") : QStringLiteral("2026%1").arg(i + 1, 6, 10, QLatin1Char('0'));
      r.values[t->fieldIndex("DOCUNO")] = docuno;
      r.values[t->fieldIndex(sheet ? "WEI1" : "BIJ1")] = 30.0 - i % 3 * 0.1;
      r.values[t->fieldIndex(sheet ? "CWEI1" : "PYOM1")] = sheet ? 29.7 : 8000.0 + i;
      t->append(r);
      run.last = docuno;
    }
  }
  QDir().mkpath(p.ws() + "/PRINT");
  QFile::copy(QStringLiteral(KVQC_SOURCE_DIR "/resources/print/") + table + ".json", p.ws() + "/PRINT/" + table + ".json");
  if (table == "GANG")
    run.form = std::make_unique<binder::GangForm>(*p.rt);
  else
    run.form = std::make_unique<binder::SlagForm>(*p.rt);
  run.form->openForm();
  vars::Registry& g = p.g;
  g.set(QString::fromUtf8("인쇄양식"), 1);
  g.set("P_COPY", 1);
  g.set(QString::fromUtf8("빈양식인쇄매수"), 0);
  g.set("TOP_MARGIN", 0);
  g.set("HOR_MARGIN", 0);
  g.set("SS_DOCU", table == "GANG" ? run.last : QStringLiteral("2026000001"));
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

void BM_PrintSlagDocuments(benchmark::State& state) { printRun(state, QStringLiteral("SLAG"), " documents"); }
BENCHMARK(BM_PrintSlagDocuments)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PrintGangRows(benchmark::State& state) { printRun(state, QStringLiteral("GANG"), " rows of one document"); }
BENCHMARK(BM_PrintGangRows)->Arg(14)->Arg(140)->Unit(benchmark::kMillisecond);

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
