#pragma once
// The printed forms of this folder, built in code and committed as JSON under
// resources/ (tools/kvqc_make_layouts writes them; tools/README.md says how).
#include <QList>

#include "platform/report/layout_parts.h"

namespace layouts {

// The cement and mortar sheets (layouts_binder.cpp).
QList<NamedLayout> binderLayouts();
// The fly ash and slag powder tests (FLYAS, SLAG1, SLAG, GANG) (layouts_ash.cpp).
QList<NamedLayout> ashLayouts();

}  // namespace layouts
