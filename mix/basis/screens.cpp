#include "mix/basis/screens.h"

#include "frame/formmenu.h"
#include "mix/basis/nasatest_form.h"

namespace basis {

void registerBasisScreens(shell::Runtime& rt) {
  frame::registerForm<NasatestForm>(rt, QStringLiteral("배합설계"), QStringLiteral("NASATEST"), QStringLiteral("설계과정근거"));
}

}  // namespace basis
