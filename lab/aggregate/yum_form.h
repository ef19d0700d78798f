#pragma once
// The chloride content of fine aggregate, YUM: two titration runs judged on
// the mean of the runs made, and an ion-electrode series shown beside them.
#include "lab/aggregate/deleterious.h"
#include "lab/aggregate/deleterious_screen.h"

namespace aggregate {

class YumForm : public DeleteriousForm {
  Q_OBJECT

 public:
  explicit YumForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  QStringList resultPublics() const override { return chloridePublics(); }
  void buildBody() override;
};

}  // namespace aggregate
