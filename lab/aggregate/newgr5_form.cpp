#include "lab/aggregate/newgr5_form.h"

#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace aggregate {

Newgr5Form::Newgr5Form(shell::Runtime& rt, QWidget* parent)
    : GradingTestForm(rt, Form::NEWGR5, QStringLiteral("잔골재입도시험"), QStringLiteral("잔 골 재 입도 시험 성적서"),
                      parent) {}

bool Newgr5Form::locateDocument() { return locateByPosition(); }

void Newgr5Form::화면계산표시() {
  // The fine form works on the remembered position, also when the area's
  // pointer has moved (a print walk, a search).
  if (tableOrNull() && !locateDocument() && table().eof()) return;
  GradingTestForm::화면계산표시();
  locateDocument();
}

}  // namespace aggregate
