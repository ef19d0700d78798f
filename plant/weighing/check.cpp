/*
 * Judges the materials of a batch under two rule sets, working on plain values without a form or a
 * table. Both checks write each set value as a fixed-width text, read the text back and take the
 * error from that number, so the verdict agrees with the figures shown. The material index selects
 * formula, width and decimals through the small predicates at the top. The mix must arrive already
 * corrected, since nothing here adjusts it for moisture. A text of stars did not fit its width and
 * fails its material.
 */
#include "plant/weighing/check.h"

#include <cmath>

#include "plant/fieldmix/boxes.h"
#include "platform/num/num.h"

namespace weighing {

namespace {

// Stars read as 0, so a caller that judges the number must also ask overflowed() about the text.
double readBack(const QString& t) { return num::val(t); }

bool isAggregate(int i) { return i >= 1 && i <= 7; }
bool isBinder(int i) { return (i >= 8 && i <= 10) || i == 23; }
bool isWater(int i) { return i == 11 || i == 12; }
bool isAdmixture(int i) { return i >= 13 && i <= 22; }
// hmult for AD1, hmult1..hmult9 for AD2..AD10.
double multOf(const std::array<double, 10>& mult, int i) { return mult[size_t(i - 13)]; }

}  // namespace

int mixingMinutes(const QString& ti) {
  const QString t = ti.trimmed();
  return fieldmix::mixingMinutes(t.left(2), t.right(2));
}

bool hasScreenRow(int i) { return (i >= 1 && i <= 18) || i == 23; }

bool overflowed(const QString& t) { return t.contains(QLatin1Char('*')); }

DongResult checkDong(const DongInput& in, const Words& w) {
  DongResult r;
  r.m3 = in.m3;
  if (r.m3 == 0) {
    r.m3Replaced = true;
    r.m3 = 6;
  }
  const double m3 = r.m3;
  for (int j = 0; j < 4; ++j) r.slotLabel[size_t(j)] = QStringLiteral("AD");

  for (int i = 1; i <= kMaterials; ++i) {
    const size_t k = size_t(i);
    const double g = in.weighed[k];
    QString set, diff;
    auto drawSet = [&](double v, int width, int places) {
      r.setValue[k] = v;
      r.setWidth[k] = width;
      r.setPlaces[k] = places;
      return num::str(v, width, places);
    };
    if (isAggregate(i)) {
      r.weighed[k] = num::str(g, 4, 0);
      set = drawSet(in.h1[k] * m3, 4, 0);
    } else if (isBinder(i)) {
      r.weighed[k] = num::str(g, 5, 1);
      // With ad 1 the amount per m3 is rounded first and the text keeps a decimal: 52.35 becomes
      // 52.4, times 2 gives 104.8. Otherwise the product 104.7 is written whole, as 105.
      set = in.ad == 1 ? drawSet(num::round(in.o[k], 1) * m3, 5, 1) : drawSet(num::round(in.o[k] * m3, 1), 5, 0);
    } else if (isWater(i)) {
      r.weighed[k] = num::str(g, 5, 1);
      // Rounded to a whole amount per m3 before the volume multiplies it: 121.2 at 6 m3 gives
      // 726.0, not 727.2.
      set = drawSet(num::round(in.h1[k], 0) * m3, 6, 1);
    } else {
      r.weighed[k] = num::str(g, 5, 2);
      set = drawSet(num::round(in.o[k], 2) * multOf(in.mult, i) * m3, 5, 2);
    }
    const double s = readBack(set), weighed = readBack(r.weighed[k]);
    const double d = weighed - s;
    if (isAggregate(i))
      diff = num::str(d, 4, 0);
    else if (isBinder(i))
      diff = in.ad == 1 ? num::str(d, 5, 1) : num::str(d, 5, 0);
    else if (isWater(i))
      diff = num::str(d, 5, 1);
    else
      diff = num::str(d, 5, 2);

    // Stays blank for a set value of 0, which also gets no verdict.
    QString error = QStringLiteral("   ");
    QString verdict;
    if (overflowed(set)) {
      // Too large to be written is no reason to pass unjudged.
      error = QString(5, QLatin1Char('*'));
      verdict = w.nogood2;
    } else if (s != 0) {
      // Rounded twice, to one decimal and then to a whole percent: 32 over 1300 is 2.46, then 2.5,
      // then 3.
      error = num::str(num::round(100 * (weighed - s) / s, 1), 5, 0);
    }
    if (verdict.isEmpty() && s > 0) {
      bool fails = overflowed(error) || overflowed(r.weighed[k]);
      const double e = readBack(error);
      // An error of 0 falls to the lower limit. An error equal to its limit passes on either side.
      if (e > 0)
        fails = fails || std::fabs(e) > in.limits.ar[k];
      else
        fails = fails || std::fabs(e) > in.limits.al[k];
      verdict = fails ? w.nogood2 : w.good2;
    }
    r.set[k] = set;
    r.diff[k] = diff;
    r.error[k] = error;
    r.verdict[k] = verdict;
  }

  int j = 0;
  for (int n = 1; n <= 10 && j < 4; ++n) {
    const size_t i = size_t(n + 12);
    // A set value of stars reads as 0 but still takes a slot. Once four slots are filled, later
    // admixtures get none.
    if (readBack(r.set[i]) == 0 && !overflowed(r.set[i])) continue;
    DongSlot& s = r.adSlots[size_t(j)];
    s.number = QString::number(n);
    s.set = r.set[i];
    s.weighed = in.weighed[i];
    s.verdict = r.verdict[i];
    s.upper = in.limits.ar[i];
    r.slotLabel[size_t(j)] = QStringLiteral("AD%1").arg(n);
    r.slotUpper[size_t(j)] = in.limits.ar[i];
    ++j;
  }
  return r;
}

QString mixingVerdict(double t, double ut, double jt, const Words& w) {
  const QString blanks(5, QLatin1Char(' '));
  // With just one limit at 0 the time is compared as usual, so 0 within 0 to 90 is good2.
  if (t == 0 && ut != 0 && jt != 0) return blanks;
  if (t == 0 && ut == 0 && jt == 0) return blanks;
  return (ut <= t && t <= jt) ? w.good2 : w.nogood2;
}

WconResult checkWcon(const WconInput& in, const Words& w) {
  WconResult r;
  const QString blank6(6, QLatin1Char(' '));
  if (in.o[1] + in.o[2] == 0) {
    // A mortar: nothing of another batch may stand in its results.
    r.mortar = true;
    for (int i = 1; i <= kMaterials; ++i) r.set[size_t(i)] = blank6;
    // Verdicts, totals and slots keep their empty defaults.
    return r;
  }
  // A volume of 0 is not replaced here, unlike in checkDong.
  const double m3 = in.m3;
  double total = 0;
  for (int i = 1; i <= kMaterials; ++i) {
    const size_t k = size_t(i);
    QString set;
    if (isAggregate(i))
      set = num::str(in.h1[k] * m3, 6, 0);
    else if (isBinder(i))
      set = num::str(in.o[k] * m3, 6, 0);
    else if (i == 11)
      set = num::str((in.h1[k] + in.h1[k] * in.slug / 100) * m3, 6, 0);
    else if (i == 12)
      set = num::str(in.h1[k] * m3, 6, 0);
    else if (i == 13)
      set = num::str(in.o[k] * multOf(in.mult, i) * m3, 6, 2);
    else
      set = num::str(in.o[k] * multOf(in.mult, i) * m3, 5, 2);
    r.set[k] = set;
    total += readBack(set);
  }
  double giut = 0;
  for (int i = 1; i <= kMaterials; ++i) giut += in.weighed[size_t(i)];

  bool allPass = true;
  int j = 0;
  for (int i = 1; i <= kMaterials; ++i) {
    const size_t k = size_t(i);
    const double s = readBack(r.set[k]), g = in.weighed[k];
    const bool tooWide = overflowed(r.set[k]);
    // Remains when the set value or the weighed mass is 0, so an unweighed material does not show
    // -100 %.
    QString error = QStringLiteral("0");
    if (tooWide)
      error = QString(4, QLatin1Char('*'));
    else if (s != 0 && g != 0)
      error = num::str(100 * (g - s) / s, 4, 0);
    const double e = readBack(error);
    // The upper limit comes from the record and the lower one from the tolerance table; both are
    // inclusive.
    const bool fails = tooWide || overflowed(error) || e > in.upper[k] || e < -in.limits.al[k];
    r.errorText[k] = error;
    r.error[k] = e;
    r.verdict[k] = fails ? w.nogood2 : w.good2;
    if (fails) allPass = false;
    if (isAdmixture(i) && j < 4 && (s != 0 || tooWide)) {
      WconSlot& slot = r.adSlots[size_t(j++)];
      slot.number = QString::number(i - 12);
      slot.set = r.set[k];
      slot.upper = in.upper[k];
      slot.error = e;
      slot.verdict = r.verdict[k];
      slot.note = in.notes[k];
      slot.weighed = g;
    }
  }
  // Zero texts turn blank only now, after the totals and verdicts are done. Stars stay visible.
  for (int i = 1; i <= kMaterials; ++i)
    if (readBack(r.set[size_t(i)]) == 0 && !overflowed(r.set[size_t(i)])) r.set[size_t(i)] = blank6;

  r.tpa = allPass ? w.good : w.nogood;
  r.dwi = num::round(total, 1);
  r.giut = giut;
  r.err = r.dwi != 0 ? readBack(num::str(100 * (giut - r.dwi) / r.dwi, 4, 1)) : 0;
  r.jopa = mixingVerdict(in.t, in.ut, in.jt, w);
  return r;
}

}  // namespace weighing
