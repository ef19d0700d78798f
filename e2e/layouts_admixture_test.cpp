// Every name the admixture and water certificates print is a field of the
// form's table or a public the open form declares.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "e2e/layouts.h"
#include "lab/admixture/adrep_form.h"
#include "lab/admixture/hept_form.h"
#include "lab/admixture/susu_form.h"
#include "lab/admixture/sutest_form.h"
#include "lab/admixture/uwat_form.h"
#include "lab/admixture/wpt_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

// Checks the six certificates one form at a time: the layout is found by its file name, the form
// is opened on a plant of its own, and the layout's names are compared with the table's fields and
// with p.g. The form has to be open before the comparison, because its publics are declared by
// then and not earlier.
template <class F>
std::unique_ptr<frame::BaseForm> make(shell::Runtime& rt) {
  return std::make_unique<F>(rt);
}

TEST(AdmixtureLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  const QList<std::pair<const char*, std::function<std::unique_ptr<frame::BaseForm>(shell::Runtime&)>>> forms{
      {"HEPT", make<admixture::HeptForm>}, {"SUSU", make<admixture::SusuForm>},
      {"SUTEST", make<admixture::SutestForm>}, {"UWAT", make<admixture::UwatForm>},
      {"WPT", make<admixture::WptForm>},   {"ADREP", make<admixture::AdrepForm>}};
  const QList<e2e::NamedLayout> layouts = e2e::admixtureLayouts();
  // Together with the lookup of six distinct file names below, equal counts mean that no layout is
  // left without a form.
  ASSERT_EQ(layouts.size(), forms.size());
  for (const auto& [name, open] : forms) {
    SCOPED_TRACE(name);
    const QString file = QStringLiteral("print/%1.json").arg(QString::fromLatin1(name));
    const auto it = std::find_if(layouts.begin(), layouts.end(), [&](const e2e::NamedLayout& n) { return n.file == file; });
    ASSERT_NE(it, layouts.end());
    // A new plant for each form keeps the publics of one from vouching for names in the next.
    // Declared before the form, it also outlives it.
    shell::testing::Plant p;
    p.start();
    std::unique_ptr<frame::BaseForm> form = open(*p.rt);
    ui::ScriptedAnswers quiet;
    ASSERT_TRUE(form->openForm());
    const QStringList unknown =
        report::unknownNames(it->layout, schema::table(QString::fromLatin1(name)).fields, p.g);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
  }
}

}  // namespace
