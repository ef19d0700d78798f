/*
 * Registers the four field mix screens under one menu group, each with its form class, name and
 * caption, and then the range printer, so one call makes them all available.
 */
#include "plant/fieldmix/screens.h"

#include "frame/formmenu.h"
#include "plant/fieldmix/chogi_form.h"
#include "plant/fieldmix/hjbhap_form.h"
#include "plant/fieldmix/nhjbhap_form.h"
#include "plant/fieldmix/print.h"
#include "plant/fieldmix/superchk_form.h"

namespace fieldmix {

void registerFieldMixScreens(shell::Runtime& rt) {
  frame::registerForm<HjbhapForm>(rt, QStringLiteral("생산관리"), QStringLiteral("HJBHAP"),
                                  QStringLiteral("현장배합보고서1"), true);
  frame::registerForm<NhjbhapForm>(rt, QStringLiteral("생산관리"), QStringLiteral("NHJBHAP"),
                                   QStringLiteral("현장배합2"), true);
  frame::registerForm<ChogiForm>(rt, QStringLiteral("생산관리"), QStringLiteral("chogi"),
                                 QStringLiteral("Print를 위한 설정 작업"), true);
  // The only one of the four registered without the trailing true; it takes registerForm's default
  // there.
  frame::registerForm<SuperchkForm>(rt, QStringLiteral("생산관리"), QStringLiteral("superchk"),
                                    QStringLiteral("배치 계량 확인"));
  // The printer is filed under HJBHAP, the same name the first form is registered with.
  registerFieldMixPrinter();
}

}  // namespace fieldmix
