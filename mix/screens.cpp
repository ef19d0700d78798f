#include "mix/screens.h"

#include "frame/formmenu.h"

namespace mix {

void registerMixScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace mix
