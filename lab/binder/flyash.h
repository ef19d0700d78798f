#pragma once
// The fly ash acceptance report (FLYAS) without widgets: the kind's criteria
// and captions, the means of the nine items, their verdicts and the overall
// verdict. Nothing of it is stored; the record keeps what was typed.
#include <QString>
#include <QStringList>
#include <array>

#include "lab/binder/ash_rules.h"
#include "lab/binder/rules.h"

namespace binder {

inline const QString kFlyAshKindMessage = QStringLiteral("플라이애시 종류 다시입력해주세요!!!");

struct FlyAshCriteria {
  double gi_man, gi_bra, gi_flo, gi_28, gi_91, gi_gan;
  // 망체, 브레인, 플로, 재령28, 재령91, 강열: each with its leading blank.
  QStringList captions;
};
// Kind 1 or 2; any other kind has none.
FlyAshCriteria flyAshCriteria(int kind);
// The six caption labels, and their texts before the first recalculation.
QStringList flyAshCaptionLabels();
QStringList flyAshStartCaptions();

// The mean of two determinations: a itself when b is 0, else (a + b) / 2
// formed on the decimal values and rounded to `decimals`.
double flyAshMean(double a, double b, int decimals);

struct FlyAshReport {
  bool kindValid = false;  // kind 1 or 2: nothing else is judged
  int kind = 0;
  FlyAshCriteria criteria{};
  std::array<double, 9> means{};
  std::array<bool, 9> passed{};
  bool allPassed = false;
  // The means as the screen shows them: at least the item's decimals.
  QString shownMean(int item) const;  // item 1..9
};
FlyAshReport flyAshReport(const Fields& doc);

// P1..P9, PM1..PM9 (the means as shown), PAN1..PAN9, JP and the six criteria.
QStringList flyAshPublics();
// A document of another kind clears them: no mean, verdict or criterion of
// an earlier document is left to print.
void publish(vars::Registry& g, const FlyAshReport& r, const Words& w);

}  // namespace binder
