#include "plant/equipment/screens.h"

#include "frame/formmenu.h"
#include "plant/equipment/jung_form.h"
#include "plant/equipment/misung_form.h"
#include "plant/equipment/mtruck_form.h"
#include "plant/equipment/oldjung_form.h"
#include "plant/equipment/reconju_form.h"

namespace equipment {

void registerEquipmentScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("생산관리/설비검사");
  frame::registerForm<MisungForm>(rt, menu, QStringLiteral("MISUNG"), QStringLiteral("혼합성능"));
  frame::registerForm<MtruckForm>(rt, menu, QStringLiteral("MTRUCK"), QStringLiteral("레미콘 트럭 성능검사"));
  frame::registerForm<ReconjuForm>(rt, menu, QStringLiteral("RECONJU"), QStringLiteral("레미콘 출하 질량 검사일지"));
  frame::registerForm<JungForm>(rt, menu, QStringLiteral("JUNG"), QStringLiteral("정하중"));
  // The older two-page report, beside it; its second page is reached from the first.
  frame::registerForm<Jung1Form>(rt, menu, QStringLiteral("jung1"), QStringLiteral("정하중 (이전 양식)"), true);
}

}  // namespace equipment
