#include "plant/weighing/screens.h"

#include "frame/formmenu.h"

namespace weighing {

void registerWeighingScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace weighing
