#include "mix/basis/design_steps.h"

#include "mix/basis/design_chart.h"
#include "mix/basis/design_guard.h"
#include "platform/ui/messages.h"

namespace basis {

Required DesignRun::배합강도결정() { return d_.배합강도결정(); }
double DesignRun::wc계산() { return d_.wc계산(); }
Page3 DesignRun::보정량계산() { return d_.보정량계산(); }

std::optional<Regression> DesignRun::회기분석(double chosenWb) {
  if (chosenWb == 0) return std::nullopt;
  // Equal W/B would write a fit of zeros over the last one.
  const QString refused = regressionRefusal(d_.db());
  if (!refused.isEmpty()) {
    ui::message(refused);
    return std::nullopt;
  }
  return d_.회기분석(chosenWb);
}

std::optional<Regression> DesignRun::그래프표시(double chosenWb) { return DesignRun::회기분석(chosenWb); }

Page4 DesignRun::s2계산() {
  // A first document has no trial rows to load or write: its three come now.
  ensureTrialRows(d_.db());
  return d_.s2계산();
}

bool DesignRun::trialsMayRun(double water1) {
  ensureTrialRows(d_.db());
  const QString zero = zeroTrialDivisor(d_.db(), water1);
  if (zero.isEmpty()) return true;
  ui::message(zeroValueMessage(zero));
  return false;
}

std::optional<Page4> DesignRun::배치시험데이타입력(const Page4& boxes) {
  if (!trialsMayRun(boxes.w[0])) return std::nullopt;
  return d_.배치시험데이타입력(boxes);
}

std::optional<Page4> DesignRun::배치시험3_w_sa구하기(const Page4& boxes, double lsa, double lw) {
  if (!trialsMayRun(boxes.w[0])) return std::nullopt;
  return d_.배치시험3_w_sa구하기(boxes, lsa, lw);
}

void DesignRun::시방배합산출() { d_.시방배합산출(); }
chart::Chart DesignRun::엑셀() { return basis::엑셀(d_.db()); }
void DesignRun::강도생성() { d_.강도생성(); }

std::optional<Regression> DesignRun::그래프재작성(const std::array<double, 9>& s, double chosenWb) {
  // The typed strengths are stored either way; only the fit waits for three W/B.
  const QString refused = chosenWb == 0 ? QString() : regressionRefusal(d_.db());
  if (!refused.isEmpty()) ui::message(refused);
  return d_.그래프재작성(s, refused.isEmpty() ? chosenWb : 0);
}

}  // namespace basis
