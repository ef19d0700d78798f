#pragma once
// The combined grading screens: HAPSUNG (two sands) and, beside it,
// HAPSUN25 (two gravels). Each hosts an entry panel per aggregate, its own
// blend column with the kind's limits, and the blend's curve. A document
// keeps the masses and the ratio only; the three gradings, the blend and the
// verdict are recomputed whenever it is shown.
#include "frame/baseform.h"
#include "frame/panels/host.h"
#include "frame/panels/sievepanels.h"
#include "lab/aggregate/blend.h"
#include "lab/aggregate/curve.h"
#include "lab/aggregate/grading_curve.h"

namespace aggregate {

// Work areas of the three graph work tables (S1, S2, blend) and the spare.
inline constexpr int kBlendCurveAreas[] = {7, 8, 9};
inline constexpr int kSpareCurveArea = 19;

// The pixel position of a text cell (row, column) of the form's font.
QPoint textCell(const QWidget& form, int row, int column);

class BlendForm : public frame::BaseForm, public frame::panels::PanelHost {
  Q_OBJECT

 public:
  BlendForm(shell::Runtime& rt, Form f, const QString& caption, const QString& title, QWidget* parent);
  Form kind() const { return kind_; }

  // S1 short pass, S2 short pass; the full passes and the blend pass each
  // show the whole document (S1, S2, blend and curve).
  void 화면계산표시() override;
  void 화면계산표시1() override;
  void 골재그래프표시() override;
  void 골재그래프표시1();
  void 골재그래프표시2();
  void 그래프인쇄() override;
  // Reverse grading of S1 / S2 from the panel's typed percentages; false
  // (and the user told) when refused, with nothing written.
  bool GA_HAP();
  bool GA_HAP1();

  frame::panels::GradingPanel* s1Panel() const { return s1_; }
  frame::panels::GradingPanel* s2Panel() const { return s2_; }
  GradingCurve* curve() const { return curve_; }
  const BlendDocument& last() const { return last_; }

 protected:
  void loadStep() override;
  void initStep() override;
  void unloadStep() override;
  void build() override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  // One computation of the shown document, however many passes it runs: a
  // zero total any of them meets is told once at its end, and never while
  // the user types into the panels (a box's pass tells nothing).
  class Computation {
   public:
    Computation(BlendForm& f, bool atBox = false);
    ~Computation();

   private:
    BlendForm& f_;
    bool wasAtBox_;
  };
  bool locateDocument();
  void wholeDocument();
  void shortPass(bool second);
  bool reverse(bool second);
  void showGrading(frame::panels::GradingPanel* p, const Grading& g);
  // The sample mass a panel shows: the one typed into it where it stands.
  double sampleOf(frame::panels::GradingPanel* p, double computed);
  TypedSample typedS1_, typedS2_;
  void showBlend();
  void commitDocument();
  void commitLimits();
  QList<frame::InputBox*> limitBoxes() const;
  void nameBoxes();

  Form kind_;
  QString title_;
  frame::panels::GradingPanel* s1_ = nullptr;
  frame::panels::GradingPanel* s2_ = nullptr;
  QWidget* column_ = nullptr;
  GradingCurve* curve_ = nullptr;
  BlendDocument last_;
  int computing_ = 0;
  bool atBox_ = false;
  bool zeroMet_ = false;
  bool unloaded_ = false;  // closing: the results are released, nothing is computed
  bool limitEntered_ = false;  // a limit box's typed limit was entered as it was left
};

class HapsungForm : public BlendForm {
  Q_OBJECT
 public:
  explicit HapsungForm(shell::Runtime& rt, QWidget* parent = nullptr);
};

}  // namespace aggregate
