#include "plant/production/daily.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using production::Amounts;
using production::DayRow;

constexpr int kS1 = 4, kC1 = 7, kA1 = 10;

DayRow row(const char* docuno, QDate d, double m3 = 0) {
  DayRow r;
  r.docuno = QString::fromLatin1(docuno);
  r.tdate = d;
  r.m3 = m3;
  return r;
}

TEST(DailyConsumption, RowsOfTheWorkedExample) {
  struct Case {
    double m3, perM3;
    int material;
    double unit, want;
  } cases[] = {
      {1.2, 812, kS1, 1500, 0.65},   // 974.4 -> 974 kg -> 0.65 m3
      {0.33, 812, kS1, 1500, 0.18},  // 267.96 -> 268 kg
      {1.2, 812, kS1, 0, 0.65},      // a unit mass of 0 is taken as 1500
      {1.2, 300, kC1, 0, 360},
      {1.2, 3.25, kA1, 0, 3.90},
      {0, 812, kS1, 1500, 0},        // no production, nothing consumed
      {1.234, 300, kC1, 0, 369},     // volume to two decimals first: 1.23 x 300
  };
  for (const Case& c : cases) {
    DayRow r = row("2026122601", QDate(2026, 12, 26), c.m3);
    r.unit[kS1] = c.unit;
    Amounts q{};
    q[c.material] = c.perM3;
    production::consume(r, q);
    EXPECT_DOUBLE_EQ(r.consumption[c.material], c.want) << c.m3 << " " << c.perM3;
    for (double u : r.unit) EXPECT_GT(u, 0);
  }
  DayRow r = row("2026122601", QDate(2026, 12, 26), 1.2);
  production::consume(r, Amounts{});
  EXPECT_DOUBLE_EQ(r.unit[kS1], 1500);  // kept, so the screen shows it
}

TEST(DailyConsumption, QuantitiesPerCubicMetreFromTheFieldMix) {
  std::array<double, 25> o{}, h1{};
  h1[5] = 812;   // S1 field
  o[5] = 790;    // S1 standard, unused
  o[8] = 300;    // cement
  o[13] = 3.25;  // adm
  o[14] = 4.0;   // adm1
  const Amounts q = production::perCubicMetre(o, h1, {2, 0, 1, 1, 1, 1});
  EXPECT_DOUBLE_EQ(q[kS1], 812);
  EXPECT_DOUBLE_EQ(q[kC1], 300);
  EXPECT_DOUBLE_EQ(q[kA1], 1.625);     // divided by HMULT 2
  EXPECT_DOUBLE_EQ(q[kA1 + 1], 4.0);   // a multiplier of 0 leaves it undivided
}

TEST(DailyStock, OpeningChainClosingAndTheDayOfTwoDocuments) {
  QList<DayRow> rows;
  rows << row("2026122501", QDate(2026, 12, 25), 6);
  rows[0].open[kS1] = 100;  // typed on the table's first document
  rows[0].receipt[kS1] = 20;
  rows[0].consumption[kS1] = 0.65;
  rows << row("2026122502", QDate(2026, 12, 25), 4);
  rows[1].open[kS1] = 55;  // typed on a later document: replaced
  rows[1].receipt[kS1] = 10;
  rows[1].consumption[kS1] = 0.65;
  rows << row("2026122502", QDate(2026, 12, 25), 2);
  rows[2].open[kS1] = 7;  // a follower's opening becomes 0

  production::Figures a = production::recalculate(rows, 0, 1);
  EXPECT_DOUBLE_EQ(a.open[kS1], 100);
  EXPECT_DOUBLE_EQ(a.closing[kS1], 119.35);
  EXPECT_DOUBLE_EQ(rows[0].closing[kS1], 119.35);

  production::Figures b = production::recalculate(rows, 1, 3);
  EXPECT_DOUBLE_EQ(rows[1].open[kS1], 119.35);
  EXPECT_DOUBLE_EQ(rows[2].open[kS1], 0);
  EXPECT_DOUBLE_EQ(b.closing[kS1], 128.70);
  for (int r : {1, 2}) EXPECT_DOUBLE_EQ(rows[r].closing[kS1], 128.70) << r;  // every row of the document
  // The day's own movements the print reconciles: 119.35 + 10 - 0.65 = 128.70.
  EXPECT_DOUBLE_EQ(b.dayReceipts[kS1], 10);
  EXPECT_DOUBLE_EQ(b.dayConsumption[kS1], 0.65);
  EXPECT_DOUBLE_EQ(a.dayReceipts[kS1], 20);
  EXPECT_DOUBLE_EQ(b.toDateReceipts[kS1], 30);
  EXPECT_DOUBLE_EQ(b.toDateConsumption[kS1], 1.3);
  EXPECT_DOUBLE_EQ(b.production, 6);

  // A previous document without a closing opens the next at 0.
  QList<DayRow> cold{row("2026122401", QDate(2026, 12, 24)), row("2026122501", QDate(2026, 12, 25))};
  cold[1].open[kS1] = 40;
  EXPECT_DOUBLE_EQ(production::recalculate(cold, 1, 2).open[kS1], 0);
}

