/*
 * Registers the fly ash and slag powder forms with the shell runtime, each by a form class, a code
 * and a Korean title, under one menu name.
 */
#include "lab/binder/screens_ash.h"

#include "frame/formmenu.h"
#include "lab/binder/flyas_form.h"
#include "lab/binder/gang_form.h"
#include "lab/binder/slag1_form.h"
#include "lab/binder/slag_form.h"

namespace binder {

void registerAshScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("시멘트·혼화제·물");
  frame::registerForm<FlyasForm>(rt, menu, QStringLiteral("FLYAS"), QStringLiteral("플라이애시 인수검사 성적서"));
  // Only this form passes a final true; the other three leave that argument out.
  frame::registerForm<Slag1Form>(rt, menu, QStringLiteral("SLAG1"), QStringLiteral("고로슬래그 미분말 시험성적서"), true);
  frame::registerForm<SlagForm>(rt, menu, QStringLiteral("SLAG"), QStringLiteral("고로슬래그 미분말 검사성적서"));
  frame::registerForm<GangForm>(rt, menu, QStringLiteral("GANG"), QStringLiteral("플라이애쉬 수분 및 강열감량시험"));
}

}  // namespace binder
