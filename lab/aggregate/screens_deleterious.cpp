/*
 * Registers five screens for harmful substances and washing losses under the shared aggregate menu
 * title, each call binding a form class to its code and caption. They have no other registration
 * in the aggregate register functions, so leaving this call out leaves all five unregistered.
 */
#include "lab/aggregate/screens_deleterious.h"

#include "frame/formmenu.h"
#include "lab/aggregate/jumto_form.h"
#include "lab/aggregate/no200_form.h"
#include "lab/aggregate/yuhae_form.h"
#include "lab/aggregate/yum_form.h"
#include "lab/aggregate/yunsuk_form.h"

namespace aggregate {

void registerDeleteriousScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("골재시험");
  frame::registerForm<JumtoForm>(rt, menu, QStringLiteral("JUMTO"), QStringLiteral("점토덩어리 함유량 시험"), true);
  frame::registerForm<YuhaeForm>(rt, menu, QStringLiteral("YUHAE"), QStringLiteral("골재 유해물 함유량 시험"));
  frame::registerForm<YumForm>(rt, menu, QStringLiteral("YUM"), QStringLiteral("잔골재 염화물 함유량 시험"));
  frame::registerForm<YunsukForm>(rt, menu, QStringLiteral("YUNSUK"), QStringLiteral("골재 연석량 시험"));
  frame::registerForm<No200Form>(rt, menu, QStringLiteral("NO200"), QStringLiteral("0.08mm체 통과량 시험"));
}

}  // namespace aggregate
