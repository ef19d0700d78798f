#pragma once
// The printed forms of this folder, built in code and committed as JSON under
// resources/ (tools/kvqc_make_layouts writes them; tools/README.md says how).
#include <QList>

#include "platform/report/layout_parts.h"

namespace layouts {

// The basis sheet and the standard mix table (CONMIX, MDESIGN) (layouts_mix.cpp).
QList<NamedLayout> mixLayouts();

}  // namespace layouts
