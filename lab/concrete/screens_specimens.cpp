#include "lab/concrete/screens_specimens.h"

#include "frame/formmenu.h"

namespace concrete {

void registerSpecimenScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace concrete
