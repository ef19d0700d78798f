/*
 * Registers the four screens of this folder under one menu path, each call tying a form class to
 * its screen name and its title. A further screen needs its own call here.
 */
#include "mix/trials/screens.h"

#include "frame/formmenu.h"
#include "mix/trials/satest_form.h"
#include "mix/trials/stip_form.h"
#include "mix/trials/sttest_form.h"
#include "mix/trials/wsachk_form.h"

namespace trials {

void registerTrialsScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("배합설계/시험배합");
  frame::registerForm<SatestForm>(rt, menu, QStringLiteral("SATEST"), QStringLiteral("S/A,단위수량 시험"));
  frame::registerForm<SttestForm>(rt, menu, QStringLiteral("STTEST"), QStringLiteral("물-시멘트비 산출용 혼합 시험보고서"));
  frame::registerForm<StipForm>(rt, menu, QStringLiteral("STIP"), QStringLiteral("물-시멘트비 공식 산출"));
  frame::registerForm<WsachkForm>(rt, menu, QStringLiteral("WSACHK"), QStringLiteral("단위수량 및 S/A분석"));
}

}  // namespace trials
