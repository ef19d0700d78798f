#include "plant/production/daily.h"

#include <algorithm>

#include "platform/num/num.h"

namespace production {

const std::array<Material, kMaterials>& materials() {
  static const std::array<Material, kMaterials> t{{
      {"G1", "U2", "J5", "I5", "OJ", "B51", "25"},
      {"G2", "U4", "J4", "I4", "SJ", "B41", "40"},
      {"G3", "U19", "J19", "I19", "M19", "B19", "19"},
      {"G4", "U13", "J13", "I13", "M13", "B13", "13"},
      {"S1", "US", "JS", "IS", "MJ", "BM1", "S1"},
      {"S2", "US1", "JS1", "IS1", "MS", "BM2", "S2"},
      {"S3", "US2", "JS2", "IS2", "MS1", "BM3", "S3"},
      {"C1", "", "JC", "IC", "CJ", "BC1", "C1"},
      {"C2", "", "JC1", "IC1", "CS", "BC2", "C2"},
      {"C3", "", "JC2", "IC2", "CC2", "BC3", "C3"},
      {"A1", "", "JA", "IA", "AJ", "BA1", "A1"},
      {"A2", "", "JA1", "IA1", "BJ", "BA2", "A2"},
      {"A3", "", "JA2", "IA2", "CA3", "BA3", "A3"},
      {"A4", "", "JA3", "IA3", "CA4", "BA4", "A4"},
      {"", "", "JA4", "IA4", "CA5", "BA5", ""},
      {"", "", "JA5", "IA5", "CA6", "BA6", ""},
  }};
  return t;
}

bool isAggregate(int m) { return m >= 0 && m < kAggregates; }

Amounts perCubicMetre(const std::array<double, 25>& standard, const std::array<double, 25>& field,
                      const std::array<double, 6>& mult) {
  Amounts q{};
  for (int m = 0; m < kAggregates; ++m) q[m] = field[m + 1];
  for (int b = 0; b < 3; ++b) q[kAggregates + b] = standard[8 + b];
  for (int a = 0; a < 6; ++a) {
    const double amount = standard[13 + a];
    q[kAggregates + 3 + a] = mult[a] > 0 ? amount / mult[a] : amount;
  }
  return q;
}

void consume(DayRow& row, const Amounts& perM3) {
  for (double& u : row.unit)
    if (u == 0) u = kDefaultUnitMass;
  const double volume = num::round(row.m3, 2);
  for (int m = 0; m < kMaterials; ++m) {
    double mass = num::round(perM3[m] * volume, 2);
    if (m < kAggregates + 3) mass = num::round(mass, 0);
    if (isAggregate(m))
      row.consumption[m] = mass == 0 ? 0 : num::round(mass / row.unit[m], 2);
    else
      row.consumption[m] = mass;
  }
}

QString ratioText(double dividend, double divisor) {
  if (divisor == 0) return QString();
  return num::str(dividend / divisor, 6, 3);
}

Figures recalculate(QList<DayRow>& rows, int head, int end) {
  Figures f;
  if (head < 0 || head >= rows.size() || end <= head) return f;
  end = std::min<int>(end, rows.size());
  const QDate day = rows[head].tdate;

  // The opening: the previous document's closing, or as typed on the first.
  if (head > 0) rows[head].open = rows[head - 1].closing;
  for (int r = head + 1; r < end; ++r) rows[r].open = Amounts{};
  f.open = rows[head].open;

  // Receipts and consumption to the date: the run of rows from the table's
  // first that are not later than the day.
  const QList<DayRow>& all = rows;
  for (const DayRow& r : all) {
    if (!(r.tdate <= day)) break;
    for (int m = 0; m < kMaterials; ++m) {
      f.toDateReceipts[m] += r.receipt[m];
      f.toDateConsumption[m] += r.consumption[m];
    }
  }

  // The day's movements are the document's own rows, so two documents of one
  // date each close on what they moved.
  Amounts in{}, out{};
  for (int r = head; r < end; ++r)
    for (int m = 0; m < kMaterials; ++m) {
      in[m] += rows[r].receipt[m];
      out[m] += rows[r].consumption[m];
    }
  f.dayReceipts = in;
  f.dayConsumption = out;
  for (int m = 0; m < kMaterials; ++m) f.closing[m] = num::round(in[m] - out[m] + f.open[m], 2);
  // On every row, so the next document opens with it whichever row was shown.
  for (int r = head; r < end; ++r) rows[r].closing = f.closing;

  for (int r = head; r < end; ++r) {
    f.production += rows[r].m3;
    f.hours += rows[r].h;
    f.power += rows[r].v;
  }
  f.production = num::round(f.production, 2);
  f.mh = ratioText(f.production, f.hours);
  f.wh = ratioText(f.power, f.production);

  // Date bounds rather than year and month parts: the scans run over the
  // whole table at every recalculation.
  const QDate monthStart(day.year(), day.month(), 1), yearStart(day.year(), 1, 1);
  const QDate monthEnd = monthStart.addMonths(1), yearEnd = yearStart.addYears(1);
  for (const DayRow& r : all) {
    if (r.tdate < monthStart || r.tdate > day) continue;
    f.monthHours += r.h;
    f.monthPower += r.v;
    f.monthVolume += r.m3;
  }
  f.mmh = ratioText(f.monthVolume, f.monthHours);
  f.wwh = ratioText(f.monthPower, f.monthVolume);

  // The year: from its first row, the consecutive rows of the year up to the
  // day's month (the whole month, also days after the day).
  int first = 0;
  while (first < all.size() && (all[first].tdate < yearStart || all[first].tdate >= yearEnd)) ++first;
  for (int r = first; r < all.size(); ++r) {
    const DayRow& row = all[r];
    if (row.tdate < yearStart || row.tdate >= monthEnd) break;
    f.yearHours += row.h;
    f.yearPower += row.v;
    f.yearVolume += row.m3;
  }
  f.ymh = ratioText(f.yearVolume, f.yearHours);
  f.ywh = ratioText(f.yearPower, f.yearVolume);
  return f;
}

Month monthOf(const QString& mm1) {
  const QString t = mm1.trimmed();
  if (t.size() != 6) return {};
  bool okY = false, okM = false;
  const int y = t.left(4).toInt(&okY), m = t.right(2).toInt(&okM);
  return okY && okM ? Month{y, m} : Month{};
}

MonthFigures monthFigures(const QList<DayRow>& rows, const Month& m) {
  MonthFigures f;
  f.year = m.year;
  f.mo = m.month;
  auto inMonth = [&](const DayRow& r) { return r.tdate.year() == m.year && r.tdate.month() == m.month; };
  int first = 0;
  while (first < rows.size() && !inMonth(rows[first])) ++first;
  if (first < rows.size()) f.open = rows[first].open;
  for (int r = first; r < rows.size() && inMonth(rows[r]); ++r) {
    for (int k = 0; k < kMaterials; ++k) {
      f.receipts[k] += rows[r].receipt[k];
      f.consumption[k] += rows[r].consumption[k];
    }
    f.hours += rows[r].h;
    f.power += rows[r].v;
    f.volume += rows[r].m3;
  }
  for (int k = 0; k < kMaterials; ++k) f.closing[k] = num::round(f.receipts[k] - f.consumption[k] + f.open[k], 2);
  f.mmh = ratioText(f.volume, f.hours);
  f.wwh = ratioText(f.power, f.volume);
  return f;
}

QList<TotalRow> monthTotals(QList<MonthRow> copy) {
  std::stable_sort(copy.begin(), copy.end(), [](const MonthRow& a, const MonthRow& b) { return a.sno < b.sno; });
  QList<TotalRow> out;
  for (int r = 0; r < copy.size();) {
    TotalRow t;
    t.type = copy[r].type;
    for (; r < copy.size() && copy[r].type.trimmed() == t.type.trimmed(); ++r) {
      t.m3 += copy[r].m3;
      for (int k = 0; k < kMaterials; ++k) t.consumption[k] += copy[r].consumption[k];
      t.tdate = copy[r].tdate;
    }
    out << t;
  }
  // A last run without a designation is written like any other: leaving it
  // out would drop its production from the month.
  return out;
}

}  // namespace production
