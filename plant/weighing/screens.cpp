/*
 * Adds the two batch weighing forms, DONG and WCON, to the same main menu group; of the two, DONG
 * alone passes the maximised flag.
 */
#include "plant/weighing/screens.h"

#include "frame/formmenu.h"
#include "plant/weighing/dong_form.h"
#include "plant/weighing/wcon_form.h"

namespace weighing {

void registerWeighingScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("생산관리");
  frame::registerForm<DongForm>(rt, menu, QStringLiteral("DONG"), QStringLiteral("동하중"), /*maximised=*/true);
  frame::registerForm<WconForm>(rt, menu, QStringLiteral("WCON"), QStringLiteral("재료계량"));
}

}  // namespace weighing
