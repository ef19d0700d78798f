#pragma once
// RCHK2, the three-sample product inspection report: one row per document
// with three samples; the verdicts are kept for the certificate only.
#include "frame/baseform.h"
#include "plant/inspection/common.h"
#include "plant/inspection/results.h"

namespace inspection {

class Rchk2Form : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit Rchk2Form(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  const ThreeSampleResult& lastResult() const { return last_; }

  // The sample (0..2) the next intermediate or product inspection import fills.
  int chosenSample() const;
  bool data_load();             // intermediate inspection of the same number, else a list
  bool data_load1();            // a row of the product inspection report
  bool chartImport(bool air);   // slump or air of sample 1 from XBAR of the sampling date
  PickList pickList;

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void build() override;

 private:
  bool pick(xb::WorkArea& wa, const QString& title, const QList<PickColumn>& columns);
  ThreeSampleResult last_;
};

}  // namespace inspection
