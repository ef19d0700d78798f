#include "lab/aggregate/screens.h"

#include "frame/formmenu.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/newgr25_form.h"
#include "lab/aggregate/newgr5_form.h"

namespace aggregate {

void registerAggregateScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("골재시험");
  frame::registerForm<Newgr25Form>(rt, menu, QStringLiteral("NEWGR25"), QStringLiteral("굵은 골재입도시험"));
  frame::registerForm<Newgr5Form>(rt, menu, QStringLiteral("NEWGR5"), QStringLiteral("잔골재입도시험"));
  frame::registerForm<Grade25Form>(rt, menu, QStringLiteral("GRADE25"), QStringLiteral("굵은 골재 인수검사 성적서"), true);
  frame::registerForm<Grade5Form>(rt, menu, QStringLiteral("GRADE5"), QStringLiteral("잔 골 재 인수검사 성적서"));
}

}  // namespace aggregate
