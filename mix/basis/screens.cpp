#include "mix/basis/screens.h"

#include "frame/formmenu.h"

namespace basis {

void registerBasisScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace basis
