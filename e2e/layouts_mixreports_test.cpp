// Every name the mix reports and the mix cost print is a field of the form's
// table or a public the open form declares.
#include <gtest/gtest.h>

#include "e2e/layout_check.h"
#include "e2e/layouts.h"
#include "mix/reports/baehap_form.h"
#include "mix/reports/baehapsu_form.h"
#include "mix/reports/mwonga_form.h"

namespace {

TEST(MixReportLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using e2e::testing::make;
  e2e::testing::expectOnlyKnownNames(e2e::mixReportLayouts(), {
      {"BAEHAP", make<mixreports::BaehapForm>},
      {"BAEHAPSU", make<mixreports::BaehapsuForm>},
      {"MWONGA", make<mixreports::MwongaForm>},
  });
}

}  // namespace
