// The soundness and abrasion certificates print only names the open form
// gives them: its table's fields and the publics of its load.
#include <gtest/gtest.h>

#include <functional>

#include "e2e/layouts.h"
#include "lab/aggregate/anjung2_form.h"
#include "lab/aggregate/anjung_form.h"
#include "lab/aggregate/los_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

// Starts from the layouts instead of the forms: each file name is cut down to a table name, which
// picks both the form to open and the fields to compare with. The publics come from the plant the
// form was opened on, so opening precedes the comparison.
template <class F>
std::unique_ptr<frame::BaseForm> make(shell::Runtime& rt) {
  return std::make_unique<F>(rt);
}

TEST(SoundnessLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  const std::map<QString, std::function<std::unique_ptr<frame::BaseForm>(shell::Runtime&)>> forms{
      {"ANJUNG", make<aggregate::AnjungForm>}, {"ANJUNG2", make<aggregate::Anjung2Form>}, {"LOS", make<aggregate::LosForm>}};
  const QList<e2e::NamedLayout> layouts = e2e::soundnessLayouts();
  ASSERT_EQ(layouts.size(), 3);
  for (const e2e::NamedLayout& n : layouts) {
    // Takes the part after the last slash, then the part before the first dot:
    // "print/ANJUNG2.json" gives "ANJUNG2".
    const QString name = n.file.section('/', -1).section('.', 0, 0);
    SCOPED_TRACE(name.toStdString());
    shell::testing::Plant p;
    p.start();
    // A layout whose name has no entry in the map makes at() throw, so it cannot pass unchecked.
    auto form = forms.at(name)(*p.rt);
    ui::ScriptedAnswers quiet;
    ASSERT_TRUE(form->openForm());
    const QStringList unknown = report::unknownNames(n.layout, schema::table(name).fields, p.g);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
  }
}

}  // namespace
