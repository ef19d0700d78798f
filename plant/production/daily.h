#pragma once
// The daily production report's arithmetic: each mix row's consumption from
// its field mix and volume, and the stock of sixteen materials carried from
// day to day through the table's rows. Plain values in and out; the screen
// reads and writes the SENGSAN rows around it.
#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace production {

inline constexpr int kMaterials = 16;
inline constexpr int kAggregates = 7;  // G1-G4, S1-S3: consumed as volumes
inline constexpr double kDefaultUnitMass = 1500;

// One material of the stock and its fields in SENGSAN, whose names follow
// no rule; the order is the screen's columns G1..G4, S1..S3, C1..C3, A1..A6.
struct Material {
  const char* caption;  // empty: not shown (admixtures 5 and 6)
  const char* unit;     // unit mass, aggregates only
  const char* open;
  const char* receipt;
  const char* consumption;
  const char* closing;
  const char* suffix;   // of the report values IB.., CU.., JU.., JE..; empty: none
};
const std::array<Material, kMaterials>& materials();
bool isAggregate(int material);

using Amounts = std::array<double, kMaterials>;

// A SENGSAN row as the recalculation sees it.
struct DayRow {
  QString docuno;
  QDate tdate;
  double m3 = 0, h = 0, v = 0;
  std::array<double, kAggregates> unit{};
  Amounts open{}, receipt{}, consumption{}, closing{};
};

// The quantities per m3 the consumption uses, by material, from the field
// mix's O_Sibang / H1_Sibang (index 1..24) and the row's multipliers HMULT,
// HMULT1..HMULT5: field quantities for the aggregates, standard binders, and
// admixtures divided by their multiplier when it is positive.
Amounts perCubicMetre(const std::array<double, 25>& standard, const std::array<double, 25>& field,
                      const std::array<double, 6>& mult);

// The consumption step of one row: zero unit masses become 1500 (and are
// kept), volume ROUND(M3, 2), masses whole for aggregates and binders and to
// two decimals for admixtures, aggregates as volumes of their unit mass.
void consume(DayRow& row, const Amounts& perM3);

// The figures of one recalculation, as the screen and the layouts show them.
struct Figures {
  Amounts toDateReceipts{}, toDateConsumption{}, open{}, closing{};
  Amounts dayReceipts{}, dayConsumption{};  // the document's own: open + in - out = closing
  double production = 0, hours = 0, power = 0;          // the document: P, H1, V1
  double monthHours = 0, monthPower = 0, monthVolume = 0;  // HH, VV, MM3
  double yearHours = 0, yearPower = 0, yearVolume = 0;     // YH, YV, YM3
  QString mh, wh, mmh, wwh, ymh, ywh;                      // width 6, 3 decimals; blank on a zero divisor
};

// Recalculates the document whose rows are rows[head..end) (rows in the
// table's order; their consumption already computed): the head row's opening
// from the row before it (kept as typed on the table's first document), zero
// openings on the document's other rows, the totals to its date, its own
// day's movements, and the closing stock written on each of its rows.
Figures recalculate(QList<DayRow>& rows, int head, int end);

// The month of a daily table: MM1 read as year (its first four characters)
// and month (its last two).
struct Month {
  int year = 0, month = 0;
};
Month monthOf(const QString& mm1);

// A month copy row: what the month's totals read of a SENGSAN row.
struct MonthRow {
  QDate tdate;
  double sno = 0;
  QString type;
  double m3 = 0;
  Amounts consumption{};
};

// One total row per run of equal designation in mix-code order.
struct TotalRow {
  QDate tdate;  // of the run's last row
  QString type;
  double m3 = 0;
  Amounts consumption{};
};

struct MonthFigures {
  int year = 0, mo = 0;
  Amounts open{}, receipts{}, consumption{}, closing{};
  double hours = 0, power = 0, volume = 0;
  QString mmh, wwh;
};

// The month's stock and running figures from the table's rows in its order:
// the opening of its first row of the month, the run of rows of the month
// from there.
MonthFigures monthFigures(const QList<DayRow>& rows, const Month& m);
// The month copy ordered by mix code (equal codes in creation order) and
// totalled by runs of designation; a last run of blank designation is none.
QList<TotalRow> monthTotals(QList<MonthRow> copy);

// The ratio texts: width 6 with three decimals, blank when the divisor is 0.
QString ratioText(double dividend, double divisor);

}  // namespace production
