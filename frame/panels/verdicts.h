#pragma once
// The property verdicts a form hosting an earlier library's acceptance panel
// writes into its average and verdict labels: two trials a and b against the
// standard g. A trial 2 of 0 leaves trial 1 to decide.
#include <QList>
#include <QString>

namespace frame::panels {

inline const QString kPass = QStringLiteral("합   격");
inline const QString kFail = QStringLiteral("불합격");

// Whether the trials must reach the standard or stay within it.
enum class Direction { AtLeast, AtMost };

struct PropertyRule {
  QString average, verdict;  // the labels of the row
  Direction direction;
  int width = 5, decimals = 2;  // of the average
};

// The rows of ipdo1 (coarse) or ipdo2 (fine), organic impurity apart.
const QList<PropertyRule>& earlierPropertyRules(bool coarse);

bool propertyPasses(Direction d, double a, double b, double g);
// (a + b) / 2 when both are above 0, else a.
double propertyAverage(double a, double b);
// The average right-aligned in `width` characters with `decimals`.
QString averageText(double v, int width, int decimals);

struct PropertyResult {
  QString average, verdict;
};
PropertyResult judgeProperty(const PropertyRule& r, double a, double b, double g);

// The organic-impurity verdict from the chosen grade's position (1 darkest;
// 0 nothing chosen): lighter than the standard colour passes.
QString organicVerdict(int yu_code);

}  // namespace frame::panels
