/*
 * Works out the mix of each slot as a chain of held quantities: S/A, then water, cement, the
 * volume left for aggregate, and from that sand, gravel and admixture. A quantity that cannot be
 * formed has no value, and whatever depends on it goes blank in turn. stPlan picks the reference
 * slot once and runs stSlot for all six.
 */
#include "mix/trials/sttest.h"

#include "platform/num/num.h"

namespace trials {

// Later steps calculate with the value read back, so they agree with the printed figure: 182.4 at
// width 3 without decimals counts as 182.
Held held(std::optional<double> x, int width, int decimals) {
  Held h;
  if (!x) return h;
  h.text = num::str(*x, width, decimals);
  if (!h.text.contains(QLatin1Char('*'))) h.value = num::val(h.text);
  return h;
}

int referenceSlot(const std::array<double, kSlots>& wc, double wc0) {
  int r = 2;
  for (int i = 0; i < kSlots; ++i)
    if (wc[i] == wc0) r = i;
  return r;
}

namespace {

using Opt = std::optional<double>;

// Carries a missing value through a formula, so f never sees one.
template <typename F>
Opt with(Opt a, F f) {
  return a ? Opt(f(*a)) : std::nullopt;
}

}  // namespace

StSlot stSlot(const StPlan& p, int i, int r) {
  StSlot s;
  const double wc = p.wc[i];
  if (wc == 0) return s;
  s.sa = held(p.sa + (wc - p.wc[r]) / 5 * p.wwcsa, 4, 1);
  const bool above = wc >= p.gwc;
  const double step = above ? p.gsa1 : p.gsa2;
  Opt w;
  if (s.sa.value && step != 0) {
    // Uses the rounded S/A. At 45.8 against 45.0, with 1.5 kg per 1 %, water rises by 1.2. Below
    // gwc a lower S/A adds water too.
    const double corr = above ? p.gwa1 * (*s.sa.value - p.sa) / p.gsa1 : p.gwa2 * (p.sa - *s.sa.value) / p.gsa2;
    w = p.wa + corr;
  }
  s.wa = held(w, 3, 0);
  const Opt wi = s.wa.value;
  s.mwa = held(with(wi, [&](double x) { return x * p.mmi / 1000; }), 5, 3);
  s.ce = held(with(wi, [&](double x) { return x / wc * 100; }), 3, 0);
  // Taken from the water, not from the rounded cement: 182 / 42 * 30 / 10 = 13.00, where 433 kg
  // would give 12.99.
  s.mce = held(with(wi, [&](double x) { return x / wc * p.mmi / 10; }), 5, 3);
  const Opt ci = s.ce.value;
  Opt v;
  // What cement and water leave of the volume: 955 - (360 / 3.15 + 180) = 660.7.
  if (wi && ci && p.cbij != 0) v = p.su - (*ci / p.cbij + *wi);
  const Opt sai = s.sa.value;
  Opt sandBase, gravelBase;
  if (v && sai) {
    sandBase = *v * *sai / 100 * p.sbij;
    gravelBase = *v * (1 - *sai / 100) * p.gbij;
  }
  s.sandSsd = held(sandBase, 4, 0);
  s.msd = held(with(s.sandSsd.value, [&](double x) { return x * p.mmi / 1000; }), 6, 3);
  // Starts from the unrounded sand, so the moisture correction is rounded once.
  s.sd = held(with(sandBase, [&](double x) { return x * (1 + p.spy / 100); }), 4, 0);
  s.gravelSsd = held(gravelBase, 4, 0);
  s.mgr = held(with(s.gravelSsd.value, [&](double x) { return x * p.mmi / 1000; }), 6, 3);
  s.gr = held(with(gravelBase, [&](double x) { return x * (1 + p.gpy / 100); }), 4, 0);
  s.ad = held(with(ci, [&](double x) { return x * p.hon / 100; }), 5, 2);
  s.mad = held(with(ci, [&](double x) { return x * p.hon / 100 * p.mmi; }), 6, 3);
  return s;
}

std::array<StSlot, kSlots> stPlan(const StPlan& p, double satestWc0) {
  const int r = referenceSlot(p.wc, satestWc0);
  std::array<StSlot, kSlots> out;
  for (int i = 0; i < kSlots; ++i) out[i] = stSlot(p, i, r);
  return out;
}

}  // namespace trials
