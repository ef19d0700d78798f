/*
 * Passes four form classes to frame::registerForm under one menu title, each with its own key and
 * caption, and keeps no state here.
 */
#include "plant/inspection/screens.h"

#include "frame/formmenu.h"
#include "plant/inspection/cunit_form.h"
#include "plant/inspection/rchk2_form.h"
#include "plant/inspection/rchk3_form.h"
#include "plant/inspection/rchk_form.h"

namespace inspection {

void registerInspectionScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("제품검사");
  // The three RCHK captions share one stem and differ only in what follows it; the keys are all
  // distinct.
  frame::registerForm<CunitForm>(rt, menu, QStringLiteral("CUNIT"), QStringLiteral("중간 검사 성적서"));
  frame::registerForm<RchkForm>(rt, menu, QStringLiteral("RCHK"), QStringLiteral("제품검사 성적서"));
  frame::registerForm<Rchk2Form>(rt, menu, QStringLiteral("RCHK2"), QStringLiteral("제품검사 성적서(3회)"));
  frame::registerForm<Rchk3Form>(rt, menu, QStringLiteral("RCHK3"), QStringLiteral("제품검사 성적서(로컬)"));
}

}  // namespace inspection
