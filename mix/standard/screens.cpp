#include "mix/standard/screens.h"

#include "frame/formmenu.h"

namespace standard {

void registerStandardScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace standard
