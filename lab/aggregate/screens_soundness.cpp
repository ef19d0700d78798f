#include "lab/aggregate/screens_soundness.h"

#include "frame/formmenu.h"

namespace aggregate {

void registerSoundnessScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace aggregate
