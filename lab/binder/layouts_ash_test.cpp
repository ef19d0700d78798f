// Every name the fly ash and slag powder certificates print is a field of the
// form's table (the work sheet: of its print rows) or a public of the open form.
#include <gtest/gtest.h>

#include "frame/layout_check.h"
#include "lab/binder/layouts.h"
#include "lab/binder/flyas_form.h"
#include "lab/binder/gang_form.h"
#include "lab/binder/slag1_form.h"
#include "lab/binder/slag_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

TEST(AshLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using layouts::testing::make;
  layouts::testing::expectOnlyKnownNames(layouts::ashLayouts(), {
      {"FLYAS", make<binder::FlyasForm>},
      {"SLAG1", make<binder::Slag1Form>},
      {"SLAG", make<binder::SlagForm>},
      {"GANG", make<binder::GangForm>},
  });
}

// The certificates explain no verdict words: each word stands where it applies.
TEST(AshLayouts, NoLegendListsBothVerdictWords) {
  for (const layouts::NamedLayout& n : layouts::ashLayouts())
    for (const report::Item& it : n.layout.items)
      EXPECT_FALSE(it.expr.contains(QStringLiteral("합격")) && it.expr.contains(QStringLiteral("불합격")))
          << n.file.toStdString();
}

}  // namespace
