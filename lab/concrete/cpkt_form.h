#pragma once
// CPKT, the compressive strength result sheet: cylinder loads of three 7-day
// and three 28-day specimens turned into strengths, with the means and the
// age dates the printed sheet shows. It judges nothing.
#include "frame/baseform.h"
#include "lab/concrete/strength.h"

namespace concrete {

class CpktForm : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit CpktForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  const Sheet& lastSheet() const { return last_; }

 protected:
  QStringList resultPublics() const override { return sheetPublics(); }
  void build() override;

 private:
  Sheet last_;
};

}  // namespace concrete
