#pragma once
// The fine aggregate grading test screen NEWGR5 (shared parts in
// newgr25_form.h): its document is the one at 현레코드위치.
#include "lab/aggregate/newgr25_form.h"

namespace aggregate {

class Newgr5Form : public GradingTestForm {
  Q_OBJECT
 public:
  explicit Newgr5Form(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

 protected:
  bool locateDocument() override;
};

}  // namespace aggregate
