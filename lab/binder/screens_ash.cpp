#include "lab/binder/screens_ash.h"

#include "frame/formmenu.h"

namespace binder {

void registerAshScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace binder
