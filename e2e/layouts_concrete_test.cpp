// Every name the concrete certificates print is a field of their rows or a
// public of the open form.
#include <gtest/gtest.h>

#include "e2e/layouts.h"
#include "lab/concrete/cpkt_form.h"
#include "lab/concrete/strep2_form.h"
#include "lab/concrete/strep_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

// Opens the four concrete forms in turn and collects the names in each layout that neither the
// table nor the opened form supplies. The template gives every form type the same signature, so a
// plain function pointer can stand beside the table name in one list. That name serves twice, for
// the layout's file and for the schema table.
template <class F>
std::unique_ptr<frame::BaseForm> make(shell::Runtime& rt) {
  return std::make_unique<F>(rt);
}

TEST(ConcreteLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  const QList<std::pair<const char*, std::unique_ptr<frame::BaseForm> (*)(shell::Runtime&)>> forms{
      {"STREP", make<concrete::StrepForm>},
      {"STREP2", make<concrete::Strep2OnlyForm>},
      {"KANGDO", make<concrete::KangdoForm>},
      {"CPKT", make<concrete::CpktForm>}};
  const QList<e2e::NamedLayout> layouts = e2e::concreteLayouts();
  for (const auto& [name, open] : forms) {
    SCOPED_TRACE(name);
    shell::testing::Plant p;
    p.start();
    std::unique_ptr<frame::BaseForm> form = open(*p.rt);
    ui::ScriptedAnswers quiet;
    ASSERT_TRUE(form->openForm());
    const QString file = QStringLiteral("print/%1.json").arg(QString::fromLatin1(name));
    const auto it = std::find_if(layouts.begin(), layouts.end(), [&](const e2e::NamedLayout& n) { return n.file == file; });
    // Must come before the iterator is dereferenced. A layout not found ends the whole test, while
    // unknown names are only recorded and the next form still runs.
    ASSERT_NE(it, layouts.end());
    const QStringList unknown = report::unknownNames(it->layout, schema::table(QString::fromLatin1(name)).fields, p.g);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
  }
}

}  // namespace
