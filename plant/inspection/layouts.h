#pragma once
// The printed forms of this folder, built in code and committed as JSON under
// resources/ (tools/kvqc_make_layouts writes them; tools/README.md says how).
#include <QList>

#include "platform/report/layout_parts.h"

namespace layouts {

// The intermediate and product inspection reports (CUNIT, RCHK, RCHK2, RCHK3) (layouts_inspection.cpp).
QList<NamedLayout> inspectionLayouts();

}  // namespace layouts
