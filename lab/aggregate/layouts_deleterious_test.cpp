// The deleterious-substance and washing certificates print only names the
// open form gives them: its table's fields and the publics of its load.
#include <gtest/gtest.h>

#include <functional>

#include "frame/layout_check.h"
#include "lab/aggregate/layouts.h"
#include "lab/aggregate/jumto_form.h"
#include "lab/aggregate/no200_form.h"
#include "lab/aggregate/yuhae_form.h"
#include "lab/aggregate/yum_form.h"
#include "lab/aggregate/yunsuk_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

TEST(DeleteriousLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using layouts::testing::make;
  layouts::testing::expectOnlyKnownNames(layouts::deleteriousLayouts(), {
      {"JUMTO", make<aggregate::JumtoForm>},
      {"YUHAE", make<aggregate::YuhaeForm>},
      {"YUM", make<aggregate::YumForm>},
      {"YUNSUK", make<aggregate::YunsukForm>},
      {"NO200", make<aggregate::No200Form>},
  });
}

}  // namespace
