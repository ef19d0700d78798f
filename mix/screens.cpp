#include "mix/screens.h"

#include "frame/formmenu.h"
#include "mix/conmix_form.h"

namespace mix {

void registerMixScreens(shell::Runtime& rt) {
  frame::registerForm<ConmixForm>(rt, QStringLiteral("배합설계"), QStringLiteral("CONMIX"), QStringLiteral("배합근거"));
}

}  // namespace mix
