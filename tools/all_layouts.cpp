/*
 * Joins the lists from every family's builder into one, in the order the builders are named. File
 * names are not checked for duplicates here; the layouts test does that.
 */
#include "tools/layouts.h"

#include "lab/aggregate/layouts.h"
#include "lab/concrete/layouts.h"
#include "lab/binder/layouts.h"
#include "lab/admixture/layouts.h"
#include "mix/layouts.h"
#include "mix/basis/layouts.h"
#include "mix/standard/layouts.h"
#include "mix/trials/layouts.h"
#include "mix/reports/layouts.h"
#include "plant/charts/layouts.h"
#include "plant/production/layouts.h"
#include "plant/weighing/layouts.h"
#include "plant/moisture/layouts.h"
#include "plant/inspection/layouts.h"
#include "plant/equipment/layouts.h"
#include "plant/fieldmix/layouts.h"
#include "phonebook/layouts.h"

namespace layouts {

QList<NamedLayout> allLayouts() {
  QList<NamedLayout> all;
  // The braced list deduces a single element type, so each builder must have the same signature. A
  // new family has to be added here, or the generator will not write its files and the test will
  // not compare them.
  for (const auto& family : {aggregateLayouts, aggregateDensityLayouts, concreteLayouts, binderLayouts, admixtureLayouts, mixLayouts, freshConcreteLayouts, soundnessLayouts, deleteriousLayouts, ashLayouts, moistureLayouts, registerLayouts, phonebookLayouts,
                             inspectionLayouts, washingLayouts, blendLayouts, equipmentLayouts, fieldMixLayouts, basisLayouts, standardLayouts, trialLayouts, chartLayouts, productionLayouts, weighingLayouts, mixReportLayouts})
    all += family();
  return all;
}

}  // namespace layouts
