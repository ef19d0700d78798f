#pragma once
// The soft particles of coarse aggregate, YUNSUK: two trials of five piles,
// each pile's share, rate and weighted rate summed to the trial's result and
// judged; the first trial's masses back-computed from typed rates (ctrla) or
// a typed result (ctrla1).
#include "lab/aggregate/deleterious.h"
#include "lab/aggregate/deleterious_screen.h"
#include "lab/aggregate/density.h"

namespace aggregate {

class YunsukForm : public DeleteriousForm {
  Q_OBJECT

 public:
  explicit YunsukForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  void ctrla();
  void ctrla1();
  // Member names of a row of boxes of trial 1 or 2 (pile 1 first).
  static QString member(const char* stem, int trial, int pile);

 protected:
  QStringList resultPublics() const override { return softPublics(); }
  void buildBody() override;

 private:
  SoftTrial shown_;  // the first trial as last shown
};

}  // namespace aggregate
