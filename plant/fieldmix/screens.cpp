#include "plant/fieldmix/screens.h"

#include "frame/formmenu.h"
#include "plant/fieldmix/hjbhap_form.h"

namespace fieldmix {

void registerFieldMixScreens(shell::Runtime& rt) {
  frame::registerForm<HjbhapForm>(rt, QStringLiteral("생산관리"), QStringLiteral("HJBHAP"),
                                  QStringLiteral("현장배합보고서1"), true);
}

}  // namespace fieldmix
