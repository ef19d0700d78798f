#include "mix/reports/screens.h"

#include "frame/formmenu.h"

namespace mixreports {

void registerMixreportsScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace mixreports
