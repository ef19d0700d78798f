#pragma once
// The steps the mix design screen runs, one virtual per method its events
// call, so a test can stand in for the chain and see what each event ran.
// DesignRun goes to the computations, after the checks that keep a step
// from writing into nothing or dividing by a zero it would turn into 0.
#include <array>
#include <optional>

#include "mix/basis/design_calc.h"
#include "platform/chart/chart.h"

namespace basis {

class DesignSteps {
 public:
  virtual ~DesignSteps() = default;
  virtual Required 배합강도결정() = 0;
  virtual double wc계산() = 0;
  virtual Page3 보정량계산() = 0;
  virtual std::optional<Regression> 회기분석(double chosenWb) = 0;
  virtual Page4 s2계산() = 0;
  // Nothing when the run was refused (the user is told); the boxes stay as they are.
  virtual std::optional<Page4> 배치시험데이타입력(const Page4& boxes) = 0;
  virtual std::optional<Page4> 배치시험3_w_sa구하기(const Page4& boxes, double lsa, double lw) = 0;
  virtual void 시방배합산출() = 0;
  virtual std::optional<Regression> 그래프표시(double chosenWb) = 0;
  virtual chart::Chart 엑셀() = 0;
  virtual void 강도생성() = 0;
  virtual std::optional<Regression> 그래프재작성(const std::array<double, 9>& strengths, double chosenWb) = 0;
};

class DesignRun : public DesignSteps {
 public:
  explicit DesignRun(Design& d) : d_(d) {}
  Required 배합강도결정() override;
  double wc계산() override;
  Page3 보정량계산() override;
  std::optional<Regression> 회기분석(double chosenWb) override;
  Page4 s2계산() override;
  std::optional<Page4> 배치시험데이타입력(const Page4& boxes) override;
  std::optional<Page4> 배치시험3_w_sa구하기(const Page4& boxes, double lsa, double lw) override;
  void 시방배합산출() override;
  std::optional<Regression> 그래프표시(double chosenWb) override;
  chart::Chart 엑셀() override;
  void 강도생성() override;
  std::optional<Regression> 그래프재작성(const std::array<double, 9>& strengths, double chosenWb) override;

 private:
  bool trialsMayRun(double water1);
  Design& d_;
};

}  // namespace basis
