#pragma once
// The deleterious-substance screen YUHAE: clay lumps, the loss through the
// 0.08 mm sieve and the organic-impurity colour of one delivery; the masses
// and limits of the first two loaded from JUMTO and NO200 of the same number.
#include <QPointer>

#include "lab/aggregate/deleterious.h"
#include "lab/aggregate/deleterious_screen.h"

#include <QCheckBox>

namespace aggregate {

class YuhaeForm : public DeleteriousForm {
  Q_OBJECT

 public:
  explicit YuhaeForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // A content typed for clay lumps (1) or the sieve loss (2).
  void ctrla(int item);
  // The load of `Check1`.
  void data_load();
  QCheckBox* loadBox() const { return check_; }

 protected:
  QStringList resultPublics() const override { return deleteriousPublics(); }
  void buildBody() override;

 private:
  QPointer<QCheckBox> check_;
};

}  // namespace aggregate
