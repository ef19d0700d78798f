/*
 * Enters the four forms for tests on fresh concrete under the same menu heading that
 * registerConcreteScreens uses. The heading is matched by its text, so it has to be spelled alike
 * wherever it is registered.
 */
#include "lab/concrete/screens_fresh.h"

#include "frame/formmenu.h"
#include "lab/concrete/air_form.h"
#include "lab/concrete/bltest_form.h"
#include "lab/concrete/conjil_form.h"
#include "lab/concrete/wash_form.h"

namespace concrete {

void registerFreshConcreteScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("콘크리트시험");
  frame::registerForm<AirForm>(rt, menu, QStringLiteral("AIR"), QStringLiteral("슬럼프, 공기량, 콘크리트온도"));
  frame::registerForm<BltestForm>(rt, menu, QStringLiteral("BLTEST"), QStringLiteral("콘크리트 블리딩 시험"));
  frame::registerForm<ConjilForm>(rt, menu, QStringLiteral("CONJIL"), QStringLiteral("콘크리트 염화물 실험성적서"));
  frame::registerForm<WashForm>(rt, menu, QStringLiteral("WASH"), QStringLiteral("콘크리트 물씻기 시험성적서"));
}

}  // namespace concrete
