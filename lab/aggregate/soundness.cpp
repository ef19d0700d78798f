/*
 * Evaluates the soundness test for coarse (5 piles) or fine (7 piles) aggregate and works typed
 * results back into masses. soundness turns readings into shares, then losses, then weighted
 * losses, and adds these into the total judged against the limit. Later steps read the rounded
 * texts of earlier ones, so the total agrees with the figures shown. rebuildPiles and
 * afterFromTotalLoss go the other way. The Soundness value selects table, pile count and rounding,
 * and must be the same throughout one calculation.
 */
#include "lab/aggregate/soundness.h"

#include <cmath>

#include "lab/aggregate/density.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

namespace {

// Rounds as the decimal figures would: a quotient that lands a hair below a
// half (1 - 371 / 400 is 0.07249999...) still rounds up.
double r(double x, int decimals) { return num::round(num::round(x, 9), decimals); }

// Rounds to the nearest integer, as a product just under a whole number would lose a tenth if
// truncated.
long long tenths(double v) { return std::llround(v * 10); }

// Sum of one-decimal values, exact at one decimal.
double sum1(const QList<double>& values) {
  long long t = 0;
  for (double v : values) t += tenths(v);
  return double(t) / 10;
}

// The caller must rule out a before mass of 0. 400 falling to 371 is a loss of 7.25, which gives
// 7.3.
double lossOf(double before, double after) { return r((1 - after / before) * 100, 1); }

// As wide as lossText, so columns stay aligned. It reads back as 0 and adds nothing to the total.
const QString kBlank = QStringLiteral("      ");

}  // namespace

QString soundnessTable(Soundness t) { return t == Soundness::Coarse ? QStringLiteral("ANJUNG") : QStringLiteral("ANJUNG2"); }
int pileCount(Soundness t) { return t == Soundness::Coarse ? 5 : 7; }
// Piles count from 1 and their fields from 7, so the mass of pile 1 is A7.
QString pileField(const char* stem, int pile) { return QString::fromLatin1(stem) + QString::number(pile + 6); }

QString lossText(double v) { return num::str(r(v, 1), 6, 1); }
double textValue(const QString& s) { return num::val(s); }
QString countText(double count) { return num::str(count, 2, 0); }

SoundnessResult soundness(Soundness t, const SoundnessReadings& in) {
  const int n = pileCount(t);
  SoundnessResult out;
  // A list shorter than the pile count is allowed; the piles it lacks read as 0.
  auto at = [](const QList<double>& l, int i) { return i < l.size() ? l[i] : 0.0; };
  for (int i = 0; i < n; ++i) out.total += at(in.mass, i);
  // Without any pile mass there are no shares: all of them read 0.
  for (int i = 0; i < n; ++i) out.shares << (out.total == 0 ? 0 : r(at(in.mass, i) / out.total * 100, 1));
  // The last coarse share is the remainder, which makes the shares add up to 100.0. Three equal
  // masses in piles 1, 2 and 5 give 33.3, 33.3 and 33.4. Without the total check, an empty record
  // would show 100 here.
  if (t == Soundness::Coarse && out.total != 0)
    out.shares[4] = double(1000 - tenths(out.shares[0]) - tenths(out.shares[1]) - tenths(out.shares[2]) -
                           tenths(out.shares[3])) /
                    10;
  out.shareSum = sum1(out.shares);
  out.loss = out.weighted = QStringList(QList<QString>(n, kBlank));

  // Works from the loss text, so the loss has to be set first. A share of 33.3 with a loss of 7.3
  // gives 2.4.
  auto weigh = [&](int i) { out.weighted[i] = lossText(r(out.shares[i] * textValue(out.loss[i]) / 100, 1)); };
  // Leaves the text blank when there is no before mass, which also avoids the division by zero.
  auto own = [&](int i) {
    const double c = at(in.before, i);
    if (c != 0) out.loss[i] = lossText(lossOf(c, at(in.after, i)));
  };
  if (t == Soundness::Coarse) {
    for (int i = 0; i < n; ++i) {
      if (at(in.before, i) == 0) continue;
      own(i);
      weigh(i);
    }
  } else {
    // Piles 1 and 2 are weighed for their share only.
    if (at(in.before, 2) != 0) {
      // Pile 3 uses its own loss however small its share, and is settled before the loop because
      // pile 4 may take it over.
      own(2);
      weigh(2);
    }
    // Ascending order matters: in a run of small piles, each takes a loss that may itself have
    // been taken from the pile before. A share of exactly 5 uses its own loss.
    for (int i = 3; i < n; ++i) {
      const double share = out.shares[i];
      // A small pile takes the loss of the pile before it.
      if (share > 0 && share < 5)
        out.loss[i] = out.loss[i - 1];
      else
        own(i);
      weigh(i);
    }
    // Runs after the loop, so that a small pile following one without mass still takes that pile's
    // calculated loss and not this 0.
    for (int i = 0; i < n; ++i)
      if (at(in.mass, i) == 0) out.loss[i] = lossText(0);
  }
  QList<double> counted;
  // Adds the weighted texts as shown, not the unrounded products.
  for (int i = t == Soundness::Coarse ? 0 : 2; i < n; ++i) counted << textValue(out.weighted[i]);
  out.totalLoss = sum1(counted);
  // Both sides as their decimal figures: a sum in tenths against the stored limit.
  out.pass = out.totalLoss <= in.hapbu;
  for (int i = 0; i < 5; ++i) out.abnormal += at(in.counts, i);
  out.split = splitPercent(in.siro, in.naro);
  return out;
}

