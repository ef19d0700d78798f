#pragma once
// A number too wide for its field (xb::FieldOverflow), told to the user in
// the system's words: which field, how wide it is, and that nothing changed.
#include <QString>

namespace xb {
class FieldOverflow;
}

namespace shell {

QString overflowText(const xb::FieldOverflow& e);
// The message box; the stored value is unchanged.
void tellOverflow(const xb::FieldOverflow& e);

}  // namespace shell
