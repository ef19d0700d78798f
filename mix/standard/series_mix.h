#pragma once
// The specified mix of a series (시방배합인쇄) as plain functions: the base
// and trial corrections of the thirty-litre computation, the slump table, the
// W/C-wise table, the W/C series of each size with the strength-C/W lines,
// then the mix of every designation row. Nothing here reads or writes a
// table; series_tables.h and designations.h do that.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <array>

#include "mix/standard/trial30.h"

namespace standard {

// One saved array: its name, dimensions and cells, row by row, counted from
// 1 as the screen's arrays are. A cell holds a double or a text.
struct MemArray {
  QString name;
  int rows = 0, cols = 0;  // cols 0: one dimension
  QVariantList cells;

  MemArray() = default;
  MemArray(const QString& n, int r, int c);
  int size() const { return rows * (cols ? cols : 1); }
  double num(int i, int j = 1) const;
  QString text(int i, int j = 1) const;
  void set(int i, int j, const QVariant& v);
  void set(int i, const QVariant& v) { set(i, 1, v); }
  bool operator==(const MemArray& o) const;
};

// The eleven arrays the screen keeps per series, in the order of their files.
struct SpecArrays {
  MemArray XX, YY, ARP, SLP, WKP, WCB, SAB, BSL, BAI, BWR, WWB;
  SpecArrays();
  QList<MemArray*> all();
  QList<const MemArray*> all() const;
  // Numbers 0; text cells of WKP six blanks, of BSL columns 2-4 and 7-9 and
  // of BAI rows 4-6 four blanks.
  void clear();
};
inline const QString kBlank4 = QStringLiteral("    ");
inline const QString kBlank6 = QStringLiteral("      ");

// Everything the computation reads of the series beyond the trial basics.
struct SpecBasics {
  TrialBasics trial;
  double cbij3 = 0, cbij4 = 0, cbij5 = 0, csy = 0, w2pro = 0;
  double tge1 = 0, tge2 = 0;  // the standard strength-C/W line of the basis report
  std::array<double, 15> dosage{}, multiplier{};  // ADQ1, ADQ2, ADQ3, ADQ, ADQ4..ADQ14 and MULTs alike
  std::array<double, 3> sandShare{};              // SY1..SY3 of BCH
};

// What the tester typed on the screen.
struct Point {
  double slump = 0, air = 0, strength = 0;
  QString workability = kBlank6;
};
struct Entries {
  double ssj = 0, wbbw = 0;          // Text9, Text78
  double wb = 0, rUp = 0, rDown = 0;  // Text1, Text3, Text6
  // Slump rows k = 1..4: slump, air, workability of the unchanged-S/A table
  // and of the corrected one (BSL columns 2-4 and 7-9).
  std::array<std::array<QString, 6>, 4> slumpRows;
  // W/C columns 1..6: slump, air, workability (BAI rows 4-6).
  std::array<std::array<QString, 3>, 6> wcColumns;
  std::array<std::array<Point, 4>, kSizeCount> points;  // [size][point]
  Entries();
};

// The strength line F = A + B x C/W of one size.
struct StrengthLine {
  double a = 0, b = 0;
  int points = 0;  // strengths above 0
};
StrengthLine fitLine(const std::array<double, 4>& cw, const std::array<double, 4>& strength);
// " 20mm : F = " A " + " B " C/W".
QString lineCaption(int size, const StrengthLine& l);

struct SeriesResult {
  TrialRun trials;                      // base mixes and the three trial corrections
  std::array<double, kSizeCount> wc{};  // W/C of each size
  std::array<int, kSizeCount> ks{}, kc{};  // KS20.. and KC20..: S/A and W after the trials
  double wref = 0;                      // the 40 mm W/C, reference of every size
  SpecArrays arrays;
  std::array<StrengthLine, kSizeCount> lines;
  std::array<QString, kSizeCount> captions;
  bool ok() const { return trials.ok(); }
};

// Steps 1 to 10 over the arrays as loaded from the series' files.
SeriesResult computeSeries(const SpecBasics& b, const SeriesTables& t, const TrialCells& cells, const Entries& e,
                           const SpecArrays& loaded);

// One designation row as read.
struct DesignationIn {
  QString gmax;
  double hcgd = 0, slmp = 0;
};

// Why a row is left as it is.
enum class RowSkip { None, Series, NoLine };

struct DesignationOut {
  RowSkip skip = RowSkip::None;
  int lineSize = 0;  // 0, 1, 2: the size whose line the row took
  double slmp = 0, sl = 0, s = 0, p2 = 0, p3 = 0, fcr = 0, ws = 0, wd = 0, sa = 0;
  double water = 0, water2 = 0, binder = 0;
  std::array<double, 5> binders{};  // C1, C2, B1, C4, C5
  std::array<double, 15> admixtures{};
  std::array<double, 3> sands{};
  double g25 = 0, g20 = 0, g40 = 0, unitMass = 0;
  QString type;
  bool ok() const { return skip == RowSkip::None; }
  // The MDESIGN fields and their values, in the order they are written.
  QList<QPair<QString, QVariant>> fields(const SpecBasics& b) const;
};

DesignationOut designation(const SpecBasics& b, const SeriesTables& t, const SeriesResult& r, const Entries& e,
                           bool seriesZero, const DesignationIn& in);

// "25- 24-15"; series 0 "20-4.50-15.0".
QString designationText(const QString& size, double strength, double slumpCm, bool seriesZero);

// Row of the arrays and line a size text takes: "40" 2, "25" 1, any other 0.
int lineIndex(const QString& gmax);

}  // namespace standard
