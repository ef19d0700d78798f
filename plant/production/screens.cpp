#include "plant/production/screens.h"

#include "frame/formmenu.h"

namespace production {

void registerProductionScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace production
