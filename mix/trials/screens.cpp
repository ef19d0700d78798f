#include "mix/trials/screens.h"

#include "frame/formmenu.h"

namespace trials {

void registerTrialsScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace trials
