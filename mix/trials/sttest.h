#pragma once
// The W/C trial mix plan (STTEST) without widgets: six slots around the
// optimum S/A and unit water of the SATEST document of the same number.
#include <QString>
#include <array>
#include <optional>

namespace trials {

inline constexpr int kSlots = 6;

struct StPlan {
  double sa = 0, wa = 0;  // reference S/A and unit water (from SATEST)
  double wwcsa = 0;       // S/A change per 5 points of W/C
  std::array<double, kSlots> wc{};
  double gwc = 0, gsa1 = 0, gwa1 = 0, gsa2 = 0, gwa2 = 0;
  double su = 0, mmi = 0;
  double cbij = 0, sbij = 0, gbij = 0;
  double spy = 0, gpy = 0, hon = 0;
};

// A quantity as it is held: right-aligned text of its width, and the text
// read back. No value (and a blank text) when it cannot be computed; no
// value either, the text showing asterisks, when it overflows its width, so
// an overflow never reads back as a number.
struct Held {
  QString text;
  std::optional<double> value;
};
Held held(std::optional<double> x, int width, int decimals);

struct StSlot {
  Held sa, wa, ce, sandSsd, gravelSsd, sd, gr, ad;  // per m3
  Held mwa, mce, msd, mgr, mad;                     // per batch (kg, MAD in g)
};

// 0-based: the last slot whose W/C equals wc0, else slot 3 (index 2).
int referenceSlot(const std::array<double, kSlots>& wc, double wc0);

// A slot with W/C 0, or whose rule step or cement density is 0, shows
// blanks from the first quotient it cannot form.
StSlot stSlot(const StPlan& p, int slot, int reference);
std::array<StSlot, kSlots> stPlan(const StPlan& p, double satestWc0);

}  // namespace trials
