#pragma once
// The computation chain of the newer mix design document, one function per
// step of the screen, over the current document of a DesignDb. What a step
// reads from a page box is an argument; what it shows is returned, so the
// screen only binds boxes. Random draws come from the one uniform source.
// A zero divisor or a missing material completes the step with 0.
#include <QString>
#include <array>
#include <optional>

#include "mix/basis/calc.h"
#include "mix/basis/design_db.h"

namespace basis {

// The required strength and the W/B (page 2).
struct Required {
  double fck = 0, fcr = 0, wb = 0;
  QString str1;  // the formula text, also the public str1
};

// The computed boxes of page 3.
struct Page3 {
  double dFM = 0, dWB = 0, dAR = 0;  // Text25, Text26, Text29
  double wSL = 0, wAR = 0, wSA = 0;  // Text30, Text31, Text32
  double sumS = 0, sumW = 0;         // Text33, Text35
  double sa = 0, w = 0;              // Text34, Text36: the corrected S/A and unit water
};

// The boxes of page 4: the three batches and the corrections between them.
struct Page4 {
  std::array<double, 3> sl{}, sa{}, w{}, a{};  // Text5 Text3 Text7, Text10-12, Text13-15, Text25-27
  double k1 = 0, k2 = 0;                       // Text18, Text6: workability S/A corrections
  // from batch 1 to 2: slump water, S/A water, air water, air S/A, water total, S/A total
  double t17 = 0, t19 = 0, t28 = 0, t29 = 0, t2 = 0, t1 = 0;
  // from batch 2 to 3, the same
  double t4 = 0, t8 = 0, t30 = 0, t31 = 0, t16 = 0, t9 = 0;
  std::array<double, 4> t20to23{};  // set to 0 at loading
};

// Page 6 after a regression: the nine strength boxes and the msg label.
struct Regression {
  std::array<double, 9> strengths{};  // Text17-19, Text22-24, Text25-27
  double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
  double a = 0, b = 0, bw = 0, wbOpt = 0;
  QString msg;
};

// The final mix of page 6 (the first strength row).
struct FinalMix {
  double w = 0, bd = 0, c = 0, f = 0, va = 0, s1 = 0, g1 = 0, a1 = 0;
};

// The band of a design strength: Fcr and the formula text.
Required requiredStrength(double fck);

class Design {
 public:
  Design(DesignDb& db, Uniform u) : db_(db), u_(std::move(u)) {}
  DesignDb& db() const { return db_; }

  Required 배합강도결정();
  double wc계산();
  Page3 보정량계산();

  Page4 s2계산();
  // Reads the boxes of batches 1 and 3, k1 and k2 and a1; returns the page as shown.
  Page4 배치시험데이타입력(const Page4& boxes);
  void 배치보정값계산(Page4& page);
  void 배치량계산();
  void 시방배합산출();

  void 강도생성();
  // chosenWb: "목표WB" (Text21); nothing when it is 0.
  std::optional<Regression> 회기분석(double chosenWb);
  std::optional<Regression> 그래프표시(double chosenWb) { return 회기분석(chosenWb); }
  // The nine strength boxes as typed.
  std::optional<Regression> 그래프재작성(const std::array<double, 9>& strengths, double chosenWb);
  // A strength box left: 0 is refused with its message, anything else re-runs the typed strengths.
  std::optional<Regression> 강도입력(double left, const std::array<double, 9>& strengths, double chosenWb);
  FinalMix 최종재료량산출();
  // lsa, lw: "SA(%)" and "W" (Text7, Text8); page: the page-4 boxes as they stand.
  Page4 배치시험3_w_sa구하기(const Page4& page, double lsa, double lw);

 private:
  DesignDb& db_;
  Uniform u_;
};

}  // namespace basis
