// Printing speed: 100 one-page certificates to PDF, each recalculated first.
//   Print100/1         the whole run to a PDF file; ms_per_page, and eval_share: the part of
//                      the run's item time spent evaluating expressions (the rest is drawing)
//   Recalc100          the recalculation hook alone, as the run calls it
//   Evaluate100        evaluating every expression of the layout for 100 documents, no drawing
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <chrono>

#include "platform/num/num.h"
#include "platform/report/frame.h"
#include "platform/report/render.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"

using namespace report;

namespace {

constexpr int kDocs = 100;
constexpr int kRows = 12;  // values per certificate

// Columns are reached by position: DOCUNO 0, TESTDATE 1, then load and strength in pairs, W at 2 +
// 2 * i and S at 3 + 2 * i for i from 0, and VERDICT last. With 12 rows W1 is 2, S12 is 25 and
// VERDICT 26. A column added or moved shifts the indexes used below and in recalc.
struct Fixture {
  std::shared_ptr<xb::Cursor> table;
  vars::Registry reg;
  Layout layout;

  Fixture() {
    QList<xb::Field> fields{{"DOCUNO", xb::FieldType::Character, 10}, {"TESTDATE", xb::FieldType::Date, 8}};
    for (int i = 1; i <= kRows; ++i) {
      fields.append({QStringLiteral("W%1").arg(i), xb::FieldType::Numeric, 8, 1});
      fields.append({QStringLiteral("S%1").arg(i), xb::FieldType::Numeric, 6, 1});
    }
    fields.append({"VERDICT", xb::FieldType::Character, 6});
    table = xb::Cursor::create(QStringLiteral("bench"), fields);
    // Only the number, date and loads are filled; strengths and verdict stay blank until recalc
    // has run on the record.
    for (int d = 0; d < kDocs; ++d) {
      xb::Row r = table->blankRow();
      // The first document becomes 2600001, padded with three blanks to the field's width of 10.
      r.values[0] = QStringLiteral("26%1").arg(d + 1, 5, 10, QLatin1Char('0')).leftJustified(10);
      r.values[1] = QDate(2026, 1, 1).addDays(d);
      for (int i = 0; i < kRows; ++i) r.values[2 + 2 * i] = 8100.0 + d + i * 7.5;
      table->append(r);
    }
    reg.declare(QStringLiteral("yang1"), QStringLiteral("KVQC-QP-07"));
    for (int i = 7; i <= 12; ++i) reg.declare(QStringLiteral("tform%1").arg(i), QStringLiteral("(주)시험레미콘"));
    reg.declare(QStringLiteral("gong_prt"), QString());
    // Declares 15 names, one for each place p in a row of n: n = 3 gives 결재31, 결재32 and 결재33.
    for (int n = 1; n <= 5; ++n)
      for (int p = 1; p <= n; ++p) reg.declare(QStringLiteral("결재%1%2").arg(n).arg(p), QStringLiteral("담  당"));
    reg.declare(QStringLiteral("결재칸수"), 3.0);
    reg.declare(QStringLiteral("good"), QStringLiteral("합  격"));
    reg.declare(QStringLiteral("nogood"), QStringLiteral("불합격"));

    FrameGeometry g;
    FrameSpec spec;
    spec.title = QStringLiteral("압 축 강 도 시 험 성 적 서");
    // The positions below are all taken from g, so the frame has to be laid out before items are
    // added.
    layout = documentFrame(spec, &g);
    layout.items << textItem(QStringLiteral("시험일자"), g.detailTop + 1000, g.left, 9000, 2000)
                 << fieldItem(QStringLiteral("DTOC(TESTDATE)"), g.detailTop + 1000, g.left + 9000, 12000, 2000);
    for (int i = 1; i <= kRows; ++i) {
      // Rows are 2600 apart: the first starts 6600 below detailTop, the twelfth at 35200 and ends
      // at 37800, just clear of the verdict line at 40000. A larger kRows would run into it.
      const int y = g.detailTop + 4000 + i * 2600;
      layout.items << boxItem(y, g.left, g.right - g.left, 2600, 0)
                   << fieldItem(QStringLiteral("STR(%1, 2)").arg(i), y, g.left, 4000, 2600, 9, Align::Center)
                   << fieldItem(QStringLiteral("W%1").arg(i), y, g.left + 5000, 12000, 2600, 9, Align::Right,
                                QStringLiteral("99,999.9"))
                   << fieldItem(QStringLiteral("STR(S%1, 6, 1) + \" MPa\"").arg(i), y, g.left + 20000, 12000, 2600, 9,
                                Align::Right)
                   << fieldItem(QStringLiteral("IIF(S%1 >= 24, ALLTRIM(good), ALLTRIM(nogood))").arg(i), y,
                                g.left + 40000, 12000, 2600, 9, Align::Center);
    }
    // ALLTRIM drops the blanks recalc stores after the shorter verdict, which the exact comparison
    // would otherwise have to match.
    layout.items << fieldItem(QStringLiteral("IIF(ALLTRIM(VERDICT) == \"합격\", good, nogood)"), g.detailTop + 40000,
                              g.left, 20000, 2600, 12);
  }

