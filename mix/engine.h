#pragma once
// The specified-mix calculation `gaesan1` as plain functions: over a
// snapshot of one series' design data (what db_mix loads) and a sink that
// takes the problem lines and the band rows the calculation appends. No
// table, no widget: the table side is mix/design_tables.*.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <utility>

namespace mix {

// The band tables in the order the calculation gathers them.
enum class Band { MIXDATA, BDGS, FLY, DEWCIP, TEWCIP, DESLW2, TESLW2, DEAIRON, TEAIRON };
inline constexpr int kBandCount = 9;
QString bandTable(Band b);  // "MIXDATA", ...

// One row of a design table: numeric values by upper-case field name
// (SIZE, IHGD, MHGD, GUN, AA ...); a field the row lacks reads 0.
struct DesignRow {
  QHash<QString, double> v;
  double operator[](const QString& name) const {
    const auto it = v.constFind(name);  // the names are asked for in capitals mostly
    return it != v.cend() ? *it : v.value(name.toUpper(), 0.0);
  }
  void set(const QString& name, double x) { v.insert(name.toUpper(), x); }
};

// The design basics of a series (MDATA's first row of the series), under the
// names db_mix gives them.
struct Basics {
  QDate ssdate;
  QString ssMan;
  std::array<double, 4> ggjong{}, ggbiju{};
  double ssbiju = 0;
  std::array<double, 3> ssbijuN{};  // ssbiju1..3
  std::array<double, 4> ccbij{};    // ccbij, ccbij2..4
  std::array<double, 10> aadq{}, mmult{};
  double ssfm = 0;
  std::array<double, 3> ssNfm{}, ssNpro{};  // ss1fm.., ss1pro..
  double vv = 0, ssv = 0, ww2 = 0, yyj = 0;
};

// The series as the calculation sees it: basics, the rows of every band
// table that belong to the series (record order), WCSA's first row and the
// strength factors FT1..FT3.
struct DesignSnapshot {
  QString series;
  Basics basics;
  std::array<QList<DesignRow>, kBandCount> bands;
  DesignRow wcsa;  // zeros when the series has none
  double ft1 = 1.34, ft2 = 3.5, ft3 = 2.33;

  QList<DesignRow>& rows(Band b) { return bands[size_t(b)]; }
  const QList<DesignRow>& rows(Band b) const { return bands[size_t(b)]; }

  // The band row of b for a size and strength, as findBand gives it, looked
  // up once per size and strength: the mixes of a series share a few
  // strengths, and a series of many mixes would walk the bands for each.
  // The calculation only appends band rows; a band row's SIZE, IHGD or MHGD
  // edited in place calls forgetBands().
  int bandAt(Band b, double size, double fck) const;
  void forgetBands() const;

 private:
  struct Found {
    double size, fck;
    int at;
  };
  struct BandMemo {
    qsizetype rows = -1;  // the band's row count the memo was made on
    QList<Found> found;
  };
  mutable std::array<BandMemo, kBandCount> memo_;
};

// Where the calculation's side effects go.
class DesignSink {
 public:
  virtual ~DesignSink() = default;
  // One problem line, without its line end.
  virtual void log(const QString& line) = 0;
  // A band row the missing-row rule appends to the series' table; `commit`:
  // written at once, else left in the table's buffer.
  virtual void appended(Band table, const DesignRow& row, bool commit) = 0;
};

// A sink that keeps everything (tests, and the bench).
struct RecordingSink : DesignSink {
  QStringList lines;
  QList<std::pair<Band, DesignRow>> rows;
  QList<bool> committed;
  void log(const QString& line) override { lines << line; }
  void appended(Band t, const DesignRow& r, bool commit) override {
    rows.push_back({t, r});
    committed << commit;
  }
};

// The mix as the caller hands it over: ggm, hc (MPa, converted), sslmp (mm).
struct MixInput {
  QString ggm;
  double hc = 0;
  double sslmp = 0;
};

// The older forms of the calculation over the one-file-per-series tables.
enum class Variant {
  Current,    // gaesan1
  PerSeries,  // gaesan11: writes the series' own mix row
  Given,      // gaesan2: base water and S/A from the caller, writes nothing
};

struct VariantInput {
  Variant variant = Variant::Current;
  double baseWater = 0, baseSa = 0;  // gaesan2 only
};

// Everything the calculation leaves behind, under the system's names.
struct MixResult {
  int flag = 0;
  // band values
  double ppwc = 0, ppfm = 0, ppsl = 0, sssj = 0, sss = 0, mmfm = 0, aair1 = 0, aair = 0, mmul = 0, jjan = 0;
  double nnc1 = 0, nnc = 0, ssc1 = 0, ssc = 0, kkc1 = 0, kkc = 0, ppsa = 0, psa = 0, ppwa = 0, pwa = 0;
  double hjs = 0, hhvgs = 0;
  std::array<double, 3> hhsy{};
  double ggun = 0, bbmo = 0, bbja = 0, kkgd1 = 0;
  double ttom = 0, bunja = 0, bunmo = 0, bbjat = 0, bbmot = 0;
  double sso = 0;
  std::array<double, 4> ccsy{};
  double vvv = 0, aair19 = 0, aair25 = 0, aair40 = 0, aaod = 0;
  // strength and W/C
  double bgado = 0;
  QString ss1, ss2, ms;  // 5.1 texts, empty without a standard deviation
  double wcp = 0, gwcp = 0, twcp = 0;
  // S/A and water
  double ssa1 = 0, wwa1 = 0, slsa = 0;
  double safm = 0, sasl = 0, sawc = 0, sslsa = 0, saar = 0, prsair = 0, sagi = 0, pysa = 0, dds1 = 0;
  double wasl = 0, waar = 0, prwair = 0, wasa = 0, wagi = 0, wcWa = 0, pywa = 0, ddc1 = 0;
  // binders, admixtures, water
  double tcem = 0, cem = 0, fly = 0, fly2 = 0, fly3 = 0;
  std::array<double, 10> admBatched{}, admUndiluted{};
  double bowat = 0, bowat1 = 0, bowat2 = 0;
  // aggregates
  std::array<double, 4> cv{};
  double volume = 0, ts = 0, tg = 0, gbiju = 0, gtotal = 0;
  std::array<double, 3> s{};
  std::array<double, 4> g{};
  double utw1 = 0;
  QString ttype;
  // gaesan11: no coarse aggregate of the mix's size, nothing to write.
  bool written = true;
  // gaesan11: the building formula was forced (gun written back to DEWCIP's first row).
  bool gunForced = false;
  // gaesan2: the lines it shows on the screen.
  QStringList screenLines;
  // gaesan11: binder volume texts for the basis sheet.
  std::array<QString, 4> ccv;
};

// gaesan1: steps 1 to 33. The snapshot gains the rows the missing-row rule
// appends, so the next mix of the same run finds them.
MixResult gaesan1(DesignSnapshot& snap, const MixInput& in, DesignSink& sink);
// gaesan11 and gaesan2: the same calculation with their differences.
MixResult calculate(DesignSnapshot& snap, const MixInput& in, DesignSink& sink, const VariantInput& v);

// Designations: the calculation's (25-24.0-150, 20-9.00-120) and the
// progress list's (25-24.0-080).
QString designation(const QString& ggm, double fck, double slump);
QString progressDesignation(const QString& ggm, double fck, double slump);

// The band lookup: first row in record order of that size whose band holds
// fck (lower bound inclusive, upper exclusive); -1 when none.
int findBand(const QList<DesignRow>& rows, double size, double fck);

}  // namespace mix
