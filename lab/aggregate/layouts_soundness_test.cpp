// The soundness and abrasion certificates print only names the open form
// gives them: its table's fields and the publics of its load.
#include <gtest/gtest.h>

#include <functional>

#include "frame/layout_check.h"
#include "lab/aggregate/layouts.h"
#include "lab/aggregate/anjung2_form.h"
#include "lab/aggregate/anjung_form.h"
#include "lab/aggregate/los_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

TEST(SoundnessLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using layouts::testing::make;
  layouts::testing::expectOnlyKnownNames(layouts::soundnessLayouts(), {
      {"ANJUNG", make<aggregate::AnjungForm>},
      {"ANJUNG2", make<aggregate::Anjung2Form>},
      {"LOS", make<aggregate::LosForm>},
  });
}

}  // namespace
