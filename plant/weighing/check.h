#pragma once
// The two batch checks over plain values: the set value of every material
// (the field mix times the batch volume), its error against the weighed mass
// and the verdict against the plant's tolerances. The dynamic-load check
// (DONG) and the material weighing check (WCON) differ in their widths,
// roundings and zero rules; the screens, the printer and the process
// control report all run these functions, so a batch is judged alike
// wherever it is shown.
#include <QString>
#include <array>

#include "plant/fieldmix/correction.h"

namespace weighing {

// Indices 1..23 of the material index (element 0 unused); the tolerance row
// has 27.
using Values = std::array<double, 24>;
using Texts = std::array<QString, 24>;
constexpr int kMaterials = 23;
constexpr int kLimits = 27;

// The row in force of the tolerance table (dong1): upper and lower limits in %.
struct Tolerances {
  std::array<double, kLimits + 1> ar{}, al{};
};

// The indices that have a row on the screens: 1..18 and 23.
bool hasScreenRow(int i);

// The verdict words of the weighing checks and the general words.
struct Words {
  QString good2, nogood2, good, nogood;
};

// True when a number text did not fit its width.
bool overflowed(const QString& t);

// An admixture print slot: admixture `number` (1..10), empty when unused.
struct DongSlot {
  QString number, set, verdict;
  double weighed = 0, upper = 0;
};

struct DongInput {
  fieldmix::Mix o{}, h1{};       // O_Sibang, H1_Sibang of the correction
  double m3 = 0;
  double ad = 0;                 // 1: no overlap correction, cements to one decimal first
  std::array<double, 10> mult{};  // hmult, hmult1..hmult9 as the correction left them
  Values weighed{};               // go1..go4, sa1..sa3, ce1..ce3, wa1, wa2, ae1..ae10, ce4
  Tolerances limits;
};

struct DongResult {
  bool m3Replaced = false;  // m3 was 0: "m3값이 0입니다!" and 6 stored
  double m3 = 0;            // the volume used
  Texts set, weighed, diff, error, verdict;
  // The set values as computed, and the width and places of their texts:
  // what a set value too wide for its text is told with.
  Values setValue{};
  std::array<int, 24> setWidth{}, setPlaces{};
  std::array<DongSlot, 4> adSlots;
  std::array<QString, 4> slotLabel;  // P_ADCHK1..4: "AD" and the number
  std::array<double, 4> slotUpper{};  // P_AAR1..4
};

// 화면계산표시 of the dynamic-load check after the correction. A text that
// overflows its width (set, weighed or error) fails its material.
DongResult checkDong(const DongInput& in, const Words& w);

struct WconSlot {
  QString number, set, verdict, note;
  double upper = 0, error = 0, weighed = 0;
};

struct WconInput {
  fieldmix::Mix o{}, h1{};
  double m3 = 0;
  double slug = 0;                // sludge water share in % of W1
  std::array<double, 10> mult{};
  Values weighed{};               // g1..g4, s, s2, s3, c, fly, c3, w1, w2, ad, ad1..ad9, c4
  std::array<QString, 24> notes;  // o1..o23
  Values upper{};                 // gi1..gi23 of the record
  Tolerances limits;              // only al is read
  double t = 0, ut = 0, jt = 0;   // mixing time and its limits
};

struct WconResult {
  bool mortar = false;  // no G1 nor G2: nothing judged, every result cleared
  Texts set, errorText, verdict;
  Values error{};
  double dwi = 0, giut = 0, err = 0;
  QString jopa, tpa;
  std::array<WconSlot, 4> adSlots;
};

// 화면계산표시 of the material weighing check after the correction.
WconResult checkWcon(const WconInput& in, const Words& w);

// The mixing-time verdict: blanks when the time is 0 with both limits set or
// all three are 0, else good2 within [ut, jt], nogood2 outside.
QString mixingVerdict(double t, double ut, double jt, const Words& w);

// Minutes after midnight of a mixing time "HH:MM" (its first two and last
// two characters, "0830" as well); -1 for a time that is no minute of the
// day: blank, 00:00, an hour above 23 or a minute above 59.
int mixingMinutes(const QString& ti);

}  // namespace weighing
