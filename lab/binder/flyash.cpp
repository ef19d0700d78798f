/*
 * Judges a fly ash document: the kind picks the criteria, each pair of readings becomes a mean,
 * and each mean is held against its limit. flyAshReport does this from the fields alone, and
 * publish copies the result into the registry under the names flyAshPublics lists. Items are tied
 * together by position throughout, so entry i of kItems, means and passed is item i + 1 of the
 * public names.
 */
#include "lab/binder/flyash.h"

#include "platform/num/num.h"
#include "platform/vars/vars.h"

namespace binder {

namespace {

struct Item {
  const char* a;
  const char* b;
  int decimals;
};
// The decimals serve twice: to round a mean of two, and as the fewest shownMean prints.
const Item kItems[9] = {{"BIJ1", "BIJ2", 2},     {"BUN1", "BUN2", 1}, {"BUN3", "BUN4", 1},
                        {"DANWI1", "DANWI2", 1}, {"STR1", "STR2", 1}, {"STR3", "STR4", 1},
                        {"ISAN1", "ISAN2", 1},   {"SUB1", "SUB2", 1}, {"KANG1", "KANG2", 1}};

// Same order as the criteria array in publish, which pairs the two by index.
const char* const kCriteriaNames[] = {"gi_man", "gi_bra", "gi_flo", "gi_28", "gi_91", "gi_gan"};

}  // namespace

FlyAshCriteria flyAshCriteria(int kind) {
  if (kind == 1)
    return {10, 4500, 105, 90, 100, 3, {" 10 이하", " 4500 이상", " 105 이상", " 90 이상", " 100 이상", " 3 이하"}};
  if (kind == 2)
    return {40, 3000, 95, 80, 90, 5, {" 40 이하", " 3000 이상", " 95 이상", " 80 이상", " 90 이상", " 5 이하"}};
  return {0, 0, 0, 0, 0, 0, {"", "", "", "", "", ""}};
}

QStringList flyAshCaptionLabels() { return {"망체", "브레인", "플로", "재령28", "재령91", "강열"}; }
QStringList flyAshStartCaptions() { return {"10 이하", "4500 이상", "105 이상", "90 이상", "100 이상", "3 이하"}; }

double flyAshMean(double a, double b, int decimals) {
  // Only the second reading may be missing: 0 and 60 give 30, while 60 and 0 give 60, unrounded.
  if (b == 0) return a;
  return num::round(decimalSum(a, b) / 2, decimals);
}

QString FlyAshReport::shownMean(int item) const {
  if (!kindValid) return {};
  const double v = means[item - 1];
  // A single reading may carry more decimals than its item; 10.04 is shown whole, 2.2 as 2.20.
  return num::str(v, 10, qMax(kItems[item - 1].decimals, decimalsOf(v))).trimmed();
}

FlyAshReport flyAshReport(const Fields& doc) {
  FlyAshReport r;
  r.kind = int(reading(doc(QStringLiteral("gubun"))));
  r.kindValid = r.kind == 1 || r.kind == 2;
  // Leaves criteria, means and verdicts at their zero defaults, which publish relies on to clear
  // the registry.
  if (!r.kindValid) return r;
  r.criteria = flyAshCriteria(r.kind);
  for (int i = 0; i < 9; ++i)
    r.means[i] = flyAshMean(reading(doc(QString::fromLatin1(kItems[i].a))), reading(doc(QString::fromLatin1(kItems[i].b))),
                            kItems[i].decimals);
  const FlyAshCriteria& c = r.criteria;
  const auto& m = r.means;
  // The rounded mean is judged: 10.0 and 10.1 give 10.1, over a limit of 10. Density, silica and
  // moisture have the same limits for both kinds.
  r.passed = {m[0] >= 1.95, m[1] <= c.gi_man, m[2] >= c.gi_bra, m[3] >= c.gi_flo, m[4] >= c.gi_28,
              m[5] >= c.gi_91, m[6] >= 45,     m[7] <= 1,       m[8] <= c.gi_gan};
  r.allPassed = true;
  for (bool p : r.passed) r.allPassed = r.allPassed && p;
  return r;
}

QStringList flyAshPublics() {
  QStringList p;
  for (int i = 1; i <= 9; ++i) p << QStringLiteral("P%1").arg(i) << QStringLiteral("PM%1").arg(i) << QStringLiteral("PAN%1").arg(i);
  p << QStringLiteral("JP");
  for (const char* n : kCriteriaNames) p << QString::fromLatin1(n);
  return p;
}

void publish(vars::Registry& g, const FlyAshReport& r, const Words& w) {
  const double criteria[] = {r.criteria.gi_man, r.criteria.gi_bra, r.criteria.gi_flo,
                             r.criteria.gi_28,  r.criteria.gi_91,  r.criteria.gi_gan};
  for (int i = 0; i < 9; ++i) {
    g.set(QStringLiteral("P%1").arg(i + 1), r.kindValid ? r.means[i] : 0.0);
    g.set(QStringLiteral("PM%1").arg(i + 1), r.shownMean(i + 1));
    g.set(QStringLiteral("PAN%1").arg(i + 1), r.kindValid ? w.of(r.passed[i]) : QString());
  }
  g.set(QStringLiteral("JP"), r.kindValid ? w.of(r.allPassed) : QString());
  for (int i = 0; i < 6; ++i) g.set(QString::fromLatin1(kCriteriaNames[i]), criteria[i]);
}

}  // namespace binder
