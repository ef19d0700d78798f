#pragma once
// The printed forms of this folder, built in code and committed as JSON under
// resources/ (tools/kvqc_make_layouts writes them; tools/README.md says how).
#include <QList>

#include "platform/report/layout_parts.h"

namespace layouts {

// The W/C and S/A trial chain and the production analysis (SATEST, STTEST, STIP, WSACHK) (layouts_trials.cpp).
QList<NamedLayout> trialLayouts();

}  // namespace layouts
