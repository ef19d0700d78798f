/*
 * Hands one runtime to the registration function of each screen group, one after another. The
 * calls run in the order written, and nothing is returned or checked here, so a failure has to
 * surface inside the registering function itself. A namespace may register in several parts:
 * aggregate is called five times, concrete three times and binder twice, each through its own
 * header.
 */
#include "app/families.h"

#include "frame/shared_dialogs.h"
#include "lab/admixture/screens.h"
#include "lab/aggregate/screens.h"
#include "lab/aggregate/screens_blend.h"
#include "lab/aggregate/screens_deleterious.h"
#include "lab/aggregate/screens_soundness.h"
#include "lab/aggregate/screens_washing.h"
#include "lab/binder/screens.h"
#include "lab/binder/screens_ash.h"
#include "lab/concrete/screens.h"
#include "lab/concrete/screens_fresh.h"
#include "lab/concrete/screens_gcre.h"
#include "mix/basis/screens.h"
#include "mix/screens.h"
#include "mix/standard/screens.h"
#include "mix/trials/screens.h"
#include "phonebook/screens.h"
#include "plant/charts/screens.h"
#include "plant/equipment/screens.h"
#include "plant/fieldmix/screens.h"
#include "plant/inspection/screens.h"
#include "plant/moisture/screens.h"
#include "plant/weighing/screens.h"
#include "shell/runtime.h"

namespace app {

// A further set of screens needs both its include above and its call here, even when its namespace
// already has one. The runtime is borrowed by reference and passed on unchanged.
void registerFamilies(shell::Runtime& rt) {
  frame::registerSharedDialogs(rt);
  aggregate::registerAggregateScreens(rt);
  concrete::registerConcreteScreens(rt);
  binder::registerBinderScreens(rt);
  admixture::registerAdmixtureScreens(rt);
  mix::registerMixScreens(rt);
  concrete::registerFreshConcreteScreens(rt);
  concrete::registerGcreScreens(rt);
  aggregate::registerSoundnessScreens(rt);
  aggregate::registerDeleteriousScreens(rt);
  binder::registerAshScreens(rt);
  moisture::registerMoistureScreens(rt);
  phonebook::registerPhonebookScreens(rt);
  aggregate::registerWashingScreens(rt);
  aggregate::registerBlendScreens(rt);
  inspection::registerInspectionScreens(rt);
  equipment::registerEquipmentScreens(rt);
  fieldmix::registerFieldMixScreens(rt);
  basis::registerBasisScreens(rt);
  standard::registerStandardScreens(rt);
  trials::registerTrialsScreens(rt);
  charts::registerChartsScreens(rt);
  weighing::registerWeighingScreens(rt);
}

}  // namespace app
