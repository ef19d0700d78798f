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

enum class GradingLayout { Coarse, Fine };

report::Layout gradingLayout(GradingLayout kind);
// The acceptance report of a delivered lot: the grading certificate's header
// and sieve table, the chart beside the table, the property results with
// their verdicts, and the document's verdict in a cell of its own.
report::Layout acceptanceLayout(GradingLayout kind);

}  // namespace e2e
