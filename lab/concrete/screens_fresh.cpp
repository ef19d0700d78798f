#include "lab/concrete/screens_fresh.h"

#include "frame/formmenu.h"

namespace concrete {

void registerFreshConcreteScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace concrete
