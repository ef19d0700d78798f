// The daily production report's recalculation of one document over a table
// of one month of days (ten mix rows a day, 300 rows) and of ten months
// (3,000), and the month's totals of one month in the same two tables. The
// recalculation scans the table from its first row, so ten times the table
// should cost at most about ten times; the month's totals read one month,
// whatever the table's size, at most about twice.
#include <benchmark/benchmark.h>

#include "plant/production/daily.h"

namespace {

QList<production::DayRow> table(int months) {
  QList<production::DayRow> rows;
  const QDate first(2026, 1, 1);
  for (int d = 0; d < months * 30; ++d)
    for (int k = 0; k < 10; ++k) {
      production::DayRow r;
      r.tdate = first.addDays(d);
      r.docuno = r.tdate.toString("yyyyMMdd") + "01";
      r.m3 = 6;
      r.h = 1;
      r.v = 40;
      r.receipt[4] = k == 0 ? 50 : 0;
      r.consumption[4] = 3.2;
      rows << r;
    }
  return rows;
}

void RecalculateOneDocument(benchmark::State& state) {
  QList<production::DayRow> rows = table(int(state.range(0)));
  // The last day's document: the scans run over the whole table.
  const int head = int(rows.size()) - 10;
  for (auto _ : state) {
    production::Figures f = production::recalculate(rows, head, int(rows.size()));
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(RecalculateOneDocument)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void MonthTotals(benchmark::State& state) {
  const QList<production::DayRow> rows = table(int(state.range(0)));
  for (auto _ : state) {
    const production::Month m{2026, 1};
    production::MonthFigures f = production::monthFigures(rows, m);
    QList<production::MonthRow> month;
    for (const production::DayRow& r : rows) {
      if (r.tdate.month() != 1) break;
      production::MonthRow x;
      x.tdate = r.tdate;
      x.sno = 7;
      x.type = QStringLiteral("25-24-150");
      x.m3 = r.m3;
      x.consumption = r.consumption;
      month << x;
    }
    benchmark::DoNotOptimize(production::monthTotals(month));
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(MonthTotals)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
