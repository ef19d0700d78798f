#include "plant/moisture/screens.h"

#include "frame/formmenu.h"

namespace moisture {

void registerMoistureScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace moisture
