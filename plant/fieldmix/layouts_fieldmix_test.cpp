// The field mix with batch limits prints only names its open form gives it:
// the fields of NHJBHAP and the publics of the form's load.
#include <gtest/gtest.h>

#include "plant/fieldmix/layouts.h"
#include "plant/fieldmix/nhjbhap_form.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace {

TEST(FieldMixLayouts, BatchLimitsPrintOnlyKnownNames) {
  const QList<layouts::NamedLayout> layouts = layouts::fieldMixLayouts();
  const auto it = std::find_if(layouts.begin(), layouts.end(),
                               [](const layouts::NamedLayout& n) { return n.file == "print/NHJBHAP.json"; });
  ASSERT_NE(it, layouts.end());
  shell::testing::Plant p;
  p.start();
  fieldmix::NhjbhapForm form(*p.rt);
  ui::ScriptedAnswers quiet;
  ASSERT_TRUE(form.openForm());
  const QStringList unknown = report::unknownNames(it->layout, schema::table("NHJBHAP").fields, p.g);
  EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
}

}  // namespace
