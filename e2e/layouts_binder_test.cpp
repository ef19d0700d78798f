// Every name the cement and mortar certificates print is a field of the
// form's table or a public of the open form.
#include <gtest/gtest.h>

#include "e2e/layout_check.h"
#include "e2e/layouts.h"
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
  using e2e::testing::make;
  e2e::testing::expectOnlyKnownNames(e2e::binderLayouts(), {
      {"CEREPORT", make<binder::CereportForm>},
      {"CMPT", make<binder::CmptForm>},
      {"GOROCMNT", make<binder::GorocmntForm>},
      {"BUNMAL", make<binder::BunmalForm>},
  });
}

// No item 13 on the slag report: p13 stays false and is printed nowhere.
TEST(BinderLayouts, TheSlagReportPrintsNoP13) {
  for (const e2e::NamedLayout& n : e2e::binderLayouts())
    for (const report::Item& it : n.layout.items) EXPECT_FALSE(it.expr.contains("p13", Qt::CaseInsensitive)) << n.file.toStdString();
}

}  // namespace
