#pragma once
// The printed forms of this folder, built in code and committed as JSON under
// resources/ (tools/kvqc_make_layouts writes them; tools/README.md says how).
#include <QList>

#include "platform/report/layout_parts.h"

namespace layouts {

// The field mix reports (HJBHAP, HJBHAP1, HJBHAP2, NHJBHAP) (layouts_fieldmix.cpp).
QList<NamedLayout> fieldMixLayouts();

}  // namespace layouts
