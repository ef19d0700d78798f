// Every name the mix reports and the mix cost print is a field of the form's
// table or a public the open form declares.
#include <gtest/gtest.h>

#include "frame/layout_check.h"
#include "mix/reports/layouts.h"
#include "mix/reports/baehap_form.h"
#include "mix/reports/baehapsu_form.h"
#include "mix/reports/mwonga_form.h"

namespace {

TEST(MixReportLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using layouts::testing::make;
  layouts::testing::expectOnlyKnownNames(layouts::mixReportLayouts(), {
      {"BAEHAP", make<mixreports::BaehapForm>},
      {"BAEHAPSU", make<mixreports::BaehapsuForm>},
      {"MWONGA", make<mixreports::MwongaForm>},
  });
}

}  // namespace
