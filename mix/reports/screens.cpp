#include "mix/reports/screens.h"

#include "frame/formmenu.h"
#include "mix/reports/baehap_form.h"
#include "mix/reports/baehapsu_form.h"
#include "mix/reports/mwonga_form.h"

namespace mixreports {

void registerMixreportsScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("배합설계");
  frame::registerForm<BaehapForm>(rt, menu, QStringLiteral("BAEHAP"), QStringLiteral("배합보고서"), true);
  frame::registerForm<BaehapsuForm>(rt, menu, QStringLiteral("BAEHAPSU"), QStringLiteral("배합보고서(재료)"));
  frame::registerForm<MwongaForm>(rt, menu, QStringLiteral("MWONGA"), QStringLiteral("배합원가"));
}

}  // namespace mixreports
