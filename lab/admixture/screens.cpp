/*
 * Registers the six admixture and water forms with the shell runtime, each as a form class paired
 * with a short key and a Korean title, so a new form of this group needs its own call here.
 */
#include "lab/admixture/screens.h"

#include "frame/formmenu.h"
#include "lab/admixture/adrep_form.h"
#include "lab/admixture/hept_form.h"
#include "lab/admixture/susu_form.h"
#include "lab/admixture/sutest_form.h"
#include "lab/admixture/uwat_form.h"
#include "lab/admixture/wpt_form.h"

namespace admixture {

void registerAdmixtureScreens(shell::Runtime& rt) {
  // One string serves all six calls, which keeps the forms under the same menu heading.
  const QString menu = QStringLiteral("시멘트·혼화제·물");
  frame::registerForm<HeptForm>(rt, menu, QStringLiteral("HEPT"), QStringLiteral("혼화제 인수검사 및 압축강도 시험성과표"));
  frame::registerForm<SusuForm>(rt, menu, QStringLiteral("SUSU"), QStringLiteral("회수수 농도 측정 시험"));
  frame::registerForm<SutestForm>(rt, menu, QStringLiteral("SUTEST"), QStringLiteral("물검사성적서"));
  frame::registerForm<UwatForm>(rt, menu, QStringLiteral("UWAT"), QStringLiteral("물 인수 검사일지"));
  frame::registerForm<WptForm>(rt, menu, QStringLiteral("WPT"), QStringLiteral("지하수 및 증류수의 압축강도 시험 성과표"));
  frame::registerForm<AdrepForm>(rt, menu, QStringLiteral("ADREP"), QStringLiteral("혼화제 인수검사"));
}

}  // namespace admixture
