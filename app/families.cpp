#include "app/families.h"

#include "frame/shared_dialogs.h"
#include "lab/aggregate/screens.h"
#include "shell/runtime.h"

namespace app {

void registerFamilies(shell::Runtime& rt) {
  frame::registerSharedDialogs(rt);
  aggregate::registerAggregateScreens(rt);
}

}  // namespace app
