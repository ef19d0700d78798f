#pragma once
// The table side of the mix calculation: db_mix (a series made current, its
// design tables restricted and read into a snapshot), the sink that appends
// the missing band rows to the work areas and writes the problem log, and the
// writer of a computed mix into its MDESIGN row.
#include <QString>
#include <array>

#include "mix/engine.h"

namespace shell {
class Runtime;
}
namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace mix {

class LogFile;

// Work areas of the design tables (start-up opens them).
inline constexpr int kMixArea = 50;
int bandArea(Band b);  // 55, 53, 56, 51, 52, 60, 57, 58, 59
inline constexpr int kMdataArea = 54;
inline constexpr int kWcsaArea = 61;

// True when the row's series has the numeric value of `series` (" 1" is "1").
bool sameSeries(const QString& rowSeries, const QString& series);

// db_mix: declares and sets the shared design variables from the series'
// first MDATA row (zeros and blanks when it has none), restricts the design
// tables and MDESIGN to the series, sets `msx`, and returns the snapshot the
// calculation runs on (FT1..FT3 from the publics).
DesignSnapshot db_mix(shell::Runtime& rt, const QString& series);
// The snapshot alone, read from the work areas without touching publics or
// filters (db_mix's second half).
DesignSnapshot readSeries(shell::Runtime& rt, const QString& series);

// Where a snapshot is read from: the container tables (one series among
// others) or the per-series working copies (every row is the series').
struct DesignAreas {
  int mdata;
  std::array<int, kBandCount> bands;
  int wcsa;
  bool bySeries;
};
const DesignAreas& containerAreas();
DesignSnapshot readAreas(shell::Runtime& rt, const DesignAreas& areas, const QString& series);
// The shared design variables of the basics (db_mix step 3).
void declareBasics(vars::Registry& g, const Basics& b);

// Appends the calculation's band rows to their work areas (MIXDATA's
// committed at once, the others left in the buffer) and writes its problem
// lines into the log.
class TableSink : public DesignSink {
 public:
  TableSink(shell::Runtime& rt, const QString& series, LogFile* log) : rt_(rt), series_(series), log_(log) {}
  void log(const QString& line) override;
  void appended(Band table, const DesignRow& row, bool commit) override;
  int lines() const { return lines_; }

 private:
  shell::Runtime& rt_;
  QString series_;
  LogFile* log_;
  int lines_ = 0;
};

// Step 32: the computed mix into the current row of `md` (G1..G4 through
// chg1..chg4, by name when a position is not set). msx, code, gmax, hcgd,
// slmp, cement5, adm10.., mmult10.., mc1 and ks_gu are left alone.
void writeMix(xb::WorkArea& md, const MixResult& r, const Basics& b, const vars::Registry& g);

// The shared results the basis sheet and its report read, as publics.
void publishResults(vars::Registry& g, const MixResult& r);
// The names publishResults and db_mix declare (released by the screens).
QStringList designPublics();

}  // namespace mix
