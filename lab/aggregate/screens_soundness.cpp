/*
 * Registers the two soundness screens and the abrasion screen under the shared aggregate menu
 * title; ANJUNG and ANJUNG2 are separate form classes, so each needs its own call and code.
 */
#include "lab/aggregate/screens_soundness.h"

#include "frame/formmenu.h"
#include "lab/aggregate/anjung2_form.h"
#include "lab/aggregate/anjung_form.h"
#include "lab/aggregate/los_form.h"

namespace aggregate {

void registerSoundnessScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("골재시험");
  frame::registerForm<AnjungForm>(rt, menu, QStringLiteral("ANJUNG"), QStringLiteral("골재의 안정성 시험"));
  frame::registerForm<Anjung2Form>(rt, menu, QStringLiteral("ANJUNG2"), QStringLiteral("잔골재의 안정성 시험"));
  frame::registerForm<LosForm>(rt, menu, QStringLiteral("LOS"), QStringLiteral("마모 감량 시험"));
}

}  // namespace aggregate