TEST(DailyStock, RunningFiguresOfTheDayMonthAndYear) {
  QList<DayRow> rows;
  auto add = [&](const char* no, QDate d, double m3, double h, double v) {
    DayRow r = row(no, d, m3);
    r.h = h;
    r.v = v;
    rows << r;
  };
  add("2026110101", QDate(2026, 11, 1), 100, 10, 500);
  add("2026120101", QDate(2026, 12, 1), 60, 6, 240);
  add("2026120201", QDate(2026, 12, 2), 30, 3, 90);
  add("2026120201", QDate(2026, 12, 2), 20.004, 2, 60);
  add("2026121501", QDate(2026, 12, 15), 40, 4, 100);
  const production::Figures f = production::recalculate(rows, 2, 4);
  EXPECT_DOUBLE_EQ(f.production, 50);
  EXPECT_EQ(f.mh, QStringLiteral("10.000"));
  EXPECT_EQ(f.wh, QStringLiteral(" 3.000"));
  EXPECT_DOUBLE_EQ(f.monthHours, 11);  // Dec 1 and 2, not the 15th
  EXPECT_DOUBLE_EQ(f.yearHours, 25);   // the whole of December
  EXPECT_EQ(production::ratioText(5, 0), QString());
  // A day with no hours: its ratio is blank, not infinite.
  QList<DayRow> idle{row("2026122601", QDate(2026, 12, 26), 0)};
  const production::Figures g = production::recalculate(idle, 0, 1);
  EXPECT_TRUE(g.mh.isEmpty());
  EXPECT_TRUE(g.wh.isEmpty());
}

TEST(MonthlyTotals, RunsOfDesignationInMixCodeOrder) {
  auto r = [](double sno, const char* type, double m3) {
    production::MonthRow x;
    x.sno = sno;
    x.type = QString::fromLatin1(type);
    x.m3 = m3;
    x.tdate = QDate(2026, 12, int(sno));
    x.consumption[kC1] = m3 * 300;
    return x;
  };
  // Codes 1 and 2 share a designation and are neighbours: one row; code 5
  // repeats it after code 3: its own run; a blank last run is written too,
  // so the month's production is whole.
  const QList<production::TotalRow> t = production::monthTotals(
      {r(5, "25-21-150", 2), r(1, "25-21-150", 6), r(3, "25-24-150", 4), r(2, "25-21-150", 3), r(9, "", 1)});
  ASSERT_EQ(t.size(), 4);
  EXPECT_EQ(t[0].type, QStringLiteral("25-21-150"));
  EXPECT_DOUBLE_EQ(t[0].m3, 9);
  EXPECT_DOUBLE_EQ(t[0].consumption[kC1], 2700);
  EXPECT_EQ(t[0].tdate, QDate(2026, 12, 2));
  EXPECT_EQ(t[1].type, QStringLiteral("25-24-150"));
  EXPECT_EQ(t[2].type, QStringLiteral("25-21-150"));
  EXPECT_TRUE(t[3].type.isEmpty());
  EXPECT_DOUBLE_EQ(t[3].m3, 1);
  EXPECT_DOUBLE_EQ(t[3].consumption[kC1], 300);
  EXPECT_EQ(t[3].tdate, QDate(2026, 12, 9));
  double month = 0;
  for (const production::TotalRow& x : t) month += x.m3;
  EXPECT_DOUBLE_EQ(month, 16);
  // Two blank runs apart stay two rows; a month of blank designations alone
  // is one row.
  ASSERT_EQ(production::monthTotals({r(1, "", 1), r(2, "25-21-150", 2), r(3, "", 4)}).size(), 3);
  const QList<production::TotalRow> blankOnly = production::monthTotals({r(1, "", 1), r(2, "  ", 2)});
  ASSERT_EQ(blankOnly.size(), 1);
  EXPECT_DOUBLE_EQ(blankOnly[0].m3, 3);
  // A blank run before the last is a run like any other.
  const QList<production::TotalRow> inner = production::monthTotals({r(1, "", 1), r(2, "25-21-150", 2)});
  ASSERT_EQ(inner.size(), 2);
  EXPECT_TRUE(inner[0].type.isEmpty());
  EXPECT_TRUE(production::monthTotals({}).isEmpty());
}

TEST(MonthlyTotals, MonthStockFromItsFirstRow) {
  QList<DayRow> rows{row("2026113001", QDate(2026, 11, 30)), row("2026120101", QDate(2026, 12, 1), 5),
                     row("2026120201", QDate(2026, 12, 2), 5)};
  rows[1].open[kS1] = 100;
  rows[1].receipt[kS1] = 20;
  rows[2].consumption[kS1] = 0.65;
  rows[1].h = 2;
  const production::MonthFigures f = production::monthFigures(rows, production::monthOf("202612"));
  EXPECT_EQ(f.mo, 12);
  EXPECT_DOUBLE_EQ(f.open[kS1], 100);
  EXPECT_DOUBLE_EQ(f.closing[kS1], 119.35);
  EXPECT_EQ(f.mmh, QStringLiteral(" 5.000"));
  const production::MonthFigures none = production::monthFigures(rows, production::monthOf("2026-1"));
  EXPECT_DOUBLE_EQ(none.volume, 0);
  EXPECT_TRUE(none.mmh.isEmpty());
}

TEST(DailyMaterials, EveryFieldNameOnce) {
  QSet<QString> seen;
  int names = 0;
  for (const production::Material& m : production::materials())
    for (const char* f : {m.unit, m.open, m.receipt, m.consumption, m.closing})
      if (*f) {
        ++names;
        seen.insert(QString::fromLatin1(f));
      }
  EXPECT_EQ(names, 7 + 16 * 4);
  EXPECT_EQ(seen.size(), names);  // a name used twice would mix two materials' stock
}

}  // namespace
