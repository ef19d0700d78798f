#pragma once
// The deleterious-substance and washing tests without widgets: clay lumps
// (JUMTO), the combined deleterious-substance test (YUHAE), the chloride
// content of sand (YUM), the soft particles of coarse aggregate (YUNSUK) and
// the washing test through the 0.08 mm sieve (NO200). Each recalculation
// reads the current row, stores what the form stores there and returns what
// the screen shows and the report prints.
#include <QString>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vars {
class Registry;
}
namespace xb {
class Session;
class Store;
class WorkArea;
}  // namespace xb

namespace aggregate {

// ---- JUMTO ----

struct ClayResult {
  double v1 = 0, v2 = 0;      // percentages, two decimals
  double jum1 = 0, jum2 = 0;  // clay masses, unrounded
  double p1 = 0, p2 = 0, p3 = 0;
  bool pass = true;  // p3 <= jbi
  QString mean;      // 점토평: p3 as 4/2
};
ClayResult recalcClay(xb::WorkArea& doc);
// A percentage typed for one portion (1 or 2): that portion's after-mass
// follows, unrounded. The caller recalculates.
void reverseClay(xb::WorkArea& doc, int portion);
// The after-mass a typed percentage of the before-mass gives (clay, washing).
double afterFromPercent(double before, double percent);
QStringList clayPublics();
void publishClay(vars::Registry& g, const ClayResult& r, const QString& good, const QString& nogood);

// ---- YUHAE ----

// The colour name of class 1 to 5; empty for any other.
QString colourName(int yugi);
enum class Organic { Good, Nogood, None };
Organic organicVerdict(int yugi);

struct DeleteriousResult {
  double v1 = 0, v2 = 0;  // clay lumps, 0.08 mm loss, two decimals
  bool pass1 = true, pass2 = true;
  Organic organic = Organic::Good;
  QString yupan;
};
DeleteriousResult recalcDeleterious(xb::WorkArea& doc);
// A content typed for clay lumps (1) or the 0.08 mm loss (2): that item's
// after-mass follows, one decimal.
void reverseDeleterious(xb::WorkArea& doc, int item, double typed);
QStringList deleteriousPublics();
void publishDeleterious(vars::Registry& g, const DeleteriousResult& r, const QString& good, const QString& nogood);

inline constexpr int kClayArea = 22, kWashingArea = 23;
struct SourceLoad {
  enum class How { Matched, Picked, NotChosen, Empty } how = How::Matched;
  QString table;
  int recno = 0;
  // What the source gives the document, by field, as the field holds it.
  QList<std::pair<QString, QVariant>> values;
  bool copied() const { return how == How::Matched || how == How::Picked; }
};
// The record chosen from the pick list over `table`, 0 when closed without a choice.
using SourcePick = std::function<int(const QString& table, xb::WorkArea& rows)>;
using SourceOpener = std::function<std::shared_ptr<xb::Store>(const QString& table)>;
// JUMTO (area 22) then NO200 (area 23): the document whose trimmed number
// equals `ddocuno`, trimmed, or the one picked; its mean masses and limit,
// for the current row of `doc`, in each source's `values`. Nothing is
// written: the person's load is one entry of them all (the form's). A source
// without a row to copy gives nothing. `doc`'s area is selected again.
std::array<SourceLoad, 2> loadDeleterious(xb::Session& session, const SourceOpener& open, xb::WorkArea& doc,
                                          const QString& ddocuno, const SourcePick& pick);
// Every value the sources gave, in order.
QList<std::pair<QString, QVariant>> loadedValues(const std::array<SourceLoad, 2>& loads);

// ---- YUM ----

struct ChlorideRun {
  double w = 0, c = 0, d = 0, a = 0, b = 0;
  // w, c and d all typed.
  bool present() const { return w != 0 && c != 0 && d != 0; }
};
double chlorideContent(const ChlorideRun& r);
struct ChlorideResult {
  double r1 = 0, r2 = 0;  // unrounded contents
  double mean = 0;        // of the present runs, unrounded: judged and shown as p6
  bool pass = false;      // mean < kijun
  QString p[7];           // p1 .. p7
  double ionMean = 0;
};
// The divisor of the ion-electrode mean: the place of the last non-zero
// reading from 5 down to 2, else 1.
int ionDivisor(const std::array<double, 5>& ion);
ChlorideResult recalcChloride(xb::WorkArea& doc);
QStringList chloridePublics();
void publishChloride(vars::Registry& g, const ChlorideResult& r, const QString& good, const QString& nogood);

// ---- YUNSUK ----

using Piles = std::array<double, 5>;
struct SoftTrial {
  double total = 0, tested = 0, shareSum = 0;
  std::array<QString, 5> share, mass, rate, weighted;  // A, B, v_G, h
  QString result;                                       // F, 5/1
  double value = 0;                                     // the result's number
  bool pass = false;                                    // value < gijun
};
SoftTrial softTrial(const Piles& before, const Piles& tested, const Piles& soft, double gijun);
// The soft-particle masses the shown rates give (ctrla).
Piles massesFromRates(const Piles& before, const SoftTrial& shown, const std::array<double, 5>& rates);
// The soft-particle masses a typed result gives (ctrla1); none when the
// total or the sum of the shown weighted rates is 0.
std::optional<Piles> massesFromResult(const Piles& before, const SoftTrial& shown, double result,
                                      std::array<double, 5>* newWeighted = nullptr);
// Pile fields of a trial (1 or 2): before, tested, soft.
QStringList pileFields(int trial, int which);
struct SoftResult {
  SoftTrial trial[2];
};
SoftResult recalcSoft(xb::WorkArea& doc);
Piles piles(const xb::WorkArea& doc, const QStringList& fields);
void putPiles(xb::WorkArea& doc, const QStringList& fields, const Piles& v);
QStringList softPublics();
void publishSoft(vars::Registry& g, const SoftResult& r, const QString& good, const QString& nogood);

// ---- NO200 ----

struct WashingResult {
  double lost[2]{}, passing[2]{}, residue[2]{};  // v_G1..v_G6
  QString p[6];                                  // P1 .. P6
  bool pass = true;                              // val(P4) <= gibiju
};
WashingResult recalcWashing(xb::WorkArea& doc);
// A passing percentage typed for one trial: that trial's after-mass follows.
void reverseWashing(xb::WorkArea& doc, int trial);
QStringList washingPublics();
void publishWashing(vars::Registry& g, const WashingResult& r, const QString& good, const QString& nogood);

}  // namespace aggregate
