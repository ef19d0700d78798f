#pragma once
// The certificates of the two grading tests and of the two acceptance
// reports, built in code and committed as resources/print/NEWGR25.json,
// NEWGR5.json, GRADE25.json and GRADE5.json (make_layouts writes them).
#include "platform/report/layout.h"

#include <QList>
#include <QString>

namespace e2e {

// A layout and the file it is committed as, relative to resources/
// ("print/STREP.json").
struct NamedLayout {
  QString file;
  report::Layout layout;
};

// Each family's layouts, built in its own file (layouts_<family>.cpp);
// kvqc_make_layouts writes them all.
QList<NamedLayout> aggregateLayouts();
// AGG40, SAND, GUNIT, BUSUNIP, IPTEST (layouts_aggdens.cpp).
QList<NamedLayout> aggregateDensityLayouts();
QList<NamedLayout> concreteLayouts();
QList<NamedLayout> binderLayouts();
QList<NamedLayout> admixtureLayouts();
QList<NamedLayout> mixLayouts();
// The fresh concrete tests (AIR, BLTEST, CONJIL, WASH) (layouts_fresh.cpp).
QList<NamedLayout> freshConcreteLayouts();
// The aggregate soundness and abrasion tests (ANJUNG, ANJUNG2, LOS) (layouts_soundness.cpp).
QList<NamedLayout> soundnessLayouts();
// The aggregate deleterious substances and washing tests (JUMTO, YUHAE, YUM, YUNSUK, NO200) (layouts_deleterious.cpp).
QList<NamedLayout> deleteriousLayouts();
// The fly ash and slag powder tests (FLYAS, SLAG1, SLAG, GANG) (layouts_ash.cpp).
QList<NamedLayout> ashLayouts();
// The surface moisture log (layouts_moisture.cpp).
QList<NamedLayout> moistureLayouts();
// The specimen register and its prints (layouts_register.cpp).
QList<NamedLayout> registerLayouts();
// The phone book (layouts_phonebook.cpp).
QList<NamedLayout> phonebookLayouts();
// The intermediate inspection and the product inspection reports (CUNIT, RCHK, RCHK2, RCHK3) (layouts_inspection.cpp).
QList<NamedLayout> inspectionLayouts();
// The 5 mm sieve, coarse surface moisture, correction factor tests and the test summary sheets (layouts_washing.cpp).
QList<NamedLayout> washingLayouts();
// The combined aggregate gradings (HAPSUNG, HAPSUN25) (layouts_blend.cpp).
QList<NamedLayout> blendLayouts();
// The plant equipment checks (MISUNG, MTRUCK, RECONJU, JUNG, JUNG1, JUNG2) (layouts_equipment.cpp).
QList<NamedLayout> equipmentLayouts();
// The field mix reports (HJBHAP, HJBHAP1, HJBHAP2) (layouts_fieldmix.cpp).
QList<NamedLayout> fieldMixLayouts();
// The mix design basis document (NASATEST) (layouts_basis.cpp).
QList<NamedLayout> basisLayouts();
// The standard-table mix design (ymda, ypmda, yn_pmda, ymdesign) (layouts_standard.cpp).
QList<NamedLayout> standardLayouts();
// The W/C and S/A trial chain (SATEST, STTEST, STIP) (layouts_trials.cpp).
QList<NamedLayout> trialLayouts();
// The control charts (XRSCHART, XRSCHART1) (layouts_charts.cpp).
QList<NamedLayout> chartLayouts();
// The batch weighing records (layouts_weighing.cpp).
QList<NamedLayout> weighingLayouts();

// Every family's layouts, in one list: the generator writes them and a test
// checks the committed files against them.
QList<NamedLayout> allLayouts();

enum class GradingLayout { Coarse, Fine };

report::Layout gradingLayout(GradingLayout kind);
// The acceptance report of a delivered lot: the grading certificate's header
// and sieve table, the chart beside the table, the property results with
// their verdicts, and the document's verdict in a cell of its own.
report::Layout acceptanceLayout(GradingLayout kind);

}  // namespace e2e
