#pragma once
// The soundness tests of coarse aggregate (ANJUNG, five piles) and of fine
// aggregate (ANJUNG2, seven piles) without widgets: each pile's share of the
// sample, its loss and its loss weighted by its share, both held as the
// six-character texts the certificate prints; the total loss against the
// document's limit; the abnormal-particle count and the split-particle
// percentage; and the back-calculations that rebuild the readings from a
// typed result.
//
// The total loss is a sum of one-decimal values and is judged at one decimal:
// sums of such values are taken in tenths, so 1.2 + 0.9 + 0.8 + 0.7 + 0.5 is
// 4.1 and passes a limit of 4.1.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

enum class Soundness { Coarse, Fine };

QString soundnessTable(Soundness t);  // "ANJUNG", "ANJUNG2"
int pileCount(Soundness t);           // 5, 7
// Field of pile k (1-based) with the given stem: "A", "C" or "D" + (k + 6).
QString pileField(const char* stem, int pile);

struct SoundnessReadings {
  QList<double> mass, before, after;  // per pile: a, c, d
  QList<double> counts;               // first row of counts: bu1 ha1 ba1 gu1 ki1
  double siro = 0, naro = 0, hapbu = 0;
};

struct SoundnessResult {
  double total = 0;            // A14
  QList<double> shares;        // B7.., one decimal
  double shareSum = 0;         // B14
  QStringList loss, weighted;  // E7.., F7..: six characters, six blanks when not tested
  double totalLoss = 0;        // F14, the value stored in `anjung`
  bool pass = true;            // totalLoss <= hapbu
  double abnormal = 0;         // ISANG
  double split = 0;            // SON
};

// The recalculation of one document.
SoundnessResult soundness(Soundness t, const SoundnessReadings& r);

// A loss as the certificate holds it: right-aligned in six characters with
// one decimal.
QString lossText(double v);
// The value of such a text; six blanks are 0.
double textValue(const QString& s);
// The abnormal-particle count as its two-character label shows it.
QString countText(double count);

// ctrla: pile masses from the total and the shares shown, after-test masses
// from the losses shown. Coarse: piles 1-4 whole grams from their shares,
// pile 5 the rest of 100 % to one decimal (its own share is not read), after
// masses whole grams. Fine: every pile from its own share, all to one
// decimal. A pile without a before-test mass gets an after-test mass of 0.
struct PileMasses {
  QList<double> mass, after;
};
PileMasses rebuildPiles(Soundness t, double total, const QList<double>& shares, const QList<double>& losses,
                        const QList<double>& before);

// ctrla1: the after-test masses that spread a typed total loss over the
// piles in proportion to `weights` (the weighted losses shown, or typed).
// Coarse: every pile weighs; fine: pile 1 by its box, piles 2-7 only with a
// share above 5 %. Nothing to spread over (weights adding up to 0): no
// result, the readings stay as they are. A coarse pile of share 0 keeps its
// after-test mass; a fine one gets a loss of 0.
std::optional<QList<double>> afterFromTotalLoss(Soundness t, const QList<double>& mass, const QList<double>& before,
                                                const QList<double>& after, const QList<double>& weights,
                                                double target);

// ctrla2: the mass of split particles for a typed percentage (two
// decimals), and the percentage a mass gives (one decimal; 0 without a
// sample mass).
double splitMass(double siro, double percent);
double splitPercent(double siro, double naro);

// The readings of the current row of `doc`.
SoundnessReadings soundnessReadings(Soundness t, const xb::WorkArea& doc);

// The report variables the form declares and the recalculation sets.
QStringList soundnessPublics(Soundness t);
void publishSoundness(vars::Registry& g, Soundness t, const SoundnessResult& r, const QString& good,
                      const QString& nogood);

}  // namespace aggregate
