#pragma once
// The printed forms of this folder, built in code and committed as JSON under
// resources/ (tools/kvqc_make_layouts writes them; tools/README.md says how).
#include <QList>

#include "platform/report/layout_parts.h"

namespace layouts {

// The plant equipment checks (MISUNG, MTRUCK, RECONJU, JUNG) (layouts_equipment.cpp).
QList<NamedLayout> equipmentLayouts();

}  // namespace layouts
