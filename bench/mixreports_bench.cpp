// The material list of one plant (jepum_v) rebuilt from the workstation's
// copy of the ERP material view, over 2,000 and 20,000 ERP rows: 10x the
// rows should cost at most 12x the time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "mix/reports/erptables.h"
#include "platform/xbase/cursor.h"
#include "shell/test_plant.h"

namespace {

std::unique_ptr<shell::testing::Plant> plantWith(int rows) {
  auto p = std::make_unique<shell::testing::Plant>(false);
  const QList<xb::Field> f{{"ORG_CODE", xb::FieldType::Character, 10}, {"ORG_NAME", xb::FieldType::Character, 40},
                           {"MTRL_CODE", xb::FieldType::Character, 20}, {"MTRL_NAME", xb::FieldType::Character, 60},
                           {"MAIN_SPEC", xb::FieldType::Character, 60}, {"MTRL_TYPE_NAME", xb::FieldType::Character, 20}};
  auto c = xb::Cursor::create("자료", f);
  for (int i = 0; i < rows; ++i) {
    xb::Row r = c->blankRow();
    // Ten plants; every seventh a product, every eleventh a recycled code.
    r.values = {QStringLiteral("P%1").arg(i % 10), QStringLiteral("공장%1").arg(i % 10),
                (i % 11 ? QStringLiteral("M%1") : QStringLiteral("R%1")).arg(rows - i, 6, 10, QLatin1Char('0')),
                QStringLiteral("자재 %1").arg(i), QStringLiteral("규격 %1").arg(i % 37),
                i % 7 ? QStringLiteral("원부재료") : QStringLiteral("제품")};
    c->append(r);
  }
  mixreports::replaceLocalTable(*p->rt, mixreports::kMaterialCopy, *c);
  return p;
}

void BM_MaterialListRebuild(benchmark::State& state) {
  auto p = plantWith(int(state.range(0)));
  for (auto _ : state) {
    const auto list = mixreports::rebuildMaterials(*p->rt, QStringLiteral("P3"));
    benchmark::DoNotOptimize(list.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MaterialListRebuild)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
