#pragma once
// The production analysis of one sampled truck load (WSACHK) without widgets:
// what the batching panel weighed, corrected for surface moisture, size-fraction
// overlaps and dilution water, against the standard mix times the load volume;
// and the period's strength statistics with the chart's data sheet.
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace xb {
class WorkArea;
}

namespace trials {

// The rows of the analysis that have boxes: G1..G4, S1, S2, W1, W2, AD1..AD4,
// by their row numbers 1-6 and 10-15.
inline constexpr std::array<int, 12> kWsaRows{1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15};
QString wsaRowLabel(int row);  // "G1" .. "AD4"

struct WsaInput {
  double m3 = 0;
  double hon = 0;  // 1 surface-dry basis, anything else wet
  std::array<double, 4> pg{};                   // pg1..pg4
  std::array<double, 2> ps{};                   // ps1, ps2 (S3 enters nothing)
  std::array<std::array<double, 2>, 4> gs{};    // gs[i][j]: g<i+1>s<j+1>
  std::array<std::array<double, 4>, 2> sg{};    // sg[j][i]: s<j+1>g<i+1>
  std::array<double, 16> su{};                  // su[1]..su[15]; su[0] unused
  std::array<double, 4> hmult{};                // hmult, hmult1..hmult3
};

// The specified mix per m3, in the order of the rows (O_SIBANG): g25, g40, g19,
// g13, sand, sand2, cement, cement2, cement3, water, water2, adm, adm1..adm5.
struct WsaMix {
  double wc = 0, sa = 0;
  std::array<double, 17> sibang{};
  double at(int row) const { return sibang[row - 1]; }
};

struct WsaDensity {
  std::array<double, 4> gbiju{};
  std::array<double, 2> sbiju{};
};

struct WsaRow {
  double specified = 0;  // per m3 times m3
  double actual = 0;
  double error = 0;      // whole kilograms
  double rate = 0;       // two decimals; 0 where nothing is specified
  bool hasRate = false;  // false: the box stays blank
};

struct WsaResult {
  enum Stop { None, NoVolume, NoCement };
  Stop stop = None;
  std::array<double, 4> gravelSsd{};
  std::array<double, 2> sandSsd{};
  double freeWater = 0;
  std::array<double, 6> volume{};  // G1..G4, S1, S2
  std::array<WsaRow, 16> rows{};   // by row number, 1-6 and 10-15 filled
  double wc = 0;                   // unrounded
  double wc1 = 0, sa1 = 0;
  double wc2 = 0, sa2 = 0;
  const WsaRow& row(int r) const { return rows[r]; }
};

// The message of a stop, as the user sees it.
QString wsaStopText(WsaResult::Stop s);

double surfaceDry(double weighed, double moisture, double hon);

// `mix` empty: the series has no row (treated as a mix without cement).
WsaResult wsaRecalc(const WsaInput& in, const std::optional<WsaMix>& mix, const WsaDensity& d);

// ---- over the tables ----
WsaInput wsaInputOf(const xb::WorkArea& doc);
WsaMix wsaMixOf(const xb::WorkArea& mdesign);  // the current row
WsaDensity wsaDensityOf(const xb::WorkArea& mdata);  // the current row; zeros at EOF
// Writes pa*, wc1, wc2, sa1, sa2 and use_chk into the current row.
void storeWsa(xb::WorkArea& doc, const WsaResult& r);

// The box texts of a row: specified and actual whole for rows 1-11, two
// decimals for the admixtures; error whole; rate two decimals or blank.
QString wsaAmountText(int row, double v);
QString wsaRateText(const WsaRow& r);

// Mean of the three 28-day strengths, a missing one counting as 0.
double strengthMean(double a, double b, double c);

// ---- period statistics ----
struct WsaPoint {
  double wc1 = 0;
  double xave = 0;
};
struct WsaStats {
  int count = 0;
  double avr = 0, stDev = 0;
  std::optional<double> v, hal2, first, hal1;
};
WsaStats wsaStats(const QList<WsaPoint>& points);
// Two lines of TAB cells, CR LF after each: 100 / wc1 and xave, five
// characters with one decimal; a document without W/C is left out.
QString wsaDatasheet(const QList<WsaPoint>& points);

// ---- batching-panel import ----
// Minutes of a time text: the last two digits are the minutes, those before
// them the hours ("9:35", "935", "0935" give 575); empty when it has no digits.
std::optional<int> timeMinutes(const QString& text);
// Equal over the length of the shorter text, trailing blanks left out.
bool typeMatches(const QString& a, const QString& b);
// The month of the register read: its first day and the first of the next.
std::pair<QDate, QDate> monthRange(const QDate& day);

}  // namespace trials
