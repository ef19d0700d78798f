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

namespace {

// BLTEST: the readings' first column holds the reading at 10 minutes and the
// sum V1 below it, in one alignment and to one edge.
TEST(FreshLayouts, TheBleedingColumnUnderTenMinutesHasOneAlignment) {
  const report::Item* reading = nullptr;
  const report::Item* sum = nullptr;
  for (const layouts::NamedLayout& n : layouts::freshConcreteLayouts()) {
    if (n.file != QStringLiteral("print/BLTEST.json")) continue;
    for (const report::Item& it : n.layout.items) {
      if (it.expr == QStringLiteral("ALLTRIM(O1)")) reading = &it;
      if (it.expr.contains(QStringLiteral("STR(v1, 10, 1)"))) sum = &it;
    }
    ASSERT_NE(reading, nullptr);
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->align, reading->align);
    EXPECT_EQ(sum->hpos + sum->width, reading->hpos + reading->width);
    EXPECT_EQ(sum->hpos, reading->hpos);
  }
  EXPECT_NE(sum, nullptr);
}

}  // namespace
