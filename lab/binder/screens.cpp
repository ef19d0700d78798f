/*
 * Registers the four cement and mortar forms with the shell runtime, each by a form class, a code
 * and a Korean title, under one menu name.
 */
#include "lab/binder/screens.h"

#include "frame/formmenu.h"
#include "lab/binder/bunmal_form.h"
#include "lab/binder/cereport_form.h"
#include "lab/binder/cmpt_form.h"
#include "lab/binder/gorocmnt_form.h"

namespace binder {

void registerBinderScreens(shell::Runtime& rt) {
  // The same text as in registerAshScreens, which puts its forms under this name too.
  const QString menu = QStringLiteral("시멘트·혼화제·물");
  frame::registerForm<CereportForm>(rt, menu, QStringLiteral("CEREPORT"), QStringLiteral("시멘트 인수검사 성적서"));
  frame::registerForm<CmptForm>(rt, menu, QStringLiteral("CMPT"), QStringLiteral("시멘트몰탈 압축강도 시험성과표"));
  frame::registerForm<GorocmntForm>(rt, menu, QStringLiteral("GOROCMNT"), QStringLiteral("고로 시멘트 시험성적서"));
  frame::registerForm<BunmalForm>(rt, menu, QStringLiteral("BUNMAL"), QStringLiteral("포틀랜드 시멘트 분말도"));
}

}  // namespace binder
