#pragma once
// The printed forms of this folder, built in code and committed as JSON under
// resources/ (tools/kvqc_make_layouts writes them; tools/README.md says how).
#include <QList>

#include "platform/report/layout_parts.h"

namespace layouts {

// The strength certificates and the result sheet (layouts_concrete.cpp).
QList<NamedLayout> concreteLayouts();
// The fresh concrete tests (AIR, BLTEST, CONJIL, WASH) (layouts_fresh.cpp).
QList<NamedLayout> freshConcreteLayouts();
// The specimen register and its prints (layouts_register.cpp).
QList<NamedLayout> registerLayouts();

}  // namespace layouts
