#pragma once
// The clay lumps screen JUMTO: one or two portions, their percentages, the
// mean judged against the document's limit; a typed percentage back-computes
// that portion's after-mass.
#include "lab/aggregate/deleterious.h"
#include "lab/aggregate/deleterious_screen.h"

namespace aggregate {

class JumtoForm : public DeleteriousForm {
  Q_OBJECT

 public:
  explicit JumtoForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return clayPublics(); }
  void buildBody() override;
  void unloadStep() override;
};

}  // namespace aggregate
