// The moisture logs' layouts print only names the open form gives them: its
// table's fields and the publics of its load.
#include <gtest/gtest.h>

#include "e2e/layout_check.h"
#include "e2e/layouts.h"
#include "plant/moisture/pyo1_form.h"
#include "plant/moisture/pyo_form.h"
#include "plant/moisture/pyochk_form.h"

namespace {

TEST(MoistureLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using e2e::testing::make;
  e2e::testing::expectOnlyKnownNames(e2e::moistureLayouts(), {
      {"PYO1", make<moisture::Pyo1Form>},
      {"PYO", make<moisture::PyoForm>},
      {"PYOCHK", make<moisture::PyochkForm>},
  });
}

}  // namespace
