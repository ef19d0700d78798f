#pragma once
// A standard mix as the mix reports and the mix cost read it: the series
// compared by number, the first row of the mix code, zeros when none; and
// what the reports derive from it (admixture slots, designated items).
#include <QString>
#include <array>

namespace shell {
class Runtime;
}
namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace mixreports {

inline constexpr int kMixArea = 50;

struct MixValues {
  bool found = false;
  double wc = 0, sa = 0, utw = 0;
  std::array<double, 4> g{};       // G1..G4: the fields at chg1..chg4
  std::array<double, 4> gravel{};  // g25, g40, g19, g13 by name (the mix cost)
  std::array<double, 3> s{};       // sand, sand2, sand3
  std::array<double, 5> c{};       // cement .. cement5
  std::array<double, 2> w{};       // water, water2
  std::array<double, 10> a{};      // adm, adm1 .. adm9
};

// The current row of the mix table; a gravel position outside the table
// (chg not set) reads the field by name.
MixValues readMixRow(const xb::WorkArea& md, const vars::Registry& g);

// Area 50 filtered to the rows of `series` by numeric value (the filter stays),
// then the first row whose code is `code`; all zeros when there is none.
MixValues findMix(shell::Runtime& rt, const QString& series, double code);

struct AdSlot {
  QString label = QStringLiteral("AD");
  double quantity = 0;
};
// The first four non-zero admixtures of A1..A10, each "AD" + its number.
std::array<AdSlot, 4> admixtureSlots(const std::array<double, 10>& a);
// P_AT1..P_AT4 and P_AD1..P_AD4.
void publishSlots(vars::Registry& g, const std::array<AdSlot, 4>& filled);

// The designated items of the mix report with material panels.
struct Designated {
  double uwet = 0, sangwc = 0, sangwc1 = 0, sangce = 0, sangce1 = 0;
  bool sangwcComputed = false, sangwc1Computed = false;  // sangwc_1, sangwc_2 follow only then
};
Designated designatedItems(const MixValues& m);

// The customer mix report's: cement content limit without B2 (cement4).
inline double cementLimit(const MixValues& m) { return m.c[0] + m.c[1] + m.c[2]; }

}  // namespace mixreports
