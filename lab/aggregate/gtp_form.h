#pragma once
// The fine aggregate test summary sheet, GTP: nine typed results judged
// against their typed limits, the verdicts shown when the switch is 1.
#include "lab/aggregate/summary.h"
#include "lab/aggregate/washing_screen.h"

namespace aggregate {

class GtpForm : public SummaryForm {
  Q_OBJECT

 public:
  explicit GtpForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  // The verdicts outlive the form: declared here, never released.
  void loadStep() override;
  void buildBody() override;
};

}  // namespace aggregate
