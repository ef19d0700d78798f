// Start-up to the event loop: on an empty data folder, on one with 10,000
// documents in each of five test tables (goal: within 1.5x of the empty start),
// and on one whose five master lists hold 10,000 rows each (goal: within 2x of
// the empty start; their tags are built when first used, not on open).
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"
#include "shell/runtime.h"
#include "shell/startup.h"

namespace {

enum Fill { kEmpty, kDocuments, kMasterLists };

struct Folder {
  QTemporaryDir dir;
  QString settings;
  Folder(Fill fill, int rows) {
    const QString data = dir.filePath("SEVER_DATA");
    schema::createDataFolder(data);
    settings = dir.filePath("kvqc.ini");
    QSettings s(settings, QSettings::IniFormat);
    s.setValue("folders/workstation", dir.filePath("LKVQC"));
    s.setValue("folders/share", data);
    s.sync();
    if (fill == kDocuments) {
      xb::Container k = xb::Container::open(schema::containerPath(data, schema::kTestContainer));
      for (const char* name : {"NEWGR25", "NEWGR5", "CUNIT", "RCHK", "PYO"}) {
        // Tables a fresh folder already holds are filled as they are.
        if (!schema::find(schema::kTestContainer, name))
          k.createTable(name, {{"DOCUNO", xb::FieldType::Character, 10}, {"NAP", xb::FieldType::Character, 50},
                               {"TDATE", xb::FieldType::Date, 8}, {"VAL", xb::FieldType::Numeric, 8, 2}});
        auto t = k.openTable(name);
        const int docuno = t->fieldIndex("DOCUNO");
        for (int i = 0; i < rows; ++i) {
          xb::Row r = t->blankRow();
          r.values[docuno] = QStringLiteral("2026%1").arg(i, 6, 10, QLatin1Char('0'));
          t->append(r);
        }
      }
      return;
    }
    if (fill != kMasterLists) return;
    const xb::Container c = xb::Container::open(schema::containerPath(data, schema::kMasterContainer));
    for (const char* name : {"GORAE", "MAN", "JONG", "SANJI", "L_CONTROL"}) {
      auto t = c.openTable(name);
      for (int i = 0; i < rows; ++i) {
        xb::Row r = t->blankRow();
        r.values[0] = name == QStringLiteral("L_CONTROL") ? xb::Value(double(i + 1)) : xb::Value(QString::number(i + 1).rightJustified(4, '0'));
        r.values[1] = QStringLiteral("거래처 %1").arg((i * 7919) % rows);
        if (name == QStringLiteral("L_CONTROL")) r.values[t->fieldIndex("NAP")] = QStringLiteral("납품처 %1").arg(i);
        t->append(r);
      }
    }
  }
};

void startOnce(const QString& settings) {
  vars::Registry g;
  shell::Runtime rt(std::make_unique<shell::Installation>(settings), &g);
  shell::StartupHooks hooks;
  hooks.connect = [](shell::Runtime&) {};
  hooks.showStartWindows = false;
  shell::Startup s(rt, nullptr, hooks);
  s.run();
  s.shutdown();
}

void BM_StartUp(benchmark::State& state) {
  ui::ScriptedAnswers quiet;
  const Fill fill = Fill(state.range(0));
  Folder f(fill, 10000);
  startOnce(f.settings);  // the first start makes the workstation folder
  for (auto _ : state) startOnce(f.settings);
  static const char* labels[] = {"empty data folder", "10,000 documents in each of five test tables",
                                 "10,000 rows in each of five master lists"};
  state.SetLabel(labels[fill]);
}
BENCHMARK(BM_StartUp)->Arg(kEmpty)->Arg(kDocuments)->Arg(kMasterLists)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
