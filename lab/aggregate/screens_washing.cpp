/*
 * Registers five screens under the shared aggregate menu title: sieve residue, surface water, the
 * correction factor and the two result sheets. GTP covers fine and GTP2 coarse aggregate, and
 * their codes differ by one character, so class, code and caption must be changed together.
 */
#include "lab/aggregate/screens_washing.h"

#include "frame/formmenu.h"
#include "lab/aggregate/gtp2_form.h"
#include "lab/aggregate/gtp_form.h"
#include "lab/aggregate/gulgae_form.h"
#include "lab/aggregate/gulpyo_form.h"
#include "lab/aggregate/jno4_form.h"

namespace aggregate {

void registerWashingScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("골재시험");
  frame::registerForm<Jno4Form>(rt, menu, QStringLiteral("JNO4"), QStringLiteral("5mm체 잔류량 및 통과량 시험"));
  frame::registerForm<GulpyoForm>(rt, menu, QStringLiteral("GULPYO"), QStringLiteral("굵은 골재표면수 시험"));
  frame::registerForm<GulgaeForm>(rt, menu, QStringLiteral("GULGAE"), QStringLiteral("골재수정계수 시험성적서"));
  frame::registerForm<GtpForm>(rt, menu, QStringLiteral("GTP"), QStringLiteral("잔골재 시험 성과표"), true);
  frame::registerForm<Gtp2Form>(rt, menu, QStringLiteral("GTP2"), QStringLiteral("굵은골재 시험 성과표"), true);
}

}  // namespace aggregate
