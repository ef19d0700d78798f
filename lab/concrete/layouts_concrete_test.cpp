// Every name the concrete certificates print is a field of their rows or a
// public of the open form.
#include <gtest/gtest.h>

#include "frame/layout_check.h"
#include "lab/concrete/layouts.h"
#include "lab/concrete/cpkt_form.h"
#include "lab/concrete/strep2_form.h"
#include "lab/concrete/strep_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

TEST(ConcreteLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using layouts::testing::make;
  layouts::testing::expectOnlyKnownNames(layouts::concreteLayouts(), {
      {"STREP", make<concrete::StrepForm>},
      {"STREP2", make<concrete::Strep2OnlyForm>},
      {"KANGDO", make<concrete::KangdoForm>},
      {"CPKT", make<concrete::CpktForm>},
  });
}

}  // namespace
