#include "plant/inspection/screens.h"

#include "frame/formmenu.h"

namespace inspection {

void registerInspectionScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace inspection
