/*
 * Supplies the list of mix report layouts, which is empty.
 */
#include "e2e/layout_parts.h"
#include "e2e/layouts.h"

namespace e2e {

QList<NamedLayout> mixReportLayouts() { return {}; }

}  // namespace e2e
