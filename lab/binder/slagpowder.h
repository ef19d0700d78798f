#pragma once
// The two slag powder sheets without widgets: SLAG1, the test report that
// derives its results from raw readings, and SLAG, the inspection report of
// typed results. Both judge their means by the slag powder kind 1 to 3.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "lab/binder/ash_rules.h"
#include "lab/binder/rules.h"

namespace binder {

inline const QString kSlagKindMessage = QStringLiteral("슬래그 미분말 종류는 1, 2, 3 중에서 입력해주세요!!!");
inline const QString kSlagReadingMessage = QStringLiteral("측정치는 숫자로만 입력해주세요!!!");

// A kind typed into the kind box: 1..3 is taken, anything else refused.
bool slagKindAccepted(const QString& typed);
// A reading typed into SLAG1: blank, or a plain number ("12.5", "-3", ".5").
bool plainReading(const QString& typed);
// A stored kind outside 1..3 is judged, and stored, as 1.
int slagKind(double stored);

struct SlagKindCriteria {
  double st7, st28, st91, flow;
  double pyom1, pyom2;  // the inspection report's specific surface; 0: no upper bound
};
SlagKindCriteria slagKindCriteria(int kind);

// ---- SLAG1 ----

// Result field names in the order of the results (density, 7-, 28-, 91-day
// indices, flow value ratio, loss on ignition), repetition r = 1..3.
QString slag1ResultField(int result, int r);  // result 0..5
// Reading field of item 1..13, repetition 1..3 (S11 .. S133).
QString slag1ReadingField(int item, int r);
// 재령7, 재령28, 재령91, 플로우 by kind, and before the first recalculation.
QStringList slag1Captions(int kind);
QStringList slag1StartCaptions();

struct Slag1Report {
  int kind = 1;
  bool kindReplaced = false;  // the stored kind was outside 1..3
  // results[k][r]: result k of repetition r, as its field stores it.
  std::array<std::array<double, 3>, 6> results{};
  std::array<double, 19> means{};  // P1..P19
  // Verdicts of density, the three indices, flow, loss: empty when the
  // mean is exactly 0 (not tested), else passed or not.
  std::array<std::optional<bool>, 6> verdicts{};
  bool passed = true;  // JP: no judged verdict failed
  SlagKindCriteria criteria{};
  QStringList captions;
  QString shownMean(int n) const;  // 평균1..평균19
};
// `decimals`: the precision of the result fields, which the means are taken
// over.
Slag1Report slag1Report(const Fields& doc, int decimals);
QStringList slag1Publics();
void publish(vars::Registry& g, const Slag1Report& r, const Words& w);

// ---- SLAG ----

// Field stems of the ten items (bij, pyom, st7, ...), repetitions 1..3.
QStringList slagItemStems();
// 표면, 재령7, 재령28, 재령91, 플로우 by kind; before the first recalculation.
QStringList slagCaptions(int kind);
QStringList slagStartCaptions10();  // the ten criterion labels, rows 1 to 10
QStringList slagCriterionLabels();  // 표면, 재령7, 재령28, 재령91, 플로우

struct SlagInspection {
  int kind = 1;
  bool kindReplaced = false;
  std::array<double, 10> means{};
  std::array<bool, 10> passed{};
  bool allPassed = true;
  SlagKindCriteria criteria{};
  QStringList captions;
  QString shownMean(int n) const;  // 평균1..평균10
};
SlagInspection slagInspection(const Fields& doc);
QStringList slagInspectionPublics();
void publish(vars::Registry& g, const SlagInspection& r, const Words& w);

}  // namespace binder
