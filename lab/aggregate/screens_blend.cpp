/*
 * Registers the two combined grading screens, fine and coarse, under the same menu title as the
 * other aggregate screens, through a function the caller invokes separately.
 */
#include "lab/aggregate/screens_blend.h"

#include "frame/formmenu.h"
#include "lab/aggregate/hapsun25_form.h"
#include "lab/aggregate/hapsung_form.h"

namespace aggregate {

void registerBlendScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("골재시험");
  frame::registerForm<HapsungForm>(rt, menu, QStringLiteral("HAPSUNG"), QStringLiteral("잔골재 합성입도시험"));
  frame::registerForm<Hapsun25Form>(rt, menu, QStringLiteral("HAPSUN25"), QStringLiteral("골재합성입도시험"));
}

}  // namespace aggregate
