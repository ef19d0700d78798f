// The field mix report printed to PDF over n documents, each recalculated
// through the correction before it prints: it should grow with n, no faster.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <map>
#include <memory>

#include "bench/screen_main.h"
#include "plant/fieldmix/hjbhap_form.h"
#include "plant/fieldmix/print.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;

// Times fieldmix::prt_hjb writing n stored documents to a PDF, with the setup kept outside the
// measured loop. The first request for a size builds a plant, its document rows, a mix row and an
// opened form; later requests take them from the runs map, which main hands over to be cleared.
// The form is built on the plant's runtime and declared after the plant, so reverse destruction
// order takes the form down first.
struct Printing {
  std::unique_ptr<Plant> plant;
  std::unique_ptr<fieldmix::HjbhapForm> form;
  QString last;
};
std::map<int, Printing> runs;

// The reference stays valid when other sizes are added, since std::map does not move its elements.
// A size already built only has its runtime made current again, because another size may have been
// used in between.
Printing& printingOf(int n) {
  Printing& run = runs[n];
  if (run.plant) {
    shell::setRuntime(run.plant->rt.get());
    return run;
  }
  run.plant = std::make_unique<Plant>();
  Plant& p = *run.plant;
  {
    auto t = xb::Container::open(p.kdbf()).openTable("HJBHAP");
    for (int i = 0; i < n; ++i) {
      xb::Row r = t->blankRow();
      // The serial is zero padded to six digits: i = 0 gives 2026000001 and i = 99 gives
      // 2026000100. The last number assigned is kept as the end of the print range.
      run.last = QStringLiteral("2026%1").arg(i + 1, 6, 10, QLatin1Char('0'));
      r.values[t->fieldIndex("DOCUNO")] = run.last;
      r.values[t->fieldIndex("MSX")] = QStringLiteral("1");
      r.values[t->fieldIndex("SNO")] = 7;
      r.values[t->fieldIndex("HON")] = 1;
      r.values[t->fieldIndex("G1S1")] = 4;
      r.values[t->fieldIndex("S1G1")] = 6;
      r.values[t->fieldIndex("PS1")] = 2.0 + i % 5 * 0.1;
      t->append(r);
    }
  }
  p.start();
  xb::WorkArea& md = p.area(50);
  md.appendBlank();
  md.replace("MSX", QStringLiteral("1"));
  md.replace("CODE", 7);
  md.replace("G25", 1000);
  md.replace("SAND", 800);
  md.replace("CEMENT", 320);
  md.replace("WATER", 160);
  md.replace("ADM", 3.2);
  // In a buffered area the new mix row is still pending here and has to be committed.
  if (md.buffering() != xb::Buffering::None) md.tableUpdate(false);
  QDir().mkpath(p.ws() + "/PRINT");
  QFile::copy(QStringLiteral(KVQC_SOURCE_DIR "/resources/print/HJBHAP.json"), p.ws() + "/PRINT/HJBHAP.json");
  run.form = std::make_unique<fieldmix::HjbhapForm>(*p.rt);
  run.form->openForm();
  vars::Registry& g = p.g;
  g.set(QString::fromUtf8("인쇄양식"), 1);
  g.set("P_COPY", 1);
  g.set(QString::fromUtf8("빈양식인쇄매수"), 0);
  g.set("TOP_MARGIN", 0);
  g.set("HOR_MARGIN", 0);
  // The range must start at the number the fill loop gives its first row.
  g.set("SS_DOCU", QStringLiteral("2026000001"));
  g.set("LL_DOCU", run.last);
  return run;
}

void BM_PrintFieldMixDocuments(benchmark::State& state) {
  Printing& run = printingOf(int(state.range(0)));
  const QString pdf = run.plant->dir.filePath("out.pdf");
  for (auto _ : state) {
    run.plant->g.set("finame", QStringLiteral("HJBHAP"));
    const shell::PrintOutcome out = fieldmix::prt_hjb(*run.plant->rt, shell::PrintTarget::Pdf, pdf);
    if (out.pages == 0) {
      state.SkipWithError("nothing printed");
      break;
    }
  }
  state.SetLabel(std::to_string(state.range(0)) + " documents");
}
BENCHMARK(BM_PrintFieldMixDocuments)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return bench::runScreenBenchmarks(argc, argv, [] { runs.clear(); });
}
