#pragma once
// The window-less print benchmarks of the test forms: a plant whose form
// table holds n rows, the form's layout installed and the form open, printed
// from the first document to the last into a PDF by the document printer.
// Plants are kept per (table, n), so each size is built once.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frame/baseform.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"
#include "shell/printer.h"
#include "shell/test_plant.h"

namespace bench {

struct PrintRun {
  std::unique_ptr<shell::testing::Plant> plant;
  std::unique_ptr<frame::BaseForm> form;
};

// Writes the n rows of the table into `t` (and whatever else the form
// needs into the plant); returns the first and last document numbers.
using FillRows = std::function<std::pair<QString, QString>(shell::testing::Plant& p, xb::Store& t, int n)>;
using MakeForm = std::function<std::unique_ptr<frame::BaseForm>(shell::Runtime& rt)>;

inline std::map<std::pair<QString, int>, PrintRun>& printRuns() {
  static std::map<std::pair<QString, int>, PrintRun> runs;
  return runs;
}

inline PrintRun& printRunOf(const QString& table, int n, const FillRows& fill, const MakeForm& make) {
  PrintRun& run = printRuns()[{table, n}];
  if (run.plant) {
    shell::setRuntime(run.plant->rt.get());
    return run;
  }
  run.plant = std::make_unique<shell::testing::Plant>();
  shell::testing::Plant& p = *run.plant;
  p.start();
  std::pair<QString, QString> range;
  {
    auto t = xb::Container::open(p.kdbf()).openTable(table);
    range = fill(p, *t, n);
  }
  QDir().mkpath(p.ws() + "/PRINT");
  QFile::copy(QStringLiteral(KVQC_SOURCE_DIR "/resources/print/") + table + ".json", p.ws() + "/PRINT/" + table + ".json");
  run.form = make(*p.rt);
  run.form->openForm();
  vars::Registry& g = p.g;
  g.set(QString::fromUtf8("인쇄양식"), 1);
  g.set("P_COPY", 1);
  g.set(QString::fromUtf8("빈양식인쇄매수"), 0);
  g.set("TOP_MARGIN", 0);
  g.set("HOR_MARGIN", 0);
  g.set("SS_DOCU", range.first);
  g.set("LL_DOCU", range.second);
  return run;
}

// `pages`: the pages the run must print for n (0: any number above 0).
inline void printBenchmark(benchmark::State& state, PrintRun& run, const char* what,
                           const std::function<int(int n)>& pages = nullptr) {
  const QString pdf = run.plant->dir.filePath("out.pdf");
  const int n = int(state.range(0));
  for (auto _ : state) {
    const shell::PrintOutcome out = shell::prt_docu(*run.plant->rt, shell::PrintTarget::Pdf, pdf);
    if (pages ? out.pages != pages(n) : out.pages == 0) {
      state.SkipWithError("not the pages expected");
      break;
    }
  }
  state.SetLabel(std::to_string(n) + what);
}

// The n-th document number of a run of documents (2026000001, ...).
inline QString nthDocument(int i) { return QStringLiteral("2026%1").arg(i + 1, 6, 10, QLatin1Char('0')); }

// n rows appended to `t`: row i of document `docuno(i)`, its other fields
// set by `fill`. Returns the first and last document numbers.
inline std::pair<QString, QString> appendRows(xb::Store& t, int n, const std::function<QString(int i)>& docuno,
                                              const std::function<void(xb::Row& r, int i)>& fill) {
  QString first, last;
  for (int i = 0; i < n; ++i) {
    xb::Row r = t.blankRow();
    last = docuno(i);
    if (i == 0) first = last;
    r.values[t.fieldIndex("DOCUNO")] = last;
    fill(r, i);
    t.append(r);
  }
  return {first, last};
}

// A mix row of the plant's MDESIGN with these fields.
inline void appendMix(shell::testing::Plant& p, std::initializer_list<std::pair<const char*, QVariant>> fields) {
  auto mix = xb::Container::open(schema::containerPath(p.data(), schema::kMixContainer)).openTable("MDESIGN");
  xb::Row m = mix->blankRow();
  for (const auto& [f, v] : fields) m.values[mix->fieldIndex(f)] = v;
  mix->append(m);
}

}  // namespace bench
