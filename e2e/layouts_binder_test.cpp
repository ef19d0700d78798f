// Every name the cement and mortar certificates print is a field of the
// form's table or a public of the open form.
#include <gtest/gtest.h>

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

template <class F>
std::unique_ptr<frame::BaseForm> make(shell::Runtime& rt) {
  return std::make_unique<F>(rt);
}

TEST(BinderLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  const QList<e2e::NamedLayout> layouts = e2e::binderLayouts();
  const std::pair<const char*, std::unique_ptr<frame::BaseForm> (*)(shell::Runtime&)> forms[] = {
      {"CEREPORT", make<binder::CereportForm>},
      {"CMPT", make<binder::CmptForm>},
      {"GOROCMNT", make<binder::GorocmntForm>},
      {"BUNMAL", make<binder::BunmalForm>}};
  ASSERT_EQ(layouts.size(), 4);
  for (int i = 0; i < 4; ++i) {
    const QString name = QString::fromLatin1(forms[i].first);
    SCOPED_TRACE(forms[i].first);
    ASSERT_EQ(layouts[i].file, "print/" + name + ".json");
    shell::testing::Plant p;
    p.start();
    auto form = forms[i].second(*p.rt);
    ui::ScriptedAnswers quiet;
    ASSERT_TRUE(form->openForm());
    const QStringList unknown = report::unknownNames(layouts[i].layout, schema::table(name).fields, p.g);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
  }
}

// No item 13 on the slag report: p13 stays false and is printed nowhere.
TEST(BinderLayouts, TheSlagReportPrintsNoP13) {
  for (const e2e::NamedLayout& n : e2e::binderLayouts())
    for (const report::Item& it : n.layout.items) EXPECT_FALSE(it.expr.contains("p13", Qt::CaseInsensitive)) << n.file.toStdString();
}

}  // namespace
