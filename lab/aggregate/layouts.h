#pragma once
// The printed forms of this folder, built in code and committed as JSON under
// resources/ (tools/kvqc_make_layouts writes them; tools/README.md says how).
#include <QList>

#include "platform/report/layout_parts.h"

namespace layouts {

// The grading certificates and the acceptance reports (NEWGR25, NEWGR5, GRADE25, GRADE5) (layouts_grading.cpp).
QList<NamedLayout> aggregateLayouts();
// AGG40, SAND, GUNIT, BUSUNIP, IPTEST (layouts_aggdens.cpp).
QList<NamedLayout> aggregateDensityLayouts();
// The soundness and abrasion tests (ANJUNG, ANJUNG2, LOS) (layouts_soundness.cpp).
QList<NamedLayout> soundnessLayouts();
// The deleterious substances and washing tests (JUMTO, YUHAE, YUM, YUNSUK, NO200) (layouts_deleterious.cpp).
QList<NamedLayout> deleteriousLayouts();
// The 5 mm sieve, coarse surface moisture, correction factor tests and the test summary sheets (layouts_washing.cpp).
QList<NamedLayout> washingLayouts();
// The combined gradings (HAPSUNG, HAPSUN25) (layouts_blend.cpp).
QList<NamedLayout> blendLayouts();

enum class GradingLayout { Coarse, Fine };

report::Layout gradingLayout(GradingLayout kind);
// The acceptance report of a delivered lot: the grading certificate's header
// and sieve table, the chart beside the table, the property results with
// their verdicts, and the document's verdict in a cell of its own.
report::Layout acceptanceLayout(GradingLayout kind);

}  // namespace layouts
