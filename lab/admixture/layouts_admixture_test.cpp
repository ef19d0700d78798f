// Every name the admixture and water certificates print is a field of the
// form's table or a public the open form declares.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/layout_check.h"
#include "lab/admixture/layouts.h"
#include "lab/admixture/adrep_form.h"
#include "lab/admixture/hept_form.h"
#include "lab/admixture/susu_form.h"
#include "lab/admixture/sutest_form.h"
#include "lab/admixture/uwat_form.h"
#include "lab/admixture/wpt_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

TEST(AdmixtureLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using layouts::testing::make;
  layouts::testing::expectOnlyKnownNames(layouts::admixtureLayouts(), {
      {"HEPT", make<admixture::HeptForm>},
      {"SUSU", make<admixture::SusuForm>},
      {"SUTEST", make<admixture::SutestForm>},
      {"UWAT", make<admixture::UwatForm>},
      {"WPT", make<admixture::WptForm>},
      {"ADREP", make<admixture::AdrepForm>},
  });
}

}  // namespace
