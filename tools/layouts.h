#pragma once
// Every family's printed forms in one list: kvqc_make_layouts writes them and
// a test checks the committed files against them.
#include <QList>

#include "platform/report/layout_parts.h"

namespace layouts {

QList<NamedLayout> allLayouts();

}  // namespace layouts
