// The imports from the chart rows on each product inspection screen: rows the
// chart workbench generated are never offered, the measured rows of the same
// date are.
#include <gtest/gtest.h>

#include "plant/inspection/rchk2_form.h"
#include "plant/inspection/rchk3_form.h"
#include "plant/inspection/rchk_form.h"
#include "plant/inspection/test_fixture.h"
#include "platform/ui/messages.h"

namespace {

using inspection::testing::InspectionPlant;
using inspection::testing::openShown;

// The documents and both chart rows share this date, so the date cannot tell the two chart rows
// apart and GENERATED has to.
const QDate kDay(2026, 3, 1);

// Puts one document in each screen's own table and two rows in XBAR. The first chart row gives no
// GENERATED value, the second sets it to true.
struct ChartRowsPlant : InspectionPlant {
  ChartRowsPlant() {
    const QString type = QStringLiteral("25-  24-150");
    for (const char* t : {"RCHK", "RCHK2", "RCHK3"})
      addRow(t, {{"DOCUNO", "2026030101"}, {"TYPE", type}, {"CDATE", kDay}});
    addRow("XBAR", {{"DOCUNO", "MEASURED"}, {"TDATE", kDay}, {"S281", 24.0}, {"S1", 150.0}, {"A1", 4.5},
                    {"SS281", 24.0}});
    addRow("XBAR", {{"DOCUNO", "GENERATED"}, {"TDATE", kDay}, {"S281", 31.0}, {"S1", 90.0}, {"A1", 2.0},
                    {"SS281", 31.0}, {"GENERATED", true}});
  }
};

// What the pick list offers, from where it stands to the end.
struct Offered {
  // Cleared at each call of the list, so it holds the rows of the latest offer.
  QStringList docunos;
  // The returned function captures this object by pointer, so the Offered must live as long as the
  // form may call its pick list.
  inspection::PickList list() {
    return [this](xb::WorkArea& wa, const QString&, const QList<inspection::PickColumn>&) {
      docunos.clear();
      for (wa.goTop(); !wa.eof(); wa.skip()) docunos << wa.get("DOCUNO").toString().trimmed();
      // The walk ends past the last row; going back to the top makes the first row offered the
      // chosen one.
      wa.goTop();
      return !wa.eof();
    };
  }
};

template <class F>
void expectOnlyMeasured(ChartRowsPlant& p, const std::vector<std::function<bool(F&)>>& imports) {
  auto f = openShown<F>(p);
  Offered offered;
  f->pickList = offered.list();
  for (size_t i = 0; i < imports.size(); ++i) {
    // Adds the import's index to a failure message, since the imports share one form and one
    // expectation.
    SCOPED_TRACE(i);
    ui::ScriptedAnswers answers;
    imports[i](*f);
    EXPECT_EQ(offered.docunos, QStringList{"MEASURED"});
  }
}

// Each block destroys its plant before the next screen's is built.
TEST(ChartRowImports, GeneratedRowsAreNeverOffered) {
  {
    ChartRowsPlant p;
    expectOnlyMeasured<inspection::RchkForm>(
        p, {[](inspection::RchkForm& f) { return f.chartImport(0); }, [](inspection::RchkForm& f) { return f.chartImport(1); },
            [](inspection::RchkForm& f) { return f.chartImport(2); }});
  }
  {
    ChartRowsPlant p;
    expectOnlyMeasured<inspection::Rchk2Form>(
        p, {[](inspection::Rchk2Form& f) { return f.chartImport(false); },
            [](inspection::Rchk2Form& f) { return f.chartImport(true); }});
  }
  {
    ChartRowsPlant p;
    expectOnlyMeasured<inspection::Rchk3Form>(p, {[](inspection::Rchk3Form& f) { return f.chartImport(0); },
                                                 [](inspection::Rchk3Form& f) { return f.chartImport(3); }});
  }
}

}  // namespace
