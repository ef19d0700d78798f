#include "lab/aggregate/screens_blend.h"

#include "frame/formmenu.h"

namespace aggregate {

void registerBlendScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace aggregate
