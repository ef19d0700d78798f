#include "lab/binder/screens.h"

#include "frame/formmenu.h"

namespace binder {

void registerBinderScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace binder