// The reverse of the shares and losses in soundness, with results rounded to what is recorded:
// whole masses for coarse piles, one decimal for fine ones.
PileMasses rebuildPiles(Soundness t, double total, const QList<double>& shares, const QList<double>& losses,
                        const QList<double>& before) {
  const int n = pileCount(t);
  auto at = [](const QList<double>& l, int i) { return i < l.size() ? l[i] : 0.0; };
  PileMasses out;
  if (t == Soundness::Coarse) {
    // The fifth coarse share is derived here as well, so whatever the caller passes for it is
    // ignored. Its mass keeps one decimal, unlike the other four.
    const double rest = double(1000 - tenths(at(shares, 0)) - tenths(at(shares, 1)) - tenths(at(shares, 2)) -
                               tenths(at(shares, 3))) /
                        10;
    for (int i = 0; i < n; ++i) {
      const double share = i < 4 ? at(shares, i) : rest;
      out.mass << r(share * total / 100, i < 4 ? 0 : 1);
    }
  } else {
    for (int i = 0; i < n; ++i) out.mass << r(at(shares, i) * total / 100, 1);
  }
  const int decimals = t == Soundness::Coarse ? 0 : 1;
  for (int i = 0; i < n; ++i) {
    const double c = at(before, i);
    // A before mass of 400 with a loss of 7.3 % gives 370.8, stored as 371 for coarse, and
    // soundness turns that back into 7.3.
    out.after << (c == 0 ? 0 : r(c * (1 - at(losses, i) / 100), decimals));
  }
  return out;
}

// Spreads a wanted total loss over the piles in proportion to the weights and returns the after
// masses that produce it. Rounding those masses means the recalculated total can differ slightly
// from the target.
std::optional<QList<double>> afterFromTotalLoss(Soundness t, const QList<double>& mass, const QList<double>& before,
                                                const QList<double>& after, const QList<double>& weights,
                                                double target) {
  const int n = pileCount(t);
  auto at = [](const QList<double>& l, int i) { return i < l.size() ? l[i] : 0.0; };
  double total = 0;
  for (int i = 0; i < n; ++i) total += at(mass, i);
  QList<double> share, weight;
  for (int i = 0; i < n; ++i) {
    share << (total == 0 ? 0 : r(at(mass, i) / total * 100, 1));
    const bool weighs = t == Soundness::Coarse || i == 0 || share[i] > 5;
    weight << (weighs ? at(weights, i) : 0);
  }
  double w = 0;
  for (double x : weight) w += x;
  // With no weight to divide by there is no distribution, and the caller gets no list at all.
  if (w == 0) return std::nullopt;
  QList<double> out;
  const int decimals = t == Soundness::Coarse ? 0 : 1;
  for (int i = 0; i < n; ++i) {
    // A coarse pile without a share cannot contribute, so its recorded mass is passed on, which
    // also keeps one entry per pile.
    if (share[i] == 0 && t == Soundness::Coarse) {
      out << at(after, i);
      continue;
    }
    // For a target of 10 and two equal weights the part is 5. On a share of 50 that needs a loss
    // of 10 %, so 400 becomes 360.
    const double part = target * weight[i] / w;
    const double loss = share[i] == 0 ? 0 : part / share[i] * 100;
    out << r(at(before, i) * (1 - loss / 100), decimals);
  }
  return out;
}

// Inverse of splitPercent: 25 % of 200 gives 50.00, and 50 out of 200 gives 25.0 again.
double splitMass(double siro, double percent) { return r(siro - (1 - percent / 100) * siro, 2); }

double splitPercent(double siro, double naro) { return siro == 0 ? 0 : r((1 - (siro - naro) / siro) * 100, 1); }

// Appends in pile order, so pile k ends up at index k - 1 in each list.
SoundnessReadings soundnessReadings(Soundness t, const xb::WorkArea& doc) {
  SoundnessReadings in;
  for (int k = 1; k <= pileCount(t); ++k) {
    in.mass << numberOf(doc, pileField("A", k));
    in.before << numberOf(doc, pileField("C", k));
    in.after << numberOf(doc, pileField("D", k));
  }
  for (const char* f : {"BU1", "HA1", "BA1", "GU1", "KI1"}) in.counts << numberOf(doc, QString::fromLatin1(f));
  in.siro = numberOf(doc, QStringLiteral("SIRO"));
  in.naro = numberOf(doc, QStringLiteral("NARO"));
  in.hapbu = numberOf(doc, QStringLiteral("HAPBU"));
  return in;
}

// Lists the same names that publishSoundness sets; a change to one needs the other changed too.
QStringList soundnessPublics(Soundness t) {
  QStringList out{QStringLiteral("A14")};
  const int n = pileCount(t);
  for (const char* stem : {"B", "E", "F"})
    for (int k = 1; k <= n; ++k) out << pileField(stem, k);
  out << QStringLiteral("B14") << QStringLiteral("F14") << QStringLiteral("ISANG") << QStringLiteral("SON")
      << QStringLiteral("PF");
  return out;
}

void publishSoundness(vars::Registry& g, Soundness t, const SoundnessResult& r, const QString& good,
                      const QString& nogood) {
  g.set(QStringLiteral("A14"), r.total);
  // The result must have been computed for the same type: a coarse one holds five entries, and the
  // fine count would index past them.
  for (int k = 1; k <= pileCount(t); ++k) {
    g.set(pileField("B", k), r.shares[k - 1]);
    g.set(pileField("E", k), r.loss[k - 1]);
    g.set(pileField("F", k), r.weighted[k - 1]);
  }
  g.set(QStringLiteral("B14"), r.shareSum);
  g.set(QStringLiteral("F14"), r.totalLoss);
  g.set(QStringLiteral("ISANG"), r.abnormal);
  g.set(QStringLiteral("SON"), r.split);
  g.set(QStringLiteral("PF"), r.pass ? good : nogood);
}

}  // namespace aggregate
