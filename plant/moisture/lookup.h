#pragma once
// The moisture and 5 mm overlaps in force at a batch's mixing time, taken
// from the day's log into the current record of a batch screen. Every screen
// that corrects a mix for a batch calls moistureInForce().
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <utility>

#include "plant/moisture/log.h"

class QWidget;

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
}

namespace moisture {

// What was in force for each material: the latest slot with a time at or
// before the mixing time (equal times: the later slot); 0 before the first.
struct InForce {
  std::array<double, 3> sand{};       // ps1..ps3
  std::array<double, 4> gravel{};     // pg1..pg4 (G3, G4 always 0)
  std::array<double, 3> retained{};   // share of sand M retained on 5 mm
  std::array<double, 4> passing{};    // share of gravel N passing 5 mm (G3, G4 0)
  // The 31 fields of the batch record: ps1..ps3, pg1..pg4, g<N>s<M> (the
  // retained share of sand M for every gravel N), s<M>g<N> (the passing
  // share of gravel N for every sand M).
  QList<std::pair<QString, double>> fields() const;
};
InForce valuesInForce(const Log& log, int minutes);

// Where a batch record keeps a 5 mm overlap: the share of sand M (1-3)
// retained, once per gravel (g1sM..g4sM); the share of gravel N (1-4)
// passing, once per sand (s1gN..s3gN).
QStringList retainedFields(int sand);
QStringList passingFields(int gravel);

// The box of the calling form that shows `field`. DONG, NHJBHAP, WCON and
// GONGJUNG (FINAME containing one of them) show the moisture in G1표면수..
// S3표면수 and each overlap in the box named with the two pairs swapped
// (field s3g2 in box g2s3); the field mix report in 표면..표면6 and the box of
// the field's own name.
QString boxOf(const QString& finame, const QString& field);

// The calling batch screen.
class Caller {
 public:
  virtual ~Caller() = default;
  // The box named `box` shows `value` (the field is written by the lookup).
  virtual void show(const QString& box, double value) = 0;
  virtual void clearCheck2() = 0;
  // The widget the person started the import at (the tick): the values are
  // then one entry over what the screen showed. None: written as the
  // program's own import.
  virtual QWidget* entryWidget() { return nullptr; }
};

// No log of the batch's date: the logs in `logs` are offered; true when the
// user chose one (the area then stands on it), false when the window was
// closed without a choice.
using LogPicker = std::function<bool(xb::WorkArea& logs)>;

// 표면수입력: the log of the date of `ddocuno` (its first eight characters),
// opened again shared in work area 20 (alias pyo1, left open), gives the
// values in force at `minutes` after midnight; they are written into the
// current row of work area 1 (one entry of the caller's widget, asked about
// once where another workstation changed what the screen showed; else
// committed through the locked save, which tells a refusal) and the
// caller's boxes show the row as the file then holds it. Check2 is cleared and work
// area 1 selected. Nothing is written when no log is chosen or area 1 has
// no current record. Returns true when the values were written.
bool moistureInForce(shell::Runtime& rt, Caller& caller, int minutes, const LogPicker& pick);

}  // namespace moisture
