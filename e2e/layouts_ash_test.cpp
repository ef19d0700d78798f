// Every name the fly ash and slag powder certificates print is a field of the
// form's table (the work sheet: of its print rows) or a public of the open form.
#include <gtest/gtest.h>

#include "e2e/layouts.h"
#include "lab/binder/flyas_form.h"
#include "lab/binder/gang_form.h"
#include "lab/binder/slag1_form.h"
#include "lab/binder/slag_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

template <class F>
std::unique_ptr<frame::BaseForm> make(shell::Runtime& rt) {
  return std::make_unique<F>(rt);
}

TEST(AshLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  const QList<e2e::NamedLayout> layouts = e2e::ashLayouts();
  const std::pair<const char*, std::unique_ptr<frame::BaseForm> (*)(shell::Runtime&)> forms[] = {
      {"FLYAS", make<binder::FlyasForm>},
      {"SLAG1", make<binder::Slag1Form>},
      {"SLAG", make<binder::SlagForm>},
      {"GANG", make<binder::GangForm>}};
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

// The certificates explain no verdict words: each word stands where it applies.
TEST(AshLayouts, NoLegendListsBothVerdictWords) {
  for (const e2e::NamedLayout& n : e2e::ashLayouts())
    for (const report::Item& it : n.layout.items)
      EXPECT_FALSE(it.expr.contains(QStringLiteral("합격")) && it.expr.contains(QStringLiteral("불합격")))
          << n.file.toStdString();
}

}  // namespace
