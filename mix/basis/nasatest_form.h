#pragma once
// nasatest, the design-basis document: one standard mix per document, its
// required strength, formula W/C, trial and specimen batches, the strength
// line through the specimen batches with its chart, and the report lines.
#include <QHash>
#include <QPointer>
#include <optional>

#include "frame/baseform.h"
#include "mix/basis/calc.h"
#include "mix/basis/gaesan2.h"
#include "mix/basis/report.h"

class QLabel;
class QRadioButton;
class QCheckBox;
class QComboBox;

namespace xb {
class WorkArea;
}

namespace frame {
class MixPicker;
}

namespace basis {

inline constexpr int kConstantsArea = 30;
inline constexpr int kChartArea = 27;      // PDBF\GRAPHWC, exclusive
inline constexpr int kPrintCopyArea = 28;  // PDBF\NASATEST, one row

class NasatestForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit NasatestForm(shell::Runtime& rt, QWidget* parent = nullptr);

  void 화면계산표시() override;
  // The generation pass of the check box "각 배치의 슬럼프,공기량 생성".
  void generate();
  // 공식: 1 building, 2 civil; written to the series' first formula rows.
  void chooseFormula(int option);
  // Batch i (1..3): its mean moved by the unit (its arrows), or as typed (0).
  void stepMean(int batch, int direction);
  void setUnit(int unit);  // 1: 1.0, 2: 0.5, 3: 0.05
  // wc계산: the strength line and its text from the stored batches alone.
  void wcCalc();
  // The chart points: press picks, release moves the picked batch.
  void pressAt(const QPointF& p);
  void releaseAt(const QPointF& p);

  // One of the formula boxes 분자, 분모, 목표_A, 목표_B accepted: the other
  // constant of its formula is solved so the formula gives the base W/C at
  // the target strength, stored in the document's nasate1 row, and the
  // document recalculated.
  void acceptConstant(Constant accepted);
  // 기준wc accepted: the building formula keeps 분자, the civil one 목표_A.
  void acceptBaseWc();
  // Optiongroup1 (1 mda, 2 pmda, 3 new_pmda) and Command1 (nasa_data).
  void openDesignData(int option);

  void setUniform(Uniform u) { uniform_ = std::move(u); }
  QString boxText(const QString& name) const;
  int formulaOption() const;
  int picked() const { return rNum_; }
  // Where the chart draws the four points, which presses pick (form pixels).
  const PlotPoints& chartPoints() const { return points_; }
  // The mapping frame of the drag's publics (CH_D, CH_T and the offsets).
  const ChartFrame& mappingFrame() const { return frame_; }
  const Lines& lines() const { return lines_; }
  const Fit& fit() const { return fit_; }
  const Gaesan2Result& design() const { return design_; }
  const SpecifiedMix& specified() const { return specified_; }
  QString chartSheet() const { return sheet_; }
  QString chartObject() const { return chartObject_; }
  frame::MixPicker* picker() const { return picker_; }
  // The workstation's chart rows and print copy are this form's: another
  // program on the workstation holding them leaves the form without them.
  bool workTablesHeld() const;

 protected:
  void build() override;
  void loadStep() override;
  void unloadStep() override;
  // Presses on the chart, moved into the points' mapping frame.
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void showBox(const QString& name, const QString& text);
  void chartRows();
  void placePoints();
  Constants constants(const QString& docuno);
  // The document's nasate1 row made current, appended when missing: from the
  // workstation's old table when it has the document, else as a copy of the
  // last row. Null when the table is not open.
  xb::WorkArea* constantsRow(const QString& docuno);
  void openCompanions();
  void writePrintCopy();
  std::array<double, 3> means() const;

  frame::MixPicker* picker_ = nullptr;
  QHash<QString, QPointer<QLabel>> values_;
  QRadioButton *building_ = nullptr, *civil_ = nullptr;
  std::array<QCheckBox*, 3> units_{};
  QCheckBox* generateBox_ = nullptr;
  QComboBox* referenceBatch_ = nullptr;
  Uniform uniform_;
  int rw_ = 0, rNum_ = 0;
  // What the options and the constants' boxes showed at the last recalculation.
  int shownFormula_ = 0;
  std::array<double, 4> shownConstants_{};
  bool dataM_ = false;
  Gaesan2Result design_;
  SpecifiedMix specified_;
  Fit fit_;
  ChartFrame frame_;
  PlotPoints points_;
  std::optional<ChartAxes> axes_;  // of the chart picture shown
  Lines lines_;
  QString sheet_, chartObject_;
  QPointer<QWidget> chartView_, pointLayer_;
};

}  // namespace basis
