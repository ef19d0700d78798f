#pragma once
// AIR: the acceptance checks of delivered concrete, a row per sampling, every
// row judged for slump, air, chloride and temperature; a document is the rows
// of one number and prints twenty rows a page.
#include "lab/concrete/fresh_screen.h"

namespace concrete {

class AirForm : public FreshForm {
  Q_OBJECT

 public:
  explicit AirForm(shell::Runtime& rt, QWidget* parent = nullptr);

  void 화면계산표시() override;
  // A click into 슬럼프이상: the nominal slump of the last judgement.
  void fillNominalSlump();
  const AirJudgement& lastJudgement() const { return last_; }

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void buildScreen() override;
  QRect listPlace() const override { return {640, 90, 415, 600}; }

 private:
  AirJudgement last_;
};

}  // namespace concrete
