/*
 * Registers nine aggregate screens with the runtime under one menu title, pairing each form class
 * with its code and its caption. The class is a template argument and the code a plain string, so
 * nothing at compile time catches a mismatched pair. The blend, deleterious, soundness and washing
 * screens have register functions of their own.
 */
#include "lab/aggregate/screens.h"

#include "frame/formmenu.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/agg40_form.h"
#include "lab/aggregate/busunip_form.h"
#include "lab/aggregate/gunit_form.h"
#include "lab/aggregate/iptest_form.h"
#include "lab/aggregate/newgr25_form.h"
#include "lab/aggregate/newgr5_form.h"
#include "lab/aggregate/sand_form.h"

namespace aggregate {

void registerAggregateScreens(shell::Runtime& rt) {
  // The other four register functions build the same text separately; a changed title has to be
  // changed in all five to stay one.
  const QString menu = QStringLiteral("골재시험");
  frame::registerForm<Newgr25Form>(rt, menu, QStringLiteral("NEWGR25"), QStringLiteral("굵은 골재입도시험"));
  frame::registerForm<Newgr5Form>(rt, menu, QStringLiteral("NEWGR5"), QStringLiteral("잔골재입도시험"));
  frame::registerForm<Grade25Form>(rt, menu, QStringLiteral("GRADE25"), QStringLiteral("굵은 골재 인수검사 성적서"), true);
  frame::registerForm<Grade5Form>(rt, menu, QStringLiteral("GRADE5"), QStringLiteral("잔 골 재 인수검사 성적서"));
  frame::registerForm<Agg40Form>(rt, menu, QStringLiteral("AGG40"), QStringLiteral("굵은골재 밀도 및 흡수율 시험"));
  frame::registerForm<SandForm>(rt, menu, QStringLiteral("SAND"), QStringLiteral("잔골재 밀도 및 흡수율 시험"), true);
  frame::registerForm<GunitForm>(rt, menu, QStringLiteral("GUNIT"), QStringLiteral("골재 단위용적 질량시험"));
  frame::registerForm<BusunipForm>(rt, menu, QStringLiteral("BUSUNIP"), QStringLiteral("부순모래 입형판정 실적률"));
  frame::registerForm<IptestForm>(rt, menu, QStringLiteral("IPTEST"),
                                  QStringLiteral("골재 실적률 및 모양판정 시험성적서"));
}

}  // namespace aggregate