  // The form's recalculation: strengths from loads, the verdict, commit.
  void recalc(int recno) {
    // recno counts from 1. Only the loads are read and only strengths and verdict change, so
    // repeated runs over the same record give the same result.
    xb::Row r = table->read(recno);
    bool pass = true;
    for (int i = 0; i < kRows; ++i) {
      // Load times 1000 over the area of a circle of radius 50, to one decimal: 8100.0 gives
      // 1031.3, which just fills the 6 places of the S column.
      const double s = num::round(r.values[2 + 2 * i].toDouble() * 1000 / (3.14159265 * 50 * 50) / 1.0, 1);
      r.values[3 + 2 * i] = s;
      pass = pass && s >= 24;
    }
    r.values.last() = pass ? QStringLiteral("합격  ") : QStringLiteral("불합격");
    table->write(recno, r);
  }
};

// Record numbers in table order, so document d of the run, counted from 0, is record d + 1; the
// hook in Print100 relies on this.
QList<int> allRecords() {
  QList<int> recs;
  for (int i = 1; i <= kDocs; ++i) recs.append(i);
  return recs;
}

void Print100(benchmark::State& state) {
  Fixture f;
  const QString pdf = QDir::temp().filePath(QStringLiteral("kvqc_report_bench.pdf"));
  // The run holds plain pointers to the source, layout and variables, so f and src must outlive
  // it.
  StoreSource src = StoreSource::perRecord(*f.table, allRecords());
  Run run;
  run.layout = &f.layout;
  run.source = &src;
  run.vars = &f.reg;
  run.beforeDocument = [&](int d) {
    f.recalc(d + 1);
    return true;
  };
  Outcome last;
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) last = printToPdf(run, pdf);
  // The clock spans all iterations, hence the division by iterations times pages: 2 iterations of
  // 100 pages in 1000 ms make 5 ms a page.
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  state.counters["pages"] = last.pages;
  state.counters["ms_per_page"] = ms / double(state.iterations() * last.pages);
  // Taken from the last iteration alone, as each one overwrites the outcome: 30 ns evaluating and
  // 70 ns rendering give 0.3.
  state.counters["eval_share"] = double(last.evalNanos) / double(last.evalNanos + last.renderNanos);
  state.counters["pdf_kB"] = double(QFile(pdf).size()) / 1024.0;
  QFile::remove(pdf);
}
// Wall time, not the calling thread's CPU time, is reported and decides the number of iterations.
BENCHMARK(Print100)->Unit(benchmark::kMillisecond)->UseRealTime();

void Recalc100(benchmark::State& state) {
  Fixture f;
  for (auto _ : state)
    for (int d = 1; d <= kDocs; ++d) f.recalc(d);
}
BENCHMARK(Recalc100)->Unit(benchmark::kMillisecond);

void Evaluate100(benchmark::State& state) {
  Fixture f;
  QList<Expr> exprs;
  // A table field wins over a variable of the same name, and a name found nowhere resolves to
  // nothing. W1 becomes field index 2, which later picks the value from the row in the context.
  const Resolver resolve = [&](const QString& n) -> std::optional<NameRef> {
    const int i = f.table->fieldIndex(n);
    if (i >= 0) return NameRef{NameRef::Field, i, n};
    if (n.compare(u"_PAGENO", Qt::CaseInsensitive) == 0) return NameRef{NameRef::PageNumber, -1, n};
    if (f.reg.exists(n)) return NameRef{NameRef::Variable, -1, n};
    return std::nullopt;
  };
  // Texts and boxes add an expression only if they have a print condition; a field with one adds
  // two.
  for (const Item& it : f.layout.items) {
    if (it.objtype == objtype::Field) exprs.append(Expr::compile(it.expr, resolve));
    if (!it.printWhen.isEmpty()) exprs.append(Expr::compile(it.printWhen, resolve));
  }
  // Must come before the rows are copied, or the expressions would see blank strengths and
  // verdicts.
  for (int d = 1; d <= kDocs; ++d) f.recalc(d);
  // Copies in memory keep table reads out of the timed loop; each context points into this list,
  // so it must stay unchanged while the loop runs.
  QList<QList<QVariant>> rows;
  for (int d = 1; d <= kDocs; ++d) rows.append(f.table->read(d).values);
  for (auto _ : state) {
    for (const auto& row : rows) {
      Context ctx;
      ctx.row = &row;
      ctx.vars = &f.reg;
      ctx.pageNumber = 1;
      for (const Expr& e : exprs) benchmark::DoNotOptimize(e.eval(ctx));
    }
  }
  // The count for one document; an iteration evaluates this many times 100.
  state.counters["expressions"] = exprs.size();
}
BENCHMARK(Evaluate100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A platform already chosen in the environment is kept. This has to precede the application,
  // which reads the variable when it is constructed.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
