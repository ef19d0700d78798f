/*
 * Judges two-trial property tests against a standard and names the label pairs that receive the
 * results. The rule lists give each row its direction and number format; judgeProperty passes
 * these on, taking the average for display and the verdict from the separate trials. No state is
 * kept beyond the constant lists.
 */
#include "frame/panels/verdicts.h"

#include "platform/num/num.h"

namespace frame::panels {

const QList<PropertyRule>& earlierPropertyRules(bool coarse) {
  using enum Direction;
  // Densities, unit mass and the solids percentage must reach the standard;
  // losses, fines and contents must not exceed it.
  static const QList<PropertyRule> coarseRules{
      {"절건평", "절판", AtLeast},     {"표건평", "표판", AtLeast},     {"겉평", "겉판", AtLeast},
      {"흡평", "흡판", AtMost},        {"단위평", "단위판", AtLeast, 6, 3}, {"통과평", "체판", AtMost},
      {"마모평", "마모판", AtMost},    {"실평", "실적판", AtLeast},     {"점평", "점토판", AtMost},
      {"안정평", "안정판", AtMost},    {"석편평", "석편판", AtMost},
  };
  static const QList<PropertyRule> fineRules{
      {"절건평", "절판", AtLeast},  {"표건평", "표판", AtLeast},         {"겉평", "겉판", AtLeast},
      {"흡평", "흡판", AtMost},     {"단위평", "단위판", AtLeast, 6, 3}, {"통과평", "체판", AtMost},
      {"안정평", "안정판", AtMost}, {"점토평", "점토판", AtMost},        {"염분평", "염분판", AtMost, 6, 4},
  };
  return coarse ? coarseRules : fineRules;
}

bool propertyPasses(Direction d, double a, double b, double g) {
  auto within = [&](double v) { return d == Direction::AtLeast ? v >= g : v <= g; };
  // Each trial must pass alone, so a good average cannot rescue a bad one: AtLeast with 2.6 and
  // 2.4 against 2.5 fails, though the average is 2.5.
  return within(a) && (b == 0 || within(b));
}

double propertyAverage(double a, double b) { return a > 0 && b > 0 ? (a + b) / 2 : a; }

QString averageText(double v, int width, int decimals) {
  // Width 5 with 2 decimals turns 2.5 into " 2.50"; a longer number is not cut.
  return QString::number(num::round(v, decimals), 'f', decimals).rightJustified(width, u' ');
}

PropertyResult judgeProperty(const PropertyRule& r, double a, double b, double g) {
  return {averageText(propertyAverage(a, b), r.width, r.decimals),
          propertyPasses(r.direction, a, b, g) ? kPass : kFail};
}

// Positions 0 to 2 fail, so an unchosen grade never passes.
QString organicVerdict(int yu_code) { return yu_code < 3 ? kFail : kPass; }

}  // namespace frame::panels
