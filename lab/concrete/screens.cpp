/*
 * Enters four certificate and result sheet forms under one menu heading. Each call ties a form
 * class to its code and its title, so a new screen needs its include and one more call here.
 */
#include "lab/concrete/screens.h"

#include "frame/formmenu.h"
#include "lab/concrete/cpkt_form.h"
#include "lab/concrete/strep2_form.h"
#include "lab/concrete/strep_form.h"

namespace concrete {

void registerConcreteScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("콘크리트시험");
  frame::registerForm<StrepForm>(rt, menu, QStringLiteral("STREP"), QStringLiteral("압축강도 시험 성적서1"));
  frame::registerForm<Strep2OnlyForm>(rt, menu, QStringLiteral("STREP2"), QStringLiteral("압축강도 시험 성적서2"));
  frame::registerForm<KangdoForm>(rt, menu, QStringLiteral("KANGDO"), QStringLiteral("휨 강도 시험 성적서"));
  frame::registerForm<CpktForm>(rt, menu, QStringLiteral("CPKT"), QStringLiteral("콘크리트 압축강도 시험성과표"));
}

}  // namespace concrete
