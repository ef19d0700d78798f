#pragma once
// The coarse aggregate test summary sheet, GTP2: nine items (the fineness
// modulus in a 25 mm and a 40 mm row) judged against their typed limits.
#include "lab/aggregate/summary.h"
#include "lab/aggregate/washing_screen.h"

namespace aggregate {

class Gtp2Form : public SummaryForm {
  Q_OBJECT

 public:
  explicit Gtp2Form(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  // The verdicts outlive the form: declared here, never released.
  void loadStep() override;
  void buildBody() override;
};

}  // namespace aggregate
