/*
 * Supplies an empty list of named layouts for the phonebook.
 */
#include "platform/report/layout_parts.h"
#include "phonebook/layouts.h"

namespace layouts {

QList<NamedLayout> phonebookLayouts() { return {}; }

}  // namespace layouts
