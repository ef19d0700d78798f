#include "lab/aggregate/screens_washing.h"

#include "frame/formmenu.h"

namespace aggregate {

void registerWashingScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace aggregate
