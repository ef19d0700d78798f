/*
 * Registers three moisture forms with the given runtime, all under the same first text and each
 * with its own short name and title; a further screen needs its own call here.
 */
#include "plant/moisture/screens.h"

#include "frame/formmenu.h"
#include "plant/moisture/pyo1_form.h"
#include "plant/moisture/pyo_form.h"
#include "plant/moisture/pyochk_form.h"

namespace moisture {

void registerMoistureScreens(shell::Runtime& rt) {
  frame::registerForm<Pyo1Form>(rt, QStringLiteral("생산관리"), QStringLiteral("PYO1"), QStringLiteral("표면수일지"));
  frame::registerForm<PyoForm>(rt, QStringLiteral("생산관리"), QStringLiteral("PYO"), QStringLiteral("잔골재 표면수 측정일지"));
  frame::registerForm<PyochkForm>(rt, QStringLiteral("생산관리"), QStringLiteral("PYOCHK"), QStringLiteral("표면수 검사"));
}

}  // namespace moisture
