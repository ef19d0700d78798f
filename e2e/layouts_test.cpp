// The committed certificates are the generator's output, and every name they
// print is one the open form gives them.
#include <gtest/gtest.h>

#include <QFile>

#include "e2e/layouts.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"
#include "tests/aggregate/newgr25_form.h"
#include "tests/aggregate/newgr5_form.h"

namespace {

// Ties the stored grading certificates to their forms in two steps. The first test compares each
// stored file with the layout generated now; the second opens the form and checks the names in the
// generated layout. The second never reads the file, so both must pass before the names in the
// stored file count as checked. Each case pairs a table name, also used for the file, with the
// kind of layout to generate.
struct Case {
  const char* form;
  e2e::GradingLayout kind;
};
const Case kCases[] = {{"NEWGR25", e2e::GradingLayout::Coarse}, {"NEWGR5", e2e::GradingLayout::Fine}};

TEST(GradingLayouts, CommittedFilesAreTheGeneratedOnes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.form);
    QFile f(QStringLiteral(KVQC_SOURCE_DIR "/resources/print/%1.json").arg(QString::fromLatin1(c.form)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "run kvqc_make_layouts " KVQC_SOURCE_DIR "/resources";
    // Compares parsed layouts, not bytes, so a change of white space in the JSON alone does not
    // make a file stale.
    EXPECT_EQ(report::Layout::fromJson(f.readAll()), e2e::gradingLayout(c.kind))
        << "stale: run kvqc_make_layouts " KVQC_SOURCE_DIR "/resources";
  }
}

TEST(GradingLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.form);
    shell::testing::Plant p;
    p.start();
    std::unique_ptr<aggregate::GradingTestForm> form;
    // Every kind other than Coarse gets the NEWGR5 form, so a further kind needs a branch of its
    // own here.
    if (c.kind == e2e::GradingLayout::Coarse)
      form = std::make_unique<aggregate::Newgr25Form>(*p.rt);
    else
      form = std::make_unique<aggregate::Newgr5Form>(*p.rt);
    ui::ScriptedAnswers quiet;
    ASSERT_TRUE(form->openForm());
    const QStringList unknown = report::unknownNames(e2e::gradingLayout(c.kind),
                                                     schema::table(QString::fromLatin1(c.form)).fields, p.g);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
  }
}

}  // namespace
