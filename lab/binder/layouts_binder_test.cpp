// Every name the cement and mortar certificates print is a field of the
// form's table or a public of the open form.
#include <gtest/gtest.h>

#include "frame/layout_check.h"
#include "lab/binder/layouts.h"
#include "lab/binder/bunmal_form.h"
#include "lab/binder/cereport_form.h"
#include "lab/binder/cmpt_form.h"
#include "lab/binder/gorocmnt_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

TEST(BinderLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  using layouts::testing::make;
  layouts::testing::expectOnlyKnownNames(layouts::binderLayouts(), {
      {"CEREPORT", make<binder::CereportForm>},
      {"CMPT", make<binder::CmptForm>},
      {"GOROCMNT", make<binder::GorocmntForm>},
      {"BUNMAL", make<binder::BunmalForm>},
  });
}

// No item 13 on the slag report: p13 stays false and is printed nowhere.
TEST(BinderLayouts, TheSlagReportPrintsNoP13) {
  for (const layouts::NamedLayout& n : layouts::binderLayouts())
    for (const report::Item& it : n.layout.items) EXPECT_FALSE(it.expr.contains("p13", Qt::CaseInsensitive)) << n.file.toStdString();
}

}  // namespace
