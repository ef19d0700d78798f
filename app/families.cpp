#include "app/families.h"

#include "frame/shared_dialogs.h"
#include "lab/admixture/screens.h"
#include "lab/aggregate/screens.h"
#include "lab/binder/screens.h"
#include "lab/concrete/screens.h"
#include "mix/screens.h"
#include "shell/runtime.h"

namespace app {

void registerFamilies(shell::Runtime& rt) {
  frame::registerSharedDialogs(rt);
  aggregate::registerAggregateScreens(rt);
  concrete::registerConcreteScreens(rt);
  binder::registerBinderScreens(rt);
  admixture::registerAdmixtureScreens(rt);
  mix::registerMixScreens(rt);
}

}  // namespace app
