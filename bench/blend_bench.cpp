// The window-less print of the combined gradings over n documents: each
// document is graded three times and carries three charts; the run should
// grow with n, no faster.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <map>
#include <memory>

#include "lab/aggregate/hapsun25_form.h"
#include "lab/aggregate/hapsung_form.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"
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

Printing& printingOf(const QString& table, int n) {
  Printing& run = runs[{table, n}];
  if (run.plant) {
    shell::setRuntime(run.plant->rt.get());
    return run;
  }
  run.plant = std::make_unique<Plant>();
  Plant& p = *run.plant;
  p.start();
  const bool coarse = table == "HAPSUN25";
  {
    auto jong = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("JONG");
    xb::Row k = jong->blankRow();
    k.values[jong->fieldIndex("CODE")] = QStringLiteral("0001");
    k.values[jong->fieldIndex("NAME")] = coarse ? QStringLiteral("25mm") : QStringLiteral("잔골재");
    const QList<int> up = coarse ? QList<int>{0, 100, 100, 0, 60, 0, 10, 5, 0} : QList<int>{100, 100, 100, 85, 60, 30, 10};
    const QList<int> lo = coarse ? QList<int>{0, 100, 95, 0, 25, 0, 0, 0, 0} : QList<int>{100, 95, 80, 50, 25, 10, 2};
    for (int i = 0; i < up.size(); ++i) {
      k.values[jong->fieldIndex(QStringLiteral("SA%1").arg(i + 1))] = up[i];
      k.values[jong->fieldIndex(QStringLiteral("HA%1").arg(i + 1))] = lo[i];
    }
    jong->append(k);
    auto t = xb::Container::open(p.kdbf()).openTable(table);
    const QList<double> s1 = coarse ? QList<double>{0, 0, 200, 1500, 2500, 2000, 3300, 300, 100, 100}
                                    : QList<double>{0, 50, 100, 200, 300, 200, 100, 50};
    const QList<double> s2 = coarse ? QList<double>{0, 0, 0, 500, 4000, 2000, 2500, 700, 200, 100}
                                    : QList<double>{0, 0, 150, 250, 300, 200, 80, 20};
    for (int i = 0; i < n; ++i) {
      xb::Row r = t->blankRow();
      const QString docuno = QStringLiteral("2026%1").arg(i + 1, 6, 10, QLatin1Char('0'));
      r.values[t->fieldIndex("DOCUNO")] = docuno;
      r.values[t->fieldIndex("J_CODE")] = QStringLiteral("0001");
      for (int j = 0; j < s1.size(); ++j) {
        r.values[t->fieldIndex(QStringLiteral("JR%1").arg(j + 1))] = s1[j] + (j == 3 ? i % 7 : 0);
        r.values[t->fieldIndex(QStringLiteral("JAN%1").arg(j + 1))] = s2[j];
      }
      r.values[t->fieldIndex("BI")] = 60.0;
      r.values[t->fieldIndex("BI1")] = 40.0;
      t->append(r);
      run.last = docuno;
    }
  }
  QDir().mkpath(p.ws() + "/PRINT");
  QFile::copy(QStringLiteral(KVQC_SOURCE_DIR "/resources/print/") + table + ".json", p.ws() + "/PRINT/" + table + ".json");
  if (coarse)
    run.form = std::make_unique<aggregate::Hapsun25Form>(*p.rt);
  else
    run.form = std::make_unique<aggregate::HapsungForm>(*p.rt);
  run.form->openForm();
  vars::Registry& g = p.g;
  g.set(QString::fromUtf8("인쇄양식"), 1);
  g.set("P_COPY", 1);
  g.set(QString::fromUtf8("빈양식인쇄매수"), 0);
  g.set("TOP_MARGIN", 0);
  g.set("HOR_MARGIN", 0);
  g.set("SS_DOCU", QStringLiteral("2026000001"));
  g.set("LL_DOCU", run.last);
  return run;
}

void printRun(benchmark::State& state, const QString& table) {
  Printing& run = printingOf(table, int(state.range(0)));
  const QString pdf = run.plant->dir.filePath("out.pdf");
  for (auto _ : state) {
    const shell::PrintOutcome out = shell::prt_docu(*run.plant->rt, shell::PrintTarget::Pdf, pdf);
    if (out.pages != state.range(0)) {
      state.SkipWithError("not one page per document");
      break;
    }
  }
  state.SetLabel(std::to_string(state.range(0)) + " documents");
}

void BM_PrintHapsung(benchmark::State& state) { printRun(state, QStringLiteral("HAPSUNG")); }
BENCHMARK(BM_PrintHapsung)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PrintHapsun25(benchmark::State& state) { printRun(state, QStringLiteral("HAPSUN25")); }
BENCHMARK(BM_PrintHapsun25)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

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
