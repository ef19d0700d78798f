// The moisture logs' layouts print only names the open form gives them: its
// table's fields and the publics of its load.
#include <gtest/gtest.h>

#include "frame/layout_check.h"
#include "plant/moisture/layouts.h"
#include "plant/moisture/pyo1_form.h"
#include "plant/moisture/pyo_form.h"
#include "plant/moisture/pyochk_form.h"

namespace {

TEST(MoistureLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using layouts::testing::make;
  layouts::testing::expectOnlyKnownNames(layouts::moistureLayouts(), {
      {"PYO1", make<moisture::Pyo1Form>},
      {"PYO", make<moisture::PyoForm>},
      {"PYOCHK", make<moisture::PyochkForm>},
  });
}

}  // namespace
