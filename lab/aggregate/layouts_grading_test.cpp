// Every name the grading certificates and acceptance reports print is one
// the open form gives them.
#include <gtest/gtest.h>

#include <QFile>

#include "lab/aggregate/layouts.h"
#include "platform/report/frame.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/newgr25_form.h"
#include "lab/aggregate/newgr5_form.h"

namespace {

// Plain function pointers are enough: the lambdas in the table capture nothing and the make
// instances are ordinary functions, so both convert. Layout and form are made only when a test
// asks for them.
struct Case {
  const char* form;
  report::Layout (*layout)();
  std::unique_ptr<aggregate::GradingTestForm> (*open)(shell::Runtime&);
};

// F must derive from GradingTestForm, as the pointer is returned as one to that base.
template <class F>
std::unique_ptr<aggregate::GradingTestForm> make(shell::Runtime& rt) {
  return std::make_unique<F>(rt);
}

// The form name does two more jobs: it is the name of the schema table to look fields up in, and a
// "25" in it marks a coarse form.
const Case kCases[] = {
    {"NEWGR25", [] { return layouts::gradingLayout(layouts::GradingLayout::Coarse); }, make<aggregate::Newgr25Form>},
    {"NEWGR5", [] { return layouts::gradingLayout(layouts::GradingLayout::Fine); }, make<aggregate::Newgr5Form>},
    {"GRADE25", [] { return layouts::acceptanceLayout(layouts::GradingLayout::Coarse); }, make<aggregate::Grade25Form>},
    {"GRADE5", [] { return layouts::acceptanceLayout(layouts::GradingLayout::Fine); }, make<aggregate::Grade5Form>},
};

TEST(GradingLayouts, EveryNameIsAFieldOrAPublicOfTheOpenForm) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.form);
    // A fresh plant for each form, so that names left by one can't hide a gap in the next. It is
    // declared before the form and so destroyed after it, which the form needs because it was made
    // with the plant's runtime.
    shell::testing::Plant p;
    p.start();
    std::unique_ptr<aggregate::GradingTestForm> form = c.open(*p.rt);
    ui::ScriptedAnswers quiet;
    ASSERT_TRUE(form->openForm());
    // Asked only once the form is open, since the publics the layout names are set by its load.
    const QStringList unknown = report::unknownNames(c.layout(),
                                                     schema::table(QString::fromLatin1(c.form)).fields, p.g);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
  }
}

// A blank copy of a coarse form keeps the aggregate kind beside the frame
// (the printer adds `agg` to the keep list for them), and nothing else.
TEST(GradingLayouts, BlankCoarseFormsKeepOnlyTheFrameAndTheKind) {
  // Takes the layout by value, because blanking changes it. GONG_PRT is left out of the
  // comparison.
  auto kept = [](report::Layout l) {
    report::makeBlankForm(l, report::blankFormKeepList() + QStringList{QStringLiteral("agg")});
    QStringList out;
    for (const report::Item& it : l.items)
      if (it.objtype == report::objtype::Field && it.expr != QLatin1String("GONG_PRT")) out << it.expr;
    return out;
  };
  const QStringList frame = kept(report::documentFrame({}));
  for (const Case& c : kCases) {
    if (!QByteArray(c.form).contains("25")) continue;
    SCOPED_TRACE(c.form);
    // Removing one copy for each expression of the bare frame leaves what the form itself adds; a
    // frame field that the form repeats would remain and fail the test.
    QStringList own = kept(c.layout());
    for (const QString& e : frame) own.removeOne(e);
    EXPECT_EQ(own, QStringList{QStringLiteral("agg")});
  }
}

}  // namespace
