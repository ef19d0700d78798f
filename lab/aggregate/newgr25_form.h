#pragma once
// The grading test screens NEWGR25 (coarse aggregate) and NEWGR5 (fine
// aggregate): the frame's header, list and buttons, the sieve panel of the
// test, and the curve beside it. The document keeps only the retained
// masses; every result is recomputed here whenever it is shown.
#include <QPointer>

#include "frame/baseform.h"
#include "frame/panels/host.h"
#include "frame/panels/sievepanels.h"
#include "lab/aggregate/curve.h"
#include "lab/aggregate/grading.h"
#include "lab/aggregate/grading_curve.h"
#include "lab/aggregate/reverse.h"

namespace aggregate {

inline constexpr int kCurveArea = 7;
// The public the printed chart reads: the chart object of the work table's
// first row, after the drawing pass.
inline const QString kChartPublic = QStringLiteral("gen1");

class GradingTestForm : public frame::BaseForm, public frame::panels::PanelHost {
  Q_OBJECT

 public:
  GradingTestForm(shell::Runtime& rt, Form f, const QString& caption, const QString& title, QWidget* parent);
  Form kind() const { return kind_; }

  void 화면계산표시() override;
  void 골재그래프표시() override;
  void 그래프인쇄() override;

  frame::panels::GradingPanel* panel() const { return panel_; }
  GradingCurve* curve() const { return curve_; }
  const Grading& lastGrading() const { return last_; }
  // ga_newgr25, ga_newgr5, ga_grade25, ga_grade5 over the typed
  // percentages; false (and the user told) when refused, with nothing
  // written.
  bool reverseGrading(const QString& document);

 protected:
  // The sieve panel and where it stands.
  virtual frame::panels::GradingPanel* makePanel();
  virtual QRect panelRect() const;
  // The record at 현레코드위치; false when the position is outside the table.
  bool locateByPosition();

  // The document under the table lock. A pass commits more than once; a
  // refusal is told once per pass, and the edits wait for the next one.
  void commitDocument();
  class Pass {
   public:
    explicit Pass(GradingTestForm& f) : f_(f) {
      if (f_.passDepth_++ == 0) f_.refused_ = false;
    }
    ~Pass() { --f_.passDepth_; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    GradingTestForm& f_;
  };

  void loadStep() override;
  void initStep() override;
  void unloadStep() override;
  void build() override;
  void mousePressEvent(QMouseEvent* e) override;

  // The record the drawing pass works on; false when there is none.
  virtual bool locateDocument() = 0;
  // Kind captions of the sieve rows and the axis (coarse form only).
  virtual void kindCaptions(const QString&) {}

 private:
  void showResults(const Grading& g, double sample);
  Form kind_;
  TypedSample typedSample_;
  QString title_;
  frame::panels::GradingPanel* panel_ = nullptr;
  GradingCurve* curve_ = nullptr;
  Grading last_;
  int passDepth_ = 0;
  bool refused_ = false;
};

class Newgr25Form : public GradingTestForm {
  Q_OBJECT
 public:
  explicit Newgr25Form(shell::Runtime& rt, QWidget* parent = nullptr);

 protected:
  bool locateDocument() override;  // by ddocuno
  void kindCaptions(const QString& agg) override;
};

}  // namespace aggregate
