// The density, unit-mass and particle-shape certificates print only names
// the open form gives them: its table's fields and the publics of its load.
#include <gtest/gtest.h>

#include <functional>

#include "frame/layout_check.h"
#include "lab/aggregate/layouts.h"
#include "lab/aggregate/agg40_form.h"
#include "lab/aggregate/busunip_form.h"
#include "lab/aggregate/gunit_form.h"
#include "lab/aggregate/iptest_form.h"
#include "lab/aggregate/sand_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

TEST(AggregateDensityLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using layouts::testing::make;
  layouts::testing::expectOnlyKnownNames(layouts::aggregateDensityLayouts(), {
      {"AGG40", make<aggregate::Agg40Form>},
      {"SAND", make<aggregate::SandForm>},
      {"GUNIT", make<aggregate::GunitForm>},
      {"BUSUNIP", make<aggregate::BusunipForm>},
      {"IPTEST", make<aggregate::IptestForm>},
  });
}

}  // namespace
