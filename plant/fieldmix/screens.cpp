#include "plant/fieldmix/screens.h"

#include "frame/formmenu.h"

namespace fieldmix {

void registerFieldMixScreens(shell::Runtime& rt) { (void)rt; }

}  // namespace fieldmix
