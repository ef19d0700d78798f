#include "lab/concrete/screens.h"

#include "frame/formmenu.h"

namespace concrete {

void registerConcreteScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace concrete
